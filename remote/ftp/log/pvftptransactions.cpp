/*
 * Keeps the program's journal text and its refresher under two separate locks, and stamps lines
 * with local time.
 */
#include "remote/ftp/log/pvftptransactions.h"

#include "platform/text/pvutf.h"

#include <mutex>

namespace {

struct Journal {
  std::mutex lock;
  std::u16string text;
  std::mutex refreshLock;
  std::function<void()> refresh;
};

Journal& journal() {
  static Journal instance;
  return instance;
}

}  // namespace

void pvFtpAppendTransaction(std::u16string_view text) {
  Journal& j = journal();
  {
    const std::u16string stamp = pvFtpTimeStampText(std::time(nullptr));
    std::lock_guard guard(j.lock);
    j.text.append(stamp).append(u" - ").append(text).append(u"\r\n");
  }
  // The refresher is copied under its lock and run with neither lock held, so it may read the
  // journal or set another refresher without deadlock.
  std::function<void()> refresh;
  {
    std::lock_guard guard(j.refreshLock);
    refresh = j.refresh;
  }
  if (refresh) refresh();
}

std::u16string pvFtpTransactions() {
  Journal& j = journal();
  std::lock_guard guard(j.lock);
  return j.text;
}

void pvSetFtpTransactionsRefresh(std::function<void()> refresh) {
  Journal& j = journal();
  std::lock_guard guard(j.refreshLock);
  j.refresh = std::move(refresh);
}

std::u16string pvFtpTimeStampText(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char buffer[128];
  // strftime returns 0 when the text does not fit the buffer, which passes on an empty stamp.
  const std::size_t length = std::strftime(buffer, sizeof buffer, "%x %X", &local);
  return pvFromUtf8(std::string_view(buffer, length));
}

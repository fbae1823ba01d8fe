#include "automation/host/pvhostnotice.h"

#include "automation/application/pvapplicationhost.h"
#include "base/core/pvmessages.h"
#include "engine/host/pvenginealerts.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvpromptdialog.h"
#include "platform/ui/pvuserinterface.h"

namespace {

constexpr int kMsgCancelButton = 3559;
constexpr int kFirstAnswer = 1;

std::u16string_view captionOr(std::u16string_view title) { return title.empty() ? pvGetMessageCaption() : title; }

int clampedSize(long requested) {
  return requested < 0 || requested > 0x7fff ? -1 : static_cast<int>(requested);
}

}  // namespace

int pvHostMessageBox(std::u16string_view text, std::u16string_view title, unsigned style) {
  const PVModelessPause pause;
  return pvUserInterface().ShowMessageBox(text, captionOr(title), style);
}

std::u16string pvHostPrompt(std::u16string_view message, std::u16string_view initial, long width, long maxLength,
                            std::u16string_view title) {
  const PVModelessPause pause;
  const int columns = pvprompt::Width(clampedSize(width));
  const auto limit = static_cast<std::size_t>(pvprompt::MaxLength(clampedSize(maxLength)));
  std::u16string answer =
      pvUserInterface().AskSizedText(message, captionOr(title), initial, columns, static_cast<int>(limit)).value_or(u"");
  if (answer.size() > limit) answer.resize(limit);
  return answer;
}

std::u16string_view pvHostDefaultLastButton() {
  const PVWChar* label = pvLoadMessage(kMsgCancelButton);
  return label ? std::u16string_view(label) : std::u16string_view(u"Cancel");
}

int pvHostNoticeBox(const PVHostNotice& notice) {
  if (!pvGetDisplayAlerts()) return kFirstAnswer;
  pvApplicationHost().HideSplashDialog();
  const bool hasMiddle = !notice.middle.empty(), hasLast = !notice.last.empty();
  if (!hasMiddle && !hasLast) return pvHostMessageBox(notice.text, notice.title, pvmb::kOk);
  const std::u16string& last = hasLast ? notice.last : notice.middle;
  return pvAppNoticeBox(notice.text.c_str(), notice.first.c_str(), hasMiddle && hasLast ? notice.middle.c_str() : nullptr,
                        last.c_str(), notice.title.c_str());
}

/*
 * Connects the FTP session code to wxWidgets through two hooks. The poster queues a task on the
 * application object, to run later from its event loop. The wait runs a nested event loop under a
 * modal progress dialog until the download reports that it is done.
 */
#include "remote/wx/pvwxftpsessions.h"

#include "base/core/pvmessages.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"
#include "remote/ftp/session/pvftpfetch.h"
#include "remote/ftp/session/pvftpmessages.h"
#include "remote/ftp/session/pvftpnotify.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/progdlg.h>
#include <wx/timer.h>

namespace {

// Runs the event loop under the dialog until the download has ended; the
// timer only wakes the loop to look.
void waitUnderProgressDialog(const std::function<bool()>& done, std::u16string_view what,
                             const std::function<void()>& cancel) {
  // A download that has already ended shows no dialog.
  if (done()) return;
  wxProgressDialog dialog(pvToWx(pvU16View(pvLoadMessage(ftpmsg::kDownloadTitle))), pvToWx(what), 100,
                          wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                          wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE);
  // Keeps cancel to one call: Pulse can go on returning false on later ticks, while the loop still
  // waits for done.
  bool cancelled = false;
  wxEventLoop loop;
  wxTimer tick;
  tick.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (done()) {
      tick.Stop();
      loop.Exit();
    } else if (!dialog.Pulse() && !cancelled) {
      cancelled = true;
      cancel();
    }
  });
  tick.Start(100);
  loop.Run();
}

}  // namespace

void pvInstallWxFtpSessions() {
  pvSetFtpPoster([](std::function<void()> task) {
    if (wxTheApp) wxTheApp->CallAfter(std::move(task));
  });
  pvSetFtpWait(waitUnderProgressDialog);
}

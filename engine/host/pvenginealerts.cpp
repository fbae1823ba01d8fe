/*
 * Turns the engine's messages, notices and questions into calls on the user interface in force,
 * unless a switch silences them. Notices go through one helper, which hands the texts to the
 * dialog in a shared input record; the confirmations build on the notice and reduce its answer to
 * refused or not. The caption and the texts of the continue and stop buttons are kept here as
 * shared state and filled during start-up.
 */
#include "engine/host/pvenginealerts.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvengineutils.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvnoticedialog.h"
#include "platform/ui/pvuserinterface.h"

namespace {

constexpr std::uint16_t kMsgNoText = 3708;
constexpr std::uint16_t kMsgContinue = 3711;
constexpr std::uint16_t kMsgStop = 3712;
constexpr std::uint16_t kMsgYes = 3713;
constexpr std::uint16_t kMsgNo = 3714;
constexpr std::uint16_t kMsgCancel = 3715;
constexpr std::uint16_t kMsgSaveChanges = 3716;

// Stands in wherever a caller gives no caption, and leads the window titles.
std::u16string gMessageCaption;
std::u16string gContinueButton = u"Continue";
std::u16string gStopButton;

// The answer of a style's first button.
int firstButtonAnswer(unsigned style) {
  // Only the button bits of the style count: yes/no/cancel gives kYes, abort/retry/ignore gives
  // kAbort, and a button set not listed here is taken as a plain OK box.
  switch (style & pvmb::kButtonMask) {
    case pvmb::kAbortRetryIgnore: return pvid::kAbort;
    case pvmb::kYesNo:
    case pvmb::kYesNoCancel: return pvid::kYes;
    case pvmb::kRetryCancel: return pvid::kRetry;
    default: return pvid::kOk;
  }
}

void showNoTextError() {
  pvUserInterface().ShowMessageBox(pvU16View(pvLoadMessage(kMsgNoText)), gMessageCaption,
                                   pvmb::kSystemModal | pvmb::kIconStop);
}

int runNotice(const PVWChar* caption, const PVWChar* text, const PVWChar* first, const PVWChar* middle,
              const PVWChar* last) {
  // The dialog takes its texts from this record, so it is filled before the run and emptied after
  // it, leaving nothing behind for the next notice. A null text gives 0 without running the
  // dialog.
  pvNoticeInputs() = {caption, text, first, middle, last};
  const int answer = text ? pvRunNoticeDialog() : 0;
  pvNoticeInputs() = {};
  return answer;
}

bool noticeRefused(const PVWChar* text, const PVWChar* first, const PVWChar* last) {
  // False means going on, so a silenced question counts as accepted. Once asked, only answer 1
  // accepts; the 0 of a notice that could not be shown therefore refuses.
  if (!pvGetDisplayAlerts() || pvIsQuietMode()) return false;
  return pvNoticeBox(text, first, nullptr, last) != 1;
}

}  // namespace

// Without an engine there are no windows to disable, and the box is shown all the same. Tying the
// pair to a scope enables the windows again on every way out.
PVModelessPause::PVModelessPause() {
  if (gEngine) gEngine->DisableModelessWindows();
}

PVModelessPause::~PVModelessPause() {
  if (gEngine) gEngine->EnableModelessWindows();
}

// Both switches live in pvMessageBoxMode(); no copy is kept here that could fall out of step with
// it.
void pvSetDisplayAlerts(bool on) { pvMessageBoxMode().interfaceOn = on; }
bool pvGetDisplayAlerts() { return pvMessageBoxMode().interfaceOn; }
void pvSetQuietMode(bool on) { pvMessageBoxMode().quiet = on; }
bool pvIsQuietMode() { return pvMessageBoxMode().quiet; }

int pvErrorBoxLines(const PVWChar* const* lines) { return pvErrorBox(pvJoinLines(lines).c_str()); }
int pvInfoBoxLines(const PVWChar* const* lines) { return pvInfoBox(pvJoinLines(lines).c_str()); }

int pvAppMessageBox(const PVWChar* text, const PVWChar* caption, unsigned style) {
  // Tested before the pause is made, so a silenced box leaves the modeless windows alone.
  if (!pvGetDisplayAlerts()) return firstButtonAnswer(style);
  const PVModelessPause pause;
  const std::u16string_view given = pvU16View(caption);
  return pvUserInterface().ShowMessageBox(pvU16View(text), given.empty() ? gMessageCaption : given, style);
}

int pvNoticeBox(const PVWChar* text, const PVWChar* first, const PVWChar* middle, const PVWChar* last) {
  if (!pvGetDisplayAlerts()) return 1;
  const PVModelessPause pause;
  const int answer = runNotice(gMessageCaption.c_str(), text, first, middle, last);
  // The pause is still in force here, so the error box also runs with the modeless windows
  // disabled.
  if (answer == 0) showNoTextError();
  return answer;
}

int pvAppNoticeBox(const PVWChar* text, const PVWChar* first, const PVWChar* middle, const PVWChar* last,
                   const PVWChar* caption) {
  if (!pvGetDisplayAlerts()) return 1;
  const PVModelessPause pause;
  const PVWChar* shownCaption = caption && *caption ? caption : gMessageCaption.c_str();
  // A 0 goes back to the caller as it is, without the error box that pvNoticeBox shows.
  return runNotice(shownCaption, text, first, middle, last);
}

bool pvConfirmLinesRefused(const PVWChar* const* lines, const PVWChar* first, const PVWChar* last) {
  return noticeRefused(pvJoinLines(lines).c_str(), first, last);
}

bool pvConfirmContinue(const PVWChar* text) {
  // The stop text is empty until start-up loads it; null is passed in its place.
  return noticeRefused(text, gContinueButton.c_str(), gStopButton.empty() ? nullptr : gStopButton.c_str());
}

bool pvConfirm(const PVWChar* text, const PVWChar* first, const PVWChar* last) {
  return !noticeRefused(text, first, last);
}

int pvAskThreeWay(const PVWChar* text, bool twoButtons) {
  std::u16string question;
  pvFormatMessageString(question, kMsgSaveChanges, text ? text : u"");
  // With alerts off the notice answers 1, so the result is 0, as if the first button had been
  // chosen.
  const int answer = twoButtons
      ? pvNoticeBox(question.c_str(), pvLoadMessage(kMsgYes), nullptr, pvLoadMessage(kMsgNo))
      : pvNoticeBox(question.c_str(), pvLoadMessage(kMsgYes), pvLoadMessage(kMsgNo), pvLoadMessage(kMsgCancel));
  if (answer == 1) return 0;
  if (answer == 2) return 1;
  // A notice that could not be shown answers 0 and ends up here too, so a failure never counts as
  // the first button.
  return 2;
}

void pvLoadConfirmButtons() {
  gContinueButton = pvU16View(pvLoadMessage(kMsgContinue));
  gStopButton = pvU16View(pvLoadMessage(kMsgStop));
}

void pvBeep() {
  if (pvGetDisplayAlerts()) pvUserInterface().Beep();
}

void pvShowStatusText(const PVWChar* text) { pvUserInterface().ShowStatusText(pvU16View(text)); }

const std::u16string& pvGetMessageCaption() { return gMessageCaption; }
void pvSetMessageCaption(std::u16string_view caption) { gMessageCaption = caption; }

std::u16string pvMakeWindowTitle(std::u16string_view text) {
  if (gMessageCaption.empty()) return std::u16string(text);
  return gMessageCaption + u" - " + std::u16string(text);
}

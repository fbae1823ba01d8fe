#pragma once

#include "platform/text/pvwchar.h"

#include <string>
#include <string_view>

// The engine's message boxes, notices and questions, over the user interface
// in force (platform/ui). Two switches silence them: the display-alerts
// switch, which automation turns off, and quiet mode (-q). What each does
// with them:
//
//   kind                            alerts off           quiet mode
//   error and information boxes     0, nothing shown     1, nothing shown
//   program message box             the first button     shown
//   notice                          1, nothing shown     shown
//   confirmation                    false (go on)        false (go on)
//   beep                            silent               sounds
//
// The error and information boxes and pvConfirmRefused themselves live in
// platform/ui/pvmessageboxes.h.

// Keeps the modeless windows disabled while a box or dialog is up.
class PVModelessPause {
public:
  PVModelessPause();
  PVModelessPause(const PVModelessPause&) = delete;
  PVModelessPause& operator=(const PVModelessPause&) = delete;
  ~PVModelessPause();
};

void pvSetDisplayAlerts(bool on);
bool pvGetDisplayAlerts();
void pvSetQuietMode(bool on);
bool pvIsQuietMode();

// The lines joined with "\n" (null-terminated array).
int pvErrorBoxLines(const PVWChar* const* lines);
int pvInfoBoxLines(const PVWChar* const* lines);

// A box owned by the main window for automation's Alert, Confirm and
// MessageBox; an empty caption takes the message caption.
int pvAppMessageBox(const PVWChar* text, const PVWChar* caption, unsigned style);
// A notice whose buttons carry the texts (the middle one optional): 1, 2 or 3.
// A null text, or a notice that could not be shown, shows message 3708 and
// answers 0.
int pvNoticeBox(const PVWChar* text, const PVWChar* first, const PVWChar* middle, const PVWChar* last);
// The same with a caption (empty: the message caption), for automation.
int pvAppNoticeBox(const PVWChar* text, const PVWChar* first, const PVWChar* middle,
                   const PVWChar* last, const PVWChar* caption);
// A two-button question; true when it was shown and not answered with the
// first button. Callers go on when it is false.
bool pvConfirmLinesRefused(const PVWChar* const* lines, const PVWChar* first, const PVWChar* last);
// The question with the buttons of messages 3711 and 3712 (before start-up
// loads them the first one reads "Continue").
bool pvConfirmContinue(const PVWChar* text);
// True when confirmed or not asked.
bool pvConfirm(const PVWChar* text, const PVWChar* first, const PVWChar* last);
// Message 3716 with the text and the buttons 3713, 3714 and 3715 (the last
// one left out with twoButtons): 0 for the first, 1 for the second, 2 otherwise.
int pvAskThreeWay(const PVWChar* text, bool twoButtons);
// Loads the button texts of pvConfirmContinue.
void pvLoadConfirmButtons();

void pvBeep();
void pvShowStatusText(const PVWChar* text);

const std::u16string& pvGetMessageCaption();
void pvSetMessageCaption(std::u16string_view caption);
// "caption - text", or the text alone without a caption.
std::u16string pvMakeWindowTitle(std::u16string_view text);

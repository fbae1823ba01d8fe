#pragma once

#include <string>
#include <string_view>

// How the application shows a message box. With the user interface off no
// box is shown and the default answer of its buttons is returned. Otherwise
// the caption is the program's message caption when it has one, else the
// application name, and before start-up is complete a task-modal box becomes
// system-modal.
struct PVMessageBoxPlan {
  bool show = true;
  int answer = 0;           // when not shown
  std::u16string caption;
  unsigned style = 0;
};

// Abort for abort-retry-ignore, yes for yes-no-cancel and yes-no, retry for
// retry-cancel, OK otherwise.
int pvDefaultMessageBoxAnswer(unsigned style);

PVMessageBoxPlan pvPlanMessageBox(unsigned style, bool interfaceOn, bool startupComplete,
                                  std::u16string_view messageCaption, std::u16string_view appName);

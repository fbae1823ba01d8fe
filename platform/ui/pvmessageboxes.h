#pragma once

#include "platform/text/pvwchar.h"

// The message boxes that non-interface code shows, over the user interface in
// force (pvuserinterface.h). While the interface is switched off they show
// nothing and answer 0; in quiet mode they show nothing and give the preset answer.

int pvErrorBox(const PVWChar* text);  // stop icon; a null text shows message 3708
int pvInfoBox(const PVWChar* text);   // information icon
int pvMessageBox(const PVWChar* text, unsigned style, const PVWChar* caption);
// True when the user refused the question; callers go on when it is false.
bool pvConfirmRefused(const PVWChar* question, const PVWChar* caption, const PVWChar* detail);
// A notice with a first and a last button label (middle optional); the button index.
int pvShowNotice(const PVWChar* caption, const PVWChar* text, const PVWChar* first,
                 const PVWChar* last);
int pvShowNoticeEx(const PVWChar* caption, const PVWChar* text, const PVWChar* first,
                   const PVWChar* middle, const PVWChar* last);

struct PVMessageBoxMode {
  bool interfaceOn = true;
  bool quiet = false;
  int quietAnswer = 1;  // the OK answer
};
PVMessageBoxMode& pvMessageBoxMode();

#pragma once

#include <optional>
#include <string>

class PVCBControl;

// What a button or menu entry shows of the command-bar control behind it.

// The image id of a menu entry: the control's face when it has one that is
// not negative, else the entry's command id.
int pvMenuEntryImageId(int commandId, const PVCBControl* control);

// The image id of a toolbar button: the control's face from 1 up, else the
// command id (the command's own image).
int pvButtonImageId(int commandId, const PVCBControl* control);

// The tool tip of a button. None: no tip. An unset tip gives `defaultTip`.
std::optional<std::u16string> pvButtonToolTip(const PVCBControl* control, const std::u16string& defaultTip);

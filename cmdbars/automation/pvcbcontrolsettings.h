#pragma once

#include <string>
#include <string_view>

class PVCBControl;
class PVCmdBarMgr;

// The settings of a control that scripts read and change, over the model
// and the manager's command records: each setter changes nothing when the
// value is the one in force, else marks the active set modified. False
// when a needed command record cannot be had.

// Enabled: false without a record, else the record's value (-1, "the
// update decides", counts as enabled).
bool pvControlEnabled(PVCmdBarMgr& bars, const PVCBControl& control);
bool pvSetControlEnabled(PVCmdBarMgr& bars, PVCBControl& control, bool on);
// The check state: 0 without a record, 1 for an unset value.
int pvControlState(PVCmdBarMgr& bars, const PVCBControl& control);
bool pvSetControlState(PVCmdBarMgr& bars, PVCBControl& control, int state);

// The own texts, else the command's defaults (empty without one).
std::u16string pvControlToolTip(const PVCBControl& control);
std::u16string pvControlDescription(const PVCBControl& control);
void pvSetControlToolTip(PVCmdBarMgr& bars, PVCBControl& control, std::u16string_view text);
void pvSetControlDescription(PVCmdBarMgr& bars, PVCBControl& control, std::u16string_view text);

// The macro of a control of the author's, bound to its id in the active
// set; built-in controls keep theirs.
void pvSetControlOnAction(PVCmdBarMgr& bars, PVCBControl& control, std::u16string_view macro);
// The first shown button of a toolbar cannot begin a group.
void pvSetControlBeginGroup(PVCmdBarMgr& bars, PVCBControl& control, bool on);
// A face of its own (the built-in face goes), or back to the command's own
// image when the command has a record.
void pvSetControlFace(PVCmdBarMgr& bars, PVCBControl& control, int face);
void pvRestoreControlFace(PVCmdBarMgr& bars, PVCBControl& control);
// A built-in control takes again what the parent sets define for it.
void pvResetControl(PVCmdBarMgr& bars, PVCBControl& control);

#pragma once

#include "forms/framework/larkpropitems.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class CLarkBaseOb;
class CLarkCtrl;
class CVarGet;

// What every kind shares: the common property items, the look-up of the
// bound variable, the "%lu" reading of a variable's value and the accelerator.

// Property ids and choices the kinds share.
inline constexpr PVUInt32 kLarkPropAccelerator = 27235;
inline constexpr PVUInt32 kLarkPropUseColors = 27324;
inline constexpr PVUInt32 kLarkPropVariable = 27184;
inline constexpr PVUInt32 kLarkChoiceOff = 27146;
inline constexpr PVUInt32 kLarkChoiceOn = 27147;
// The help button's context numbers: this base plus the variable's id.
inline constexpr PVUInt32 kLarkHelpContextBase = 0x30000;
// A left-button press (WM_LBUTTONDOWN).
inline constexpr int kLarkMsgLeftDown = 513;

// A choice item over the member: "False" stores 0, "True" stores on.
std::unique_ptr<CPropCombo> LarkOnOffItem(PVUInt32 id, PVInt32* member, PVInt32 on);
// A choice item over the member: each string id stores its value.
std::unique_ptr<CPropCombo> LarkChoiceItem(PVUInt32 id, PVInt32* member,
                                           std::initializer_list<std::pair<PVUInt32, PVInt32>> choices);
// An integer item over the member that keeps it within minimum..maximum.
std::unique_ptr<CPropInt> LarkRangeItem(PVUInt32 id, PVInt32* member, PVInt32 minimum, PVInt32 maximum);
// The accelerator item: the space and the characters 0x21-0x60 and 0x7B-0x7E, with fill.
std::unique_ptr<CPropCombo> LarkAcceleratorItem(PVInt32* member, bool fill);
// The object's data-server variable of the id (local ids by the object's
// data context); null without a server, for id 0 or when none has it.
CVarGet* LarkFindKindVariable(const CLarkBaseOb& object, PVInt32 id);
// The variable's value as text in the default format.
std::string LarkVariableText(const CVarGet& variable);
// The text read as "%lu" reads it: blanks, a sign, decimal digits (a minus
// negates, wrapping); false when no digit is there.
bool LarkScanUnsigned(std::string_view text, PVUInt32& out);
// The accelerator property's put: the old character leaves the view, the
// new one (when not 0) stands for the object.
void LarkSetAccelerator(CLarkCtrl& ctrl, PVInt32& member, PVInt32 character);
// The sizing handles that move the top edge (0, 1, 4) and the bottom edge (2, 3, 6).
inline bool LarkIsTopHandle(int handle) { return handle == 0 || handle == 1 || handle == 4; }
inline bool LarkIsBottomHandle(int handle) { return handle == 2 || handle == 3 || handle == 6; }
// The help button of a run-time kind: the hot spot at the right edge.
void LarkAddHelpSpot(CLarkCtrl& ctrl);
// A press on it asks for the help of the variable id; true when handled.
bool LarkOnHelpSpotClick(PVInt32 spotId, int message, PVInt32 valueId);
// The designer's default text of a new object: while its caption is empty or
// still the one it starts with, the caption and the object's window take the
// name and the object is repainted.
void LarkSetDefaultCaption(CLarkCtrl& ctrl, std::string& caption, std::string_view initial, std::string_view name);

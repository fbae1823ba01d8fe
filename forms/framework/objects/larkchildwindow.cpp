/*
 * Holds the one factory pointer that windowed objects get their child windows from, and maps a
 * control kind and an action to the notification code its owner receives.
 */
#include "forms/framework/objects/larkchildwindow.h"

namespace {
ILarkChildWindowFactory* gFactory = nullptr;
}

// The pointer is only stored, so the factory must outlive its use here or be replaced by null
// first.
void LarkSetChildWindowFactory(ILarkChildWindowFactory* factory) { gFactory = factory; }
ILarkChildWindowFactory* LarkGetChildWindowFactory() { return gFactory; }

// A text set by program notifies for an edit but not for a combo box, and SelectByProgram gives 0
// for every kind.
PVUInt32 LarkNotifyCodeOf(LarkChildKind kind, LarkControlAction action) {
  using A = LarkControlAction;
  if (kind == LarkChildKind::Edit) {
    switch (action) {
      case A::SetTextByProgram:
      case A::UserType: return kLarkEnChange;
      case A::FocusIn: return kLarkEnSetFocus;
      case A::FocusOut: return kLarkEnKillFocus;
      default: return 0;
    }
  }
  if (kind == LarkChildKind::ComboBox) {
    switch (action) {
      case A::UserPick: return kLarkCbnSelChange;
      case A::UserType: return kLarkCbnEditChange;
      case A::FocusIn: return kLarkCbnSetFocus;
      case A::FocusOut: return kLarkCbnKillFocus;
      default: return 0;
    }
  }
  if (kind == LarkChildKind::ListBox && action == A::UserPick) return kLarkLbnSelChange;
  if (kind == LarkChildKind::UpDown && action == A::UserMove) return kLarkUdnDeltaPos;
  if (kind == LarkChildKind::Trackbar && action == A::UserMove) return kLarkTbThumbPosition;
  return 0;
}

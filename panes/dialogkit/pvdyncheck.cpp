/*
 * Implements a check box whose value is kept in state_ until a control exists and is read from the
 * control afterwards. SetInt writes to both, Attach carries the stored value into a new control,
 * and Notify compares the stored value with the control's to find real changes.
 */
#include "panes/dialogkit/pvdyncheck.h"

#include "base/core/pvfailure.h"
#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdyntemplate.h"
#include "panes/dialogkit/pvdynunits.h"

#include <new>

namespace {
constexpr PVUInt32 kCheckStyle = 0x00030003;  // WS_GROUP, WS_TABSTOP, BS_AUTOCHECKBOX
}

PVDynCheck::PVDynCheck(const PVWChar* caption, const PVDynPoint* position, const PVDynSize* size, PVUInt16 id,
                       PVDynDialog* dialog, bool closesDialog, PVInt32 commandId, PVCmdTarget* commandTarget)
    : PVDynItem(caption, position, size, kDynCheck, id, dialog, closesDialog, commandId, commandTarget) {
  if (size) return;
  const PVDynSize extent = CaptionSize();
  PVDynWindow::SetSize(&extent);
}

PVDynSize PVDynCheck::CaptionSize() const {
  return {static_cast<PVInt16>(MeasureDynTextWidth(text_) + GetDialogBaseUnitX() + 16),
          static_cast<PVInt16>(GetDialogBaseUnitY() + 4)};
}

void PVDynCheck::SetText(const PVWChar* text) {
  // The base takes the text first, because CaptionSize measures text_.
  PVDynWindow::SetText(text);
  const PVDynSize extent = CaptionSize();
  PVDynItem::SetSize(&extent);
  if (PVDynControl* control = GetControl()) control->SetText(text_);
}

void PVDynCheck::SetPicture(const PVDynPicture& picture) {
  picture_ = picture;
  ownerDrawn_ = true;
  const PVDynSize extent{static_cast<PVInt16>(picture.width + 19), static_cast<PVInt16>(picture.height + 3)};
  PVDynItem::SetSize(&extent);
}

PVInt32 PVDynCheck::GetInt(PVUInt16 id) {
  if (id != kNoId) return PVDynItem::GetInt(id);
  // Reading also refreshes state_, so code that needs the previous value has to copy it before
  // calling GetInt.
  if (PVDynControl* control = GetControl()) state_ = control->GetCheck() ? 1 : 0;
  return state_;
}

PVInt32 PVDynCheck::SetInt(PVInt32 value, PVUInt16 id) {
  if (id != kNoId) return PVDynItem::SetInt(value, id);
  // The value is stored as given: without a control GetInt returns it unchanged, while with one
  // any nonzero value reads back as 1.
  state_ = value;
  if (PVDynControl* control = GetControl()) control->SetCheck(value != 0);
  return value;
}

void PVDynCheck::WriteTemplateItem(PVDynTemplate& dialogTemplate) {
  dialogTemplate.AppendControl(pvdyn::kButton, kCheckStyle, text_, GetLeft(), GetTop(), GetWidth(), GetHeight(),
                               id_);
}

void PVDynCheck::Attach() {
  // A value set before the control existed reaches it here; otherwise the box would show its
  // initial state and the next GetInt would overwrite state_ with that.
  if (PVDynControl* control = GetControl()) control->SetCheck(state_ != 0);
  PVDynItem::Attach();
}

int PVDynCheck::Notify(int, PVInt32) {
  // Taken before GetInt overwrites state_. Going from 0 to 1 acts with flag 1; a second
  // notification for the same state finds 1 and 1 and returns 0.
  const PVInt32 before = state_;
  const PVInt32 now = GetInt(kNoId);
  if (now == before) return 0;
  return Activate(now != 0, -1);
}

PVDynCheck* NewDynCheck(PVDynDialog* dialog, PVUInt16 id, const PVWChar* caption) {
  return pvCheckAlloc(new (std::nothrow) PVDynCheck(caption, nullptr, nullptr, id, dialog));
}

PVDynCheck* NewDynCheck(PVDynDialog* dialog, PVUInt16 id, const PVWChar* caption, PVDynWindow* vRef,
                        PVDynWindow* hRef) {
  PVDynCheck* check = NewDynCheck(dialog, id, caption);
  check->SetVerticalRef(vRef, false);
  check->SetHorizontalRef(hRef, false);
  return check;
}

/*
 * Implements the history combo on two stores: value_ and history_ in the item, and the control's
 * text and entries once the dialog window exists. Setters write to both, and Attach copies what
 * was gathered earlier into the new control. An entry's index must mean the same in both stores,
 * because a selection read from the control is checked against history_. Notify turns the
 * control's notifications into an activation or into calls of the dialog's hooks.
 */
#include "panes/dialogkit/pvdynhistorycombo.h"

#include "base/core/pvfailure.h"
#include "panes/dialogkit/pvdyncombo.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdyntemplate.h"
#include "panes/dialogkit/pvdynunits.h"

#include <algorithm>
#include <new>

namespace {

constexpr PVUInt32 kHistoryStyle = 0x00230242;
constexpr int kSelChange = 1;
constexpr int kDoubleClick = 2;
constexpr int kEditChange = 5;
constexpr int kEditUpdate = 6;

// The comparison is exact, including case; -1 means not found.
int findEntry(const PVDynControl& control, const std::u16string& text) {
  const int count = control.GetEntryCount();
  for (int i = 0; i < count; ++i)
    if (control.GetEntry(i) == text) return i;
  return -1;
}

}  // namespace

PVDynHistoryCombo::PVDynHistoryCombo(const PVWChar* label, const PVDynPoint* position, const PVDynSize* size,
                                     PVUInt16 id, PVDynDialog* dialog, bool closesDialog, PVInt32 commandId,
                                     PVCmdTarget* commandTarget)
    : PVDynItem(label, position, size, kDynHistoryCombo, id, dialog, closesDialog, commandId, commandTarget),
      itemHeight_(GetDialogBaseUnitY()) {
  // Without a width in characters the extent stays as the base class set it and widthChars_ stays
  // 0.
  if (!size || size->cx == 0) return;
  widthChars_ = size->cx;
  // The 3 extra characters are also added in WriteTemplateItem, so the item's extent and its
  // control agree.
  const PVDynSize extent{static_cast<PVInt16>(LabelWidth() + DynCharsWidth(widthChars_ + 3)),
                         size->cy != 0 ? size->cy : GetDialogBaseUnitY()};
  PVDynWindow::SetSize(&extent);
}

void PVDynHistoryCombo::AddEntry(const PVWChar* text) {
  const std::u16string entry = text ? text : u"";
  // The control and history_ are searched separately, since Attach adds entries that history_
  // already holds but the new control does not.
  if (PVDynControl* control = GetControl(); control && findEntry(*control, entry) < 0) {
    control->InsertEntry(-1, entry);
    const int count = control->GetEntryCount();
    // Leaves room for two rows more than there are entries: 3 entries of height 16 give 80. From
    // the tenth entry on the height stays put.
    if (count < kGrowLimit) control->SetDropHeight(itemHeight_ * (count + 2));
  }
  if (std::find(history_.begin(), history_.end(), entry) == history_.end()) history_.push_back(entry);
}

// Refreshes value_ from the control, so typed text is seen. The pointer refers to value_ and holds
// until that changes.
const PVWChar* PVDynHistoryCombo::GetString(PVUInt16 id) {
  if (id != kNoId) return PVDynItem::GetString(id);
  if (const PVDynControl* control = GetControl()) value_ = control->GetText();
  return value_.c_str();
}

const PVWChar* PVDynHistoryCombo::SetString(const PVWChar* text, PVUInt16 id) {
  if (id != kNoId) return PVDynItem::SetString(text, id);
  value_ = text ? text : u"";
  if (PVDynControl* control = GetControl()) {
    // An empty text leaves the selection alone. The text is set after the selection, so a value
    // that is not in the list is still put in the field.
    if (!value_.empty()) control->SetSelection(findEntry(*control, value_));
    control->SetText(value_);
  }
  return nullptr;
}

PVInt32 PVDynHistoryCombo::GetInt(PVUInt16 id) {
  if (id != kNoId) return PVDynItem::GetInt(id);
  const PVDynControl* control = GetControl();
  return control ? control->GetSelection() : -1;
}

const PVWChar* PVDynHistoryCombo::GetEntryText(int index) {
  // An index out of range, including the -1 GetInt gives without a control, falls back to the
  // first entry; the check below covers an empty history.
  if (index < 0 || index >= static_cast<int>(history_.size())) index = 0;
  if (const PVDynControl* control = GetControl())
    entryBuffer_ = pvDynEntryTextOf(*control, index);
  else
    entryBuffer_ = index < static_cast<int>(history_.size()) ? history_[index] : std::u16string();
  return entryBuffer_.c_str();
}

void PVDynHistoryCombo::WriteTemplateItem(PVDynTemplate& dialogTemplate) {
  WriteLabel(dialogTemplate);
  dialogTemplate.AppendControl(pvdyn::kComboBox, kHistoryStyle, u"", static_cast<PVInt16>(GetLeft() + LabelWidth()),
                               static_cast<PVInt16>(GetTop() - 3), DynCharsWidth(widthChars_ + 3), GetHeight(), id_);
}

void PVDynHistoryCombo::Attach() {
  if (PVDynControl* control = GetControl()) {
    // The real row height must be known before the entries are added, because AddEntry computes
    // the drop height from it.
    if (const int height = control->GetItemHeight(); height > 0) itemHeight_ = height;
    control->SetLimit(limit_);
    // Loops over a copy because AddEntry can append to history_, which would invalidate the
    // iterators.
    const std::vector<std::u16string> entries = history_;
    for (const std::u16string& entry : entries) AddEntry(entry.c_str());
    control->SetText(value_);
  }
  PVDynItem::Attach();
}

int PVDynHistoryCombo::Notify(int, PVInt32) {
  switch (gDynNotifyCode) {
    case kSelChange:
      // Stores the picked entry first, so hooks and the command find it through GetString.
      // GetEntryText returns its own buffer, not value_, so SetString can overwrite value_ while
      // reading the argument.
      SetString(GetEntryText(GetInt(kNoId)), kNoId);
      return Activate(1, GetInt(kNoId));
    case kDoubleClick: return Activate(1, GetInt(kNoId));
    // Typing calls the hooks directly, so it neither sends the command nor closes the dialog.
    case kEditChange: return dialog_->AfterItemAction(id_, 1, -1);
    case kEditUpdate: return dialog_->BeforeItemAction(id_, 1, -1);
    default: return 0;
  }
}

PVDynHistoryCombo* NewDynHistoryCombo(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, PVInt16 widthChars) {
  const PVDynSize size{widthChars, static_cast<PVInt16>(GetDialogBaseUnitY() + 4)};
  return pvCheckAlloc(new (std::nothrow) PVDynHistoryCombo(label, nullptr, &size, id, dialog));
}

PVDynHistoryCombo* NewDynHistoryCombo(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, PVInt16 widthChars,
                                      PVDynWindow* vRef, PVDynWindow* hRef) {
  PVDynHistoryCombo* combo = NewDynHistoryCombo(dialog, id, label, widthChars);
  // Without alignment the gaps taken from the dialog stay in force; a null reference means the
  // dialog.
  combo->SetVerticalRef(vRef, false);
  combo->SetHorizontalRef(hRef, false);
  return combo;
}

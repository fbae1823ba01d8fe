/*
 * Implements a drop-down list that can be filled and selected before its control exists. Until
 * then entries_ and selection_ hold the content; Attach replays them into the control, which then
 * answers for selection and texts. The control comes either from the dialog template or, for a
 * tool panel, from CreateControl, which attaches it at once. Row height and drop height grow with
 * the pictures and entries added.
 */
#include "panes/dialogkit/pvdyncombo.h"

#include "base/core/pvfailure.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdynunits.h"

#include <algorithm>
#include <new>

namespace {

constexpr PVUInt32 kComboStyle = 0x00230203;
constexpr PVUInt32 kOwnerDrawComboStyle = 0x00230213;
// WS_VSCROLL, CBS_HASSTRINGS, CBS_SORT, CBS_DROPDOWNLIST for a combo of a tool panel.
constexpr PVUInt32 kToolComboStyle = 0x00200343;
constexpr PVInt16 kToolComboHeight = 220;
// Entries with an index from this on no longer enlarge the drop height.
constexpr int kGrowLimit = 10;
constexpr int kSelChange = 1;
constexpr int kDoubleClick = 2;

}  // namespace

std::u16string pvDynEntryTextOf(const PVDynControl& control, int index) {
  // An index out of range gives an empty text, and so does an entry of kDynMaxEntryText characters
  // or more, which is dropped whole and not shortened.
  if (index < 0 || index >= control.GetEntryCount()) return {};
  std::u16string text = control.GetEntry(index);
  return text.size() < kDynMaxEntryText ? text : std::u16string();
}

PVDynCombo::PVDynCombo(const PVWChar* label, const PVDynPoint* position, const PVDynSize* size, PVUInt16 id,
                       PVDynDialog* dialog, bool closesDialog, PVInt32 commandId, PVCmdTarget* commandTarget)
    : PVDynItem(label, position, size, kDynCombo, id, dialog, closesDialog, commandId, commandTarget),
      itemHeight_(GetDialogBaseUnitY()) {
  if (!size) return;
  // The width passed in counts characters, not pixels, and is converted by DynCharsWidth. The
  // height passed in is not read.
  widthChars_ = size->cx;
  const PVDynSize extent{static_cast<PVInt16>(LabelWidth() + DynCharsWidth(widthChars_)),
                         static_cast<PVInt16>(GetDialogBaseUnitY() + 4)};
  PVDynWindow::SetSize(&extent);
}

void PVDynCombo::AddEntry(const PVWChar* text, int index, const PVDynPicture& picture, PVInt32 data1,
                          PVInt32 data2) {
  const std::u16string entry = text ? text : u"";
  if (PVDynControl* control = GetControl()) {
    control->InsertEntry(index, entry);
    // At row height 16, index 4 gives a drop height of 7 * 16 = 112. Owner-drawn at 19 it is 7 *
    // 16 + 3 = 115.
    if (index < kGrowLimit)
      control->SetDropHeight(ownerDrawn_ ? (itemHeight_ - 3) * (index + 3) + 3 : (index + 3) * itemHeight_);
    SetInt(0, kNoId);
  }
  // Only an index above the last stored one is recorded, which keeps entries_ ascending and lets
  // Attach replay entries without storing them twice. An entry refused here has still been
  // inserted into an existing control.
  if (entries_.empty() || index > entries_.back().index) {
    entries_.push_back({entry, index, picture, data1, data2});
    if (entries_.size() == 1) SetInt(0, kNoId);
    if (picture) ownerDrawn_ = true;
  }
  // A picture taller than the row raises the row height, and the combo is resized to match; rows
  // never shrink here.
  if (ownerDrawn_ && picture && itemHeight_ < picture.height + 3) {
    itemHeight_ = static_cast<PVInt16>(picture.height + 3);
    const PVDynSize extent{static_cast<PVInt16>(DynCharsWidth(widthChars_) + LabelWidth()), itemHeight_};
    PVDynItem::SetSize(&extent);
  }
}

PVInt32 PVDynCombo::GetInt(PVUInt16 id) {
  if (id != kNoId) return PVDynItem::GetInt(id);
  // The control's selection is copied to selection_, so the cached row is only as fresh as the
  // last call.
  if (const PVDynControl* control = GetControl()) selection_ = control->GetSelection();
  return selection_;
}

PVInt32 PVDynCombo::SetInt(PVInt32 value, PVUInt16 id) {
  if (id != kNoId) return PVDynItem::SetInt(value, id);
  selection_ = value;
  if (PVDynControl* control = GetControl()) control->SetSelection(value);
  return value;
}

const PVWChar* PVDynCombo::GetString(PVUInt16 id) {
  if (id != kNoId) return PVDynItem::GetString(id);
  return GetEntryText(GetInt(kNoId));
}

const PVWChar* PVDynCombo::SetString(const PVWChar* text, PVUInt16 id) {
  if (id != kNoId) return PVDynItem::SetString(text, id);
  const std::u16string wanted = text ? text : u"";
  // With a control its own rows are searched, since their order there is what a selection index
  // refers to. The first match wins, no match leaves the selection alone, and the result is null
  // either way.
  if (PVDynControl* control = GetControl()) {
    const int count = control->GetEntryCount();
    for (int i = 0; i < count; ++i)
      if (control->GetEntry(i) == wanted) {
        SetInt(i, kNoId);
        break;
      }
    return nullptr;
  }
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.text == wanted; });
  if (found != entries_.end()) selection_ = found->index;
  return nullptr;
}

const PVWChar* PVDynCombo::GetEntryText(int index) {
  if (const PVDynControl* control = GetControl()) {
    // The returned pointer refers to entryBuffer_ and holds only until the next call that fills
    // it. An unknown index gives an empty string with a control but null without one.
    entryBuffer_ = pvDynEntryTextOf(*control, index);
    return entryBuffer_.c_str();
  }
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.index == index; });
  if (found == entries_.end()) return nullptr;
  entryBuffer_ = found->text;
  return entryBuffer_.c_str();
}

PVInt16 PVDynCombo::MeasureItem(int index) {
  // With a row height of 16 and the tallest picture at 20, the row becomes 23 and a text entry
  // measures 20. An entry with its own picture returns that picture's height.
  PVInt16 rowHeight = itemHeight_;
  for (const Entry& entry : entries_)
    if (entry.picture) rowHeight = std::max(rowHeight, static_cast<PVInt16>(entry.picture.height + 3));
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.index == index; });
  if (found != entries_.end() && found->picture) return found->picture.height;
  return static_cast<PVInt16>(rowHeight - 3);
}

void PVDynCombo::WriteTemplateItem(PVDynTemplate& dialogTemplate) {
  WriteLabel(dialogTemplate);
  // The control starts behind the label and is DynCharsWidth wide, so the label's width is part of
  // the item but not of the control.
  dialogTemplate.AppendControl(pvdyn::kComboBox, ownerDrawn_ ? kOwnerDrawComboStyle : kComboStyle, u"",
                               static_cast<PVInt16>(GetLeft() + LabelWidth()), static_cast<PVInt16>(GetTop() - 3),
                               DynCharsWidth(widthChars_), GetHeight(), id_);
}

void PVDynCombo::Attach() {
  if (PVDynControl* control = GetControl()) {
    if (const int height = control->GetItemHeight(); height > 0) itemHeight_ = static_cast<PVInt16>(height);
    // Saved first, because AddEntry resets the selection to row 0 whenever a control exists; it is
    // put back after the replay.
    const PVInt32 selection = selection_;
    // Looping over a copy keeps the texts and references valid whatever AddEntry does to entries_.
    const std::vector<Entry> entries = entries_;
    for (const Entry& entry : entries)
      AddEntry(entry.text.c_str(), entry.index, entry.picture, entry.data1, entry.data2);
    SetInt(selection, kNoId);
  }
  PVDynItem::Attach();
}

int PVDynCombo::Notify(int, PVInt32) {
  // The notification code comes from the global gDynNotifyCode, which has to be set before this
  // call. Other codes are ignored, and the action carries the selected row.
  if (gDynNotifyCode == kSelChange || gDynNotifyCode == kDoubleClick) return Activate(1, GetInt(kNoId));
  return 0;
}

PVDynControlRecord PVDynCombo::ToolControlRecord() const {
  PVDynControlRecord record;
  record.className = pvdyn::kComboBox;
  record.style = kToolComboStyle | PVDynTemplate::kChildVisible;
  record.extendedStyle = PVDynTemplate::kClientEdge;
  const auto left = static_cast<PVInt16>(left_ + 2);
  const auto top = static_cast<PVInt16>(top_ - 3);
  // For a drop-down combo box Windows counts the opened list in the height given at creation, so
  // this height goes well beyond the closed field.
  record.pixels = {left, top, static_cast<PVInt16>(left + DynCharsWidth(widthChars_)),
                   static_cast<PVInt16>(top + kToolComboHeight)};
  record.id = id_;
  record.text = text_;
  return record;
}

void PVDynCombo::CreateControl(void* parent) {
  PVDynWindowSystem* system = pvDynWindowSystem();
  // Without a window system no control is made, and the stored entries and selection stay in use.
  if (!system) return;
  ownControl_ = system->CreateToolControl(parent, *dialog_, ToolControlRecord());
  // Attach runs only once the control is stored, because it fills the control that GetControl
  // finds.
  if (ownControl_) Attach();
}

PVDynCombo* AddDynCombo(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, PVInt16 widthChars,
                        PVDynWindow* vRef, PVDynWindow* hRef) {
  // The 0 height has no effect, as the constructor reads only the width.
  const PVDynSize size{widthChars, 0};
  PVDynCombo* combo = pvCheckAlloc(new (std::nothrow) PVDynCombo(label, nullptr, &size, id, dialog));
  combo->SetVerticalRef(vRef, false);
  combo->SetHorizontalRef(hRef, false);
  return combo;
}

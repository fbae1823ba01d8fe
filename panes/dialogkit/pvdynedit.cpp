/*
 * A labelled text field that keeps its text and limit in the object, so both can be set before the
 * control exists. Attach sends the stored values to a new control, and from then on GetString
 * refreshes the stored text from it. Numbers pass through the same text, and commands from the
 * control go to the dialog's hooks.
 */
#include "panes/dialogkit/pvdynedit.h"

#include "base/core/pvfailure.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdyntemplate.h"
#include "panes/dialogkit/pvdynunits.h"

#include <cstdlib>
#include <new>
#include <string>

namespace {
constexpr PVUInt32 kEditStyle = 0x00810080;  // WS_BORDER, WS_TABSTOP, ES_AUTOHSCROLL
constexpr std::size_t kNumberDigits = 19;
}  // namespace

PVDynEdit::PVDynEdit(const PVWChar* label, const PVDynPoint* position, const PVDynSize* size, PVUInt16 id,
                     PVDynDialog* dialog, PVInt16 widthChars)
    : PVDynItem(label, position, size, kDynEdit, id, dialog, false, 0, nullptr), widthChars_(widthChars) {
  // The size passed in counts characters, not pixels, and its height is ignored. SetSize replaces
  // what the base constructor was given with the real extent.
  const PVDynSize chars{size ? size->cx : widthChars_, 0};
  SetSize(&chars);
}

// Takes the width in characters; null keeps the present one and only recomputes the extent. The
// height is one and a half base units, so 24 for a base unit of 16.
void PVDynEdit::SetSize(const PVDynSize* size) {
  if (size) widthChars_ = size->cx;
  const PVDynSize extent{static_cast<PVInt16>(LabelWidth() + DynCharsWidth(widthChars_)),
                         static_cast<PVInt16>(GetDialogBaseUnitY() + GetDialogBaseUnitY() / 2)};
  PVDynItem::SetSize(&extent);
}

// The pointer leads into value_, so it holds only until the text is next read or set. Without a
// control it gives the text last stored.
const PVWChar* PVDynEdit::GetString(PVUInt16 id) {
  if (id != kNoId) return PVDynItem::GetString(id);
  if (PVDynControl* control = GetControl()) value_ = control->GetText();
  return value_.c_str();
}

const PVWChar* PVDynEdit::SetString(const PVWChar* text, PVUInt16 id) {
  if (id != kNoId) return PVDynItem::SetString(text, id);
  // Null clears the text. It is stored even without a control, and Attach delivers it later.
  value_ = text ? text : u"";
  if (PVDynControl* control = GetControl()) control->SetText(value_);
  return nullptr;
}

PVInt32 PVDynEdit::GetInt(PVUInt16 id) {
  if (id != kNoId) return PVDynItem::GetInt(id);
  // Reads at most 19 characters and stops at the first that is not part of a number: "42abc" gives
  // 42, and empty text gives 0.
  const std::u16string text = std::u16string(GetString(kNoId)).substr(0, kNumberDigits);
  const std::string digits(text.begin(), text.end());
  return static_cast<PVInt32>(std::strtol(digits.c_str(), nullptr, 10));
}

PVInt32 PVDynEdit::SetInt(PVInt32 value, PVUInt16 id) {
  if (id != kNoId) return PVDynItem::SetInt(value, id);
  const std::string digits = std::to_string(value);
  SetString(std::u16string(digits.begin(), digits.end()).c_str(), kNoId);
  return value;
}

void PVDynEdit::SetLimit(PVInt32 limit) {
  limit_ = limit;
  if (PVDynControl* control = GetControl()) control->SetLimit(limit);
}

void PVDynEdit::SelectText(int start, int end) {
  if (PVDynControl* control = GetControl()) {
    control->SetFocus();
    control->SelectText(start, end);
  }
}

void PVDynEdit::WriteTemplateItem(PVDynTemplate& dialogTemplate) {
  WriteLabel(dialogTemplate);
  // The field begins where the label ends and sits 3 above the item's top: with left 10, top 50
  // and a label 60 wide it is placed at 70, 47.
  dialogTemplate.AppendControl(pvdyn::kEdit, kEditStyle, value_, static_cast<PVInt16>(GetLeft() + LabelWidth()),
                               static_cast<PVInt16>(GetTop() - 3), DynCharsWidth(widthChars_), GetHeight(), id_);
}

void PVDynEdit::Attach() {
  if (PVDynControl* control = GetControl()) {
    control->SetText(value_);
    control->SetLimit(limit_);
  }
  PVDynItem::Attach();
}

int PVDynEdit::OnCommand(int code, int flag, PVInt32 value) {
  PVInt32 a = flag, b = value;
  // When BeforeCommand returns true, the item notifies with the original flag and value and the
  // item action hooks are skipped. Otherwise the notification code picks one hook, whose result is
  // not used. AfterCommand runs in both cases and sees a and b as BeforeCommand left them.
  if (dialog_->BeforeCommand(code, id_, a, b)) {
    Notify(flag, value);
  } else if (gDynNotifyCode == kUpdateCode) {
    dialog_->BeforeItemAction(id_, flag, value);
  } else if (gDynNotifyCode == kChangeCode) {
    dialog_->AfterItemAction(id_, flag, value);
  }
  dialog_->AfterCommand(code, id_, a, b);
  return 0;
}

PVDynEdit* NewDynEdit(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, PVInt16 widthChars) {
  // The new item links itself into the dialog's chain and is deleted with the dialog, so callers
  // must not delete it.
  return pvCheckAlloc(new (std::nothrow) PVDynEdit(label, nullptr, nullptr, id, dialog, widthChars));
}

PVDynEdit* NewDynEdit(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, PVInt16 widthChars,
                      PVDynWindow* vRef, PVDynWindow* hRef) {
  PVDynEdit* edit = NewDynEdit(dialog, id, label, widthChars);
  edit->SetVerticalRef(vRef, false);
  edit->SetHorizontalRef(hRef, false);
  return edit;
}

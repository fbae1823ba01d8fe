/*
 * Implements a text item that appears either as a static control sized by its text or, once given
 * a picture, as a disabled owner-drawn button. A change of text goes to text_, then to the item's
 * size, then to the live control if there is one. The template is written from the same fields,
 * and Attach copies them into the control when a window exists.
 */
#include "panes/dialogkit/pvdyntext.h"

#include "base/core/pvfailure.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdyndrawing.h"
#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdyntemplate.h"
#include "panes/dialogkit/pvdynunits.h"

#include <new>

namespace {

constexpr PVUInt32 kTextStyle = 0x00020080;     // WS_GROUP, SS_NOPREFIX
constexpr PVUInt32 kPictureStyle = 0x0000000B;  // owner-drawn button

// In pixels, with no extra height, unlike PVDynWindow::TextSize. Without a meter "abc" gives 3 x 6
// = 18 wide and 6 high.
PVDynSize textExtent(const std::u16string& text) {
  return {MeasureDynTextWidth(text), GetDialogBaseUnitY()};
}

}  // namespace

PVDynText::PVDynText(const PVWChar* text, const PVDynPoint* position, const PVDynSize* size, PVUInt16 id,
                     PVDynDialog* dialog)
    : PVDynItem(text, position, size, kDynText, id, dialog, false, 0, nullptr) {
  // A size passed in wins over the text's own extent, but only until the first SetText, which
  // measures again.
  if (size) return;
  const PVDynSize extent = textExtent(text_);
  PVDynWindow::SetSize(&extent);
}

void PVDynText::SetText(const PVWChar* text) {
  PVDynWindow::SetText(text);
  const PVDynSize extent = textExtent(text_);
  PVDynItem::SetSize(&extent);
  if (PVDynControl* control = GetControl()) control->SetText(text_);
}

const PVWChar* PVDynText::GetString(PVUInt16 id) {
  if (id != kNoId) return PVDynItem::GetString(id);
  return text_.c_str();
}

const PVWChar* PVDynText::SetString(const PVWChar* text, PVUInt16 id) {
  if (id != kNoId) return PVDynItem::SetString(text, id);
  SetText(text);
  return nullptr;
}

// Must come before the template is written, because WriteTemplateItem picks the button or the
// static control by ownerDrawn_. The item is one pixel larger than the picture each way: 16 x 16
// gives 17 x 17.
void PVDynText::SetPicture(const PVDynPicture& picture) {
  picture_ = picture;
  ownerDrawn_ = true;
  Disable(kNoId);
  const PVDynSize extent{static_cast<PVInt16>(picture.width + 1), static_cast<PVInt16>(picture.height + 1)};
  PVDynItem::SetSize(&extent);
}

void PVDynText::WriteTemplateItem(PVDynTemplate& dialogTemplate) {
  if (ownerDrawn_)
    dialogTemplate.AppendControl(pvdyn::kButton, kPictureStyle, text_, GetLeft(), GetTop(), GetWidth(), GetHeight(),
                                 id_);
  else
    dialogTemplate.AppendControl(pvdyn::kStatic, kTextStyle, text_, GetLeft(), GetTop(), MeasureDynTextWidth(text_),
                                 GetHeight(), id_);
}

void PVDynText::DrawItem(PVDynPainter& painter, const PVDynDrawRecord& record) {
  // An owner-drawn item whose picture is empty falls back to drawing its text.
  if (picture_)
    DrawBitmapCentred(painter, record, picture_);
  else
    painter.DrawStyledText(record.rect, pvParseDynTextStyle(text_));
}

void PVDynText::Attach() {
  // An owner-drawn item gets neither rectangle nor text here; DrawItem paints it from the item's
  // own fields.
  if (!ownerDrawn_)
    if (PVDynControl* control = GetControl()) {
      // A named template gives the control its own size.
      if (!dialog_->HasTemplateName()) control->SetRect({left_, top_, right_, bottom_});
      // The text is set even under a named template, whose control would otherwise keep the
      // layout's text.
      control->SetText(text_);
    }
  PVDynItem::Attach();
}

PVDynText* NewDynText(PVDynDialog* dialog, PVUInt16 id, const PVWChar* text) {
  return pvCheckAlloc(new (std::nothrow) PVDynText(text, nullptr, nullptr, id, dialog));
}

PVDynText* NewDynText(PVDynDialog* dialog, PVUInt16 id, const PVWChar* text, PVDynWindow* vRef, PVDynWindow* hRef) {
  PVDynText* item = NewDynText(dialog, id, text);
  item->SetVerticalRef(vRef, false);
  item->SetHorizontalRef(hRef, false);
  return item;
}

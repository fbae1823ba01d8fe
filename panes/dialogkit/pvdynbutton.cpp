/*
 * Implements a push button that sizes itself from its caption or picture, writes itself into the
 * dialog template and turns a press into an action or a close. Setting a picture through the
 * sizing path also switches the button to owner drawing, which the template style has to reflect,
 * so pictures belong before the template is written. From then on DrawItem picks a face and a
 * state number, and pvDynFrameArgs translates the state into frame values.
 */
#include "panes/dialogkit/pvdynbutton.h"

#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdyndrawing.h"
#include "panes/dialogkit/pvdynstdbuttons.h"
#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdyntemplate.h"
#include "panes/dialogkit/pvdynunits.h"

#include <new>

namespace {

constexpr PVUInt32 kPushStyle = 0x00030000;
constexpr PVUInt32 kOwnerDrawStyle = 0x0003000B;
// The captions of the standard buttons keep their own mnemonics.
constexpr PVUInt16 kStandardCaptions[] = {kDynOkCaption, kDynCancelCaption, kDynCloseCaption};

PVDynSize buttonSize(PVInt16 textWidth, PVInt16 height) {
  return {static_cast<PVInt16>(textWidth + 4 * GetDialogBaseUnitX()), height};
}

}  // namespace

PVDynButton::PVDynButton(const PVWChar* caption, const PVDynPoint* position, const PVDynSize* size, PVUInt16 id,
                         PVDynDialog* dialog, bool closesDialog, PVInt32 commandId, PVCmdTarget* commandTarget)
    : PVDynItem(caption, position, size, kDynButton, id, dialog, closesDialog, commandId, commandTarget) {
  // A size given by the caller wins; only without one is the button measured from its caption.
  if (size) return;
  const PVDynSize text = TextSize(text_);
  const PVDynSize extent = buttonSize(text.cx, static_cast<PVInt16>(text.cy + 6));
  PVDynWindow::SetSize(&extent);
}

void PVDynButton::SetText(const PVWChar* text) {
  PVDynWindow::SetText(text);
  // The width is measured from text_, so the base call that takes the new text has to come first.
  // The height stays as it was.
  const PVDynSize extent = buttonSize(MeasureDynTextWidth(text_), PVDynWindow::GetHeight());
  PVDynItem::SetSize(&extent);
  if (PVDynControl* control = GetControl()) control->SetText(text_);
}

void PVDynButton::SizeFromPicture(const PVDynPicture& picture) {
  // This flag makes WriteTemplateItem choose the owner-draw style. A 16 by 16 picture gives a 21
  // by 22 button, and DrawFace subtracts the same 5 and 6 again.
  ownerDrawn_ = true;
  const PVDynSize extent{static_cast<PVInt16>(picture.width + 5), static_cast<PVInt16>(picture.height + 6)};
  PVDynItem::SetSize(&extent);
}

void PVDynButton::SetPicture(const PVDynPicture& picture) {
  picture_ = picture;
  SizeFromPicture(picture);
}

void PVDynButton::SetPictures(const PVDynPicture& picture, const PVDynPicture& pressed, const PVDynPicture& focus) {
  if (!pressed && !focus) return SetPicture(picture);
  labelPicture_ = picture;
  labelIsPicture_ = true;
  pressedPicture_ = pressed;
  focusPicture_ = focus;
  SizeFromPicture(picture);
}

void PVDynButton::SetDisabledPicture(const PVDynPicture& picture) {
  disabledPicture_ = picture;
  // The button is resized to this picture too, so when pictures differ in size the last one set
  // through a sizing setter decides.
  SizeFromPicture(picture);
}

std::u16string PVDynButton::WithMnemonic(const std::u16string& caption) {
  if (caption.find(u'&') != std::u16string::npos) return caption;
  for (const PVUInt16 number : kStandardCaptions)
    if (caption == pvLoadMessage(number)) return caption;
  // "  Apply" becomes "  &Apply". A caption that is empty or all blanks gets the mark at its end.
  const std::size_t first = caption.find_first_not_of(u' ');
  std::u16string marked = caption;
  marked.insert(first == std::u16string::npos ? caption.size() : first, u"&");
  return marked;
}

void PVDynButton::WriteTemplateItem(PVDynTemplate& dialogTemplate) {
  // The marked caption is stored back. Writing the template again adds no second mark, because a
  // caption that already holds '&' is returned unchanged.
  text_ = WithMnemonic(text_);
  dialogTemplate.AppendControl(pvdyn::kButton, ownerDrawn_ ? kOwnerDrawStyle : kPushStyle, text_, GetLeft(),
                               static_cast<PVInt16>(GetTop() - 3), GetWidth(), GetHeight(), id_);
}

int PVDynButton::Notify(int, PVInt32) {
  if (id_ == kCancelId) {
    dialog_->Close();
    return 0;
  }
  // Both arguments of Notify are ignored; a press is reported with flag 1 and value -1, since a
  // button has no row or bit to name.
  return Activate(1, -1);
}

void PVDynButton::DrawItem(PVDynPainter& painter, const PVDynDrawRecord& record) {
  using R = PVDynDrawRecord;
  // Added to the state, this moves an unframed button from 0 to 3, or from 1 to 4 when latched.
  const int unframed = framed_ ? 0 : 3;
  // The order sets the precedence: selected beats focused, and focused beats disabled. The first
  // two fall back to the normal picture when they have none of their own, while the disabled face
  // has no fallback.
  if (record.Has(R::kSelected)) {
    DrawFace(painter, record, pressedPicture_ ? pressedPicture_ : picture_, 2);
  } else if (record.Has(R::kFocus)) {
    DrawFace(painter, record, focusPicture_ ? focusPicture_ : picture_, 1);
  } else if (record.Has(R::kDisabled)) {
    DrawFace(painter, record, disabledPicture_, unframed);
    return;
  } else {
    DrawFace(painter, record, picture_, (latched_ ? 1 : 0) + unframed);
    return;
  }
  // Only the selected and focused branches get here, as the others return. The focus rectangle
  // lies 4 inside each edge, so a 40 by 20 record gets one of 32 by 12.
  const PVDynRect& r = record.rect;
  painter.DrawFocusRect({static_cast<PVInt16>(r.left + 4), static_cast<PVInt16>(r.top + 4),
                         static_cast<PVInt16>(r.right - 4), static_cast<PVInt16>(r.bottom - 4)});
}

void PVDynButton::DrawFace(PVDynPainter& painter, const PVDynDrawRecord& record, const PVDynPicture& face,
                           int state) const {
  const PVInt32 look = dialog_->GetKind();
  const bool flat = look == kFlatPanelKind || look == kFlatPanelKind + 1;
  painter.DrawFramedPicture(record.rect, face, static_cast<PVInt16>(GetWidth() - 5),
                            static_cast<PVInt16>(GetHeight() - 6), static_cast<PVInt16>(imageIndex_ * 20),
                            pvDynFrameArgs(flat, state));
}

PVDynButton* NewDynButton(PVDynDialog* dialog, PVUInt16 id, const PVWChar* caption, PVInt32 commandId) {
  // The nothrow form yields null when memory runs out, and pvCheckAlloc receives that result. Null
  // position and size leave the button to measure itself.
  return pvCheckAlloc(new (std::nothrow) PVDynButton(caption, nullptr, nullptr, id, dialog, true, commandId));
}

PVDynButton* AddDynButton(PVDynDialog* dialog, PVUInt16 id, const PVWChar* caption, PVInt32 commandId,
                          PVUInt16 vRefId, PVUInt16 hRefId) {
  PVDynButton* button = NewDynButton(dialog, id, caption, commandId);
  button->SetVerticalRefId(vRefId, false);
  button->SetHorizontalRefId(hRefId, false);
  return button;
}

PVDynFrameArgs pvDynFrameArgs(bool flat, int state) {
  // The raised look tells only state 2 apart; the other states share one frame. In the flat look,
  // states 2, 3 and 4 share their values and only 3 is greyed.
  if (!flat) {
    if (state == 2) return {{3, 4, 1, 4, 1, 3, 0}, false};
    return {{3, 4, 0, 1, 4, 0, 3}, false};
  }
  switch (state) {
    case 0: return {{2, 3, 0, 5, 5, 5, 5}, false};
    case 1: return {{2, 3, 0, 0, 3, 5, 5}, false};
    case 3: return {{2, 3, 1, 3, 0, 5, 5}, true};
    default: return {{2, 3, 1, 3, 0, 5, 5}, false};
  }
}

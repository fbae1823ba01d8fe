/*
 * Gives the test form objects their class records, copying, drawing and window teardown.
 * LarkRegisterTestKinds passes the records to the framework, and each record carries the
 * CreateObject function that makes an instance of its class. The drawing methods read colours and
 * geometry from the object or its connection and send them to the device context they receive.
 */
#include "forms/framework/testkinds/larktestkinds.h"

#include "forms/framework/objects/larkctrlpictures.h"

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkview.h"

const LarkFormClass LarkTestBox::kClass = {"LarkTestBox", 1, &CLarkOb::kClass, &LarkTestBox::CreateObject};
const LarkFormClass LarkTestConnector::kClass = {"LarkTestConnector", 1, &CLarkOb::kClass,
                                                 &LarkTestConnector::CreateObject};
const LarkFormClass LarkTestControl::kClass = {"LarkTestControl", 1, &CLarkOb::kClass, &LarkTestControl::CreateObject};

const LarkFormClass LarkTestEdit::kClass = {"LarkTestEdit", 0, &CLarkCtrl::kClass, &LarkTestEdit::CreateObject};
const LarkFormClass LarkTestCheckBox::kClass = {"LarkTestCheckBox", 0, &CLarkCtrl::kClass,
                                                &LarkTestCheckBox::CreateObject};

void LarkRegisterTestKinds() {
  LarkRegisterFormClass(LarkTestBox::kClass);
  LarkRegisterFormClass(LarkTestConnector::kClass);
  LarkRegisterFormClass(LarkTestControl::kClass);
  LarkRegisterFormClass(LarkTestEdit::kClass);
  LarkRegisterFormClass(LarkTestCheckBox::kClass);
}

// The id is cleared before the name is recorded, so a repeated call returns early and one window
// adds one entry. Without a list in m_pDestroyed the window still counts as destroyed.
void LarkTestControl::DestroyControl() {
  if (m_nWindowId == 0) return;
  m_nWindowId = 0;
  if (m_pDestroyed) m_pDestroyed->push_back(m_strName);
}

void LarkTestCheckBox::DrawPlaceholder(ILarkDC& dc) {
  // The label is drawn first because that call returns the rectangle in which the check mark then
  // goes.
  const LarkRect item = GetDrawRect(&dc);
  const LarkRect box = DrawBoxWithLabel(dc, dc.GetSysColor(LarkSysColor::ButtonFace), item, 13, m_strCaption, false,
                                        nullptr);
  LarkDrawCheckBox(dc, box, m_bChecked, dc.GetSysColor(LarkSysColor::WindowText));
}

void LarkTestBox::CopyFrom(const CLarkBaseOb& base) {
  CLarkOb::CopyFrom(base);
  // The base part is copied from whatever source is given; the box's own fields follow only when
  // the source is another LarkTestBox.
  const auto* other = dynamic_cast<const LarkTestBox*>(&base);
  if (!other || other == this) return;
  m_anchors = other->m_anchors;
  m_nPenWidth = other->m_nPenWidth;
  m_nPenStyle = other->m_nPenStyle;
  m_nHatchStyle = other->m_nHatchStyle;
  m_strCaption = other->m_strCaption;
}

void LarkTestBox::DrawObject(ILarkDC& dc) {
  if (IsRotated()) {
    DrawRotated(dc);
    return;
  }
  PVInt32 fore = 0, back = 0xFFFFFF;
  GetForeColor(fore);
  GetBackColor(back);
  dc.SetPen({LarkPenStyle(m_nPenStyle), m_nPenWidth, fore});
  // A hatch style takes precedence over transparency: the brush is then a hatch in the fore
  // colour, and SetBackground below still passes on whether the box is opaque.
  if (m_nHatchStyle == kLarkHatchNone) dc.SetBrush({IsTransparent() ? LarkBrush::Null : LarkBrush::Solid, back});
  else dc.SetBrush({LarkBrush::Hatch, fore, m_nHatchStyle});
  dc.SetBackground(!IsTransparent(), back);
  LarkRect rect = GetDrawRect(&dc);
  dc.Rectangle(rect);
  if (m_strCaption.empty()) return;
  dc.SetFont(m_font.m_logFont);
  dc.SetTextColor(fore);
  // The background is switched off again so that the caption does not paint a block over the fill
  // or hatch.
  dc.SetBackground(false, back);
  dc.DrawText(rect, m_strCaption, kLarkTextCenter | kLarkTextVCenter | kLarkTextSingleLine);
}

void LarkTestConnector::CopyFrom(const CLarkBaseOb& base) {
  CLarkOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const LarkTestConnector*>(&base); other && other != this)
    m_connection.Copy(other->m_connection);
}

void LarkTestConnector::Update(bool recalc, int hint) {
  // The orientation is renewed before the base class runs, so the base update works with the
  // line's current direction.
  if (recalc) m_connection.UpdateOrientation(true);
  CLarkOb::Update(recalc, hint);
}

void LarkTestConnector::DrawObject(ILarkDC& dc) {
  PVInt32 color = 0;
  GetForeColor(color);
  dc.SetPen({LarkPenStyle::Solid, 2, color});
  // Converts an end point through the view by way of an empty rectangle: (10, 20) becomes {10, 20,
  // 10, 20}, and the converted left and top are the result. When printing or without a view the
  // point stays as it is.
  const auto device = [this, &dc](LarkPoint point) {
    if (!m_pView || dc.IsPrinting()) return point;
    const LarkRect rect = m_pView->LogicalToDevice({point.x, point.y, point.x, point.y});
    return LarkPoint{rect.left, rect.top};
  };
  dc.MoveTo(device(m_connection.GetStartPoint()));
  dc.LineTo(device(m_connection.GetEndPoint()));
}

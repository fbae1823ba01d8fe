// The hosted control and its window: made from the class id with the
// saved state, sized by the extent the control accepts, drawn with corner
// brackets while it shows no live window, its background colour kept in
// line with the control's own colour property.
#include "forms/framework/controlkinds/larkgenericocx.h"

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/ocx/larkocxdispatch.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcontrolwindow.h"
#include "platform/com/pvoleobject.h"
#include "platform/com/pvstream.h"

namespace {

// The hit code of an object's inside.
constexpr int kOcxHitInside = 8;

template <class Interface>
PVComPtr<Interface> ocxInterfaceOf(IUnknown* control, REFIID riid) {
  PVComPtr<Interface> found;
  if (control) control->QueryInterface(riid, found.PutVoid());
  return found;
}

// Two lines of `length` from each corner of the rectangle, along its edges.
void drawCornerBrackets(ILarkDC& dc, const LarkRect& r, int length) {
  const LarkPoint corners[4][3] = {
      {{r.left, r.top + length}, {r.left, r.top}, {r.left + length, r.top}},
      {{r.right - length, r.top}, {r.right, r.top}, {r.right, r.top + length}},
      {{r.right, r.bottom - length}, {r.right, r.bottom}, {r.right - length, r.bottom}},
      {{r.left + length, r.bottom}, {r.left, r.bottom}, {r.left, r.bottom - length}},
  };
  for (const auto& corner : corners) dc.Polyline(corner);
}

}  // namespace

IUnknown* CGenericOcx::GetControlInterface(bool unknownOnly) {
  return unknownOnly || !m_pDispatch ? m_pControl.Get() : m_pDispatch.Get();
}

IDispatch* CGenericOcx::GetIDispatch(bool addRef) {
  if (!m_bAutomation || !m_pDispatch) return CLarkOcx::GetIDispatch(addRef);
  if (addRef) m_pDispatch->AddRef();
  return m_pDispatch.Get();
}

PVUInt32 CGenericOcx::GetWindowStyle() const { return CLarkOcx::GetWindowStyle() | kLarkWsChild | kLarkWsVisible; }

bool CGenericOcx::CreateControl() {
  DestroyControlWindow();
  if (!HasClassId() || !m_pView) return false;
  PVComPtr<IUnknown> control;
  if (FAILED(CoCreateInstance(m_clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, control.PutVoid()))) return false;
  const auto persist = ocxInterfaceOf<IPersistStreamInit>(control.Get(), IID_IPersistStreamInit);
  // Only a control that keeps its state, tells its extent and makes its own window can be hosted.
  if (!persist || !ocxInterfaceOf<IOleObject>(control.Get(), IID_IOleObject) ||
      !ocxInterfaceOf<IPVControlWindow>(control.Get(), IID_IPVControlWindow))
    return false;
  if (m_ocx.IsEmpty() ? FAILED(persist->InitNew()) : !m_ocx.LoadInto(*persist.Get())) return false;
  m_pControl = control;
  m_pDispatch = ocxInterfaceOf<IDispatch>(control.Get(), IID_IDispatch);
  LarkChildWindowSpec window;
  window.kind = LarkChildKind::Component;
  window.style = GetWindowStyle() & ~(IsHidden() ? kLarkWsVisible : 0);
  window.rect = DeviceRect();
  window.controlId = GetControlID();
  window.control = m_pControl.Get();
  if (!MakeChildWindow(window)) {
    ReleaseControl();
    return false;
  }
  CollectEvents();
  if (m_nColorMember != 0) ReadBackColor();
  if (!m_pView->IsDesignMode()) ConnectEvents();
  return true;
}

bool CGenericOcx::CreateControlWindow() {
  if (!CreateControl()) return false;
  // A control that draws no picture of itself shows its live window.
  m_bLive = !ocxInterfaceOf<IViewObject>(m_pControl.Get(), IID_IViewObject);
  LarkRect rect;
  if (GetRect(rect)) SetRect(rect);
  if (m_pView) m_pView->InvalidateDevice(DeviceRect(), true);
  if (m_bLive) {
    if (ILarkChildWindow* window = GetChildWindow()) window->Show(!IsHidden());
    DeactivateControl();
  }
  return true;
}

void CGenericOcx::DestroyControlWindow() {
  DisconnectEvents();
  CLarkOcx::DestroyControlWindow();
  ReleaseControl();
}

// The events are disconnected before (DestroyControlWindow), or not yet connected (CreateControl).
void CGenericOcx::ReleaseControl() {
  if (const auto ole = ocxInterfaceOf<IOleObject>(m_pControl.Get(), IID_IOleObject)) ole->Close(OLECLOSE_NOSAVE);
  m_pDispatch.Reset();
  m_pControl.Reset();
  m_bLive = false;
}

// The control may refuse the size: the rectangle then takes the extent it keeps.
void CGenericOcx::NegotiateExtent(LarkRect& rect) {
  const auto ole = ocxInterfaceOf<IOleObject>(m_pControl.Get(), IID_IOleObject);
  if (!ole || !m_pView) return;
  const LarkRect device = m_pView->LogicalToDevice(rect);
  SIZEL size{pvPixelsToHimetric(device.Width()), pvPixelsToHimetric(device.Height())};
  if (SUCCEEDED(ole->SetExtent(DVASPECT_CONTENT, &size))) return;
  if (FAILED(ole->GetExtent(DVASPECT_CONTENT, &size))) return;
  LarkRect kept = device;
  kept.right = kept.left + pvHimetricToPixels(size.cx);
  kept.bottom = kept.top + pvHimetricToPixels(size.cy);
  const LarkRect logical = m_pView->DeviceToLogical(kept);
  rect.right = rect.left + logical.Width();
  rect.bottom = rect.top + logical.Height();
}

void CGenericOcx::SetRect(const LarkRect& rect) {
  ILarkChildWindow* window = GetChildWindow();
  if (!window || !m_pView || !m_pView->IsDesignMode()) {
    CLarkOcx::SetRect(rect);
    return;
  }
  LarkRect adjusted = rect;
  NegotiateExtent(adjusted);
  CLarkOcx::SetRect(adjusted);
  if (m_bLive) {
    window->Invalidate(true);
    return;
  }
  // A picture-drawn control keeps its window out of sight, at a place that changes with each move.
  const LarkRect device = DeviceRect();
  const PVInt32 width = device.Width(), height = device.Height();
  const PVInt32 zoom = adjusted.Width() > 0 ? device.Width() * 100 / adjusted.Width() : 100;
  const PVInt32 z = zoom / 100 + 2;
  const LarkPoint away{-z * width - m_nMoveToggle, -z * height};
  window->Move({away.x, away.y, away.x + width, away.y + height}, false);
  m_nMoveToggle ^= 1;
  window->SetFocus();
}

LarkRect CGenericOcx::Invalidate() {
  const LarkRect invalid = CLarkOcx::Invalidate();
  if (m_bLive)
    if (ILarkChildWindow* window = GetChildWindow()) window->Invalidate(true);
  return invalid;
}

void CGenericOcx::Draw(ILarkDC& dc) {
  if (!m_bLive && m_pView && m_pView->IsDesignMode() && !dc.IsPrinting()) {
    LarkRect rect;
    if (GetRect(rect)) {
      rect.Inflate(1, 1);
      LarkPen pen;
      pen.color = dc.GetSysColor(LarkSysColor::ButtonText);
      dc.SetPen(pen);
      drawCornerBrackets(dc, rect, kBracketLength);
    }
  }
  CLarkOcx::Draw(dc);
}

void CGenericOcx::Update(bool recalc, int hint) {
  if (m_pView && m_pView->IsDesignMode() && GetChildWindow()) {
    if (hint == 2)
      ReadBackColor();
    else
      WriteBackColor();
  }
  CLarkOcx::Update(recalc, hint);
}

bool CGenericOcx::OnSetCursor(LarkPoint point, int hit) {
  if (hit != kOcxHitInside || !m_pView) return CLarkOcx::OnSetCursor(point, hit);
  if (!HasFocus()) m_pView->SetCursor(kControlCursor);
  return true;
}

void CGenericOcx::SetBackColor(PVInt32 color) {
  m_clrBack = color;
  WriteBackColor();
  if (ILarkChildWindow* window = GetChildWindow()) window->Invalidate(true);
}

void CGenericOcx::ReadBackColor() {
  LONG color = 0;
  if (m_pDispatch && m_nColorMember != 0 && SUCCEEDED(LarkOcxGetLong(*m_pDispatch.Get(), m_nColorMember, color)))
    m_clrBack = PVInt32(color);
}

// The form's default colour (-1) is no colour of the control's.
void CGenericOcx::WriteBackColor() {
  if (m_pDispatch && m_nColorMember != 0 && m_clrBack != -1)
    LarkOcxPutLong(*m_pDispatch.Get(), m_nColorMember, LONG(m_clrBack));
}

bool CGenericOcx::HasFocus() const { return (m_nControlStyle & 0x10) != 0; }

void CGenericOcx::DeactivateControl() {
  if (!GetChildWindow()) return;
  if (HasFocus()) SaveControlState(nullptr);
}

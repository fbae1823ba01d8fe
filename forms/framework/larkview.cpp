/*
 * Gives the view interface its default behaviour and the drawing and coordinate helpers that work
 * on any view. The defaults read the view's script object, run bindings or post messages through
 * the virtual methods, so a derived view changes their effect by overriding those. The undo
 * defaults keep no steps.
 */
#include "forms/framework/larkview.h"

#include "forms/framework/larkob.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/viewobs/larkviewob.h"

std::string ILarkView::DescribeObject(const CLarkOb& object) const { return object.m_strName; }

void ILarkView::NotifyObjectChanged(CLarkOb& object) {
  if (IsDesignMode() || IsUpdateLocked()) return;
  RunBinding(object.m_bindClick, nullptr);
}

void ILarkView::OnControlCommand(CLarkCtrl& sender, PVInt32 controlId, PVUInt32 code) {
  sender.DeliverNotification(code, controlId);
}

bool ILarkView::Uses3DLook() const {
  const auto* view = dynamic_cast<const CLarkViewOb*>(GetViewOb());
  // A missing view object, or one of another class, counts as 3D.
  return !view || view->m_n3D != 0;
}

PVInt32 ILarkView::GetAutoRecord() const {
  const auto* view = dynamic_cast<const CLarkViewOb*>(GetViewOb());
  return view ? view->m_nAutoRecord : 2;
}

bool ILarkView::CloseForm(bool close, PVUInt32 result) {
  if (IsDesignMode()) return false;
  if (close) PostFormMessage({kLarkMsgEndForm, result, 1, {}});
  return close;
}

std::unique_ptr<CLarkUndoStep> ILarkView::PrepareUndoStep(PVUInt32 /*description*/) { return nullptr; }

// The step is taken by value, so it is freed here.
void ILarkView::RecordUndoStep(std::unique_ptr<CLarkUndoStep> /*step*/) {}

void LarkDrawObjects(const ILarkView& view, ILarkDC& dc) {
  // The test precedes the decrement: three objects draw as 2, 1, 0, and an empty view draws
  // nothing.
  for (std::size_t i = view.GetObjectCount(); i-- > 0;) view.GetObjectAt(i)->Draw(dc);
}

LarkPoint LarkLogicalToWindow(const ILarkView& view, LarkPoint point) {
  // The point travels as a rectangle of no size; device x 100 with scroll 30 gives window x 70.
  const LarkRect at = view.LogicalToDevice({point.x, point.y, point.x, point.y});
  const LarkPoint scroll = view.GetScrollPosition();
  return {at.left - scroll.x, at.top - scroll.y};
}

LarkPoint LarkWindowToLogical(const ILarkView& view, LarkPoint point) {
  // The scroll is in device units, so it is added back before the conversion.
  const LarkPoint scroll = view.GetScrollPosition();
  const LarkPoint device{point.x + scroll.x, point.y + scroll.y};
  const LarkRect at = view.DeviceToLogical({device.x, device.y, device.x, device.y});
  return {at.left, at.top};
}

#include "forms/framework/larkview.h"

#include "forms/framework/larkob.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/viewobs/larkviewob.h"

std::string ILarkView::DescribeObject(const CLarkOb& object) const { return object.m_strName; }

void ILarkView::NotifyObjectChanged(CLarkOb& object) {
  if (IsDesignMode() || IsUpdateLocked()) return;
  RunBinding(object.m_bindClick, nullptr);
}

bool ILarkView::Uses3DLook() const {
  const auto* view = dynamic_cast<const CLarkViewOb*>(GetViewOb());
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

void ILarkView::RecordUndoStep(std::unique_ptr<CLarkUndoStep> /*step*/) {}

void LarkDrawObjects(const ILarkView& view, ILarkDC& dc) {
  for (std::size_t i = view.GetObjectCount(); i-- > 0;) view.GetObjectAt(i)->Draw(dc);
}

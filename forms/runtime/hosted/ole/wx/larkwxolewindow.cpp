/*
 * Ties a form view to a toolkit window for clipboard and drag traffic. The constructor registers
 * this object as the view's transfer host and puts a drop target on the window; the destructor
 * undoes both. Copies and drags build their data through MakeDataObject, but the clipboard takes
 * the result over, while a drag deletes it afterwards.
 */
#include "forms/runtime/hosted/ole/wx/larkwxolewindow.h"
#include "forms/runtime/hosted/ole/wx/larkwxolepropertiesdialog.h"

#include "forms/runtime/hosted/ole/larkoleview.h"
#include "forms/runtime/hosted/ole/wx/larkwxoledroptarget.h"
#include "forms/runtime/hosted/ole/wx/larkwxoleformats.h"
#include "forms/runtime/view/wx/larkwxpicture.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/window.h>

#include <memory>

LarkWxOleWindow::LarkWxOleWindow(wxWindow& window, CLarkOleView& view)
    : m_window(window), m_view(view), m_pDropTarget(new LarkWxOleDropTarget(view, window)) {
  m_window.SetDropTarget(m_pDropTarget);
  m_view.SetTransferHost(this);
  LarkWxInstallOlePropertiesDialog();
}

LarkWxOleWindow::~LarkWxOleWindow() {
  // Only this object's own registration is cleared, so a host set later stays.
  if (m_view.GetTransferHost() == this) m_view.SetTransferHost(nullptr);
  // SetDropTarget deletes the target it replaces.
  if (m_window.GetDropTarget() == m_pDropTarget) m_window.SetDropTarget(nullptr);
}

wxDataObjectComposite* LarkWxOleWindow::MakeDataObject(const LarkTransferData& data,
                                                       const std::vector<CLarkOb*>& pictured) {
  wxDataObjectComposite* composite = LarkWxMakeDataObject(data);
  if (!data.dib && !pictured.empty()) LarkWxAddPicture(*composite, LarkWxDrawObjectsPicture(m_view, pictured));
  return composite;
}

bool LarkWxOleWindow::SetClipboard(const LarkTransferData& data, const std::vector<CLarkOb*>& pictured) {
  wxClipboardLocker locker;
  if (!locker) return false;
  return wxTheClipboard->SetData(MakeDataObject(data, pictured));
}

LarkTransferData LarkWxOleWindow::GetClipboard(bool contents) { return LarkWxReadClipboard(contents); }

void LarkWxOleWindow::DragCopy(const LarkTransferData& data, const std::vector<CLarkOb*>& pictured) {
  const std::unique_ptr<wxDataObjectComposite> object(MakeDataObject(data, pictured));
  // DoDragDrop blocks until the drag ends, so the scope covers the whole drag.
  const LarkWxOleDragScope scope(data);
  wxDropSource source(*object, &m_window);
  source.DoDragDrop(wxDrag_CopyOnly);
}

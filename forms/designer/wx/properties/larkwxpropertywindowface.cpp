/*
 * Shows a design view's property window as a dialog and holds it by a weak reference, since the
 * toolkit may destroy it first. If the face goes first, it unbinds the destroy handler and then
 * destroys the dialog; if the dialog goes first, the handler has the view close its properties.
 */
#include "forms/designer/wx/properties/larkwxpropertywindowface.h"

#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/wx/properties/larkwxpropertydialog.h"

LarkWxPropertyWindowFace::LarkWxPropertyWindowFace(wxWindow& parent, CLarkView& view, bool modal,
                                                   const LarkPropertyDlgMaker& maker)
    : m_view(view), m_owner(view, parent), m_pWindow(new CLarkWxPropertyDialog(&parent, &m_owner, maker)) {
  m_pWindow->Dialog().SetModal(modal);
  m_pWindow->Bind(wxEVT_DESTROY, &LarkWxPropertyWindowFace::OnWindowDestroyed, this);
}

LarkWxPropertyWindowFace::~LarkWxPropertyWindowFace() {
  if (!m_pWindow) return;
  m_pWindow->Unbind(wxEVT_DESTROY, &LarkWxPropertyWindowFace::OnWindowDestroyed, this);
  m_pWindow->Destroy();
}

void LarkWxPropertyWindowFace::OnWindowDestroyed(wxWindowDestroyEvent& event) {
  event.Skip();
  // Destroy events of child windows climb up to the dialog as well; only its own counts.
  if (event.GetEventObject() != m_pWindow.get()) return;
  // The face goes with the window; nothing of it is touched after this.
  m_pWindow->Unbind(wxEVT_DESTROY, &LarkWxPropertyWindowFace::OnWindowDestroyed, this);
  m_view.OnViewMessage(kLarkMsgCloseProperties, 0, 0);
}

CLarkPropertyDlg& LarkWxPropertyWindowFace::Dialog() { return m_pWindow->Dialog(); }

void LarkWxPropertyWindowFace::Open() {
  if (m_pWindow) m_pWindow->Open();
}

bool LarkWxPropertyWindowFace::IsShown() const { return m_pWindow && m_pWindow->IsShown(); }

void LarkWxPropertyWindowFace::Show(bool activate) {
  if (!m_pWindow) return;
  if (activate) {
    m_pWindow->Show();
    m_pWindow->Raise();
  } else if (!m_pWindow->IsShown()) {
    // A window shown this way leaves the focus where it is.
    m_pWindow->ShowWithoutActivating();
  }
}

void LarkWxPropertyWindowFace::Hide() {
  if (m_pWindow) m_pWindow->Hide();
}

void LarkWxPropertyWindowFace::MoveTo(LarkPoint screen) {
  if (m_pWindow) m_pWindow->Move(screen.x, screen.y);
}

int LarkWxPropertyWindowFace::RunModal() {
  // A dialog already destroyed counts as cancelled. Otherwise Open prepares it before the modal
  // loop starts.
  if (!m_pWindow) return kEndCancel;
  m_pWindow->Open();
  return m_pWindow->ShowModal();
}

#include "forms/framework/wx/larkwxhostbar.h"

CLarkHostBar::CLarkHostBar(wxWindow* parent) : wxPanel(parent) { Bind(wxEVT_SIZE, &CLarkHostBar::OnSize, this); }

void CLarkHostBar::SetChild(wxWindow* child) {
  if (m_pChild && m_pChild != child) m_pChild->Destroy();
  m_pChild = child;
  if (child && child->GetParent() != this) child->Reparent(this);
  Refresh();
  SizeChild();
}

void CLarkHostBar::OnSize(wxSizeEvent& event) {
  event.Skip();
  SizeChild();
}

void CLarkHostBar::SizeChild() {
  if (m_pChild) m_pChild->SetSize(GetClientSize());
}

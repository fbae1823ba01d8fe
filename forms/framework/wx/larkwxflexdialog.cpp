#include "forms/framework/wx/larkwxflexdialog.h"

CLarkFlexDialog::CLarkFlexDialog(wxWindow* parent, PVUInt32 templateId, const wxString& title)
    : CNSFlexDialog(parent, title), m_size(templateId) {
  Bind(wxEVT_SIZE, &CLarkFlexDialog::OnSize, this);
}

void CLarkFlexDialog::ApplySavedSize() {
  InitLayout();
  const wxSize first = GetClientSize();
  m_size.OnSize(CLarkFlexDialogSize::kRestored, first.x, first.y);
  m_lastClient = first;
  SetMinClientSize(first);
  // The remembered numbers are the client area's: a dialog reopens as large as it was left.
  if (m_size.HasSavedSize()) {
    m_lastClient = wxSize(m_size.GetSavedSize().cx, m_size.GetSavedSize().cy);
    SetClientSize(m_lastClient);
  }
  m_size.OnInitialized();
}

void CLarkFlexDialog::OnSize(wxSizeEvent& event) {
  event.Skip();
  // The toolkit also reports sizes that did not change, as it shows the window.
  const wxSize client = GetClientSize();
  if (client == m_lastClient) return;
  if (!IsIconized()) m_lastClient = client;
  m_size.OnSize(IsIconized() ? CLarkFlexDialogSize::kMinimized : CLarkFlexDialogSize::kRestored, client.x, client.y);
}

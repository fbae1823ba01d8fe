/*
 * Keeps registered controls anchored while the dialog is resized and commits its data on OK or
 * Apply. Size events feed the client size to m_layout, which reads and places the controls through
 * GetControlRect and MoveControls. Anchors are added first, then InitLayout starts the layout.
 */
#include "forms/framework/wx/larkwxnsflexdialog.h"

#include <wx/combobox.h>

CNSFlexDialog::CNSFlexDialog(wxWindow* parent, const wxString& title, PVUInt32 applyData)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_nApplyData(applyData) {
  Bind(wxEVT_SIZE, &CNSFlexDialog::OnSize, this);
  Bind(wxEVT_BUTTON, &CNSFlexDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CNSFlexDialog::OnApplyNow, this, kApplyNow);
}

void CNSFlexDialog::AddAnchor(int controlId, const CNSFlexHorz& horz, const CNSFlexVert& vert) {
  m_layout.AddItem(controlId, horz, vert);
}

void CNSFlexDialog::InitLayout() {
  SetMinSize(GetSize());
  const wxSize client = GetClientSize();
  m_layout.SetInitialSize(client.x, client.y);
  SetModified(false);
  // Until this is set, OnSize ignores size events, so those sent while the dialog is built do not
  // move controls.
  m_bInitialized = true;
}

void CNSFlexDialog::SetModified(bool modified) {
  m_bModified = modified;
  if (wxWindow* apply = FindWindow(kApplyNow)) apply->Enable(modified);
}

void CNSFlexDialog::OnOK(wxCommandEvent&) {
  // The checks stop at the first failure, so OnApply sees only validated, transferred data, and
  // any refusal keeps the dialog open.
  if (Validate() && TransferDataFromWindow() && OnApply(m_nApplyData)) EndDialog(wxID_OK);
}

void CNSFlexDialog::OnApplyNow(wxCommandEvent&) {
  if (Validate() && TransferDataFromWindow() && OnApply(m_nApplyData)) SetModified(false);
}

bool CNSFlexDialog::GetControlRect(int controlId, LarkRect& out) const {
  wxWindow* control = FindWindow(controlId);
  // FindWindow also searches nested windows, whose positions are relative to another parent, so
  // only direct children count.
  if (!control || control->GetParent() != this) return false;
  const wxRect rect = control->GetRect();
  // A combo box keeps the height it wants when it moves or stretches.
  const int height = dynamic_cast<const wxComboBox*>(control) ? control->GetBestSize().y : rect.height;
  out = {rect.x, rect.y, rect.x + rect.width, rect.y + height};
  return true;
}

bool CNSFlexDialog::MoveControls(const std::vector<std::pair<int, LarkRect>>& placements) {
  // Every id is checked before anything moves, so a missing control leaves the layout untouched.
  for (const auto& placement : placements)
    if (!FindWindow(placement.first)) return false;
  Freeze();
  for (const auto& [id, rect] : placements)
    FindWindow(id)->SetSize(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  Thaw();
  return true;
}

void CNSFlexDialog::OnSize(wxSizeEvent& event) {
  event.Skip();
  // A minimised window's client size would squeeze the controls.
  if (!m_bInitialized || IsIconized()) return;
  const wxSize client = GetClientSize();
  m_layout.Resize(client.x, client.y);
}

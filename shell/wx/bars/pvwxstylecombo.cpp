/*
 * Shows the style state of the active editor in a read-only combo box and applies the name that is
 * picked. Refresh fetches the state and ShowState passes it to the box, which refills its list
 * only when the names differ. Opening the list takes the kNoStyleEntry rows out and closing it
 * appends one again, so the entry shows only while the list is closed.
 */
#include "shell/wx/bars/pvwxstylecombo.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "platform/wx/pvwxtext.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappdocuments.h"
#include "shell/scripting/pveventargs.h"

#include <wx/aui/tabmdi.h>
#include <wx/settings.h>

PVWxStyleCombo::PVWxStyleCombo(wxWindow* toolbar, int windowId, int width, PVApp& app)
    : wxComboBox(toolbar, windowId, wxEmptyString, wxDefaultPosition, wxSize(width, -1), 0, nullptr, wxCB_READONLY),
      app_(app) {
  SetFont(pvToolbarComboFont());
  Disable();
  Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent&) { OnDropDown(); });
  Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnChosen(); });
  Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent&) { OnCloseUp(); });
  Register();
}

void PVWxStyleCombo::Refresh() {
  if (!IsShownOnScreen()) return;
  const PVEventArgs* args = app_.GetEventArgs();
  ShowState(pvActiveStyleComboState(app_.GetDocuments(), args ? args->FindNameList() : nullptr));
}

void PVWxStyleCombo::AfterRefresh() { gStyleListCache.reset(); }

void PVWxStyleCombo::OnDropDown() {
  choice_.OnDropDown(pvFromWx(GetValue()));
  // Deleting a row shifts those after it, so each pass searches from the start until none is left.
  for (int at; (at = FindString(pvToWx(kNoStyleEntry), true)) != wxNOT_FOUND;) Delete(static_cast<unsigned>(at));
}

void PVWxStyleCombo::OnCloseUp() {
  Append(pvToWx(kNoStyleEntry));
  SelectCurrent();
  pvReturnFocusToView(*this);
}

void PVWxStyleCombo::SelectCurrent() {
  // wxNOT_FOUND is -1, which SetSelection takes as no selection, so an empty current style leaves
  // the box blank.
  const int index = state_.current.empty() ? wxNOT_FOUND : FindString(pvToWx(state_.current), true);
  if (index != GetSelection()) SetSelection(index);
}

void PVWxStyleCombo::ShowState(const PVStyleComboState& state) {
  if (state == state_) return;
  if (state.names != state_.names) {
    Clear();
    for (const std::u16string& name : state.names) Append(pvToWx(name));
  }
  // Stored before SelectCurrent runs, because that reads the style from state_ and not from the
  // argument.
  state_ = state;
  Enable(state.enabled);
  SelectCurrent();
  choice_.OnDropDown(state.current);
}

void PVWxStyleCombo::OnChosen() {
  const std::u16string chosen = pvFromWx(GetStringSelection());
  if (!gActiveEditor || !choice_.Accept(chosen)) return;
  gActiveEditor->ApplyStyleElement(chosen.c_str());
}

wxFont pvToolbarComboFont() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }

void pvReturnFocusToView(wxWindow& combo) {
  auto* frame = dynamic_cast<wxAuiMDIParentFrame*>(wxGetTopLevelParent(&combo));
  wxAuiMDIChildFrame* document = frame ? frame->GetActiveChild() : nullptr;
  if (document && document->IsShownOnScreen()) document->SetFocus();
}

/*
 * Shows the face at the active editor's selection in a read-only combo and sends a face command
 * when the user picks another. Refresh computes a fresh state and ShowState brings the control to
 * it; state_ holds what was last shown, and choice_ decides whether a pick counts as a change. The
 * blank entry is taken out while the list is open and put back on closing, so the control's
 * entries can differ from state_.names for a time.
 */
#include "shell/wx/bars/pvwxfacecombo.h"

#include "base/memory/pvnametable.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "platform/wx/pvwxtext.h"
#include "shell/views/pvviewmodes.h"
#include "shell/wx/bars/pvwxstylecombo.h"

#include <wx/fontenum.h>

void pvFillFontNameTable() {
  PVNameTable& fonts = pvFontNameTable();
  // A table that already has names is left as it is, so building another combo neither lists the
  // fonts again nor adds duplicates.
  if (fonts.Count() > 0) return;
  wxArrayString faces = wxFontEnumerator::GetFacenames();
  faces.Sort();
  for (const wxString& face : faces)
    if (!face.empty() && !face.StartsWith("@")) fonts.Add(pvFromWx(face).c_str());
}

PVWxFaceCombo::PVWxFaceCombo(wxWindow* toolbar, int windowId, int width, PVAppDocuments& documents)
    : wxComboBox(toolbar, windowId, wxEmptyString, wxDefaultPosition, wxSize(width, -1), 0, nullptr, wxCB_READONLY),
      documents_(documents) {
  pvFillFontNameTable();
  SetFont(pvToolbarComboFont());
  Disable();
  Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent&) { OnDropDown(); });
  Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent&) { OnCloseUp(); });
  Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnChosen(); });
  Register();
}

void PVWxFaceCombo::Refresh() {
  ShowState(pvFaceComboState(gActiveEditor, pvActiveEditorViewType(documents_), pvFontNameTable()));
}

void PVWxFaceCombo::ShowState(const PVFaceComboState& state) {
  // Refreshes that change nothing stop here, which keeps the list from being rebuilt each time.
  if (state == state_) return;
  // The count is compared too because OnDropDown deletes the blank entry from the control without
  // touching state_.names.
  if (state.names != state_.names || GetCount() != state.names.size()) {
    Clear();
    for (const std::u16string& name : state.names) Append(pvToWx(name));
  }
  state_ = state;
  Enable(state.enabled);
  SelectEntry(state.current);
  choice_.OnDropDown(state.current);
}

void PVWxFaceCombo::SelectEntry(const std::u16string& name) {
  // The match is case-sensitive; an empty or unlisted name gives wxNOT_FOUND, which clears the
  // selection.
  const int index = name.empty() ? wxNOT_FOUND : FindString(pvToWx(name), true);
  if (GetSelection() != index) SetSelection(index);
}

void PVWxFaceCombo::OnDropDown() {
  // The selection is read before the loop, since deleting the blank entry may clear it. The loop
  // runs from the last entry down so that a deletion does not shift the indexes still to be
  // visited.
  choice_.OnDropDown(pvFromWx(GetStringSelection()));
  for (int i = static_cast<int>(GetCount()) - 1; i >= 0; --i)
    if (pvFromWx(GetString(static_cast<unsigned>(i))) == kBlankFaceEntry) Delete(static_cast<unsigned>(i));
}

void PVWxFaceCombo::OnCloseUp() {
  // The search comes first because OnChosen also calls this method, so it can run twice for one
  // pick and must not append a second blank entry.
  if (FindString(pvToWx(kBlankFaceEntry), true) == wxNOT_FOUND && state_.enabled) Append(pvToWx(kBlankFaceEntry));
  SelectEntry(state_.current);
  pvReturnFocusToView(*this);
}

void PVWxFaceCombo::OnChosen() {
  const std::u16string chosen = pvFromWx(GetStringSelection());
  // GetStringSelection is compared by choice_ with the face that ShowState or OnDropDown last gave
  // it; a refused name sends nothing and leaves state_ alone.
  if (!gActiveEditor || !choice_.Accept(chosen)) return;
  if (const std::optional<std::u16string> text = pvFaceCommandText(chosen))
    pvSendFaceCommand(*gActiveEditor, *text);
  // The face shown is the selection's again: the blank entry in the plain-text view.
  state_.current = pvActiveEditorViewType(documents_) == kViewPlainText
                       ? std::u16string(kBlankFaceEntry)
                       : pvCurrentFace(gActiveEditor, state_.names);
  OnCloseUp();
}

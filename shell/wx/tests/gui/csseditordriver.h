#pragma once

// Drives the style sheet editor's window as the author does: picks list
// entries, types into fields and presses buttons by control number.
#include "styleeditor/csseditor/pvcsseditorwnd.h"
#include "styleeditor/wx/pvwxcsseditor.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

namespace csseditordriver {

inline void pick(PVWxCssEditorDlg& dialog, int id, const wxString& entry) {
  auto* choice = dynamic_cast<wxChoice*>(dialog.Control(id));
  ASSERT_NE(choice, nullptr) << id;
  const int index = choice->FindString(entry, true);
  ASSERT_NE(index, wxNOT_FOUND) << entry;
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, id);
  event.SetEventObject(choice);
  event.SetInt(index);
  choice->ProcessWindowEvent(event);
}

inline void type(PVWxCssEditorDlg& dialog, int id, const wxString& text) {
  auto* field = dynamic_cast<wxTextCtrl*>(dialog.Control(id));
  ASSERT_NE(field, nullptr) << id;
  field->SetValue(text);
}

inline void press(wxWindow& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  ASSERT_NE(button, nullptr) << id;
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(button);
  button->ProcessWindowEvent(event);
}

}  // namespace csseditordriver

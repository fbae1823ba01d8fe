#pragma once

#include <wx/filedlg.h>

#include <string>

// The designer's open-file dialog: the file must exist, the title is
// fixed, and the chosen file is given relative to the folder that was
// current when the dialog was made. A Cancel means "none": the callers
// empty their value or give up.
class CLarkFileDialog : public wxFileDialog {
public:
  // wildcard: the toolkit's form "Text (*.x)|*.x".
  CLarkFileDialog(wxWindow* parent, const wxString& initialFile, const wxString& wildcard);
  // After OK.
  std::string GetRelativePathName() const;
  const std::string& GetStartDirectory() const { return m_strStartDir; }

private:
  std::string m_strStartDir;
};

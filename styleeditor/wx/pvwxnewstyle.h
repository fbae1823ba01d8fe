#pragma once

#include "styleeditor/newstyle/pvnewstylemodel.h"

#include <optional>
#include <string>

#include <wx/dialog.h>

class wxChoice;
class wxRadioButton;
class wxTextCtrl;

// The new style selector: an element with an optional parent or ancestor,
// attribute and value and pseudo-element composed into an editable
// selector.
class PVWxNewStyleDlg : public wxDialog {
public:
  enum Id : int {
    kElement = 1031, kAncestor = 1032, kParent = 1033, kAttribute = 1034, kValue = 1035, kNoPseudo = 1036,
    kBefore = 1037, kAfter = 1038, kSelector = 1039
  };

  PVWxNewStyleDlg(wxWindow* parent, const PVDocType* docType);
  // The selector text on OK (empty when the field is empty); none when cancelled.
  std::optional<std::u16string> Run();
  static PVWxNewStyleDlg* GetRunning();

private:
  void OnElement();
  void Compose();
  static void Fill(wxChoice& choice, const std::vector<std::u16string>& entries, bool withEmpty);
  static std::u16string Selected(const wxChoice& choice);

  PVNewStyleModel model_;
  wxChoice* element_;
  wxChoice* ancestor_;
  wxChoice* parent_;
  wxChoice* attribute_;
  wxTextCtrl* value_;
  wxRadioButton* before_;
  wxRadioButton* after_;
  wxTextCtrl* selector_;
};

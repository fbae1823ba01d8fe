#pragma once

#include "shell/views/pvheaderfooter.h"

#include <array>

#include <wx/dialog.h>

class wxComboBox;
class wxTextCtrl;

// The modal dialog of the printed page's header and footer: six parts, the
// printer font and size, and buttons that put a field code at the caret of
// the part being edited.
class PVWxHeaderFooterDialog : public wxDialog {
public:
  static constexpr int kFirstPartId = 1000;
  static constexpr int kFontNameId = 1006;
  static constexpr int kFontSizeId = 1007;

  PVWxHeaderFooterDialog(wxWindow* parent, const PVHeaderFooterTexts& texts);
  PVHeaderFooterTexts GetTexts() const;
  wxTextCtrl* GetPart(int index) const { return parts_[index]; }
  // A field-code button pressed: the code goes into the part that has the
  // focus, or nowhere when no part has it.
  void InsertField(int button);

private:
  std::array<wxTextCtrl*, 6> parts_{};
  wxComboBox* fontName_ = nullptr;
  wxComboBox* fontSize_ = nullptr;
  wxTextCtrl* lastPart_ = nullptr;  // the part that last had the focus
};

// Runs the dialog over the current settings and stores them on OK.
void pvEditPrintHeaderFooter(wxWindow* parent);

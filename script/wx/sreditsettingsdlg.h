#pragma once

#include "script/editctrl/srsyntaxeditctrl.h"

#include <wx/dialog.h>

#include <vector>

class wxCheckBox;
class wxListBox;
class wxSpinButton;
class wxSpinEvent;
class wxStaticText;
class wxTextCtrl;
class CSRColourCombo;

// The script editor's settings: tab size, indentation, colouring and keyword
// case, the font (fixed-pitch faces only), and colour, bold and italic per
// colour category.
class CSREditSettingsDlg : public wxDialog {
public:
  enum : int {
    kTabSize = 28184,
    kTabSpin = 28185,
    kAutoindent = 28186,
    kKeywordCase = 28187,
    kSyntaxColoring = 28188,
    kFontButton = 28190,
    kCategories = 28191,
    kColours = 28192,
    kBold = 28193,
    kItalic = 28195,
    kFontLabel = 28208,
  };
  static constexpr int kFirstCategoryName = 28220;
  static constexpr int kTabSizeMessage = 63990;

  CSREditSettingsDlg(wxWindow* parent, const SREditorSettings& settings);

  const SREditorSettings& Values() const { return m_values; }
  bool TransferDataFromWindow() override;

  // The category shown, and what its controls show.
  void SelectCategory(int k);
  int ShownPaletteIndex() const;
  // Replaces the font as the font chooser does.
  void SetFont(const wxString& face, int pointSize);

  // The faces the font chooser offers: fixed-pitch ones only.
  static std::vector<wxString> FixedPitchFaces();

private:
  void OnColouringClicked();
  void OnColourChosen();
  void OnChooseFont();
  void UpdateFontLabel();
  int PointSize() const;

  SREditorSettings m_values;
  int m_nCategory = 0;
  wxTextCtrl* m_tabSize = nullptr;
  wxSpinButton* m_tabSpin = nullptr;
  wxCheckBox* m_autoindent = nullptr;
  wxCheckBox* m_keywordCase = nullptr;
  wxCheckBox* m_colouring = nullptr;
  wxListBox* m_categories = nullptr;
  CSRColourCombo* m_colours = nullptr;
  wxCheckBox* m_bold = nullptr;
  wxCheckBox* m_italic = nullptr;
  wxStaticText* m_fontLabel = nullptr;
};

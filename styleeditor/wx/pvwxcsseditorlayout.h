#pragma once

#include <initializer_list>
#include <string_view>

// Where the style sheet editor's window puts its page controls: per page a
// list of rows, each a label and the controls beside it, by control number.
struct PVCssEditorRow {
  int label;
  std::string_view text;
  std::initializer_list<int> controls;
};

struct PVCssEditorPageLayout {
  std::string_view title;
  std::initializer_list<PVCssEditorRow> rows;
};

// The seven pages in tab order: Font, Text, Background, Box, Border,
// Classification, Other.
const PVCssEditorPageLayout* pvCssEditorPages();
inline constexpr int kCssEditorPageCount = 7;

// The texts of the editor's buttons and check boxes; empty for a control
// that is not a button.
std::string_view pvCssEditorButtonText(int id);
// Whether the control is a check box / a radio button.
bool pvCssEditorIsCheckBox(int id);
bool pvCssEditorIsRadio(int id);

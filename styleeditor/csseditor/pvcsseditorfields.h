#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The kinds of the style sheet editor's controls.
enum class PVEditorFieldKind { Combo, Edit, Button, ListBox, Spin, Tab, Static };

// One control of the editor as the model sees it: the window binds a widget
// to it by its number and mirrors these values.
struct PVEditorField {
  PVEditorFieldKind kind = PVEditorFieldKind::Static;
  std::vector<std::u16string> entries;
  int selection = -1;
  std::u16string text;
  bool checked = false;
  bool enabled = true;
  bool shown = true;
  // An edit's caret: the start and end of its selection.
  int caretStart = 0;
  int caretEnd = 0;
};

// The editor's controls by number. A combo's text follows its selection;
// an unknown number throws std::out_of_range (the store holds the fixed set).
class PVEditorFields {
public:
  PVEditorFields();

  PVEditorField& operator[](int id);
  const PVEditorField& operator[](int id) const;
  bool Has(int id) const { return fields_.count(id) != 0; }
  const std::map<int, PVEditorField>& All() const { return fields_; }

  // The selected entry of a combo or list box (empty without selection);
  // the text of any other control.
  std::u16string Text(int id) const;
  void SetText(int id, std::u16string_view text);
  // Selects entry n (-1: none); a combo's text becomes the entry.
  void Select(int id, int n);
  int Selection(int id) const { return (*this)[id].selection; }
  int Count(int id) const { return int((*this)[id].entries.size()); }
  int AddEntry(int id, std::u16string_view text);
  void ClearEntries(int id);
  bool Checked(int id) const { return (*this)[id].checked; }
  void Check(int id, bool checked) { (*this)[id].checked = checked; }
  void Enable(int id, bool enabled) { (*this)[id].enabled = enabled; }
  void Show(int id, bool shown) { (*this)[id].shown = shown; }

  // The first entry equal to the text without regard to case; -1 when none.
  int FindExact(int id, std::u16string_view text) const;
  // The first entry from `from` on that begins with the text without regard to case.
  int FindPrefix(int id, std::u16string_view text, int from = 0) const;

private:
  std::map<int, PVEditorField> fields_;
};

// The first entry equal to the text, compared with case; -1 when none.
int findComboText(const PVEditorFields& fields, int combo, std::u16string_view text);
int findListText(const PVEditorFields& fields, int list, std::u16string_view text);

#pragma once

#include <string>
#include <string_view>
#include <vector>

// The controls of one of the site manager's pages or dialogs without their
// windows, by their numbers and in window order: what each shows, whether it
// is checked and enabled, and the entries of lists. The window of the page
// builds its controls from this table, shows its state and hands the
// author's input back into it.
class PVSiteControls {
public:
  // kCombo has an edit field, kChoice only its entries; kFirstRadio starts a group.
  enum class Kind { kText, kPassword, kCheck, kRadio, kFirstRadio, kList, kCombo, kChoice, kButton, kLabel };

  struct Control {
    int id = 0;
    Kind kind = Kind::kText;
    std::u16string label;  // the caption, or the text put before a field
    std::u16string text;
    bool checked = false;
    bool enabled = true;
    std::vector<std::u16string> entries;  // lists and combo boxes
    int selection = -1;                   // lists and combo boxes; -1 none
  };

  void Declare(int id, Kind kind, std::u16string_view label = {});
  const std::vector<Control>& All() const { return controls_; }
  std::vector<Control>& All() { return controls_; }
  bool Has(int id) const { return Find(id) != nullptr; }

  const std::u16string& Text(int id) const { return Get(id).text; }
  void SetText(int id, std::u16string_view text) { Get(id).text = text; }
  bool Checked(int id) const { return Get(id).checked; }
  void SetChecked(int id, bool checked) { Get(id).checked = checked; }
  bool Enabled(int id) const { return Get(id).enabled; }
  void Enable(int id, bool enabled) { Get(id).enabled = enabled; }
  void EnableAll(bool enabled);
  std::vector<std::u16string>& Entries(int id) { return Get(id).entries; }
  const std::vector<std::u16string>& Entries(int id) const { return Get(id).entries; }
  int Selection(int id) const { return Get(id).selection; }
  void Select(int id, int index) { Get(id).selection = index; }
  // The text of the selected entry; empty without a selection.
  std::u16string SelectedEntry(int id) const;
  // The index of the entry with the text, case ignored; -1 when none.
  int FindEntry(int id, std::u16string_view text) const;
  // Of a radio group starting at first: the index of the checked button, and checking one of them.
  int CheckedRadio(int first, int count) const;
  void CheckRadio(int first, int count, int index);

  // Adds the text to a list unless an entry with it is there (case ignored) and selects it.
  void AddUniqueEntry(int list, std::u16string_view text);
  // Removes the selected entry of a list.
  void RemoveSelectedEntry(int list);

private:
  const Control* Find(int id) const;
  Control& Get(int id);
  const Control& Get(int id) const;

  std::vector<Control> controls_;
};

#pragma once

#include "cmdbars/pvmacrokeys.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVMacro;
class PVMacroFile;
class PVMacroSet;

// A row of the macros list: the macro with its name, key, set and file
// names and the image of its button.
struct PVMacroListRow {
  PVMacro* macro = nullptr;
  std::u16string name;
  std::u16string key;
  std::u16string set;
  std::u16string file;
  int imageId = 1;
};

// The clicks on each column of the macros list, for the program's life: an
// odd count sorts the column ascending, an even one descending.
extern std::array<int, 4> gMacroListSortClicks;

// A case-insensitive comparison of two texts: below 0, 0 or above 0.
using PVTextCompare = std::function<int(std::u16string_view, std::u16string_view)>;
// The comparison without the user's locale: letters compared by their case mapping.
int pvCompareTextsNoCase(std::u16string_view a, std::u16string_view b);

// The macros list of the Macros and new-macro dialogs.
class PVMacroList {
public:
  // The document's macros first, then the application's, each in its set's order.
  void Fill(const PVMacroSet* document, const PVMacroSet* application);
  const std::vector<PVMacroListRow>& Rows() const { return rows_; }
  PVMacroListRow& Row(int index) { return rows_[static_cast<std::size_t>(index)]; }
  int Count() const { return static_cast<int>(rows_.size()); }
  // A click on the column's header: its counter counts it and the rows are
  // sorted by the column's texts (an empty text equals every other). The
  // row at `selected` is followed: its new index.
  int SortByColumn(int column, int selected, const PVTextCompare& compare);
  void Remove(int index) { rows_.erase(rows_.begin() + index); }

private:
  std::vector<PVMacroListRow> rows_;
};

// The name and shortcut fields of the macros dialogs.
struct PVMacroKeyFields {
  std::u16string name;
  bool ctrl = false, alt = false, shift = false;
  std::u16string keyName;
  bool operator==(const PVMacroKeyFields&) const = default;
};

// What the macros dialogs work on: the two macro sets, the shortcut check's
// answers and the questions to the author.
struct PVMacroDialogContext {
  PVMacroSet* application = nullptr;
  PVMacroSet* document = nullptr;  // with an active document only
  std::u16string documentType;     // its name in the clash question
  std::function<int(bool alt, bool ctrl, bool shift, std::u16string_view keyName)> builtInCode;
  std::function<bool(const std::u16string& question)> askYesNo;
  PVTextCompare compare = pvCompareTextsNoCase;
};

// The shortcut check over both sets, the macro being changed left out.
PVMacroKeyCheck pvMacroKeyCheckFor(const PVMacroDialogContext& context, const PVMacro* changed);
// Whether a macros file can take changes: it may be written, or it does not
// exist yet and can be made (the nearest part of its path that exists is a
// folder that may be written), as the program's shared files in a system
// folder cannot.
bool pvMacroFileIsEditable(std::u16string_view path);

// The Macros dialog without its window: it lists every macro, edits the
// selected one's name, key and image, deletes and runs macros. The edits
// reach the macro objects when they pass the shortcut check; the files are
// written by OK and Run, and read again by Cancel.
class PVMacrosDialog {
public:
  static constexpr int kDeleteQuestion = 7074;

  explicit PVMacrosDialog(PVMacroDialogContext context);

  const PVMacroList& List() const { return list_; }
  int GetSelection() const { return selection_; }
  // Moves the selection: refused while the selected macro's edits do not
  // pass the check (that item is then marked until it is edited again).
  bool Select(int index);
  // A click on a column's header sorts the list; the selection follows its macro.
  void SortByColumn(int column) { selection_ = list_.SortByColumn(column, selection_, context_.compare); }
  const PVMacroKeyFields& Fields() const { return fields_; }
  bool AreFieldsEnabled() const { return fieldsEnabled_; }
  bool IsModified() const { return modified_; }
  bool IsMarked() const { return marked_; }
  // The author changed a field: the row shows the new name and key.
  void Edit(PVMacroKeyFields fields);
  // Writes the edited name and key to the macro when they pass the check;
  // true when nothing is left unapplied.
  bool Validate();
  // The image the image dialog chose for the selected macro.
  void SetImage(int imageId);
  // Deletes the selected macro after the question; the one at its index,
  // or the one before, is selected. False when nothing was deleted.
  bool Delete();
  // The selected macro's name to run, after its edits passed and the sets
  // were saved; none when refused.
  std::optional<std::u16string> Run();
  // OK: false when the edits do not pass (the dialog stays).
  bool Accept();
  // Cancel: the changed macros files are read again.
  void Cancel();

private:
  PVMacro* SelectedMacro() const;
  void LoadMacro();
  void SaveSets() const;

  PVMacroDialogContext context_;
  PVMacroList list_;
  int selection_ = -1;
  PVMacroKeyFields fields_;
  bool fieldsEnabled_ = false;
  bool modified_ = false;
  bool marked_ = false;
};

// One target of a new macro: a set's name with the file's, and which file.
struct PVNewMacroTarget {
  std::u16string text;
  int data = 0;  // 0/1 the shared file of the application's/document's set, 2/3 the user's file
};

// The dialog that stores a recorded macro, without its window.
class PVNewMacroDialog {
public:
  static constexpr int kTitle = 7075;
  static constexpr int kProposedName = 7076;
  static constexpr int kNoImage = 2;

  // The login name names the user's own files.
  PVNewMacroDialog(PVMacroDialogContext context, std::u16string loginName);

  // "Macro1", "Macro2", ... the first name no macro of the application's
  // set has, at most the 999th.
  std::u16string ProposedName() const;
  const std::vector<PVNewMacroTarget>& Targets() const { return targets_; }
  // The target chosen first: the first present of data 1, 0, 3 and 2; -1 without one.
  int FirstTarget() const;
  // Creates the macro in the target's file and writes the file when the
  // name and key pass the check; false keeps the dialog open, after a box
  // that says why (no file to take it, no name, the file not written).
  bool Create(int target, const PVMacroKeyFields& fields, std::u16string_view text, int imageId);

private:
  PVMacroFile* FileOf(const PVNewMacroTarget& target) const;

  PVMacroDialogContext context_;
  std::u16string loginName_;
  std::vector<PVNewMacroTarget> targets_;
};

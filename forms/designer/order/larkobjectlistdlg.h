#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <string>
#include <vector>

class CLarkOb;
class CLarkView;

// The object list dialog (template 27922) without its window: every
// object of a design view in one list, the controls first, each run from
// the back of the view's list to its front, so a control's place in the
// list is its tab number. Entries move within their own run, are renamed
// to script identifiers and deleted; each change goes to the view at once
// (the view's Cancel puts the form back from its snapshot).
class LarkObjectListDlg {
public:
  static constexpr PVUInt32 kTemplate = 27922;
  static constexpr int kList = 27668, kName = 27669, kNameLabel = 27720;
  static constexpr int kCmdUp = 27682, kCmdDown = 27683, kCmdProperties = 27652, kCmdDelete = 27675;
  static constexpr int kSeparator = 27729, kLegend = 27731;
  static constexpr std::size_t kMaxNameLength = 80;

  struct Entry {
    CLarkOb* object = nullptr;  // not owned: an object of the view's list
    bool control = false;
    PVInt32 tabNumber = 0;  // a control's: 1 for the last of the run
  };

  explicit LarkObjectListDlg(CLarkView& view);

  // Fills the list; without a current object the first entry becomes
  // current. The selection is the current object's entry.
  void Open();
  const std::vector<Entry>& GetEntries() const { return m_entries; }
  int GetSelection() const { return m_nSelection; }
  // The kind's name the list shows beside the object's.
  std::string Describe(const Entry& entry) const;

  // The selected entry's object becomes the view's only selection; the
  // name edit shows its name (an edited name is saved first).
  void OnSelect(int index);
  const std::string& GetEditedName() const { return m_strName; }
  // The name edit changed (cut to 80 characters).
  void OnNameChanged(std::string text);
  bool IsNameEditable() const { return m_nSelection >= 0; }

  bool IsCommandEnabled(int id) const;
  // Up, Down, Delete; false when the command is not open.
  bool RunCommand(int id);
  // An entry dragged from one place to another (the place after its
  // removal): only within its own run.
  bool CanMoveTo(int from, int to) const;
  bool OnMoveTo(int from, int to);

  // OK saves the name and puts the windows in list order; both take the marks away.
  void OnOK();
  void OnCancel();

private:
  void Fill();
  void SaveName();
  bool MoveEntry(int from, int to);
  void SelectInView(const Entry& entry);
  int IndexOf(const CLarkOb* object) const;
  PVInt32 ViewIndex(const CLarkOb* object) const;

  CLarkView& m_view;
  std::vector<Entry> m_entries;
  std::size_t m_nControls = 0;  // the control run at the front of the view's list
  int m_nSelection = -1;
  std::string m_strName;
  bool m_bNameChanged = false;
};

// Runs the dialog's window modally over the logic; true for OK. The window
// layer installs it; without one the dialog ends as with Cancel.
using LarkObjectListDialogRunner = std::function<bool(LarkObjectListDlg& dialog)>;
void LarkSetObjectListDialogRunner(LarkObjectListDialogRunner runner);
bool LarkRunObjectListDialog(LarkObjectListDlg& dialog);

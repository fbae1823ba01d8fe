#pragma once

#include "base/core/pvtypes.h"
#include "engine/editor/pvupdatepath.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/elementlist/pvelementlistentry.h"

#include <memory>
#include <string>
#include <vector>

class PVCommand;
class PVDocEditor;

// What the element list asks of the program around it.
class PVElementListHost {
public:
  // View types of the active document window.
  static constexpr int kPlainTextView = 1;
  static constexpr int kStyledView = 2;
  static constexpr int kBrowseView = 4;

  // The new element type asked for by dialog 7003.
  struct NewElement {
    std::u16string name;
    std::u16string description;
    bool mixedContent = false;  // the second content button
  };

  virtual ~PVElementListHost() = default;
  virtual PVDocEditor* ActiveEditor() = 0;
  virtual int ActiveViewType() = 0;
  // An event macro, document macros first (scope 0).
  virtual void RunEventMacro(std::u16string_view name) = 0;
  // Runs the macro when it is defined; true when it ran.
  virtual bool RunNamedMacro(std::u16string_view name) = 0;
  virtual void Dispatch(PVDocEditor& editor, PVCommand& command) = 0;
  virtual void FocusDocument() = 0;
  virtual bool IncludeRequiredElements() = 0;
  // Runs the new-element dialog; `accept` decides whether OK may close it.
  virtual bool AskNewElement(NewElement& element, bool (*accept)(const NewElement&)) = 0;
};

// The element list's window: it draws what the logic says.
class PVElementListFace {
public:
  virtual ~PVElementListFace() = default;
  // The items in order; the first `extraCount` are the well-formed item.
  // `selected` is the item index, -1 for none.
  virtual void ShowItems(const std::vector<std::u16string>& labels, int extraCount, int selected) = 0;
  virtual void ShowDescription(const std::u16string& text) = 0;
  virtual void ShowModes(bool insert, bool changeEnabled) = 0;
  virtual void EnableApply(bool enable) = 0;
  virtual void ShowTabs(const std::vector<std::u16string>& tabs, int selected) = 0;
  virtual bool IsShown() const = 0;
  // The list is deleted before its window.
  virtual void OnListGone() {}
};

// The element list: the element types the author may insert at the caret,
// put around the selection or change the current element into, filled from
// the rules checker, rewritable by the update macro and applied as a
// document command or by an apply macro.
class PVElementList : public PVDynDialog {
public:
  static constexpr PVInt32 kInsertCommand = 20304;
  static constexpr PVInt32 kChangeCommand = 20100;
  static constexpr PVInt32 kInsertWithTemplateCommand = 80;
  static constexpr int kUsageTab = 0;

  explicit PVElementList(PVElementListHost& host);
  ~PVElementList() override;
  // The program's element list (the one made last); null while none exists.
  static PVElementList* Current();

  void SetFace(PVElementListFace* face);

  // ---- The pane ----
  bool IsVisible() const override;
  void Refresh(bool shown) override;

  // ---- Modes ----
  bool IsInsertMode() const { return insertMode_; }
  bool IsChangeEnabled() const { return changeEnabled_; }
  void SelectInsertMode();
  void SelectChangeMode();
  // The buttons: a click on the mode not in force switches and refreshes.
  void ClickInsert();
  void ClickChange();
  PVInt32 GetModeCommand() const { return insertMode_ ? kInsertCommand : kChangeCommand; }

  // ---- Tabs: the usage tab first, the full tab last, added tabs between ----
  const std::vector<std::u16string>& GetTabs() const { return tabs_; }
  int GetSelectedTab() const { return selectedTab_; }
  std::u16string GetTabName() const;
  void SetTabName(const std::u16string& text);
  void AddTab(const std::u16string& text);
  void RemoveTab(const std::u16string& text);
  void SelectTab(const std::u16string& text);
  int FindTab(const std::u16string& text) const;
  // Chosen on the strip (refreshes).
  void ChooseTab(int index);
  void NextTab();
  void PrevTab();

  // ---- Filling ----
  // The pane update: nothing new in the plain-text view skips the fill.
  void RefreshForView(const PVQName* nameToSelect);
  void RefreshList(const PVQName* nameToSelect);
  // The pane update at idle: only when the active editor, its view, the mode
  // or what the list depends on (the document, the selection's container and
  // the children it spans) changed since the last fill.
  void RefreshIfStale();
  const std::vector<std::u16string>& GetItemLabels() const { return labels_; }
  int GetExtraCount() const { return extraCount_; }
  // The selected item (-1 none) and the entry behind it (null for none and
  // for the well-formed item).
  int GetSelectedItem() const { return selectedItem_; }
  const PVElementListEntry* GetSelectedEntry() const { return EntryOfItem(selectedItem_); }
  const PVElementListEntry* EntryOfItem(int item) const;
  void SelectItem(int index);  // the author moved the focus
  bool IsApplyEnabled() const { return !labels_.empty(); }

  // ---- Applying ----
  void Apply();
  void DefineNewElement();
  // The checks of dialog 7003's OK: an empty name shows 3993, a name that
  // is no XML name 4874.
  static bool AcceptNewElement(const PVElementListHost::NewElement& element);
  // Whether the rules of the editor let the author declare element types.
  static bool AllowsWellFormed(const PVDocEditor& editor);
  // Whether the pane's context menu offers to declare a new element type:
  // a styled or tags view of an editor whose rules allow well-formed editing.
  bool OffersNewElementMenu() const;

  static const std::u16string& NewElementItemText();

private:
  void Clear();
  void ShowSelection();
  void ShowModes();
  void ShowTabs();
  int ChooseEntry(PVInt16 firstResultId, const PVDocEditor& editor) const;
  void FillItems(bool plainText);

  PVElementListHost& host_;
  PVElementListFace* face_ = nullptr;
  bool insertMode_ = true;
  bool changeEnabled_ = true;
  std::vector<std::u16string> tabs_;
  int selectedTab_ = 1;
  int addedTabs_ = 0;
  int lastViewType_ = PVElementListHost::kStyledView;
  const PVDocEditor* lastEditor_ = nullptr;
  bool filled_ = false;
  struct Seen {
    const PVDocEditor* editor = nullptr;
    int viewType = 0;
    bool insertMode = true;
    PVUpdateSnapshot at;
  } seen_;  // what the last fill was for
  bool inUpdateMacro_ = false;  // the update macro never runs inside itself
  int extraCount_ = 0;
  std::vector<std::u16string> labels_;
  std::vector<int> itemEntries_;  // per item: the index in gElementListItems, -1 for none
  int selectedItem_ = -1;
};

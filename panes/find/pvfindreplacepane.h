#pragma once

#include "base/core/pvtypes.h"
#include "commands/find/pvfindpaneaccess.h"
#include "panes/find/pvfindtabs.h"
#include "panes/pvpane.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the find and replace pane needs to know of the active editor.
struct PVFindEditorState {
  enum class Mode { kNone, kSource, kStructure };
  struct Element {
    std::u16string shownName;      // the name the views show
    std::u16string qualifiedName;  // the document type's qualified name
  };
  Mode mode = Mode::kNone;
  const void* editor = nullptr;  // identity of the active editor
  std::u16string docTypeName;
  std::vector<Element> elements;  // in id order, when asked for
};
// The active editor's state; the element names only when withElements is set.
using PVFindEditorSource = std::function<PVFindEditorState(bool withElements)>;

class PVFindReplacePane;

// The window of the pane (the sheet with its three pages).
class PVFindPaneFace {
public:
  virtual ~PVFindPaneFace() = default;
  // Makes the window on the first show.
  virtual void Show(bool show) = 0;
  virtual bool IsVisible() const = 0;
  // The pane's state changed: the window shows it again.
  virtual void Update() = 0;
};

// The find and replace pane (types 6, 29 and 46): three pages (text,
// element, entity) each with a find and a replacement box and the buttons
// Find, Replace and Replace All, a constraint box and the find options. Its
// logic lives here; the face only shows it and passes the user's input on.
class PVFindReplacePane : public PVPane, public PVFindPaneAccess {
public:
  enum Page { kTextPage, kElementPage, kEntityPage };
  enum Option {
    kCaseSensitive = 1101, kPatterns = 1102, kWholeWords = 1103, kWrap = 1104, kBackward = 1105,
    kSkipReadOnly = 1106, kReplaceWithText = 1108, kReplaceWithMarkup = 1107,
  };
  enum class Button { kFind = 704, kReplace = 705, kReplaceAll = 706 };
  // A command a button press sends to the active editor; id 0 sends nothing.
  struct Command {
    int id = 0;
    std::u16string elementName;  // the element page's value
  };

  PVFindReplacePane(int paneType, PVFindEditorSource editorSource);
  ~PVFindReplacePane() override;

  void SetFace(std::unique_ptr<PVFindPaneFace> face) { face_ = std::move(face); }
  PVFindPaneFace* GetFace() const { return face_.get(); }

  // ---- The pane's operations ----
  PVPane* Show(bool show) override;
  bool IsShown() const override;
  void Refresh() override { Refresh(false); }
  // Refills the element lists when forced or when the editor or its document
  // type changed, then enables what the active editor allows.
  void Refresh(bool force);
  void Close() { Hide(); }
  void Hide();
  void ErrorBox(const std::u16string& text);
  void InfoBox(const std::u16string& text);

  std::u16string GetFindText() override;
  std::u16string GetReplaceText() override;
  std::u16string GetConstraintText() const override;
  void SetFindText(std::u16string_view text);
  void SetReplaceText(std::u16string_view text);
  void SetConstraintText(std::u16string_view text) { constraintText_ = text; }
  // The constraint box as it stands, also while it is hidden.
  const std::u16string& GetConstraintEntry() const { return constraintText_; }
  int GetFindCommand() const override;
  bool IsChecked(Option option) const;
  // Sets the box only.
  void SetCheck(Option option, bool on);
  // The user's click: the four stored options are written too.
  void ClickOption(Option option, bool on);
  void SetReportNotFound(bool report) { reportNotFound_ = report; }
  bool GetReportNotFound() const override { return reportNotFound_; }
  bool IsCaseSensitiveChecked() const override { return IsChecked(kCaseSensitive); }
  bool IsWholeWordsChecked() const override { return IsChecked(kWholeWords); }
  bool IsPatternsChecked() const override { return IsChecked(kPatterns); }
  bool IsWrapChecked() const override { return IsChecked(kWrap); }
  bool IsBackwardChecked() const override { return IsChecked(kBackward); }
  bool IsSkipReadOnlyChecked() const override { return IsChecked(kSkipReadOnly); }

  // The interactive find's questions and reports.
  void SetReportFailure(bool report) override { reportNotFound_ = report; }
  bool AskContinue(PVUInt16 message) override;
  void ShowFindError(const PVWChar* text, PVInt32 position) override;
  void ShowReplaceError(const PVWChar* text, PVInt32 position) override;
  void ShowConstraintError(const PVWChar* text, PVInt32 position) override;
  void ShowNotFound() override;
  void ShowCannotReplace() override;
  void ShowMessage(PVUInt16 message) override;
  void ShowCount(PVInt32 found, PVInt32 replaced) override;
  // The selection's text (at most 256 characters) becomes the find text;
  // an empty one keeps it. The constraint is cleared.
  void FillFromSelection(std::u16string_view selectionText);
  void DestroyPages();

  // ---- The sheet, as its window shows it ----
  bool ShowsReplacement() const { return showReplacement_; }
  bool ShowsConstraint() const { return showConstraint_; }
  bool HasPages() const { return hasPages_; }
  // The window's first initialisation: pages, lists, options.
  void InitializeSheet();
  Page GetActivePage() const { return Page(tabs_.GetSelected()); }
  PVFindTabs& GetTabs() { return tabs_; }
  bool RequestPage(Page page);
  // What a box of a page holds while the user types.
  std::u16string& EditText(Page page, bool replacement) { return edit_[page][replacement]; }
  const std::vector<std::u16string>& GetHistory(Page page, bool replacement) const {
    return history_[page][replacement];
  }
  bool AreButtonsEnabled(Page page) const;
  Command Press(Button button);
  bool IsExpanded() const { return expanded_; }
  void ToggleExpanded();
  bool IsOptionShown(Option option) const;
  bool IsOptionEnabled(Option option) const;
  struct Enabling {
    bool expandButton = false;
    bool textPage = false;  // its boxes (its buttons also by their rule)
    bool elementTab = false;
    bool entityTab = false;
    bool constraint = false;
  };
  const Enabling& GetEnabling() const { return enabling_; }
  // "<name>" for each element; the constraint list as well.
  const std::vector<std::u16string>& GetElementEntries() const { return elementEntries_; }
  const std::vector<std::u16string>& GetConstraintEntries() const { return constraintEntries_; }

private:
  void UpdateFace();
  void RefillElementLists(const PVFindEditorState& state);
  void ApplyEnabling(const PVFindEditorState& state);
  void ShowError(PVUInt16 withText, PVUInt16 withoutText, const PVWChar* text);
  int ReplaceCommand(Page page, Button button) const;

  PVFindEditorSource editorSource_;
  std::unique_ptr<PVFindPaneFace> face_;
  bool showReplacement_;
  bool showConstraint_;
  bool reportNotFound_ = true;
  bool hasPages_ = false;
  bool expanded_;
  const void* listsEditor_ = nullptr;
  std::u16string listsDocType_;
  PVFindTabs tabs_{3};
  std::u16string findText_;
  std::u16string replaceText_;
  std::u16string constraintText_;
  std::array<std::array<std::u16string, 2>, 3> edit_;
  std::array<std::array<std::vector<std::u16string>, 2>, 3> history_;
  std::array<bool, 8> checks_{};  // by option id - 1101
  Enabling enabling_;
  std::vector<std::u16string> elementEntries_;
  std::vector<std::u16string> constraintEntries_;
  std::vector<PVFindEditorState::Element> elements_;
};

// The element named by a text holding one start tag ("<para>"), by the name
// the views show; -1 for other texts and unknown names.
PVInt32 pvElementIndexFromTag(std::u16string_view text,
                              const std::vector<PVFindEditorState::Element>& elements);

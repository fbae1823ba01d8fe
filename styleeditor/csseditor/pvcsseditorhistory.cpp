// The editor's sheet from start-up to saving: loading and the start rule,
// the canonical form of every rule, the edit history and Save / Save As.
#include "styleeditor/csseditor/pvcsseditorcontrols.h"
#include "styleeditor/csseditor/pvcsseditorupdating.h"
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include "base/core/pvformat.h"
#include "base/urls/pvpath.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "platform/ui/pvmessageboxes.h"
#include "style/pvcssscan.h"
#include "styleeditor/pvstylenamessource.h"

#include <fstream>

// The working sheet is loaded, brought into one canonical form, edited through snapshots and saved
// here. InitEditor loads and normalises a sheet, picks the start rule and takes the first
// snapshot. After that, page edits arrive at OnPagesChanged, which lets RecordHistory store the
// pages into the working sheet and append a copy when it differs from the current state. Undo and
// Redo copy a snapshot back and show it again. A successful save makes the saved sheet the only
// state, so the history does not reach back behind it.
void fillListFromText(PVEditorFields& fields, int control, std::u16string_view text, char16_t separator);

namespace {

using namespace pvcsseditor;

constexpr PVUInt16 kMsgCannotSave = 63810;

// A change notification that arises while another one runs, from any
// editor window, is dropped.
bool gInPagesChanged = false;

bool isReadable(const std::u16string& path) { return std::ifstream(pvNativePath(path)).good(); }

// The style name of the element at the active document's caret: its type
// name escaped as a selector, "$" for the leading "." of the pseudo-elements.
std::u16string caretStyleName() {
  if (!gActiveEditor || !gActiveEditor->GetSelection()) return {};
  const PVNode* node = gActiveEditor->GetSelection()->GetContainer();
  const PVWChar* name = node ? gActiveEditor->GetElementTypeName(node) : nullptr;
  std::u16string selector = name ? escapeCssSelector(name) : std::u16string();
  if (!selector.empty() && selector[0] == u'.') selector[0] = u'$';
  return selector;
}

}  // namespace

// --- Start-up ------------------------------------------------------------------

bool PVCssEditorWnd::InitEditor(const std::vector<std::u16string>& installedFamilies) {
  installedFamilies_ = installedFamilies;
  named_ = false;
  PVCssSheetDoc loaded;
  // Sheet text counts only when there is no path. A sheet loaded from text stays unnamed, so its
  // first save asks for a name.
  if (sheetPath_.empty() && !sheetText_.empty()) {
    fileName_ = loaded.LoadText(sheetText_);
  } else {
    const std::u16string opened = loaded.Open(sheetPath_);
    if (opened.empty()) {
      OnCancel();
      return false;
    }
    // A sheet that does not exist yet keeps its name; Save asks for one.
    fileName_ = isReadable(opened) || sheetPath_.empty() ? opened : withCssExtension(sheetPath_);
    named_ = isReadable(fileName_);
  }
  std::u16string startSelector;
  if (askSelector_) {
    // Without a prompt function the result is the same as a cancelled prompt: the editor closes
    // and the start fails.
    const std::optional<std::u16string> chosen = selectorPrompt_ ? selectorPrompt_(loaded) : std::nullopt;
    if (!chosen) {
      OnCancel();
      return false;
    }
    startSelector = *chosen;
  }
  {
    UpdatingScope updating(updating_);
    SetUpWindow();
    FillValueLists(installedFamilies);
    // The value lists must be filled before this call, because normalising passes each rule
    // through the pages and those match values against the lists. It works on the local copy,
    // which then replaces the working sheet.
    NormalizeSheet(loaded);
    *working_ = loaded;
    if (initialising_) ChooseStartRule(std::move(startSelector));
    else RefreshRuleList();
    // The start rule stands in the first state: choosing it is no edit.
    ResetHistory();
  }
  fields_.Check(kAutomaticPreview, true);
  // This must run while initialising_ is still true, since SetExpanded otherwise returns early
  // when the state does not change. A start row that is not a simple selector opens the full
  // window.
  if (initialising_) {
    const std::u16string row = fields_.Text(kRuleList);
    SetExpanded(expanded_ || (fields_.Selection(kRuleList) >= 0 && !isSimpleSelector(row)));
  }
  RefreshPreview();
  initialising_ = false;
  return true;
}

void PVCssEditorWnd::ChooseStartRule(std::u16string startSelector) {
  if (startSelector.empty()) startSelector = caretStyleName();
  const PVCssRuleItem* start = nullptr;
  if (!startSelector.empty()) {
    start = working_->FindRuleBySelectors(startSelector);
    // A start selector without a rule gets an empty one. It has to be added before RefreshRuleList
    // so that a row exists to select.
    if (!start) start = &working_->Root().AddNewChild(startSelector, u"");
  }
  RefreshRuleList();
  if (start) {
    const int row = findListText(fields_, kRuleList, start->SelectorText());
    fields_.Select(kRuleList, row);
    fields_.Select(kElementList, findComboText(fields_, kElementList, fields_.Text(kRuleList)));
  } else if (fields_.Count(kElementList) > 0) {
    fields_.Select(kElementList, 0);
    fields_.Select(kRuleList, findListText(fields_, kRuleList, fields_.Text(kElementList)));
  }
  OnSelectionChanged(false);
}

void PVCssEditorWnd::NormalizeSheet(PVCssSheetDoc& sheet) {
  PVCssRuleItem& root = sheet.Root();
  // The call removes one child at a time, and an empty result means that none was left to remove.
  while (!root.RemoveFirstPlainChild().empty()) {
  }
  {
    UpdatingScope updating(updating_);
    for (int i = 0; i < root.ChildCount(); ++i) {
      PVCssRuleItem& rule = *root.Child(i);
      if (rule.IsAtRule() || rule.ChildCount() == 0) continue;
      // Show and write form a pair: the pages are shared, so WritePages must follow directly on
      // the ShowRule of the same rule. A rule with `margin: 1px 2px` leaves as four single
      // margins.
      ShowRule(&rule);
      WritePages(rule);
    }
  }
  // Merging comes after the rewriting, because it also clears away the shorthands that the group
  // writers have only emptied.
  root.MergeSameSelectors();
}

void PVCssEditorWnd::SetNamesSource(const PVStyleNamesSource* names) {
  // Only the pointer is kept, and GetNameList asks the source anew on each call, so the source
  // must outlive its use here.
  names_ = names;
  fields_.ClearEntries(kElementList);
  RefreshRuleList();
  fillListFromText(fields_, kElementList, GetNameList(), u' ');
  if (fields_.Count(kElementList) == 0) return;
  fields_.Select(kElementList, 0);
  OnSelectionChanged(true);
}

std::u16string PVCssEditorWnd::GetNameList() const { return names_ ? names_->GetNameList() : elementNames_; }

// --- Edit history --------------------------------------------------------------

void PVCssEditorWnd::ResetHistory() {
  states_.resize(1);
  // states_ and stateRows_ run in parallel: a snapshot and the rule row that goes with it share
  // one index.
  states_.front() = *working_;
  stateRows_.assign(1, fields_.Selection(kRuleList));
  state_ = 0;
  UpdateHistoryButtons();
}

void PVCssEditorWnd::UpdateHistoryButtons() {
  fields_.Enable(kUndo, CanUndo());
  fields_.Enable(kRedo, CanRedo());
  // Save follows the length of the history and not the position in it: after undoing back to the
  // first state it stays enabled, because Redo is still possible.
  fields_.Enable(kSave, CanUndo() || CanRedo());
}

void PVCssEditorWnd::OnPagesChanged() {
  if (updating_ || gInPagesChanged) return;
  gInPagesChanged = true;
  RefreshValueStates();
  UpdateRuleButtons();
  // Recording stores the pages into the rule, so it must run with the reentry flag set. The
  // preview is refreshed after the flag is down.
  RecordHistory();
  EnableEditors(editable_);
  gInPagesChanged = false;
  RefreshPreview();
}

void PVCssEditorWnd::RecordHistory() {
  std::u16string selector = fields_.Text(kElementList);
  // A selected row in the rule list takes precedence over the element list.
  if (fields_.Selection(kRuleList) >= 0) selector = fields_.Text(kRuleList);
  if (!selector.empty()) StorePagesIntoRule(selector);
  if (!working_->Root().Equals(states_[std::size_t(state_)].Root())) {
    const int row = fields_.Selection(kRuleList);
    // States after the current one are dropped, as a new edit ends Redo. With 5 states and state_
    // 2, 3 are kept, the new one makes 4 and state_ becomes 3.
    states_.resize(std::size_t(state_) + 1);
    stateRows_.resize(std::size_t(state_) + 1);
    // The state being left also gets the edited row, so that Undo returns to the rule the edit was
    // made in.
    stateRows_.back() = row;
    states_.push_back(*working_);
    stateRows_.push_back(row);
    // A full history forgets its oldest state rather than the newest edits.
    if (int(states_.size()) > kHistoryStates) {
      states_.erase(states_.begin());
      stateRows_.erase(stateRows_.begin());
    }
    state_ = int(states_.size()) - 1;
  }
  UpdateHistoryButtons();
}

void PVCssEditorWnd::Undo() {
  if (CanUndo()) ShowState(state_ - 1);
}

void PVCssEditorWnd::Redo() {
  if (CanRedo()) ShowState(state_ + 1);
}

void PVCssEditorWnd::ShowState(int state) {
  state_ = state;
  *working_ = states_[std::size_t(state)];
  {
    // Without this scope, filling the pages would be recorded as a fresh edit and cut off the
    // states that Redo needs.
    UpdatingScope updating(updating_);
    RefreshRuleList();
    fields_.Select(kRuleList, stateRows_[std::size_t(state)]);
    fields_.Select(kElementList, findComboText(fields_, kElementList, fields_.Text(kRuleList)));
    OnSelectionChanged(false);
  }
  UpdateHistoryButtons();
  RefreshPreview();
}

// --- Saving --------------------------------------------------------------------

bool PVCssEditorWnd::SaveSheet() {
  // SaveSheetAs sets named_ before it calls back, so the two do not call each other endlessly.
  if (!named_) return SaveSheetAs();
  OnSelectionChanged(false);
  PurgeEmptyRules();
  // Page values not stored yet and the purge enter the working sheet before it is written. If the
  // write fails, the history stays as it is.
  RecordHistory();
  if (!working_->Save(fileName_)) {
    std::u16string text;
    pvFormatMessageString(text, kMsgCannotSave, withCssExtension(fileName_).c_str());
    pvErrorBox(text.c_str());
    return false;
  }
  ResetHistory();
  OnPagesChanged();
  return true;
}

bool PVCssEditorWnd::SaveSheetAs() {
  const std::optional<std::u16string> chosen = saveAsPrompt_ ? saveAsPrompt_(fileName_) : std::nullopt;
  // A cancelled or empty choice leaves name, caption and named_ untouched.
  if (!chosen || chosen->empty()) return false;
  fileName_ = withCssExtension(*chosen);
  caption_ = u"Cascading Style Sheet Editor - " + fileName_;
  fields_.SetText(kPathField, fileName_);
  named_ = true;
  return SaveSheet();
}

void PVCssEditorWnd::OnOK() {
  if (SaveSheet()) {
    DoDataExchange(true);
    // Giving up Save As on an unnamed sheet cancels the editor. A failed write of a named sheet
    // leaves it open, so the edits are not lost.
    ended_ = true;
  } else if (!named_) {
    OnCancel();
  }
}

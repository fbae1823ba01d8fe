#pragma once

#include "style/pvsheetnodes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVDocEditor;

// The Styles dialog without its window: the selectors of the document's
// style sheet, and their rules created, edited and deleted only through
// commands dispatched to the document, so that each change is an entry of
// its history. The dialog undoes and redoes only what it did itself, and
// Cancel takes back every change it made.
class PVStyleListModel {
public:
  // The window is the parent of the property sheet the edit commands run.
  PVStyleListModel(PVDocEditor& target, void* window);

  // Reads the sheet and notes its bytes, which Cancel comes back to.
  void Open();
  // Reads the sheet again: its selectors from the last rule to the first,
  // each once (case ignored).
  void Reload();
  const std::vector<std::u16string>& GetSelectors() const { return selectors_; }
  // The rule of the selector in the sheet as last read; null without one.
  const PVCssNode* RuleOf(std::u16string_view selector) const;

  // 20839 for a selector with ":before", 20840 with ":after", else 20838.
  static int EditCommandFor(std::u16string_view selector);
  // Edits the rule through the property sheet (nothing for an empty text).
  void EditSelector(std::u16string_view selector);
  // Deletes the rule, without asking.
  void DeleteSelector(std::u16string_view selector);
  void Undo();
  void Redo();
  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return undone_ > 0; }
  // Undoes what the dialog did; a sheet the history could not bring all the
  // way back (its limit dropped the dialog's first changes) is written back
  // as it was at opening.
  void Cancel();

private:
  // Dispatches the command; whether it recorded an operation.
  bool Dispatch(int id, std::u16string_view selector, bool withWindow);
  std::u16string SheetPath() const;

  PVDocEditor& target_;
  void* window_;
  PVCssRowList rows_;
  std::vector<std::u16string> selectors_;
  // The operations of the dialog now done, and those it undid.
  int done_ = 0;
  int undone_ = 0;
  // The sheet drawn at opening, and the file the edits are written to.
  std::u16string openedDrawn_;
  std::u16string openedPath_;
  std::optional<std::string> openedBytes_;
};

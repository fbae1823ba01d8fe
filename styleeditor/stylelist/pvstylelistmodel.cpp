/*
 * Lists the selectors of a document's style sheet and changes their rules by dispatching editor
 * commands. Dispatch compares the history's current operation before and after a command, so that
 * an edit or deletion counts when it was really recorded. The two counters this feeds bound what
 * Undo, Redo and Cancel may touch. Open must come first, because it notes the path and bytes
 * Cancel compares with. Every dispatch reads the sheet again and replaces the rows, so look a rule
 * up anew with RuleOf afterwards.
 */
#include "styleeditor/stylelist/pvstylelistmodel.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/urls/pvpath.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvophistory.h"
#include "model/document/pvdochistory.h"
#include "platform/text/pvcase.h"
#include "styleeditor/pvsheetbytes.h"
#include "styleeditor/pvstylesheetfile.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr int kCmdEditRule = 20838, kCmdEditBefore = 20839, kCmdEditAfter = 20840, kCmdDeleteRule = 467;

}  // namespace

PVStyleListModel::PVStyleListModel(PVDocEditor& target, void* window) : target_(target), window_(window) {}

std::u16string PVStyleListModel::SheetPath() const { return pvEditorStyleSheet(target_); }

void PVStyleListModel::Open() {
  // Edits go to the user's copy of a shipped sheet: that is the file to come back to.
  openedDrawn_ = SheetPath();
  openedPath_ = pvStyleSheetWritePath(openedDrawn_);
  // Without bytes here, Cancel removes the file instead of writing it back.
  openedBytes_ = openedPath_.empty() ? std::nullopt : pvReadSheetBytes(pvNativePath(openedPath_));
  done_ = undone_ = 0;
  Reload();
}

void PVStyleListModel::Reload() {
  PVFileEncoding encoding;
  bool bom = false;
  const std::u16string path = SheetPath();
  rows_ = path.empty() ? PVCssRowList() : PVCssTreeBuilder::ParseFile(path, &encoding, &bom);
  std::vector<const PVCssNode*> rules;
  for (const PVCssNode* row = rows_.First(); row; row = row->Next())
    if (row->GetTokenKind() == PVCssItem::kSelector) rules.push_back(row);
  selectors_.clear();
  // Walking backwards keeps the spelling of the last rule: P, H1, p gives p, H1.
  for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
    const std::u16string& text = *(*rule)->GetTokenText();
    const bool listed = std::any_of(selectors_.begin(), selectors_.end(),
                                    [&text](const std::u16string& known) { return pvEqualNoCase(known, text); });
    if (!listed) selectors_.push_back(text);
  }
}

// Compares the case exactly, unlike the list in Reload, and gives the first match in sheet order.
const PVCssNode* PVStyleListModel::RuleOf(std::u16string_view selector) const {
  for (const PVCssNode* row = rows_.First(); row; row = row->Next())
    if (row->GetTokenKind() == PVCssItem::kSelector && *row->GetTokenText() == selector) return row;
  return nullptr;
}

int PVStyleListModel::EditCommandFor(std::u16string_view selector) {
  // Matches "p::before" too, and wins when a selector holds both texts.
  if (selector.find(u":before") != std::u16string_view::npos) return kCmdEditBefore;
  if (selector.find(u":after") != std::u16string_view::npos) return kCmdEditAfter;
  return kCmdEditRule;
}

bool PVStyleListModel::Dispatch(int id, std::u16string_view selector, bool withWindow) {
  PVDocHistory* history = target_.GetHistory();
  const PVOperation* before = history ? history->GetCurrent() : nullptr;
  const std::u16string text(selector);
  PVCommand command(id, nullptr);
  // The edit commands take the selector and the parent window as two arguments; deletion, undo and
  // redo use the single string.
  if (withWindow) {
    command.AddStringArg(text.c_str());
    command.AddObjectArg(window_);
  } else {
    command.SetString(text.c_str());
  }
  pvDispatchCommand(target_, command);
  Reload();
  return history && history->GetCurrent() != before;
}

void PVStyleListModel::EditSelector(std::u16string_view selector) {
  if (selector.empty() || !Dispatch(EditCommandFor(selector), selector, true)) return;
  ++done_;
  undone_ = 0;
}

void PVStyleListModel::DeleteSelector(std::u16string_view selector) {
  if (selector.empty() || !Dispatch(kCmdDeleteRule, selector, false)) return;
  ++done_;
  undone_ = 0;
}

void PVStyleListModel::Undo() {
  if (!CanUndo()) return;
  Dispatch(PVOperation::kUndoCommand, {}, false);
  --done_;
  ++undone_;
}

void PVStyleListModel::Redo() {
  if (!CanRedo()) return;
  Dispatch(PVOperation::kRedoCommand, {}, false);
  ++done_;
  --undone_;
}

void PVStyleListModel::Cancel() {
  const auto* history = dynamic_cast<const PVOpHistory*>(target_.GetHistory());
  const int undoable = history ? history->DoneCount() : 0;
  // The count is fixed before the loop because Undo lowers done_. With 5 changes done and 3 left
  // in the history, 3 are undone and the byte comparison below deals with the rest.
  for (int n = std::min(done_, undoable); n > 0; --n) Undo();
  done_ = undone_ = 0;
  if (openedPath_.empty()) return;
  const std::string path = pvNativePath(openedPath_);
  if (pvReadSheetBytes(path) == openedBytes_) return;
  if (openedBytes_) {
    if (!pvWriteSheetBytes(path, *openedBytes_)) return;
  } else {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  // The sheet drawn at opening can be another file than the one written, so its own path is used
  // here.
  pvRedrawWithStyleSheet(target_, SheetPath(), openedDrawn_);
  Reload();
}

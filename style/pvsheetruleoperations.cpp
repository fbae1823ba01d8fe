/*
 * Edits a style sheet file in undoable steps that keep no parsed sheet between them. Do, Undo and
 * Redo hand a change to ChangeSheet, which reads the file, lets the change work on the rows,
 * writes them and reformats; the base class's method is called after that. A failed read or write
 * throws out of ChangeSheet, so the base call is not reached. For later steps an operation keeps
 * only copies of rules and a position or occurrence number, which are applied to whatever rows the
 * next read gives.
 */
#include "style/pvsheetruleoperations.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"
#include "platform/text/pvutf.h"
#include "style/pvsheetnodes.h"

#include <filesystem>
#include <new>
#include <optional>

namespace {

constexpr PVUInt16 kMsgSheetFileFailed = 63520;

// The failure is registered before it is thrown, and it is thrown as a pointer, so a handler has
// to catch Failure* and not a reference.
[[noreturn]] void failOn(const std::u16string& path) {
  Failure* failure = pvCheckAlloc(new (std::nothrow) PVStyleSheetFileFailure(path));
  pvSetFailure(failure);
  throw failure;
}

// The rows of the file; none when it cannot be read.
std::optional<PVCssRowList> readSheet(const std::u16string& path, PVFileEncoding* encoding, bool* hasBOM) {
  if (path.empty()) return std::nullopt;
  PVWChar* text = pvReadCssFileEx(path.c_str(), encoding, hasBOM);
  // A readable sheet without rules is a different case: it gives an empty row list, which can
  // still be changed and written.
  if (!text) return std::nullopt;
  PVCssRowList rows = PVCssTreeBuilder::ParseText(text);
  pvFree(text);
  return rows;
}

void makeFolderOf(const std::u16string& path) {
  std::error_code ignored;
  // The error is dropped because a folder that could not be made shows up when the sheet is
  // written, and that failure is reported.
  std::filesystem::create_directories(std::filesystem::path(pvToUtf8(path)).parent_path(), ignored);
}

}  // namespace

const PVWChar* PVStyleSheetFileFailure::GetDescription() {
  pvFormatMessageString(description_, kMsgSheetFileFailed, path_.c_str());
  return description_.c_str();
}

// --- PVSheetFileOperation --------------------------------------------------

PVSheetFileOperation::PVSheetFileOperation(PVInt32 commandId, PVCmdTarget* target, PVStyleSheetFile sheet)
    : PVOperation(commandId, target), sheet_(std::move(sheet)) {
  // An empty write path means that the sheet is edited in place.
  if (sheet_.writePath.empty()) sheet_.writePath = sheet_.path;
  keptInHistory = true;
}

// The read path moves to the write path only after a successful write. A failed step therefore
// leaves the old file as the one to read, while later steps, undo included, build on the file
// written. A change that answers false ends the step without writing or reformatting.
bool PVSheetFileOperation::ChangeSheet(const std::function<bool(PVCssRowList&)>& change) {
  std::optional<PVCssRowList> rows = readSheet(sheet_.path, &encoding_, &hasBOM_);
  if (!rows) failOn(sheet_.path);
  if (!change(*rows)) return false;
  // The user's copy of a shared sheet may be the first file of its folder.
  if (sheet_.writePath != sheet_.path) makeFolderOf(sheet_.writePath);
  if (!writeCssFile(rows->First(), sheet_.writePath, encoding_, hasBOM_)) failOn(sheet_.writePath);
  // From now on the document is drawn from the file written.
  sheet_.path = sheet_.writePath;
  if (sheet_.reformat) sheet_.reformat();
  return true;
}

// --- PVRemoveCssRuleOperation ----------------------------------------------

PVRemoveCssRuleOperation::PVRemoveCssRuleOperation(PVInt32 commandId, PVCmdTarget* target, PVStyleSheetFile sheet,
                                                   std::u16string_view selectorText)
    : PVSheetFileOperation(commandId, target, std::move(sheet)), selector_(makeCssRuleNode(selectorText)) {}

PVRemoveCssRuleOperation::~PVRemoveCssRuleOperation() = default;

bool PVRemoveCssRuleOperation::RemoveRule(PVCssRowList& rows, const PVCssNode& selector) {
  const int index = rows.IndexOfSelector(selector);
  if (index < 0) return false;
  PVCssNode* found = rows.GetSiblingAt(index);
  // Selectors of a group find their declarations in the next row node that has a chain. Taking h2
  // out of "h1, h2" unsplit would leave h1 with the chain of whatever rule follows, so both get
  // copies of their own first.
  found->SplitGroup();
  removed_ = found->CopyRule();
  index_ = index;
  rows.RemoveAt(index);
  return true;
}

void PVRemoveCssRuleOperation::Do() {
  ChangeSheet([this](PVCssRowList& rows) { return RemoveRule(rows, *selector_); });
  PVOperation::Do();
}

void PVRemoveCssRuleOperation::Undo() {
  // No copy is kept when the selector was not found, so there is nothing to put back.
  if (removed_)
    ChangeSheet([this](PVCssRowList& rows) {
      // A copy goes in, so that removed_ stays here for Redo to take the selector from.
      rows.InsertAt(index_, removed_->CopyRule());
      return true;
    });
  PVOperation::Undo();
}

void PVRemoveCssRuleOperation::Redo() {
  if (removed_) {
    // RemoveRule replaces removed_, so the selector to search for is a separate node that outlives
    // the replacement.
    const PVCssNode selector(*removed_);
    ChangeSheet([&](PVCssRowList& rows) { return RemoveRule(rows, selector); });
  }
  PVOperation::Redo();
}

// --- PVEditStyleOperation --------------------------------------------------

PVEditStyleOperation::PVEditStyleOperation(PVInt32 commandId, PVCmdTarget* target, PVStyleSheetFile sheet,
                                           PVStylePropSheetRunner runSheet)
    : PVSheetFileOperation(commandId, target, std::move(sheet)), runSheet_(std::move(runSheet)) {}

PVEditStyleOperation::PVEditStyleOperation(PVInt32 commandId, PVCmdTarget* target, PVStyleSheetFile sheet,
                                           PVEditedStyleRule editedRule)
    : PVSheetFileOperation(commandId, target, std::move(sheet)),
      edited_(std::move(editedRule.rule)),
      occurrence_(editedRule.occurrence) {}

PVEditStyleOperation::~PVEditStyleOperation() = default;

void PVEditStyleOperation::ExecuteCommand(PVCommand& command) {
  // Without a runner the rule came through the constructor and is used as it stands.
  if (runSheet_) {
    PVEditedStyleRule edited = runSheet_(command);
    edited_ = std::move(edited.rule);
    occurrence_ = edited.occurrence;
  }
  if (!edited_) pvThrowDefaultFailure();
}

void PVEditStyleOperation::Do() {
  if (!edited_) pvThrowDefaultFailure();
  ChangeSheet([this](PVCssRowList& rows) {
    // The edited rule serves both as the selector to find and as the replacement. When no rule was
    // replaced old_ stays null, which Undo takes to mean that the rule was appended.
    replaceCssRule(rows, *edited_, *edited_, &old_, occurrence_);
    return true;
  });
  PVOperation::Do();
}

void PVEditStyleOperation::Undo() {
  ChangeSheet([this](PVCssRowList& rows) {
    if (old_) {
      // With occurrence 1, Do replaced the second rule of the selector, and the old rule goes back
      // over that second one.
      replaceCssRule(rows, *edited_, *old_, nullptr, occurrence_);
      return true;
    }
    // The sheet had no rule of this selector before, so the first match is taken as the one added.
    // If it is gone, the answer is false and the file is not written.
    const int index = rows.IndexOfSelector(*edited_);
    return index >= 0 && rows.RemoveAt(index) != nullptr;
  });
  PVOperation::Undo();
}

void PVEditStyleOperation::Redo() {
  ChangeSheet([this](PVCssRowList& rows) {
    // The null argument leaves old_ as Do set it, ready for the next Undo.
    replaceCssRule(rows, *edited_, *edited_, nullptr, occurrence_);
    return true;
  });
  PVOperation::Redo();
}

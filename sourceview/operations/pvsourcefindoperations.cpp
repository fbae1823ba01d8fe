/*
 * Runs find, replace, replace-and-find and replace-all on the plain text of an editor window. A
 * command's settings are gathered once from its arguments or the pane, kept in the operation, and
 * turned into the window's own settings for a search. The window's selection carries the state
 * between steps: a search starts at it and leaves the match in it, and a replacement acts on it,
 * so the order of selecting, searching and replacing matters. A search without result ends a plain
 * find in a failure, while replace-and-find reports it and still completes.
 */
#include "sourceview/operations/pvsourcefindoperations.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "commands/find/pvfindpaneaccess.h"
#include "base/core/pvmessages.h"
#include "base/memory/pvheap.h"
#include "base/regexp/pvregexp.h"
#include "platform/ui/pvmessageboxes.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/core/srceditfindsettings.h"
#include "sourceview/core/srceditsearch.h"
#include "sourceview/operations/pvsourceeditfailure.h"

#include <utility>

namespace {

constexpr PVUInt16 kMsgEmptyMatch = 3640;
constexpr PVInt32 kFindNext = 20102;
constexpr PVInt32 kFindWithArguments = 20103;
constexpr PVInt32 kFindPrevious = 20114;
constexpr PVInt32 kWindowFindNext = 25060;  // the editor window's own find next (F3)

bool isEmpty(const SrcEditRange& range) {
  return range.startLine == range.endLine && range.startOffset == range.endOffset;
}

SrcEditRange caretAt(PVInt32 line, PVInt32 offset) { return {line, offset, line, offset}; }

// The window's search from its selection; the match selected.
bool search(SrcEditCore& window, const PVFindSettings& settings, const SrcEditRange* bounds = nullptr) {
  SrcEditFound found;
  return window.FindText(pvSourceFindSettings(settings), settings.wrap, found, bounds);
}

}  // namespace

SrcEditFindSettings pvSourceFindSettings(const PVFindSettings& settings) {
  SrcEditFindSettings window;
  window.matchCase = settings.caseSensitive;
  window.forward = settings.forward;
  window.patterns = settings.patterns;
  window.wrap = settings.wrap;
  window.wholeWord = settings.wholeWords;
  window.findText = settings.findText;
  window.replaceText = settings.replaceText;
  window.otherText = settings.constraintText;
  return window;
}

PVFindSettings pvSourceFindSettingsOf(PVCommand& command, PVFindPaneAccess* pane) {
  PVFindSettings settings;
  const PVInt32 id = command.GetCommandId();
  if (id == kFindWithArguments) {
    PVCommandArgs* arguments = command.GetArgs();
    if (!arguments) pvThrowDefaultFailure();
    // The list is read by position, so the calls below must keep this order: two strings, then
    // five flags.
    arguments->Rewind();
    const PVWChar* findText = arguments->NextString();
    const PVWChar* constraint = arguments->NextString();
    settings.forward = arguments->NextBool();
    settings.wrap = arguments->NextBool();
    settings.caseSensitive = arguments->NextBool();
    settings.wholeWords = arguments->NextBool();
    settings.patterns = arguments->NextBool();
    // A string missing from the list leaves its field empty; for the find text that ends in the
    // failure below.
    if (findText) settings.findText = findText;
    if (constraint) settings.constraintText = constraint;
  } else {
    if (!pane) pvThrowDefaultFailure();
    settings.findText = pane->GetFindText();
    settings.replaceText = pane->GetReplaceText();
    settings.constraintText = pane->GetConstraintText();
    settings.caseSensitive = pane->IsCaseSensitiveChecked();
    settings.wholeWords = pane->IsWholeWordsChecked();
    settings.patterns = pane->IsPatternsChecked();
    // The replace-all ids count as wrapping whatever the pane says. The run itself still starts at
    // the top with wrap off.
    settings.wrap = pane->IsWrapChecked() || id == 327 || id == 481 || id == 487;
    // 20114 goes backwards, and 20102 and 25060 go forwards, whatever the pane says; other ids
    // follow its backward box.
    settings.forward = id == kFindPrevious ? false : id == kFindNext || id == kWindowFindNext || !pane->IsBackwardChecked();
  }
  if (settings.findText.empty()) pvThrowDefaultFailure();
  return settings;
}

// ---- PVSourceFindOperation ----

PVSourceFindOperation::PVSourceFindOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window,
                                             SrcEditBuffer* buffer, PVFindSettings settings)
    : PVSourceOperation(commandId, target, window, buffer), settings_(std::move(settings)) {
  changesDocument = false;
  keptInHistory = false;
}

PVWChar* PVSourceFindOperation::GetScriptText() {
  return pvFindStatement(GetCommandName(0), GetCommandId(), settings_);
}

void PVSourceFindOperation::Do() {
  const PVFindBusyScope busy;
  bool found = false;
  InRedrawBracket([&] { found = search(Window(), settings_); });
  if (!found) {
    // The default failure is silent, so the pane has to be told first.
    if (pane_ && pane_->GetReportNotFound()) pane_->ShowNotFound();
    pvThrowDefaultFailure();
  }
  // A match of no characters, as a pattern can give, still counts as found; the message accounts
  // for a selection that shows nothing.
  if (isEmpty(Window().GetSelection())) pvInfoBox(pvLoadMessage(kMsgEmptyMatch));
  PVOperation::Do();
}

// ---- PVSourceReplaceMatchOperation ----

PVSourceReplaceMatchOperation::PVSourceReplaceMatchOperation(PVInt32 commandId, PVCmdTarget* target,
                                                             SrcEditCore* window, SrcEditBuffer* buffer,
                                                             PVFindSettings settings)
    : PVSourceReplaceOperation(commandId, target, window, buffer), settings_(std::move(settings)) {}

PVWChar* PVSourceReplaceMatchOperation::GetScriptText() {
  // The replace commands record no constraint.
  PVFindSettings recorded = settings_;
  recorded.constraintText.clear();
  return pvFindStatement(GetCommandName(0), GetCommandId(), recorded);
}

// Repeats the search within the selection and compares the result. With columns 4 to 7 selected, a
// forward search starts with the caret at 4 and a backward one at 7, and a match of 4 to 6 is
// refused. The selection is put back on either outcome, because the callers read the selected text
// next.
bool PVSourceReplaceMatchOperation::SelectionIsAMatch() {
  SrcEditCore& window = Window();
  const SrcEditRange selected = window.GetSelection();
  if (selected.startLine != selected.endLine) return false;
  PVFindSettings once = settings_;
  once.wrap = false;
  window.SetSelection(once.forward ? caretAt(selected.startLine, selected.startOffset)
                                   : caretAt(selected.endLine, selected.endOffset));
  const bool found = search(window, once, &selected) && window.GetSelection() == selected;
  window.SetSelection(selected);
  return found;
}

std::u16string PVSourceReplaceMatchOperation::ReplacementFor(const std::u16string& matched) const {
  if (!settings_.patterns) return settings_.replaceText;
  PVRegExp pattern(settings_.findText.c_str());
  // The pattern runs again on the matched text alone, so that Expand has a match to work from. One
  // that matches only within its surroundings finds nothing here, and the template then goes in
  // unexpanded.
  if (!pattern.Search(matched.c_str(), nullptr, nullptr)) return settings_.replaceText;
  const PVWChar* expanded = pattern.Expand(settings_.replaceText.c_str(), true);
  std::u16string text = expanded ? expanded : u"";
  // Expand can hand back the template pointer itself, which belongs to settings_; another result
  // is a heap string, freed after the copy above.
  if (expanded != settings_.replaceText.c_str()) pvFree(const_cast<PVWChar*>(expanded));
  return text;
}

// Unlike the plain find, a miss is reported and returned instead of thrown, so that a replacement
// already made still completes as a step.
bool PVSourceReplaceMatchOperation::FindNext() {
  bool found = false;
  InRedrawBracket([&] { found = search(Window(), settings_); });
  if (!found) ReportNotFound();
  return found;
}

void PVSourceReplaceMatchOperation::ReportNotFound() const {
  if (pane_ && pane_->GetReportNotFound()) pane_->ShowNotFound();
}

void PVSourceReplaceMatchOperation::Do() {
  // A selection that is no match is left as it is.
  if (!SelectionIsAMatch()) pvThrowDefaultFailure();
  ReplaceText(ReplacementFor(GetSelectedText().value_or(u"")), kFromEnd, 0);
  PVSourceReplaceOperation::Do();
}

// ---- PVSourceReplaceFindOperation ----

void PVSourceReplaceFindOperation::Do() {
  const PVFindBusyScope busy;
  // The same object is an undo step or a mere find, depending on the selection it meets, so both
  // flags are set at run time.
  const bool replacing = SelectionIsAMatch();
  keptInHistory = replacing;
  changesDocument = replacing;
  if (replacing) {
    ReplaceText(ReplacementFor(GetSelectedText().value_or(u"")), kFromEnd, 0);
    // Applied before the search, so that the search starts from the caret behind the new text and
    // nextMatch_ holds positions in the changed text.
    InRedrawBracket([this] { ApplyForward(); });
  }
  foundNext_ = FindNext();
  if (foundNext_) nextMatch_ = Window().GetSelection();
  // The base Do is called directly, because the replacement has been applied above.
  PVOperation::Do();
}

void PVSourceReplaceFindOperation::Redo() {
  PVSourceReplaceOperation::Redo();
  // The stored range is selected without a new search; it was measured in the text that Redo
  // brings back.
  if (foundNext_) Window().SetSelection(nextMatch_);
}

// ---- PVSourceReplaceAllOperation ----

std::u16string PVSourceReplaceAllOperation::TextOf(const SrcEditRange& range) const {
  if (isEmpty(range)) return {};
  SrcEditBuffer& buffer = Buffer();
  PVWChar* text = buffer.GetText({buffer.LineAt(range.startLine), range.startOffset},
                                 {buffer.LineAt(range.endLine), range.endOffset}, buffer.GetLineEndType());
  if (!text) pvThrowOutOfMemory();
  std::u16string copy(text);
  pvFree(text);
  return copy;
}

// The end of the returned range is read from the caret that the insertion leaves: columns 5 to 8
// replaced by "ab" give 5 to 7. A non-zero code from the editor becomes a failure carrying that
// code.
SrcEditRange PVSourceReplaceAllOperation::Put(const SrcEditRange& range, const std::u16string& text) {
  SrcEditCore& window = Window();
  window.SetSelection(range);
  // An empty range has nothing to delete; Undo passes one for a match whose replacement was empty.
  if (!isEmpty(range))
    if (const int deleted = window.DeleteSelection()) pvThrowFailure(new PVSourceEditFailure(deleted));
  if (const int inserted = window.InsertText(text)) pvThrowFailure(new PVSourceEditFailure(inserted));
  const SrcEditRange end = window.GetSelection();
  return {range.startLine, range.startOffset, end.endLine, end.endOffset};
}

// Lines count from 1 and columns from 0. In a line of four characters, column 3 steps to 4, and 4
// steps to column 0 of the next line, or gives false on the last line.
bool PVSourceReplaceAllOperation::StepOn(const SrcEditRange& at) {
  SrcEditBuffer& buffer = Buffer();
  const SrcEditLine* line = buffer.LineAt(at.endLine);
  if (line && at.endOffset < line->GetTextLength()) {
    Window().SetSelection(caretAt(at.endLine, at.endOffset + 1));
    return true;
  }
  if (at.endLine >= buffer.GetLineCount()) return false;
  Window().SetSelection(caretAt(at.endLine + 1, 0));
  return true;
}

void PVSourceReplaceAllOperation::Do() {
  const PVFindBusyScope busy;
  SrcEditCore& window = Window();
  restored_ = window.GetSelection();
  PVFindSettings run = Settings();
  run.forward = true;
  // With wrap off the pass ends at the end of the text, and since Put leaves the caret behind the
  // new text, replacing "a" with "aa" does not meet its own output.
  run.wrap = false;
  replacements_.clear();
  PVInt32 matches = 0;
  InRedrawBracket([&] {
    window.SetSelection(caretAt(1, 0));
    SrcEditFound found;
    while (window.FindText(pvSourceFindSettings(run), false, found)) {
      const SrcEditRange match = window.GetSelection();
      // Empty matches count too, so the pane can hear of more matches than replacements: two empty
      // ones and three others give 5 and 3.
      ++matches;
      if (isEmpty(match)) {
        if (!StepOn(match)) break;
        continue;
      }
      Replacement step{match, TextOf(match), {}, {}};
      step.newText = ReplacementFor(step.oldText);
      step.after = Put(match, step.newText);
      replacements_.push_back(std::move(step));
    }
    window.SetSelection(replacements_.empty() ? restored_ : caretAt(1, 0));
  });
  if (Pane()) Pane()->ShowCount(matches, PVInt32(replacements_.size()));
  if (replacements_.empty()) pvThrowDefaultFailure();
  // The selection comes back where it was, as far as the text still reaches.
  window.SetSelection(restored_);
  PVOperation::Do();
}

void PVSourceReplaceAllOperation::Undo() {
  InRedrawBracket([&] {
    // Last to first, as a range holds only while the replacements before it stand. With "a a"
    // turned into "bbb bbb" the steps took columns 0 to 3 and 4 to 7; undoing the first one first
    // would shift the second to 2 to 5.
    for (auto it = replacements_.rbegin(); it != replacements_.rend(); ++it) Put(it->after, it->oldText);
    Window().SetSelection(restored_);
  });
  PVOperation::Undo();
}

void PVSourceReplaceAllOperation::Redo() {
  InRedrawBracket([&] {
    // First to last with the recorded texts, so that each range again meets the text it was
    // recorded in.
    for (const Replacement& step : replacements_) Put(step.before, step.newText);
    Window().SetSelection(restored_);
  });
  PVOperation::Redo();
}

/*
 * Turns a find command into a PVFindSpec, searches from the editor's selection and makes the match
 * the new selection. ExecuteCommand builds the spec from the argument list or from the pane and
 * sets it on the selection. Do then runs it, copies its settings out and hands the spec to the
 * editor, so ExecuteCommand has to come before each Do. GetScriptText relies on the copied
 * settings and on the id the command arrived with.
 */
#include "engine/operations/pvfindoperation.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "commands/find/pvfindpaneaccess.h"
#include "commands/find/pvfindspec.h"
#include "commands/pvscripttext.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/host/pvengineservices.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <iterator>

namespace {

using Kind = PVMatchSpan::PatternKind;

constexpr PVInt32 kFindNext = 20102;
constexpr PVInt32 kFindWithArguments = 20103;
constexpr PVInt32 kFindPrevious = 20114;
constexpr PVUInt16 kMsgEmptyMatchAtStart = 3640;

[[noreturn]] void refuse() { pvThrowDefaultFailure(); }

bool isOneOf(PVInt32 id, std::initializer_list<PVInt32> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// What the find text of a pane command is: the pages give element and entity
// patterns, the text page a regular expression (a literal with patterns off).
Kind patternKindOf(PVInt32 id) {
  if ((id >= 105 && id <= 108) || isOneOf(id, {476, 479, 482})) return Kind::kElement;
  if (isOneOf(id, {110, 111, 477, 480, 483, 486, 487})) return Kind::kEntity;
  if (isOneOf(id, {475, 478, 481, 484, 485})) return Kind::kRegExp;
  return Kind::kFindText;
}

// These ids do not settle the pattern kind themselves, so setFromPane asks the pane's find command
// instead: 105 over a pane whose find command is 475 searches with a regular expression, although
// patternKindOf(105) is kElement.
bool isMarkupReplacement(PVInt32 id) { return (id >= 105 && id <= 108) || id == 110 || id == 111; }

bool forcesWrap(PVInt32 id) { return isOneOf(id, {105, 107, 110, 327, 481, 482, 483, 485, 487}); }

// Each Next call takes the following argument, so the calls must keep the order of the list: find
// text, constraint, then the five booleans.
void setFromArguments(PVFindSpec& spec, PVCommandArgs& arguments) {
  arguments.Rewind();
  const PVWChar* findText = arguments.NextString();
  const PVWChar* constraint = arguments.NextString();
  spec.forward = arguments.NextBool();
  spec.wrap = arguments.NextBool();
  spec.caseSensitive = arguments.NextBool();
  spec.SetWholeWords(arguments.NextBool());
  spec.SetPatterns(arguments.NextBool());
  // A null find text leaves the pattern unset, and a null or empty constraint sets none. Text that
  // the spec does not accept refuses the command.
  if (findText && !spec.SetPattern(findText, Kind::kFindText)) refuse();
  if (constraint && *constraint && spec.SetConstraint(constraint) < 0) refuse();
}

void setFromPane(PVFindSpec& spec, PVCommand& command, PVFindPaneAccess& pane) {
  PVInt32 id = command.GetCommandId();
  spec.wrap = pane.IsWrapChecked();
  spec.caseSensitive = pane.IsCaseSensitiveChecked();
  spec.SetWholeWords(pane.IsWholeWordsChecked());
  spec.SetPatterns(pane.IsPatternsChecked());
  spec.forward = !pane.IsBackwardChecked();
  // The constraint is set before the find text, so when both are wrong the pane shows only the
  // constraint error.
  if (const std::u16string constraint = pane.GetConstraintText(); !constraint.empty()) {
    if (spec.SetConstraint(constraint.c_str()) < 0) {
      pane.ShowConstraintError(spec.GetErrorText(), spec.GetErrorPosition());
      refuse();
    }
  }
  // The command's direction overrides the pane's backward box, and the pane's find command
  // replaces the id here and in the command. This must precede the tests below: with 481 in the
  // pane, 20102 becomes 481 and wrapping is forced, which 20102 alone would not do.
  if (id == kFindNext || id == kFindPrevious) {
    spec.forward = id == kFindNext;
    id = pane.GetFindCommand();
    command.SetCommandId(id);
  }
  if (forcesWrap(id)) spec.wrap = true;
  // A markup replacement finds what the pane's page looks for: the text
  // page's matches may become elements as well as the element page's.
  const Kind kind = isMarkupReplacement(id) ? patternKindOf(pane.GetFindCommand()) : patternKindOf(id);
  const std::u16string findText = pane.GetFindText();
  if (!spec.SetPattern(findText.c_str(), kind)) {
    // An empty find text refuses the command without an error in the pane, as there is no position
    // to point at.
    if (!findText.empty()) pane.ShowFindError(spec.GetErrorText(), spec.GetErrorPosition());
    refuse();
  }
}

// Appends a string argument, the empty text for none.
void appendString(PVCommandArgs& arguments, const std::u16string& text) {
  arguments.Append(PVCommandArg::MakeString(text.c_str()));
}

}  // namespace

std::unique_ptr<PVFindSpec> pvMakeFindSpec(PVCommand& command, PVDocEditor& editor, PVFindPaneAccess* pane) {
  PVDocument* document = editor.GetDocument();
  if (!document) refuse();
  auto spec = std::make_unique<PVFindSpec>(*document);
  if (command.GetCommandId() == kFindWithArguments) {
    if (!command.HasArgs()) refuse();
    setFromArguments(*spec, *command.GetArgs());
  } else {
    if (!pane) refuse();
    setFromPane(*spec, command, *pane);
  }
  return spec;
}

bool pvIsSelectionAMatch(PVFindSpec& spec, const PVCaretPos& selection) {
  spec.Set(selection.GetStart(), selection.GetEnd(), selection.GetContainer());
  return spec.IsCurrentMatch();
}

PVFindBusyScope::PVFindBusyScope() {
  // The cast gives null both without an engine and for an engine that is not a PVEngineServices;
  // the scope then does nothing.
  if (auto* services = dynamic_cast<PVEngineServices*>(gEngine)) services->SetBusy(true);
}

PVFindBusyScope::~PVFindBusyScope() {
  if (auto* services = dynamic_cast<PVEngineServices*>(gEngine)) services->SetBusy(false);
}

PVFindSettings pvFindSettingsOf(const PVFindSpec& spec) {
  PVFindSettings settings;
  settings.caseSensitive = spec.caseSensitive;
  settings.forward = spec.forward;
  settings.patterns = spec.IsPatterns();
  settings.wrap = spec.wrap;
  settings.wholeWords = spec.IsWholeWords();
  settings.findText = spec.GetFindText();
  settings.constraintText = spec.GetConstraintText();
  return settings;
}

// The script reads these arguments by position, so the order of the calls is fixed. When the
// switch rejects the id, eight arguments are already in the list, and a caller that gets false has
// to drop it.
bool pvWriteFindArguments(PVInt32 commandId, const PVFindSettings& settings, PVCommandArgs& arguments) {
  appendString(arguments, settings.findText);
  appendString(arguments, settings.replaceText);
  appendString(arguments, settings.constraintText);
  arguments.Append(PVCommandArg::MakeBool(settings.caseSensitive));
  arguments.Append(PVCommandArg::MakeBool(settings.wholeWords));
  arguments.Append(PVCommandArg::MakeBool(settings.patterns));
  // Next and previous carry their direction in the id: 20114 writes false even when
  // settings.forward is true.
  const bool forward = commandId == kFindNext ? true : commandId == kFindPrevious ? false : settings.forward;
  arguments.Append(PVCommandArg::MakeBool(forward));
  arguments.Append(PVCommandArg::MakeBool(settings.wrap));
  // Finds keep action 0; of the replacements, 326 writes 1, 329 writes 2 and 327 writes 3.
  PVInt32 action = 0;
  switch (commandId) {
    case 326: action = 1; break;
    case 327: action = 3; break;
    case 329: action = 2; break;
    case 475: case 476: case 477: case kFindNext: case kFindWithArguments: case kFindPrevious: break;
    default: return false;
  }
  arguments.Append(PVCommandArg::MakeInt(action));
  arguments.Append(PVCommandArg::MakeBool(commandId != kFindNext && commandId != kFindPrevious));
  return true;
}

PVWChar* pvFindStatement(const PVWChar* name, PVInt32 commandId, const PVFindSettings& settings) {
  if (!name || !*name) return nullptr;
  PVCommandArgs arguments;
  // The list is local, so a partly filled one disappears with the null result.
  if (!pvWriteFindArguments(commandId, settings, arguments)) return nullptr;
  const PVWChar* comment = commandId == 326   ? u"pvReplace"
                           : commandId == 327 ? u"pvFindReplaceAll"
                           : commandId == 329 ? u"pvReplaceFind"
                                              : u"pvFind";
  return pvScriptArgumentList(name, &arguments, comment);
}

// ---- The find ----

PVFindOperation::PVFindOperation(PVInt32 commandId, PVDocEditor* editor, PVFindPaneAccess* pane)
    : PVOperation(commandId, editor), editor_(editor), pane_(pane), recordedId_(commandId) {}

PVFindOperation::~PVFindOperation() = default;

bool PVFindOperation::Handles(PVInt32 commandId) {
  return isOneOf(commandId, {kFindNext, kFindWithArguments, kFindPrevious, 475, 476, 477});
}

void PVFindOperation::ExecuteCommand(PVCommand& command) {
  // Must be read before pvMakeFindSpec, which may rewrite the command's id. For 20102 over a pane
  // set to 475, recordedId_ stays 20102 while the operation's own id becomes 475.
  recordedId_ = command.GetCommandId();
  spec_ = pvMakeFindSpec(command, *editor_, pane_);
  SetCommandId(command.GetCommandId());
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection || !selection->GetContainer()) refuse();
  spec_->Set(selection->GetStart(), selection->GetEnd(), selection->GetContainer());
}

void PVFindOperation::Do() {
  // Every search empties spec_, by reset when nothing is found and by the move at the end
  // otherwise, so a second Do without ExecuteCommand is refused.
  if (!spec_) refuse();
  PVFindBusyScope busy;
  const bool found = pane_ ? spec_->FindInteractive(*pane_) : spec_->Find();
  if (!found) {
    spec_.reset();
    if (pane_ && pane_->GetReportNotFound()) pane_->ShowNotFound();
    refuse();
  }
  // Copied now because spec_ is null after the handover below, while GetScriptText still needs the
  // texts and options.
  settings_ = pvFindSettingsOf(*spec_);
  editor_->SelectSpan(*spec_);
  if (PVCaretPos* selection = editor_->GetSelection()) selection->SetActiveEnd(1);
  if (PVEditorDisplay* display = editor_->GetMainDisplay()) display->ScrollCaretIntoView();
  if (spec_->IsEmptyMatchAtStart()) pvInfoBox(pvLoadMessage(kMsgEmptyMatchAtStart));
  editor_->SetLastFindSpec(std::move(spec_));
  PVOperation::Do();
}

PVWChar* PVFindOperation::GetScriptText() {
  return pvFindStatement(GetCommandName(recordedId_), recordedId_, settings_);
}

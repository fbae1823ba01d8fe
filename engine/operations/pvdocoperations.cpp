/*
 * Builds and runs the operations that concern a whole document or its views. The factory picks an
 * operation by command id and by whether the command carries a value; some commands it carries out
 * itself. ExecuteCommand checks the preconditions and stores what the operation needs, and Do
 * relies on that without testing again, so it must come first. The document reader and the browser
 * launcher are function pointers shared by the whole program and can be replaced from outside.
 */
#include "engine/operations/pvdocoperations.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/urls/pvpath.h"
#include "base/memory/pvwcs.h"
#include "base/pvrc/pvrc.h"
#include "engine/host/pvbrowserlist.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditorsave.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/operations/pvsaveoperation.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/doctype/pvvalidator.h"
#include "platform/os/pvspawn.h"
#include "platform/text/pvutf.h"

namespace {

constexpr PVInt32 kCmdMoveSpan = 282;
constexpr PVInt32 kCmdValidateDocument = 20801;
constexpr PVInt32 kCmdValidateSelection = 20832;
constexpr PVInt32 kCmdRevert = 320;
constexpr PVInt32 kCmdPreview = 20000;
constexpr PVInt32 kCmdToggleImages = 20203;
constexpr PVInt32 kCmdFirstBrowser = 20221;
constexpr PVInt32 kCmdLastBrowser = 20224;
constexpr PVInt32 kCmdSaveAs = 57604;

// The commands that save when they carry a value (a target or a record).
bool isSaveCommand(PVInt32 id) { return id == 57 || id == 58 || id == PVDocEditor::kCmdSave || id == kCmdSaveAs; }
constexpr PVUInt16 kMsgInvalid = 3519;
constexpr PVUInt16 kMsgValid = 3520;

// Null until pvSetDocumentReader is called; PVRevertOperation refuses to run while it is.
PVDocumentReader gReader = nullptr;

// Starts the browser with the file as its argument; the browser setting
// names a program, and no shell ever sees either text.
bool SpawnBrowser(const std::u16string& browser, const std::u16string& file) {
  return pvProgramLauncher().Launch({pvNativePath(browser), pvNativePath(file)});
}

// Not null when Do calls it: it starts as the default, and passing null to pvSetBrowserLauncher
// brings the default back.
PVBrowserLauncher gLauncher = SpawnBrowser;

void ShowStatus(PVUInt16 message) { pvShowStatusText(pvLoadMessage(message)); }

}  // namespace

// The order of the tests matters. A preview without a browser must be caught before the general
// preview test, and Save As with a value before the Save As that opens a dialog. Null means the
// command is not handled here, which includes 57 and 58 without a value.
PVOperation* pvCreateDocumentOperation(PVDocEditor& editor, PVCommand& command) {
  const PVInt32 id = command.GetCommandId();
  if (id == kCmdMoveSpan) return pvCheckAlloc(new (std::nothrow) PVMoveOperation(id, editor));
  if (id == kCmdValidateDocument || id == kCmdValidateSelection)
    return pvCheckAlloc(new (std::nothrow) PVValidateOperation(id, editor));
  if (id == kCmdRevert) return pvCheckAlloc(new (std::nothrow) PVRevertOperation(id, editor));
  if (id == kCmdToggleImages) return pvCheckAlloc(new (std::nothrow) PVToggleInlineImagesOperation(id, editor));
  if (id == kCmdPreview && !command.GetString()) {
    // Without a browser the list of browsers is shown; the list's own
    // request (the dialog as the value) asks for a further browser.
    if (command.GetPointer()) pvAddBrowserFromFile();
    else pvShowBrowserList();
    // The work is already done, so a ready-made operation is returned; null would tell the caller
    // that the command was not recognised.
    return pvHandledOperation();
  }
  if (id == kCmdPreview || (id >= kCmdFirstBrowser && id <= kCmdLastBrowser))
    return pvCheckAlloc(new (std::nothrow) PVPreviewOperation(id, editor));
  if (isSaveCommand(id) && command.HasValue()) return pvCheckAlloc(new (std::nothrow) PVSaveOperation(id, editor));
  if (id == kCmdSaveAs) {
    // Save As without a target asks for one.
    pvSaveAsWithDialog(editor);
    return pvHandledOperation();
  }
  return nullptr;
}

// ---- Inline images ----

PVToggleInlineImagesOperation::PVToggleInlineImagesOperation(PVInt32 commandId, PVDocEditor& editor)
    : PVOperation(commandId, &editor), editor_(editor) {
  keptInHistory = true;
  changesDocument = false;
}

void PVToggleInlineImagesOperation::ExecuteCommand(PVCommand& command) {
  // An argument can only confirm the switch. With images shown, show_ becomes false, so an
  // argument of true is refused, as is anything after the first value.
  show_ = !editor_.GetViewOptions().showInlineImages;
  if (PVCommandArgs* args = command.GetArgs()) {
    args->Rewind();
    const bool asked = args->NextBool();
    if (asked != show_ || !args->AtEnd()) pvThrowFailure(pvGetFailure());
  }
}

void PVToggleInlineImagesOperation::Switch() {
  editor_.GetViewOptions().showInlineImages = show_;
  // The image records are made again, with pictures or without.
  if (show_)
    editor_.RefreshAllImages();
  else
    editor_.DropAllImages();
  // Turning the value round readies the opposite step. Starting with images shown, Do drops them
  // and leaves true, Undo brings them back and leaves false, and Redo drops them again.
  show_ = !show_;
}

void PVToggleInlineImagesOperation::Do() {
  Switch();
  PVOperation::Do();
}

void PVToggleInlineImagesOperation::Undo() {
  Switch();
  PVOperation::Undo();
}

void PVToggleInlineImagesOperation::Redo() {
  Switch();
  PVOperation::Redo();
}

// ---- Moving ----

PVMoveOperation::PVMoveOperation(PVInt32 commandId, PVDocEditor& editor)
    : PVOperation(commandId, &editor), editor_(editor) {
  keptInHistory = true;
  changesDocument = true;
}

// The selection is the content to move and the command's pointer is where it goes. Failures are
// caught only to beep, unless the command's flag is set, and then travel on to the caller.
void PVMoveOperation::ExecuteCommand(PVCommand& command) {
  try {
    const auto* target = static_cast<const PVSpan*>(command.GetPointer());
    const PVCaretPos* selection = editor_.GetSelection();
    if (!target || !target->GetContainer() || !selection) pvThrowFailure(pvGetFailure());
    editor_.CheckNotInEntity(target->GetContainer());
    if (target->GetContainer()->IsInReadOnlyRegion()) pvThrowFailure(&gDefaultFailure);
    SetSpans(*selection, *target);
  } catch (Failure*) {
    if (!command.GetFlag()) pvBeep();
    throw;
  }
}

// Copies are kept because the operation outlives the command and the selection may change before
// an undo.
void PVMoveOperation::SetSpans(const PVSpan& source, const PVSpan& target) {
  source_ = std::make_unique<PVSpan>(source);
  target_ = std::make_unique<PVSpan>(target);
}

void PVMoveOperation::Do() {
  editor_.MoveSpanTo(*source_, *target_, &memento_);
  PVOperation::Do();
}

void PVMoveOperation::Undo() {
  // Undo is the same move with the spans exchanged. The one memento_ passes through all three
  // steps, so it must live as long as the operation.
  editor_.MoveSpanTo(*target_, *source_, &memento_);
  PVOperation::Undo();
}

void PVMoveOperation::Redo() {
  editor_.MoveSpanTo(*source_, *target_, &memento_);
  PVOperation::Redo();
}

// ---- Validation ----

PVValidateOperation::PVValidateOperation(PVInt32 commandId, PVDocEditor& editor)
    : PVOperation(commandId, &editor), editor_(editor) {}

bool PVValidateOperation::WholeDocument() const { return GetCommandId() == kCmdValidateDocument; }

void PVValidateOperation::ExecuteCommand(PVCommand& command) {
  // Do dereferences the document without a test and relies on this check.
  if (!editor_.GetDocument()) pvThrowFailure(&gDefaultFailure);
  quiet_ = command.GetFlag() != 0;
}

void PVValidateOperation::Do() {
  PVDocument& document = *editor_.GetDocument();
  const PVCaretPos* selection = editor_.GetSelection();
  // A request to validate the selection covers the whole document when there is no selection.
  const bool whole = WholeDocument() || !selection;
  // A bare caret holds nothing to check, so it is reported valid without running the validator,
  // and the document's validated mark stays as it was.
  if (!whole && selection->IsCollapsed()) {
    if (!quiet_) ShowStatus(kMsgValid);
    PVOperation::Do();
    return;
  }
  const std::u16string path = editor_.GetDocumentPath();
  const PVSpan span = whole ? PVSpan() : PVSpan(*selection);
  const bool valid = document.Validate(path.c_str(), false, whole ? nullptr : &span, nullptr, quiet_);
  // Only a full run may set the mark, since a valid selection says nothing about the rest of the
  // document.
  if (whole) document.SetValidated(valid);
  if (valid && !quiet_) ShowStatus(kMsgValid);
  if (!valid) ShowFailure(document);
  PVOperation::Do();
}

// The messages go to the results pane, and the caret to the first of them
// that has a place, as the status text says.
void PVValidateOperation::ShowFailure(PVDocument& document) {
  ShowStatus(kMsgInvalid);
  PVValidationErrors* messages = document.GetValidationErrors();
  if (gEngine && gEngine->GetHost()) gEngine->GetHost()->ReportToResultsPane(messages);
  // GoToMessage answers false for a message it cannot go to. If messages 0 and 1 have no place and
  // 2 has one, the caret goes to 2 and later ones are not tried. A null list ends the loop at
  // once.
  for (PVInt32 i = 0; messages && i < messages->Count(); ++i)
    if (editor_.GoToMessage(*messages->Item(i))) break;
}

// ---- Revert ----

void pvSetDocumentReader(PVDocumentReader reader) { gReader = reader; }

PVRevertOperation::PVRevertOperation(PVInt32 commandId, PVDocEditor& editor)
    : PVOperation(commandId, &editor), editor_(editor) {}

void PVRevertOperation::ExecuteCommand(PVCommand&) {
  if (!editor_.GetDocument() || !editor_.HasFile() || editor_.GetDocumentPath().empty() || !gReader)
    pvThrowFailure(&gDefaultFailure);
}

void PVRevertOperation::Do() {
  // Reading comes before anything is replaced, so a file that cannot be read leaves the open
  // document and its history untouched.
  std::unique_ptr<PVDocument> document = gReader(editor_.GetDocumentPath());
  if (!document) pvThrowFailure(&gDefaultFailure);
  // A copy of its own, so the text passed to SetSource does not depend on what SetDocument does to
  // the editor's path.
  const std::u16string path = editor_.GetDocumentPath();
  // The reset below lays the new document out, once.
  editor_.DeferLayoutToReset();
  editor_.SetDocument(document.release());
  editor_.SetSource(path.c_str());
  editor_.ResetAfterLoad(true);
  // Recorded operations hold pointers to nodes of the replaced tree, as the single-character
  // delete does, so they must not be undone on the new one. The change count then starts at zero
  // because the content is what the file holds.
  editor_.DropHistory();
  editor_.SetChangeCount(0);
  PVOperation::Do();
}

// ---- Preview ----

void pvSetBrowserLauncher(PVBrowserLauncher launcher) { gLauncher = launcher ? launcher : SpawnBrowser; }

PVPreviewOperation::PVPreviewOperation(PVInt32 commandId, PVDocEditor& editor)
    : PVOperation(commandId, &editor), editor_(editor) {}

void PVPreviewOperation::ExecuteCommand(PVCommand& command) {
  if (GetCommandId() == kCmdPreview) {
    if (command.GetString()) browser_ = command.GetString();
  } else {
    // The ids 20221 to 20224 give the indexes 0 to 3. With two browsers configured, 20223 gives 2,
    // so one is asked for and the list is read again; if there is still no third, browser_ stays
    // empty and the command fails below.
    const std::size_t index = std::size_t(GetCommandId() - kCmdFirstBrowser);
    std::vector<std::u16string> browsers = pvConfiguredBrowsers();
    // A browser not configured yet is asked for first.
    if (index >= browsers.size() && pvAddBrowserFromFile()) browsers = pvConfiguredBrowsers();
    if (index < browsers.size()) browser_ = browsers[index];
  }
  if (browser_.empty()) pvThrowFailure(pvGetFailure());
  // The preview file is refreshed before its path is read, so file_ names the file just written.
  if (!pvRefreshPreviewFile(editor_)) pvThrowFailure(&gDefaultFailure);
  file_ = editor_.GetPreviewPath();
}

// The document's BrowserApplication and BrowserURL hold the browser and the
// file while the macro runs: it may change either. The editor's own values
// come back afterwards.
void PVPreviewOperation::OfferToPreviewMacro() {
  PVEngineHost* host = gEngine ? gEngine->GetHost() : nullptr;
  if (!host) return;
  const std::u16string application = editor_.GetPreviewSecondValue();
  const std::u16string address = editor_.GetPreviewAddress();
  editor_.SetPreviewSecondValue(browser_);
  editor_.SetPreviewAddress(file_);
  // When no macro runs, browser_ and file_ keep the values chosen in ExecuteCommand.
  if (host->RunNamedMacro(u"On_Before_Document_Preview")) {
    browser_ = editor_.GetPreviewSecondValue();
    file_ = editor_.GetPreviewAddress();
  }
  editor_.SetPreviewSecondValue(application);
  editor_.SetPreviewAddress(address);
}

void PVPreviewOperation::Do() {
  OfferToPreviewMacro();
  // A macro that emptied either leaves nothing to show.
  if (browser_.empty() || file_.empty() || !gLauncher(browser_, file_)) pvThrowFailure(&gDefaultFailure);
  PVOperation::Do();
}

// Gives the command's name followed by the browser in quotes, or null for a command without a
// name. The result is a duplicate because the local string ends with the function.
PVWChar* PVPreviewOperation::GetScriptText() {
  const PVWChar* name = GetCommandName(GetCommandId());
  if (!name) return nullptr;
  const std::u16string text = std::u16string(name) + u" \"" + browser_ + u"\"";
  return pvWcsDup(text.c_str());
}

// ---- Leaving the plain-text view ----

PVNode* pvReportValidityOfNewTree(PVDocEditor& editor) {
  // Null is also the answer when there is no document, and then no status is shown, so null alone
  // does not prove that a document was found valid.
  PVDocument* document = editor.GetDocument();
  if (!document) return nullptr;
  PVNode* invalid = document->GetValidator().ValidateDocument(document->GetRoot(), 1);
  if (invalid) {
    editor.SetSelection(PVCaretPos(PVSpan(invalid, 0, 0), &editor, false));
    ShowStatus(kMsgInvalid);
  } else {
    ShowStatus(kMsgValid);
  }
  return invalid;
}

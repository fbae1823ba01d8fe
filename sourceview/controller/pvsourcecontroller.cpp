/*
 * Joins the source text buffer and its view to a command target. Text enters by loading, by
 * SetSourceText or by appending, and each path recolours the buffer and then initialises the core,
 * whose layout would otherwise belong to the old text. User edits go the other way: they become
 * operations dispatched to the target, so that its history can undo them. A run of typing is one
 * such operation, kept in typing_ while it is the history's current one, and other edits close it
 * first. The text walk hands the source out in pieces with markers at the selection's two ends.
 */
#include "sourceview/controller/pvsourcecontroller.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/core/pvmessages.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvophistory.h"
#include "engine/settings/pvsourceeditsettings.h"
#include "engine/settings/pvstartupsettings.h"
#include "sourceview/controller/pvsourcetotreeoperation.h"
#include "commands/find/pvfindpaneaccess.h"
#include "engine/clipboard/pvdropmarkup.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditorprettyprint.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvengineservices.h"
#include "engine/macrorun/pvrunmacrooperation.h"
#include "sourceview/controller/pvsourceviews.h"
#include "model/document/pvcmdtarget.h"
#include "model/document/pvdoccmdtarget.h"
#include "model/document/pvdochistory.h"
#include "model/document/pvdoctarget.h"
#include "model/document/pvdocument.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "sourceview/buffer/srceditline.h"
#include "sourceview/core/srceditreport.h"
#include "sourceview/operations/pvsourcemovetext.h"
#include "sourceview/operations/pvsourcereplaceoperation.h"
#include "sourceview/operations/pvsourcetypingoperation.h"

#include <algorithm>

namespace {

constexpr int kLongLinesBroken = 25083;
constexpr PVInt32 kDragMove = 450, kDragDelete = 451, kDropInsert = 452;
constexpr int kLongLinesBrokenToo = 25084;

// Line breaks go between the entries, with none at the end; an entry of one blank shows as an
// empty line in the message.
std::u16string joinLines(std::initializer_list<std::u16string_view> lines) {
  std::u16string text;
  bool first = true;
  for (const std::u16string_view line : lines) {
    if (!first) text += u'\n';
    text += line;
    first = false;
  }
  return text;
}

// Null when there is no target, no holder or no history, so callers need a single test.
const PVDocHistory* historyOf(const PVCmdTarget* target) {
  const PVDocCmdTarget* holder = target ? target->GetHistoryHolder() : nullptr;
  return holder ? holder->GetHistory() : nullptr;
}

const PVWChar kBrokenLine1[] = u"There are one or more lines in this document that are too long";
const PVWChar kBrokenLine2[] = u"to be displayed. They have been broken into smaller lines.";

}  // namespace

// Members are set up in the order the class declares them, whatever the order here: buffer_ takes
// settings_, and view_ takes buffer_.
PVSourceController::PVSourceController(PVCmdTarget* target)
    : target_(target),
      settings_(pvSourceEditSettings(pvSettings())),
      buffer_(this, settings_),
      view_(buffer_, this) {}

void PVSourceController::ApplySettings(const SrcEditSettings& settings) {
  // Both comparisons need the old settings and so come before the assignment.
  const bool fontChanged = settings.fontName != settings_.fontName || settings.fontSize != settings_.fontSize;
  const bool indentChanged = settings.autoIndent != settings_.autoIndent;
  settings_ = settings;
  buffer_.ApplySettings(settings);
  if (indentChanged) buffer_.SetAutoIndent(settings.autoIndent);
  if (fontChanged && fontChanged_) fontChanged_();
  // The rows are laid out again in the new tab size, wrapping and margin.
  const SrcEditRange selection = Core().GetSelection();
  Core().Initialise();
  Core().SetSelection(selection);
  Core().RefreshView(true, false);
}

void PVSourceController::ReloadSettings() {
  // Table and profile come first, as ApplySettings ends by refreshing the view and would otherwise
  // paint the old colours.
  buffer_.RebuildColourTable();
  buffer_.LoadColourProfile();
  ApplySettings(pvSourceEditSettings(pvSettings()));
}

// Holds are counted: the first turns redrawing off, and the release that brings the count to 0
// turns it on and refreshes. Hold, hold, release, release returns 1, 2, 1, 0. A release without a
// hold returns 0 and changes nothing.
PVInt32 PVSourceController::HoldWindow(bool release) {
  SrcEditCore& core = Core();
  if (!release) {
    const PVInt32 holds = core.Hold();
    if (holds == 1) core.SetRedraw(false);
    return holds;
  }
  if (!core.IsHeld()) return 0;
  const PVInt32 holds = core.Release();
  if (holds == 0) {
    core.SetRedraw(true);
    core.RefreshView(false, true);
  }
  return holds;
}

// Replaces the whole text and returns the buffer's load status. The history lets go of its text
// operations before the buffer is cleared, as they point into the lines about to go. A null path
// leaves an empty text and returns 0.
int PVSourceController::LoadFile(const PVWChar* path, PVFileEncoding* encoding, bool* hasBOM) {
  ForgetTextOperations();
  typing_ = nullptr;
  buffer_.Clear();
  const int status = path ? buffer_.LoadFile(path, encoding, hasBOM) : 0;
  buffer_.Recolour();
  Core().Initialise();
  return status;
}

void PVSourceController::ToggleViewSwitch() {
  SrcEditSettings flipped = settings_;
  flipped.viewSwitch = !flipped.viewSwitch;
  ApplySettings(flipped);
}

int PVSourceController::ReloadFile(const PVWChar* path, PVFileEncoding* encoding, bool* hasBOM) {
  if (!path) return 0;
  // Redrawing stays off until the caret is placed, so the steps between do not show. Unlike
  // LoadFile, a null path leaves the text as it is.
  Core().SetRedraw(false);
  const int status = LoadFile(path, encoding, hasBOM);
  GoToLastLine();
  Core().SetRedraw(true);
  Core().RefreshView(true, false);
  return status;
}

void PVSourceController::GoToLastLine() {
  const PVInt32 last = buffer_.GetLineCount();
  Core().SetSelection({last, 0, last, 0});
}

bool PVSourceController::SaveFile(const PVWChar* path, PVFileEncoding encoding, bool withBOM) {
  // Tabs are expanded in the buffer itself, not in a copy for the file, so the view has to be laid
  // out again when any were replaced. The selection is put back by line and offset.
  if (settings_.expandTabsOnSave && buffer_.ExpandTabs(std::max(1, settings_.tabSize)) > 0) {
    const SrcEditRange selection = Core().GetSelection();
    Core().Initialise();
    Core().SetSelection(selection);
  }
  return buffer_.SaveFile(path, encoding, withBOM) == 0;
}

void PVSourceController::AppendText(std::u16string_view text) {
  buffer_.AppendText(text.data(), text.size());
  buffer_.Recolour();
  Core().Initialise();
}

bool PVSourceController::HasWideCharacters() const {
  for (const SrcEditLine* line = buffer_.GetFirstLine(); line; line = line->next)
    for (const char16_t c : line->text.View())
      if (c > 255) return true;
  return false;
}

void PVSourceController::ForgetTextOperations() {
  typing_ = nullptr;
  auto* holder = target_ ? target_->GetHistoryHolder() : nullptr;
  auto* history = holder ? dynamic_cast<PVOpHistory*>(holder->GetHistory()) : nullptr;
  if (!history) return;
  // Operations of a text that is gone point into it: those newer than the
  // current one go, and the done ones up to the newest that acts on the text.
  const auto actsOnText = [](PVOperation* operation) {
    return dynamic_cast<PVSourceOperation*>(operation) || dynamic_cast<PVSourceToTreeOperation*>(operation);
  };
  history->DropNewest(-1);
  // The history drops from its oldest end, so whatever lies before the newest text operation goes
  // with it. With done operations text, tree, text, other, upTo becomes 3: the first three go, the
  // tree one included, and the last stays.
  PVInt32 done = 0, upTo = 0;
  for (PVOperation* op = history->GetOldest(); op; op = op->GetNewer()) {
    ++done;
    if (actsOnText(op)) upTo = done;
    if (op == history->GetCurrent()) break;
  }
  if (upTo > 0) history->DropOldest(upTo);
}

PVSourceController::~PVSourceController() = default;

// Takes ownership and destroys the document kept before; the reference holds until the next call
// or the end of the controller.
PVDocument& PVSourceController::KeepFailedParse(std::unique_ptr<PVDocument> document) {
  failedParse_ = std::move(document);
  return *failedParse_;
}

// One offset is shared by all controllers, so a caller can set it before the controller that will
// use it exists. -1 means that none is waiting.
PVInt32& PVSourceController::PendingGoToOffset() {
  static PVInt32 offset = -1;
  return offset;
}

void PVSourceController::Attach() {
  if (auto* document = dynamic_cast<PVDocTarget*>(target_); document && document->GetRules() != tags_.GetRules())
    tags_.SetRules(document->GetRules());
  PVInt32& pending = PendingGoToOffset();
  if (pending == -1) return;
  GoToOffset(pending);
  // Clearing it makes the jump happen once; the next controller to attach keeps its caret.
  pending = -1;
}

std::optional<std::u16string> PVSourceController::EnclosingElementName() {
  SrcEditTagContext::Element element;
  if (!tags_.GetEnclosingElement(&element)) return std::nullopt;
  return element.name;
}

std::optional<PVSourceTag> PVSourceController::EnclosingTag() {
  const SrcEditPos caret = GetCaret();
  const PVUInt32 edits = buffer_.GetEditCount();
  // The answer holds while caret, edit count and rules are unchanged, which spares reading the tag
  // again on repeated questions.
  if (readTag_ && readTag_->caret == caret && readTag_->edits == edits && readTag_->rules == tags_.GetRules())
    return readTag_->tag;
  // Stored before the lookup, so that "no tag here" is remembered too.
  readTag_ = ReadTag{caret, edits, tags_.GetRules(), std::nullopt};
  SrcEditTagContext::Element element;
  if (tags_.IsInsideOtherMarkup() || !tags_.GetEnclosingElement(&element)) return std::nullopt;
  PVSourceTag& tag = readTag_->tag.emplace(PVSourceTag{element.name, {}});
  for (SrcEditAttr& attribute : element.attributes) tag.attributes.emplace_back(attribute.id, std::move(attribute.value));
  return tag;
}

bool PVSourceController::SetSourceText(std::u16string_view text) {
  typing_ = nullptr;
  buffer_.SetText(text.data(), text.size());
  buffer_.Recolour();
  Core().Initialise();
  const bool marked = TakeSelectionMarkers();
  // Comes after the markers are taken out, because removing them edits the buffer.
  buffer_.SetModified(false);  // the text as the tree gave it
  return marked;
}

// Removes up to two markers and selects what stood between them. The first is deleted before the
// second is sought, so the second position already fits the final text: with "|" as the marker,
// "ab|cd|e" becomes "abcde" with 2 to 4 selected. A lone marker is removed as well, but the caret
// then goes to the start of the text and the result is false.
bool PVSourceController::TakeSelectionMarkers() {
  const std::u16string marker(1, kMarker);
  SrcEditPos first, firstEnd, second, secondEnd;
  const bool hasFirst = buffer_.FindFirst(marker, first, firstEnd);
  if (hasFirst) buffer_.DeleteRange(first, firstEnd);
  const bool hasSecond = hasFirst && buffer_.FindFirst(marker, second, secondEnd);
  if (hasSecond) buffer_.DeleteRange(second, secondEnd);
  Core().Initialise();
  if (hasSecond)
    Core().SetSelection({buffer_.LineNumberOf(first.line), first.offset, buffer_.LineNumberOf(second.line),
                         second.offset});
  else
    Core().SetSelection({1, 0, 1, 0});
  Core().RefreshView(true, false);
  return hasSecond;
}

int PVSourceController::GoToOffset(PVInt32 offset) {
  PVInt32 number = 1;
  const SrcEditLine* line = buffer_.GetFirstLine();
  if (!line) return 0;
  // A line end counts at its length, as OffsetOf counts it.
  while (line->next && line->GetTextLength() < offset) {
    offset -= line->Length();
    line = line->next;
    ++number;
  }
  Core().SetSelection({number, std::max(0, offset), number, std::max(0, offset)});
  return 0;
}

// Lines count from 1. The column is held between 0 and the line's Length(), and a line number that
// does not exist gives the length of the whole text.
PVInt32 PVSourceController::OffsetOf(PVInt32 line, PVInt32 column) const {
  PVInt32 offset = 0, number = 1;
  for (const SrcEditLine* l = buffer_.GetFirstLine(); l; l = l->next, ++number) {
    if (number == line) return offset + std::min(std::max(0, column), l->Length());
    offset += l->Length();
  }
  return offset;
}

void PVSourceController::GetSelectionOffsets(PVInt32& start, PVInt32& end) const {
  const SrcEditRange selection = view_.Core().GetSelection();
  start = OffsetOf(selection.startLine, selection.startOffset);
  end = OffsetOf(selection.endLine, selection.endOffset);
}

// Must precede NextTextPiece: it clears the progress of an earlier walk and fixes the selection
// offsets at which the markers will go.
void PVSourceController::BeginTextWalk(bool wholeText) {
  walk_ = {};
  GetSelectionOffsets(walk_.start, walk_.end);
  buffer_.StartWalk(wholeText);
}

// Returns the text piece by piece with a marker before the selection's start and another before
// its end. For one piece "abcdef" and a selection from 2 to 4, the calls give "ab", marker, "cd",
// marker, "ef" and then null. A cut piece is not copied: its remainder waits in walk_.rest and is
// examined again for the other marker. The pointers lead into the buffer's pieces, so the text
// must not change during a walk.
const PVWChar* PVSourceController::NextTextPiece(std::size_t& length) {
  static const PVWChar kMarkerPiece[] = {kMarker, 0};
  for (;;) {
    if (walk_.markerDue) {
      walk_.markerDue = false;
      length = 1;
      return kMarkerPiece;
    }
    const PVWChar* piece = walk_.rest;
    std::size_t pieceLength = walk_.restLength;
    walk_.rest = nullptr;
    if (!piece) piece = buffer_.NextPiece(pieceLength);
    if (!piece) {
      // Positions at the very end of the text lie in no piece, so their markers come here, the
      // start's first. With the caret at the end, two calls give a marker each before null
      // follows.
      bool& given = !walk_.startGiven ? walk_.startGiven : walk_.endGiven;
      if (given) return nullptr;
      given = true;
      length = 1;
      return kMarkerPiece;
    }
    const PVInt32 from = walk_.delivered, to = walk_.delivered + PVInt32(pieceLength);
    PVInt32 split = -1;
    // The range is half open: a position at the end of this piece belongs to the start of the
    // next. One marker is handled per pass, so with an empty selection the end is found when the
    // rest comes round.
    if (!walk_.startGiven && walk_.start >= from && walk_.start < to) {
      walk_.startGiven = true;
      split = walk_.start - from;
    } else if (!walk_.endGiven && walk_.end >= from && walk_.end < to) {
      walk_.endGiven = true;
      split = walk_.end - from;
    }
    if (split < 0) {
      walk_.delivered = to;
      length = pieceLength;
      return piece;
    }
    walk_.markerDue = true;
    walk_.rest = piece + split;
    walk_.restLength = pieceLength - std::size_t(split);
    // A split at 0 has no text to give before the marker, so the loop goes round and returns the
    // marker at once.
    if (split > 0) {
      walk_.delivered += split;
      length = std::size_t(split);
      return piece;
    }
  }
}

int PVSourceController::SwapSnapshot(SrcEditSnapshot* restore, SrcEditSnapshot* save) {
  if (!restore || !save) return -1;
  // Copied before save is written, so both pointers may name the same snapshot, which then swaps
  // the text in place.
  const SrcEditSnapshot wanted = *restore;
  const SrcEditRange selection = Core().GetSelection();
  buffer_.SaveSnapshot(*save);
  // The selection is the one read before the restore, so it matches the text just saved.
  save->startLine = selection.startLine, save->startOffset = selection.startOffset;
  save->endLine = selection.endLine, save->endOffset = selection.endOffset;
  buffer_.RestoreSnapshot(wanted);
  buffer_.Recolour();
  Core().Initialise();
  Core().SetSelection({wanted.startLine, wanted.startOffset, wanted.endLine, wanted.endOffset});
  return 0;
}

std::u16string PVSourceController::LoadProblemText(int status, const PVWChar* documentName) {
  if (status == kLongLinesBroken || status == kLongLinesBrokenToo) {
    // A named document gets the short message; without a name, the advice on undoing and on the
    // layout setting follows.
    if (documentName) {
      const std::u16string named = std::u16string(documentName) + u":";
      return joinLines({named, u" ", kBrokenLine1, kBrokenLine2});
    }
    return joinLines({kBrokenLine1, kBrokenLine2, u" ", u"You can restore the document to its original condition",
                      u"by choosing 'Undo' from the Edit menu.", u" ",
                      u"To avoid this problem in the future, you can enable text layout",
                      u"in the Customizations settings under the Tools menu."});
  }
  return srcEditResultText(status);
}

void PVSourceController::ReportLoadProblem(int status, const PVWChar* documentName) {
  const std::u16string text = LoadProblemText(status, documentName);
  pvMessageBox(text.c_str(), pvmb::kOk | pvmb::kIconWarning, nullptr);
}

PVSourceTypingOperation* PVSourceController::LiveTypingRun() const {
  // A run that was undone, or that another step followed, is over: typing
  // into it would change text its history no longer matches.
  const PVDocHistory* history = historyOf(target_);
  // Clears the pointer even though the method is const, so later calls on typing_ cannot reach a
  // run that is over. Without a history no run counts as live.
  if (typing_ && (!history || history->GetCurrent() != typing_)) typing_ = nullptr;
  return typing_;
}

PVSourceTypingOperation* PVSourceController::BeginTypingRun() {
  if (LiveTypingRun()) return typing_;
  auto* run = new PVSourceTypingOperation(target_, &Core(), &buffer_);
  PVCommand command(PVSourceTypingOperation::kCommand, run, nullptr);
  if (!target_ || !pvDispatchCommand(*target_, command)) return nullptr;
  // Set after the dispatch has succeeded. The run then stays live as long as it is the history's
  // current operation.
  typing_ = run;
  return typing_;
}

void PVSourceController::CloseTypingRun() {
  if (!LiveTypingRun()) return;
  typing_->Finish();
  typing_ = nullptr;
}

void PVSourceController::AddTyped(PVWChar c) {
  // A character that comes while no run is live is not recorded.
  if (LiveTypingRun()) typing_->AddTyped(c);
}

void PVSourceController::AddDeleted(PVWChar c) {
  if (LiveTypingRun()) typing_->AddDeleted(c);
}

bool PVSourceController::IsTyping() const { return LiveTypingRun() != nullptr; }

bool PVSourceController::DispatchCommand(PVInt32 commandId) {
  if (!target_) return false;
  PVCommand command(commandId, nullptr);
  return pvDispatchCommand(*target_, command);
}

bool PVSourceController::RunKeyedMacro(std::u16string_view keyText) {
  if (!target_) return false;
  const std::u16string text(keyText);
  PVCommand command(PVRunMacroOperation::kRunKeyedMacro, nullptr);
  // The command needs a terminated string, which a view does not promise; the local copy also
  // lives until the dispatch is done.
  command.SetString(text.c_str());
  return pvDispatchCommand(*target_, command);
}

// Takes ownership of the operation in every case: without a target it is destroyed here, otherwise
// it passes to the command.
bool PVSourceController::DispatchOperation(PVInt32 commandId, PVOperation* operation) {
  std::unique_ptr<PVOperation> owned(operation);
  if (!target_) return false;
  PVCommand command(commandId, owned.release(), nullptr);
  return pvDispatchCommand(*target_, command);
}

bool PVSourceController::MoveSelectionTo(PVInt32 line, PVInt32 offset) {
  // The typing so far becomes a step of its own, so undoing the move does not take the typed text
  // with it. The other drag and drop edits do the same.
  CloseTypingRun();
  return DispatchOperation(kDragMove, pvNewSourceMoveOperation(kDragMove, target_, Core(), buffer_, line, offset));
}

bool PVSourceController::DeleteDraggedText() {
  CloseTypingRun();
  auto operation = std::make_unique<PVSourceReplaceOperation>(kDragDelete, target_, &Core(), &buffer_);
  // Deleting is replacing with an empty text, which lets the one operation class serve both.
  operation->ReplaceText(std::u16string(), PVSourceReplaceOperation::kFromEnd, 0);
  return DispatchOperation(kDragDelete, operation.release());
}

bool PVSourceController::InsertDroppedText(const std::u16string& text) {
  CloseTypingRun();
  auto operation = std::make_unique<PVSourceReplaceOperation>(kDropInsert, target_, &Core(), &buffer_);
  operation->ReplaceText(text, PVSourceReplaceOperation::kSelectNewText, 0);
  return DispatchOperation(kDropInsert, operation.release());
}

bool PVSourceController::TakesDroppedFiles() const {
  const PVEngineHost* host = gEngine ? gEngine->GetHost() : nullptr;
  return host && host->GetProductCode() == PVEngineHost::kHtmlEditorProduct;
}

bool PVSourceController::InsertDroppedFiles(const std::vector<std::u16string>& paths) {
  auto* editor = dynamic_cast<PVDocEditor*>(target_);
  if (!editor || paths.empty()) return false;
  std::vector<PVDroppedFile> files;
  for (const std::u16string& path : paths) files.push_back(pvClassifyDroppedFile(path));
  PVEditorDropMarkupSources sources(*editor);
  const std::optional<std::u16string> markup = pvDroppedFilesToMarkup(files, sources, false);
  // When the files give no markup, the method returns before closing the typing run, so a refused
  // drop leaves typing undisturbed.
  if (!markup) return false;
  CloseTypingRun();
  auto operation = std::make_unique<PVSourceReplaceOperation>(kDropInsert, target_, &Core(), &buffer_);
  operation->ReplaceText(pvReformatMarkup(*editor, *markup, 0), PVSourceReplaceOperation::kSelectNewText, 0);
  return DispatchOperation(kDropInsert, operation.release());
}

bool PVSourceController::CanUndo() const {
  const PVDocHistory* history = historyOf(target_);
  // No current operation means that every step is undone or none was made.
  return history && history->GetCurrent();
}

bool PVSourceController::CanRedo() const {
  const PVDocHistory* history = historyOf(target_);
  return history && history->RedoCount() > 0;
}

void PVSourceController::ViewActivated() {
  auto* editor = dynamic_cast<PVDocEditor*>(target_);
  if (!editor || !gEngine) return;
  // The active target is set when another editor was active, while the host is told on each
  // activation.
  if (auto* services = dynamic_cast<PVEngineServices*>(gEngine); services && gActiveEditor != editor)
    services->SetActiveTarget(editor);
  if (PVEngineHost* host = gEngine->GetHost()) host->ActivateEditorView(editor);
}

// False when there is no find pane as well as when its text is empty.
bool PVSourceController::HasSearchText() const {
  PVFindPaneAccess* pane = pvShellFindPane();
  return pane && !pane->GetFindText().empty();
}

bool PVSourceController::IsRecordingMacro() const { return gEngine && gEngine->GetMacroRecording().IsRecordingMacro(); }

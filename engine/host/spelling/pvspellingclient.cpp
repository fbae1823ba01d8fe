/*
 * Turns the spelling tool's requests into selections and commands of one editor. A walk hands
 * words to a visitor, and the pieces of such a word later serve to select it, to test that it is
 * still there and to replace it. Edits go through the command dispatcher, which works on the
 * selection, so each edit selects its piece first. Pieces are plain node pointers with offsets, so
 * they hold good only while the text they point into stays unchanged.
 */
#include "engine/host/spelling/pvspellingclient.h"

#include "base/commands/pvcommand.h"
#include "base/encoding/pvcharclasses.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/operations/pvophistory.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"

#include <memory>

namespace {

constexpr PVInt32 kNormalView = 2;
constexpr PVInt32 kUnlimitedGroup = 0x7FFFFFFF;

// Elements of DocBook that hold code, names and program output.
const char16_t* const kDocBookCodeElements[] = {u"programlisting", u"literal",  u"code",     u"screen",
                                                u"computeroutput", u"userinput", u"synopsis"};

// Splits at each separator and drops empty parts: in "code; screen" the blank at 5 ends an empty
// part, so the set holds just code and screen.
std::set<std::u16string> namesOf(std::u16string_view list) {
  std::set<std::u16string> names;
  std::size_t at = 0;
  while (at < list.size()) {
    const std::size_t end = std::min(list.find_first_of(u";, \t", at), list.size());
    if (end > at) names.emplace(list.substr(at, end - at));
    at = end + 1;
  }
  return names;
}

// Owns a string that has to go back through pvFree on every return path. Do not copy it: both
// copies would free the same pointer.
struct HeapText {
  PVWChar* text;
  ~HeapText() { pvFree(text); }
};

}  // namespace

std::set<std::u16string> pvSpellingSkippedElements(const PVDocEditor& editor) {
  const HeapText setting{rcIsInitialised() ? pvGetConfigVar(u"spelling_skip_elements", nullptr) : nullptr};
  // A setting that is present but empty gives an empty set, so nothing is skipped, not even in
  // DocBook documents.
  if (setting.text) return namesOf(setting.text);
  const PVDocument* document = editor.GetDocument();
  const PVWChar* publicId = document ? document->GetPublicId() : nullptr;
  if (!publicId || std::u16string_view(publicId).find(u"DocBook") == std::u16string_view::npos) return {};
  return {std::begin(kDocBookCodeElements), std::end(kDocBookCodeElements)};
}

PVSpellingClient::PVSpellingClient(PVDocEditor& editor, std::set<std::u16string> skippedElements)
    : editor_(editor), skippedElements_(std::move(skippedElements)) {}

bool PVSpellingClient::IsSkipped(const PVNode* element) const {
  if (skippedElements_.empty()) return false;
  const HeapText name{editor_.GetDocument()->GetElementName(element)};
  return name.text && skippedElements_.count(name.text);
}

void PVSpellingClient::Walk(bool fromStart, const PVWordWalk::Visit& visit) {
  if (!fromStart) {
    PVToolPosition start, end;
    GetSelection(&start, &end);
    // Drops the selected text, so that the walk starts behind it.
    Select(end, end);
  }
  PVWordWalk walk(*this, [this](const PVNode* element) { return IsSkipped(element); });
  walk.Walk(fromStart ? PVToolTextSource::kDocument : PVToolTextSource::kSelectionToDocumentEnd, visit);
}

void PVSpellingClient::SelectWord(const PVFoundWord& word) {
  if (word.pieces.empty()) return;
  const PVWordPiece& first = word.pieces.front();
  const PVWordPiece& last = word.pieces.back();
  // A selection lies within one node, so a word cut by markup is selected only as far as its first
  // piece goes. Pieces of one node that a reference separates are spanned up to the end of the
  // last.
  const PVUInt32 end = last.node == first.node ? last.end : first.end;
  Select({first.node, first.start}, {first.node, end});
  if (PVEditorDisplay* display = editor_.GetMainDisplay()) display->ScrollCaretIntoView();
}

bool PVSpellingClient::Holds(const PVFoundWord& word) const {
  // The pieces lack the characters that came from references, so their text could not equal the
  // word's; only changeable words are compared.
  if (!word.changeable) return true;
  std::u16string text;
  for (const PVWordPiece& piece : word.pieces) {
    const PVWChar* chars = pvToolTextOf(piece.node);
    // The bounds are tested before the text is read, and start against end because their unsigned
    // difference would wrap.
    if (!chars || piece.end > piece.node->GetLength() || piece.start > piece.end) return false;
    text.append(chars + piece.start, piece.end - piece.start);
  }
  return text == word.text;
}

void PVSpellingClient::PlaceAfter(const PVFoundWord& word) {
  if (word.pieces.empty()) return;
  const PVToolPosition after{word.pieces.back().node, word.pieces.back().end};
  Select(after, after);
}

bool PVSpellingClient::RunOn(PVWordPiece piece, PVInt32 commandId, const std::u16string* text) {
  Select({piece.node, piece.start}, {piece.node, piece.end});
  PVCommand command(commandId, nullptr);
  if (text) command.SetString(text->c_str());
  return pvDispatchCommand(editor_, command);
}

// The replacement goes into the word's first piece; the other pieces are
// emptied, last first, so that the places still to edit stay where they were.
bool PVSpellingClient::ReplaceOne(const PVFoundWord& word, const std::u16string& replacement) {
  if (!word.changeable || word.pieces.empty()) return false;
  // Visits three pieces as 2, then 1, and leaves piece 0 for the replacement.
  for (std::size_t i = word.pieces.size(); i-- > 1;)
    if (!RunOn(word.pieces[i], pvcmd::kDelete, nullptr)) return false;
  if (replacement.empty()) return RunOn(word.pieces.front(), pvcmd::kDelete, nullptr);
  return RunOn(word.pieces.front(), pvcmd::kPasteStringAsText, &replacement);
}

bool PVSpellingClient::Replace(const std::vector<PVFoundWord>& occurrences, const std::u16string& replacement) {
  PVDocHistory* group = editor_.BeginGroup(kUnlimitedGroup);
  if (!group) return false;
  bool replaced = true;
  editor_.BeginViewUpdate();
  // Last to first, so that a change in length does not move the occurrences still to be replaced.
  for (auto it = occurrences.rbegin(); replaced && it != occurrences.rend(); ++it)
    replaced = ReplaceOne(*it, replacement);
  editor_.EndViewUpdate(true);
  // Takes back the steps already made while the group is still open, so that a refusal halfway
  // leaves no partial replacement.
  if (!replaced) group->Undo(PVOpHistory::kAllSteps);
  editor_.EndGroup();
  return replaced;
}

PVNode* PVSpellingClient::GetDocumentRoot() {
  PVDocument* document = editor_.GetDocument();
  return document ? document->GetRoot() : nullptr;
}

PVInt32 PVSpellingClient::GetEditingViewType() { return editor_.GetViewMode() == 0 ? 0 : kNormalView; }

const PVCharClasses& PVSpellingClient::GetCharClasses() { return pvProgramWordClasses(); }

void PVSpellingClient::GetSelection(PVToolPosition* start, PVToolPosition* end) {
  const PVCaretPos* selection = editor_.GetSelection();
  if (!selection || !selection->GetContainer()) {
    *start = *end = {GetDocumentRoot(), 0};
    return;
  }
  *start = {selection->GetContainer(), selection->GetStart()};
  *end = {selection->GetContainer(), selection->GetEnd()};
}

void PVSpellingClient::Select(const PVToolPosition& start, const PVToolPosition& end) {
  if (!start.node) return;
  // With its ends in different nodes, the selection collapses to a caret at start.
  const PVUInt32 last = end.node == start.node ? end.offset : start.offset;
  editor_.SetSelection(PVCaretPos(PVSpan(start.node, start.offset, last), &editor_, false));
}

void PVSpellingClient::PasteText(const std::u16string& text) {
  PVCommand command(pvcmd::kPasteStringAsText, nullptr);
  command.SetString(text.c_str());
  pvDispatchCommand(editor_, command);
}

void PVSpellingClient::Undo(bool* hasDone, bool* hasRedo) {
  PVCommand command(pvcmd::kUndo, nullptr);
  pvDispatchCommand(editor_, command);
  // Read after the command has run, so that both flags tell the state the undo left.
  const PVDocHistory* history = editor_.GetHistory();
  *hasDone = history && history->GetCurrent();
  *hasRedo = history && history->RedoCount() > 0;
}

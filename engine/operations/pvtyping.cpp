// Typed characters at the caret: the editor's typing run, which takes the
// characters after the first of a run without new operations, backspace
// over a run of white space, and a required element inserted first where
// the caret's container takes no text.
#include "engine/editor/pvdoceditor.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/commands/pvinputevent.h"
#include "base/commands/pvoperation.h"
#include "base/encoding/pvqname.h"
#include "engine/host/pvenginealerts.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pveditcommands.h"
#include "engine/tables/pveditortablequeries.h"
#include "base/core/pvmessages.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/operations/pvophistory.h"
#include "engine/operations/pvtypingoperation.h"
#include "model/editing/pvconstructtext.h"
#include "model/nodes/pvcontentnode.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnodekinds.h"
#include "model/doctype/pvvalidator.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr PVWChar kBackspace = 8;
constexpr PVWChar kTab = 9;
constexpr PVUInt16 kMsgNoLineBreakHere = 3513;

bool isSpace(PVWChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool isHighSurrogate(PVWChar c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(PVWChar c) { return c >= 0xDC00 && c <= 0xDFFF; }

PVWChar charBefore(const PVNode* node, PVUInt32 offset) {
  if (offset == 0 || !node->HasText()) return 0;
  return static_cast<const PVContentNode*>(node)->GetText()[offset - 1];
}

std::size_t childCount(const PVDocType& doctype, PVInt16 id) {
  std::size_t n = 0;
  if (const PVInt16* children = doctype.GetChildren(id))
    while (children[n] != -1) ++n;
  return n;
}

bool dispatchPlain(PVDocEditor& editor, PVInt32 id) {
  PVCommand command(id, nullptr);
  return pvDispatchCommand(editor, command);
}

// Shift+Tab, or a tab command whose flag asks for the way back.
bool tabsBackwards(const PVCommand& command) {
  const PVInputEvent* event = command.GetEvent();
  return command.GetFlag() != 0 || (event && event->IsShift());
}

// Tab moves between the cells of a table (a new row below the last cell)
// and indents or outdents at a list's tab spots; elsewhere it is typed.
// True when Tab was handled here.
bool handledTab(PVDocEditor& editor, bool backwards) {
  const PVCaretPos& caret = *editor.GetSelection();
  PVNode* container = caret.GetContainer();
  if (pvEnclosingTable(editor, container)) {
    if (dispatchPlain(editor, backwards ? pvcmd::kPreviousCell : pvcmd::kNextCell)) return true;
    if (!pvEnclosingCellElement(editor, container)) return true;
    if (backwards) pvBeep();
    else dispatchPlain(editor, pvcmd::kInsertRowBelow);
    return true;
  }
  if (editor.IsListTabSpot(caret)) {
    dispatchPlain(editor, backwards ? pvcmd::kListOutdent : pvcmd::kListIndent);
    return true;
  }
  if (!editor.IsListDemoteTabSpot(*editor.GetSelection())) return false;
  if (!backwards) dispatchPlain(editor, pvcmd::kListIndent);
  return true;
}

}  // namespace

bool PVDocEditor::CanEraseInRun() const {
  if (!selection_ || !selection_->IsCollapsed()) return false;
  PVNode* container = selection_->GetContainer();
  // Text beside the document element is no content of the document, nor
  // white space between elements.
  if (!container || container->GetKind() == kKindDocRoot || HasElementContent(container)) return false;
  const PVUInt32 at = selection_->GetStart();
  // Taking a character out of a comment, instruction or CDATA section must
  // not join its neighbours into the closing delimiter.
  return charBefore(container, at) != 0 && pvMayReplaceConstructText(container, at - 1, at, u"");
}

bool PVDocEditor::CanTypeAt(const PVSpan& position, PVWChar c) {
  const PVNode* container = position.GetContainer();
  // Text beside the document element is no content of the document.
  if (!container || !container->HasText() || container->GetKind() == kKindDocRoot) return false;
  if (!GetDocument()->MayTypeInto(container, position.GetStart(), c)) return false;
  return MayInsertChar(position, false, c) != kRefused;
}

bool PVDocEditor::IsSplitKey(PVWChar c) const {
  return (c == u'\r' || c == u'\n') && selection_ && !IsPreformattedText(selection_->GetContainer());
}

bool PVDocEditor::PrepareTyping(PVWChar c) {
  return selection_ && (CanTypeAt(*selection_, c) || InsertElementForText(c));
}

PVOperation* PVDocEditor::CreateTypingOperation(PVCommand& command) {
  const PVWChar c = command.GetChar();
  if (!selection_ || c == 0) return pvHandledOperation();
  if (c == kTab && handledTab(*this, tabsBackwards(command))) return pvHandledOperation();
  if (IsSplitKey(c)) {
    // Enter splits the container; the split is an operation of its own.
    dispatchPlain(*this, pvcmd::kTypingSplit);
    return pvHandledOperation();
  }
  // Typed into a replaceable-text placeholder, the text takes the
  // placeholder's place, as a paste there does.
  if (const PVNode* container = selection_->GetContainer(); container && IsReplaceTextPI(*container)) {
    PVSpan whole(*selection_);
    whole.SelectNode();
    SelectSpan(whole);
  }
  return pvCheckAlloc(new (std::nothrow) PVTypingOperation(this, command.GetCommandId()));
}

void PVDocEditor::BeginTypingRun(PVTypingOperation* operation) {
  EndTypingRun();
  typing_ = operation;
  GetDocument()->BeginTyping(selection_->GetContainer(), selection_->GetStart());
}

void PVDocEditor::EndTypingRun() {
  PVTypingOperation* operation = std::exchange(typing_, nullptr);
  PVDocument* document = GetDocument();
  if (!operation || !document) return;
  PVNode* node = document->GetTypingNode();
  const PVUInt32 count = document->GetTypedCount();
  const PVUInt32 typedStart = document->GetTypingPosition() - count;
  document->EndTyping();
  operation->FinishRun(node, typedStart, count);
  if (selection_) SetExtensionAnchor(selection_->GetContainer(), selection_->GetStart());
}

void PVDocEditor::ForgetTypingOperation(const PVTypingOperation* operation) {
  if (typing_ != operation) return;
  typing_ = nullptr;
  if (PVDocument* document = GetDocument()) document->EndTyping();
}

bool PVDocEditor::TypeChar(PVWChar c, bool ctrl) {
  if (!typing_ || !selection_) return false;
  PVDocument* document = GetDocument();
  // The caret left the run's end: the character starts a run of its own.
  if (!selection_->IsCollapsed() || selection_->GetContainer() != document->GetTypingNode() ||
      selection_->GetStart() != document->GetTypingPosition())
    return false;
  if (c == kBackspace) {
    if (!CanEraseInRun()) return false;
    EraseInRun();
    return true;
  }
  if (IsSplitKey(c)) return false;
  if (c == kTab && !ctrl && pvEnclosingTable(*this, selection_->GetContainer())) return false;
  if (typing_->IgnoresAllButSpace() && !isSpace(c)) return false;
  const bool allowed = CanTypeAt(*selection_, c);
  if (typing_->RefusesNewline()) {
    if (allowed) return false;
    pvErrorBox(pvLoadMessage(kMsgNoLineBreakHere));
    return true;
  }
  if (!allowed) {
    pvBeep();
    return true;
  }
  PVNode* node = document->GetTypingNode();
  const PVUInt32 at = document->GetTypingPosition();
  const PVWChar typed = c == u'\r' ? u'\n' : c;
  BeginViewUpdate();
  GetValidityTracker().NoteChange(node);
  if (document->TypeChar(typed)) {
    MarkNotValidated();
    typing_->MarksFollowRun(node, document->GetTypingPosition() - document->GetTypedCount(),
                            document->GetTypedCount());
    if (mainDisplay_ && changeNesting_ == 0)
      ForEachDisplay([&](PVEditorDisplay& display) { display.CharInserted(node, at, typed); });
  }
  SetSelection(PVCaretPos(PVSpan(node, at + 1, at + 1), this, false));
  EndViewUpdate(true);
  return true;
}

// Erases before the caret: a whole run of white space where the text does
// not keep it, and a character beyond the Basic Multilingual Plane as one.
void PVDocEditor::EraseInRun() {
  PVDocument* document = GetDocument();
  PVNode* node = document->GetTypingNode();
  const bool keepsSpace = IsPreformattedText(node);
  BeginViewUpdate();
  for (;;) {
    PVInt32 inRun = 0;
    const PVUInt32 at = document->GetTypingPosition();
    GetValidityTracker().NoteChange(node);
    const PVWChar removed = document->UntypeChar(&inRun);
    if (removed == 0) break;
    MarkNotValidated();
    if (!inRun) typing_->PushErased(removed);
    typing_->MarksFollowRun(node, document->GetTypingPosition() - document->GetTypedCount(),
                            document->GetTypedCount());
    if (mainDisplay_ && changeNesting_ == 0)
      ForEachDisplay([&](PVEditorDisplay& display) { display.CharDeleted(node, at - 1, removed); });
    const PVWChar before = charBefore(node, document->GetTypingPosition());
    if (isLowSurrogate(removed) && isHighSurrogate(before)) continue;
    if (keepsSpace || !isSpace(removed) || !isSpace(before)) break;
  }
  const PVUInt32 at = document->GetTypingPosition();
  SetSelection(PVCaretPos(PVSpan(node, at, at), this, false));
  EndViewUpdate(true);
}

bool PVDocEditor::InsertElementForText(PVWChar c) {
  PVDocType* doctype = GetDocType();
  PVNode* container = selection_->GetContainer();
  if (!doctype || !container->IsElement()) return false;
  const PVCaretPos at(*selection_);
  // The paragraph elements that the customization lists for the container,
  // then the elements whose content takes text, the richest content (the
  // most child types) first: a document type's paragraph.
  std::vector<PVInt16> candidates;
  for (PVInt16 id = doctype->FirstListedChild(container); id != -1; id = doctype->NextListedChild(container))
    candidates.push_back(id);
  std::vector<std::pair<std::size_t, PVInt16>> textElements;
  for (PVInt16 id = doctype->FirstElementId(); doctype->IsValidElementId(id); id = doctype->NextElementId(id))
    if (doctype->GetContentKind(id) == kPVContentMixed) textElements.emplace_back(childCount(*doctype, id), id);
  std::stable_sort(textElements.begin(), textElements.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& entry : textElements) candidates.push_back(entry.second);
  for (PVInt16 id : candidates) {
    if (MayInsertElement(at, id, false) != kAllowed) continue;
    PVQName name;
    doctype->ElementQName(name, id);
    PVCommand insert(pvcmd::kInsertElement, nullptr);
    insert.SetQName(name);
    if (!pvDispatchCommand(*this, insert)) continue;
    if (CanTypeAt(*selection_, c)) return true;
    // The new element takes no text after all: it goes again.
    pvHistoryOf(*this).Undo(1);
    pvHistoryOf(*this).DropNewest(1);
  }
  return false;
}

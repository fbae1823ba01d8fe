// Typed characters at the caret: one typing run per stretch of typing,
// backspace over a run of white space, and a required element inserted
// first where the caret's container takes no text.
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
#include "engine/operations/pvinserttextoperation.h"
#include "engine/operations/pvophistory.h"
#include "engine/operations/pvtypingoperation.h"
#include "model/editing/pvconstructtext.h"
#include "model/nodes/pvcontentnode.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvvalidator.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr PVWChar kBackspace = 8;
constexpr PVWChar kTab = 9;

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

PVTypingOperation* PVDocEditor::OpenTypingRun() const {
  auto* run = dynamic_cast<PVTypingOperation*>(pvHistoryOf(const_cast<PVDocEditor&>(*this)).GetCurrent());
  if (!run || !selection_ || !selection_->IsCollapsed()) return nullptr;
  return run->Continues(selection_->GetContainer(), selection_->GetStart()) ? run : nullptr;
}

bool PVDocEditor::CanBackspace() const {
  if (!selection_ || !selection_->IsCollapsed()) return false;
  const PVWChar before = charBefore(selection_->GetContainer(), selection_->GetStart());
  // Taking a character out of a comment, instruction or CDATA section must
  // not join its neighbours into the closing delimiter.
  const PVUInt32 at = selection_->GetStart();
  return before != 0 && pvMayReplaceConstructText(selection_->GetContainer(), at - 1, at, u"");
}

bool PVDocEditor::CanTypeAt(const PVSpan& position, PVWChar c) {
  const PVNode* container = position.GetContainer();
  // Text beside the document element is no content of the document.
  if (!container || !container->HasText() || container->GetKind() == kKindDocRoot) return false;
  if (!GetDocument()->MayTypeInto(container, position.GetStart(), c)) return false;
  return MayInsertChar(position, false, c) != kRefused;
}

PVOperation* PVDocEditor::CreateTypingOperation(PVCommand& command) {
  const PVWChar c = command.GetChar();
  if (!selection_ || c == 0) return pvHandledOperation();
  if (c == kTab && handledTab(*this, tabsBackwards(command))) return pvHandledOperation();
  if (!selection_->IsCollapsed() && c != kBackspace) {
    // A character over a range replaces it. The operation keeps the text:
    // the command only points at a text that must outlive it.
    return pvCheckAlloc(new (std::nothrow) PVInsertTextOperation(pvcmd::kTypeText, this, std::u16string(1, c)));
  }
  if (c == kBackspace) return Backspace();
  const bool preformatted = IsPreformattedText(selection_->GetContainer());
  if ((c == u'\r' || c == u'\n') && !preformatted) return pvHandledOperation();
  if (!CanTypeAt(*selection_, c) && !InsertElementForText(c)) {
    pvBeep();
    return pvHandledOperation();
  }
  const PVWChar typed = c == u'\r' ? u'\n' : c;
  if (PVTypingOperation* run = OpenTypingRun()) {
    run->Type(typed);
    return pvHandledOperation();
  }
  auto* run = pvCheckAlloc(new (std::nothrow)
                               PVTypingOperation(this, selection_->GetContainer(), selection_->GetStart()));
  run->Type(typed);
  return run;
}

PVOperation* PVDocEditor::Backspace() {
  if (!CanBackspace()) return pvHandledOperation();
  PVTypingOperation* open = OpenTypingRun();
  PVTypingOperation* run = open;
  if (!run)
    run = pvCheckAlloc(new (std::nothrow) PVTypingOperation(this, selection_->GetContainer(), selection_->GetStart()));
  PVNode* node = run->GetNode();
  const bool keepsSpace = IsPreformattedText(node);
  for (;;) {
    const PVWChar removed = run->Backspace();
    const PVWChar before = charBefore(node, selection_->GetStart());
    // A character outside the Basic Multilingual Plane goes as one.
    if (isLowSurrogate(removed) && isHighSurrogate(before)) continue;
    if (keepsSpace || !isSpace(removed) || !isSpace(before)) break;
  }
  if (open) return pvHandledOperation();
  return run;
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

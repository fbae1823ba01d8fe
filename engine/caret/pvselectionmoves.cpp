#include "engine/caret/pvselectionmoves.h"

#include "base/commands/pvcommandnametable.h"
#include "base/core/pvfailure.h"
#include "base/commands/pvscriptcall.h"
#include "base/encoding/pvcharclasses.h"
#include "commands/find/pvmatchwalker.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "engine/tables/pvgotocelloperation.h"

#include <iterator>

namespace {

// The arguments and comment of the statement a movement records while a
// macro is recorded; its name is the command's script name.
struct MoveStatement {
  PVInt32 id;
  const PVWChar* arguments;  // null: none
  const PVWChar* comment;
};

constexpr MoveStatement kStatements[] = {
    {38, u"1", u"pvCollapseStart"},
    {39, u"0", u"pvCollapseEnd"},
    {117, u"1", u"pvExtend"},
    {118, u"1", u"pvExtend"},
    {119, u"1", u"pvExtend"},
    {120, u"1", u"pvExtend"},
    {130, u"1, 1", u"pvDocument, pvExtend"},
    {131, u"0, 1", u"pvLine, pvExtend"},
    {132, u"0, 1", u"pvLine, pvExtend"},
    {135, u"1, 1", u"pvDocument, pvExtend"},
    {154, u"1", u"pvDocument"},
    {159, nullptr, nullptr},
    {160, nullptr, nullptr},
    {162, u"0", u"pvElement"},
    {164, u"3", u"pvWordEnd"},
    {165, u"2", u"pvWordStart"},
    {166, u"0", u"pvElement"},
    {168, u"3", u"pvWordEnd"},
    {169, u"2", u"pvWordStart"},
    {170, u"1", u"pvDocument"},
    {278, nullptr, nullptr},
    {279, nullptr, nullptr},
    {283, nullptr, nullptr},
    {284, nullptr, nullptr},
};

PVWChar* statementOf(PVInt32 id) {
  for (const MoveStatement& s : kStatements)
    if (s.id == id) return pvScriptCallStatement(PVCommandNameTable::GetName(id), s.arguments, false, s.comment);
  return nullptr;  // word starts and ends, container edges and table line ends by extension record nothing
}

void refuse() { pvThrowFailure(&gDefaultFailure); }

PVCaretPos& selectionOf(PVDocEditor& editor) {
  PVCaretPos* selection = editor.GetSelection();
  if (!selection || !selection->GetContainer()) refuse();
  return *selection;
}

// The position shown, inside a view update so that the displays redraw the
// caret; the document is as it was, so they need not repaint it.
void show(PVDocEditor& editor, const PVCaretPos& position) {
  editor.BeginViewUpdate();
  editor.SetSelection(position);
  editor.EndViewUpdateAfterMove();
  if (PVEditorDisplay* display = editor.GetMainDisplay()) display->ScrollCaretIntoView();
}

// The point lifted to the anchor's level: while the anchor node lies above
// the point's container, just before or after that container.
void liftToAnchor(PVNode*& node, PVUInt32& offset, const PVNode* anchor, bool after) {
  while (node && anchor && node != anchor && node->HasAncestor(anchor)) {
    offset = node->GetAnchor() + (after ? 1 : 0);
    node = node->GetParent();
  }
}

// The selection from the anchor to the point.
PVCaretPos extendedTo(PVDocEditor& editor, PVNode* node, PVUInt32 offset, PVNode* anchorNode,
                      PVUInt32 anchorOffset) {
  if (!anchorNode || !node) refuse();
  const bool after = pvComparePoints(node, offset, anchorNode, anchorOffset) > 0;
  liftToAnchor(node, offset, anchorNode, after);
  PVCaretPos copy(selectionOf(editor));
  copy.Set(anchorOffset, anchorOffset, anchorNode);
  copy.ExtendTo(node, offset, after);
  return copy;
}

// The position shown with the anchor kept for the next extension.
void showExtension(PVDocEditor& editor, const PVCaretPos& position, PVNode* anchorNode, PVUInt32 anchorOffset) {
  show(editor, position);
  editor.SetExtensionAnchor(anchorNode, anchorOffset);
}

// The selection from the stored anchor to the point.
void extendTo(PVDocEditor& editor, PVNode* node, PVUInt32 offset) {
  PVNode* anchorNode = nullptr;
  PVUInt32 anchorOffset = 0;
  editor.GetExtensionAnchor(&anchorNode, &anchorOffset);
  showExtension(editor, extendedTo(editor, node, offset, anchorNode, anchorOffset), anchorNode, anchorOffset);
}

// Element content whose text from the offset to its end is only white
// space: a place the caret has nothing to select in.
bool blankToEnd(const PVDocEditor& editor, const PVNode* node, PVUInt32 offset) {
  return editor.HasElementContent(node) && node->HasText() && pvIsBlankText(node, offset, node->GetLength());
}

// Where the text after the last child before the offset begins.
PVUInt32 textStartBefore(const PVNode* node, PVUInt32 offset) {
  const PVNode* child = offset > 0 ? node->LastChildBefore(offset) : nullptr;
  return child ? child->GetAnchor() + 1 : 0;
}

bool liesIn(const PVNode* node, const PVNode* ancestor) { return node == ancestor || node->HasAncestor(ancestor); }

PVWChar charBefore(const PVNode* node, PVUInt32 offset) {
  if (!node->HasText() || offset == 0) return 0;
  return static_cast<const PVContentNode*>(node)->GetText()[offset - 1];
}

// The start of the white space that ends a node's text at the offset; the
// offset itself where more than white space follows it.
PVUInt32 beforeTrailingBlanks(const PVNode* node, PVUInt32 offset) {
  if (!node->HasText() || !pvIsBlankText(node, offset, node->GetLength())) return offset;
  while (offset > 0 && pvIsBlankText(node, offset - 1, offset)) --offset;
  return offset;
}

// A line that ends with an element the caret stood in ends, for End, at
// the end of that element's text, before the white space ending it: typing
// there extends the paragraph rather than its parent.
void keepInsideTextEnd(const PVDocEditor& editor, const PVNode* from, PVNode** node, PVUInt32* at) {
  if (editor.IsPreformattedText(*node)) return;
  for (PVUInt32 end = beforeTrailingBlanks(*node, *at); end > 0; end = beforeTrailingBlanks(*node, *at)) {
    PVNode* child = (*node)->LastChildBefore(end);
    if (!child || child->GetAnchor() + 1 != end || !child->CanTakeText() || !liesIn(from, child)) break;
    *node = child;
    *at = child->GetLength();
  }
  if (!editor.IsPreformattedText(*node)) *at = beforeTrailingBlanks(*node, *at);
}

// A fresh caret at the point, corrected toward the way it moves; it becomes
// the selection only when it lies beyond the selection's start that way.
void place(PVDocEditor& editor, PVNode* node, PVUInt32 offset, bool backward, bool lineStart) {
  const PVCaretPos& selection = selectionOf(editor);
  PVCaretPos fresh(PVSpan(node, offset, offset), &editor, lineStart);
  editor.NormalizeCaret(fresh, backward);
  const PVInt64 order =
      pvComparePoints(fresh.GetContainer(), fresh.GetStart(), selection.GetContainer(), selection.GetStart());
  if (backward ? order < 0 : order > 0) show(editor, fresh);
  else if (PVEditorDisplay* display = editor.GetMainDisplay()) display->ScrollCaretIntoView();
}

// Walks from the candidate in document order (backward: into the last
// child, else to the node before) to the first node that takes text.
PVNode* firstTextTaker(PVNode* candidate, bool forward) {
  for (PVNode* n = candidate; n; n = forward ? n->NextInDocOrder() : (n->LastChild() ? n->LastChild() : n->PrevAfterSubtree()))
    if (n->CanTakeText()) return n;
  return nullptr;
}

constexpr PVMatchSpan::PatternKind kRegExp = PVMatchSpan::PatternKind::kRegExp;

// ".+" with whole words finds a run from a word start to a word end, "."
// with whole words off one character.
void usePattern(PVMatchWalker& walker, const PVWChar* pattern, bool wholeWords, bool forward) {
  walker.forward = forward;
  walker.SetWholeWords(wholeWords);
  walker.SetPatterns(true);
  walker.SetPattern(pattern, kRegExp);
}

void collapseWalker(PVMatchWalker& walker, bool toEnd) {
  const PVUInt32 at = toEnd ? walker.GetEnd() : walker.GetStart();
  walker.Set(at, at, walker.GetContainer());
}

}  // namespace

bool pvStepCaret(PVDocEditor& editor, PVCaretPos& position, bool forward) {
  PVCaretPos moved(position);
  if (forward)
    moved.MoveForward(true, true);
  else
    moved.MoveBackward(true, true);
  if (!editor.HasActiveFormatInfo(moved.GetContainer()) && !editor.IsCaretPlaceable(moved)) {
    editor.NormalizeCaret(moved, !forward);
    if (!editor.IsCaretPlaceable(moved)) return false;
  }
  position.CopyFrom(moved);
  position.SetActiveEnd(forward ? 1 : 0);
  return true;
}

// ---- Line, document, word and collapse movements ----

PVSelectionMoveOperation::PVSelectionMoveOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor) {}

PVSelectionMoveOperation::~PVSelectionMoveOperation() = default;

bool PVSelectionMoveOperation::Handles(PVInt32 id) {
  switch (id) {
    case 38: case 39: case 127: case 130: case 131: case 132: case 133: case 134: case 135:
    case 154: case 159: case 160: case 164: case 165: case 168: case 169: case 170:
      return true;
    default:
      return NeedsStructure(id);
  }
}

bool PVSelectionMoveOperation::NeedsStructure(PVInt32 id) {
  switch (id) {
    case 128: case 129: case 152: case 153: case 162: case 166:
    case 20729: case 20730: case 20731: case 20732:
      return true;
    default:
      return false;
  }
}

PVWChar* PVSelectionMoveOperation::GetScriptText() { return statementOf(GetCommandId()); }

void PVSelectionMoveOperation::Do() {
  switch (GetCommandId()) {
    case 38: Collapse(false); break;
    case 39: Collapse(true); break;
    case 160: MoveToLineBoundary(false, false); break;
    case 132: MoveToLineBoundary(false, true); break;
    case 159: MoveToLineBoundary(true, false); break;
    case 131: MoveToLineBoundary(true, true); break;
    case 170: MoveToDocumentEdge(false, false); break;
    case 135: MoveToDocumentEdge(false, true); break;
    case 154: MoveToDocumentEdge(true, false); break;
    case 130: MoveToDocumentEdge(true, true); break;
    case 165: MoveByWord(true, false); break;
    case 127: MoveByWord(true, true); break;
    case 169: MoveByWord(false, false); break;
    case 134: MoveByWord(false, true); break;
    case 164: MoveToNextWordEnd(false); break;
    case 133: MoveToNextWordEnd(true); break;
    case 168: MoveToPreviousWordEnd(); break;
    case 162: MoveToElement(true); break;
    case 166: MoveToElement(false); break;
    case 153: MoveToContainerEdge(false, false); break;
    case 129: MoveToContainerEdge(false, true); break;
    case 152: MoveToContainerEdge(true, false); break;
    case 128: MoveToContainerEdge(true, true); break;
    case 20729: MoveToTableLineEnd(false, false); break;
    case 20730: MoveToTableLineEnd(false, true); break;
    case 20731: MoveToTableLineEnd(true, false); break;
    case 20732: MoveToTableLineEnd(true, true); break;
    default: refuse();
  }
  PVOperation::Do();
}

void PVSelectionMoveOperation::Collapse(bool toEnd) {
  PVCaretPos copy(selectionOf(*editor_));
  if (copy.IsCollapsed()) refuse();
  copy.SetLineStartAffinity(!toEnd);
  copy.Collapse(toEnd);
  show(*editor_, copy);
}

void PVSelectionMoveOperation::MoveToLineBoundary(bool end, bool extend) {
  PVCaretPos& selection = selectionOf(*editor_);
  PVEditorDisplay* display = editor_->GetMainDisplay();
  if (!display) return;
  PVNode* node = selection.GetContainer();
  PVUInt32 offset = 0;
  bool lineStart = false;
  if (extend) {
    offset = selection.ActiveOffset();
    lineStart = selection.ActiveEndIsAtLineStart();
  } else {
    offset = end ? selection.GetEnd() : selection.GetStart();
    lineStart = end ? selection.EndIsAtLineStart() : selection.StartIsAtLineStart();
  }
  PVNode* found = nullptr;
  PVUInt32 at = 0;
  if (!display->GetLineBoundary(node, offset, lineStart, end, &found, &at) || !found) return;
  if (extend) {
    extendTo(*editor_, found, at);
    return;
  }
  const PVWChar before = charBefore(found, at);
  if (end && (before == 10 || before == 13) && editor_->IsPreformattedText(found)) --at;
  if (end) keepInsideTextEnd(*editor_, node, &found, &at);
  PVCaretPos fresh(PVSpan(found, at, at), editor_, !end);
  editor_->NormalizeCaret(fresh, end);
  const PVInt64 order = pvComparePoints(fresh.GetContainer(), fresh.GetStart(), selection.GetContainer(),
                                        end ? selection.GetEnd() : selection.GetStart());
  const bool take = !selection.IsCollapsed() || order == 0 || (end ? order > 0 : order < 0);
  if (take) show(*editor_, fresh);
  else if (display) display->ScrollCaretIntoView();
}

void PVSelectionMoveOperation::MoveToDocumentEdge(bool end, bool extend) {
  PVCaretPos& selection = selectionOf(*editor_);
  PVNode* root = selection.GetContainer()->GetRoot();
  const PVUInt32 target = end ? root->GetLength() : 0;
  if (extend)
    extendTo(*editor_, root, target);
  else
    place(*editor_, root, target, !end, true);
  // The document's start shows its first line whole, margins above the caret too.
  if (PVEditorDisplay* display = editor_->GetMainDisplay(); display && !end) display->ScrollToDocumentStart();
}

void PVSelectionMoveOperation::MoveByWord(bool forward, bool extend) {
  PVCaretPos copy(selectionOf(*editor_));
  if (extend) {
    PVNode* anchorNode = nullptr;
    PVUInt32 anchorOffset = 0;
    editor_->GetExtensionAnchor(&anchorNode, &anchorOffset);
    const bool moved = forward ? copy.ExtendToNextWord(anchorNode, anchorOffset)
                               : copy.ExtendToPrevWord(anchorNode, anchorOffset);
    if (!moved) refuse();
    show(*editor_, copy);
    editor_->SetExtensionAnchor(anchorNode, anchorOffset);
    return;
  }
  copy.Collapse(forward);
  const bool moved = forward ? copy.ToNextWordStart() : copy.ToPrevWordStart();
  if (!moved) refuse();
  show(*editor_, copy);
}

// ---- Word ends ----

void PVSelectionMoveOperation::MakeWalker() {
  PVDocument* document = editor_->GetDocument();
  if (!document) refuse();
  walker_ = std::make_unique<PVMatchWalker>(*document);
  walker_->wrap = false;
}

bool PVSelectionMoveOperation::FindOneCharacter(bool forward) {
  usePattern(*walker_, u".", false, forward);
  return walker_->Find();
}

// The next run from a word start to a word end after the span's active end;
// a run that begins right there is passed over.
bool PVSelectionMoveOperation::SearchWordForward(const PVSpan& from) {
  if (!walker_) MakeWalker();
  PVNode* container = from.GetContainer();
  const PVUInt32 began = from.ActiveOffset();
  usePattern(*walker_, u".+", true, true);
  walker_->Set(began, began, container);
  if (!walker_->Find()) return false;
  if (walker_->GetContainer() != container || walker_->GetStart() != began) return true;
  collapseWalker(*walker_, false);
  if (!FindOneCharacter(true)) return false;
  usePattern(*walker_, u".+", true, true);
  return walker_->Find();
}

bool PVSelectionMoveOperation::SearchWordBackward(const PVSpan& from) {
  if (!walker_) MakeWalker();
  PVNode* container = from.GetContainer();
  const PVUInt32 began = from.ActiveOffset();
  usePattern(*walker_, u".+", true, false);
  walker_->Set(began, began, container);
  if (!walker_->Find()) return false;
  if (walker_->GetContainer() != container || walker_->GetEnd() != began) return true;
  collapseWalker(*walker_, true);
  if (!FindOneCharacter(false)) return false;
  usePattern(*walker_, u".+", true, false);
  return walker_->Find();
}

void PVSelectionMoveOperation::MoveToNextWordEnd(bool extend) {
  const PVCaretPos& selection = selectionOf(*editor_);
  PVNode* container = selection.GetContainer();
  const PVUInt32 active = selection.ActiveOffset();
  const PVCharClasses& words = pvProgramWordClasses();
  if (container->HasText() && active < container->GetLength()) {
    const PVWChar* text = static_cast<const PVContentNode*>(container)->GetText();
    if (words.IsWordChar(text, text + active)) {
      // Inside or before a word: its end, without a search.
      PVUInt32 end = active;
      while (end < container->GetLength() && words.IsWordChar(text, text + end)) ++end;
      if (extend) {
        extendTo(*editor_, container, end);
        return;
      }
      PVCaretPos fresh(PVSpan(container, end, end), editor_, true);
      fresh.SetActiveEnd(selection.GetActiveEnd());
      show(*editor_, fresh);
      return;
    }
  }
  if (!SearchWordForward(selection)) refuse();
  PVSpan first(*walker_);
  // From the run's first character the next run is sought, and from its
  // start back: the word before it ends the first run's first word.
  collapseWalker(*walker_, false);
  FindOneCharacter(true);
  PVSpan character(*walker_);
  character.SetActiveEnd(selection.GetActiveEnd());
  if (SearchWordForward(character)) {
    collapseWalker(*walker_, false);
    SearchWordBackward(*walker_);
  } else {
    walker_->Set(first.GetStart(), first.GetEnd(), first.GetContainer());
  }
  collapseWalker(*walker_, true);
  if (extend) {
    extendTo(*editor_, walker_->GetContainer(), walker_->GetEnd());
    return;
  }
  editor_->SelectSpan(*walker_);
  if (PVEditorDisplay* display = editor_->GetMainDisplay()) display->ScrollCaretIntoView();
}

void PVSelectionMoveOperation::MoveToPreviousWordEnd() {
  if (!SearchWordBackward(selectionOf(*editor_))) refuse();
  collapseWalker(*walker_, true);
  editor_->SelectSpan(*walker_);
  if (PVEditorDisplay* display = editor_->GetMainDisplay()) display->ScrollCaretIntoView();
}

// ---- Elements, container edges and table line ends ----

void PVSelectionMoveOperation::MoveToElement(bool next) {
  const PVCaretPos& selection = selectionOf(*editor_);
  PVNode* container = selection.GetContainer();
  PVNode* candidate = next ? container->FirstChildAtOrAfter(selection.GetEnd())
                           : (selection.GetStart() > 0 ? container->LastChildBefore(selection.GetStart()) : nullptr);
  if (!candidate) candidate = next ? container->NextAfterSubtree() : container->PrevAfterSubtree();
  PVNode* target = firstTextTaker(candidate, next);
  if (!target) refuse();
  if (next)
    place(*editor_, target, 0, false, true);
  else
    place(*editor_, target, target->GetLength(), true, true);
}

void PVSelectionMoveOperation::MoveToContainerEdge(bool after, bool extend) {
  PVNode* container = selectionOf(*editor_).GetContainer();
  PVNode* parent = container->GetParent();
  if (!parent || !parent->CanTakeText()) refuse();
  const PVUInt32 target = container->GetAnchor() + (after ? 1 : 0);
  if (extend)
    extendTo(*editor_, parent, target);
  else
    place(*editor_, parent, target, !after, !after);
}

void PVSelectionMoveOperation::MoveToTableLineEnd(bool column, bool last) {
  PVNode* cell = PVGoToCellOperation::FindLineEndCell(*editor_, selectionOf(*editor_).GetContainer(), column, last);
  if (!cell) refuse();
  show(*editor_, PVCaretPos(PVSpan(cell, 0, cell->GetLength()), editor_, true));
}

// ---- Arrow keys ----

PVArrowMoveOperation::PVArrowMoveOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor) {}

bool PVArrowMoveOperation::Handles(PVInt32 id) { return (id >= 117 && id <= 120) || id == 278 || id == 279 || id == 283 || id == 284; }

PVWChar* PVArrowMoveOperation::GetScriptText() { return statementOf(GetCommandId()); }

void PVArrowMoveOperation::Do() {
  PVCaretPos copy(selectionOf(*editor_));
  switch (GetCommandId()) {
    case 278: MoveHorizontally(copy, false); break;
    case 279: MoveHorizontally(copy, true); break;
    case 283:
    case 284: {
      const bool down = GetCommandId() == 283;
      const std::optional<PVInt32> goal = GoalX(copy, down);
      if (goal && StepVertically(copy, down, *goal)) show(*editor_, copy);
      editor_->SetVerticalGoal(goal);
      break;
    }
    case 117: Extend(false, false); break;
    case 118: Extend(true, false); break;
    case 119: Extend(true, true); break;
    case 120: Extend(false, true); break;
    default: refuse();
  }
  PVOperation::Do();
}

void PVArrowMoveOperation::MoveHorizontally(PVCaretPos& copy, bool forward) {
  if (copy.IsCollapsed()) {
    pvStepCaret(*editor_, copy, forward);
  } else {
    // The caret goes to the edge it moves toward, corrected into the
    // former selection when a place there lies deeper.
    PVNode* edgeContainer = copy.GetContainer();
    const PVUInt32 edge = forward ? copy.GetEnd() : copy.GetStart();
    copy.Collapse(forward);
    PVCaretPos corrected(copy);
    editor_->NormalizeCaret(corrected, forward);
    if (corrected.GetContainer() != edgeContainer && corrected.GetContainer()->HasAncestor(edgeContainer))
      copy.CopyFrom(corrected);
    else
      copy.Set(edge, edge, edgeContainer);
    copy.SetActiveEnd(forward ? 1 : 0);
  }
  show(*editor_, copy);
}

// The x a vertical move keeps: the last vertical move's, else the caret's.
std::optional<PVInt32> PVArrowMoveOperation::GoalX(PVCaretPos& position, bool down) {
  if (std::optional<PVInt32> goal = editor_->GetVerticalGoal()) return goal;
  PVEditorDisplay* display = editor_->GetMainDisplay();
  const PVUInt32 offset = down ? position.GetEnd() : position.GetStart();
  const bool lineStart = down ? position.EndIsAtLineStart() : position.StartIsAtLineStart();
  PVCaretPoint point;
  if (!display || !display->GetCaretPoint(position.GetContainer(), offset, lineStart, position.GetGoal(), &point))
    return std::nullopt;
  return point.x;
}

// The caret on the next line down (or up) at x; false when there is no
// such line or no place where the caret may stand.
bool PVArrowMoveOperation::StepVertically(PVCaretPos& position, bool down, PVInt32 x) {
  PVEditorDisplay* display = editor_->GetMainDisplay();
  if (!display) return false;
  PVNode* node = position.GetContainer();
  const PVUInt32 offset = down ? position.GetEnd() : position.GetStart();
  PVNode* found = nullptr;
  PVUInt32 at = 0;
  if (!display->GetNeighbourLinePosition(x, node, offset, !down, &found, &at) || !found) return false;
  const PVInt64 order = pvComparePoints(found, at, node, offset);
  PVCaretPos fresh(PVSpan(found, at, at), editor_, true);
  if (down ? order > 0 : order < 0) {
    if (!editor_->IsCaretPlaceable(fresh)) {
      PVCaretPos corrected(fresh);
      editor_->NormalizeCaret(corrected, !down);
      if (!editor_->IsCaretPlaceable(corrected)) return false;
      const PVInt64 back = pvComparePoints(corrected.GetContainer(), corrected.GetStart(), node, offset);
      if (down ? back <= 0 : back >= 0) return false;
      fresh.CopyFrom(corrected);
    }
    position.CopyFrom(fresh);
    return true;
  }
  // The neighbour line gave no place beyond the caret: one step instead.
  position.Collapse(down);
  return pvStepCaret(*editor_, position, down);
}

// The simple extension: the active end moves one step, the anchor stays.
PVCaretPos PVArrowMoveOperation::SimpleExtension(const PVCaretPos& from, bool forward, PVNode* anchorNode,
                                                 PVUInt32 anchorOffset) {
  PVCaretPos moved(from);
  const PVUInt32 active = moved.ActiveOffset();
  moved.Set(active, active, moved.GetContainer());
  if (forward)
    moved.MoveForward(true, true);
  else
    moved.MoveBackward(true, true);
  return extendedTo(*editor_, moved.GetContainer(), moved.GetStart(), anchorNode, anchorOffset);
}

void PVArrowMoveOperation::Extend(bool forward, bool vertical) {
  if (!vertical) {
    if (forward)
      ExtendRight();
    else
      ExtendLeft();
    return;
  }
  PVCaretPos moved(selectionOf(*editor_));
  const PVUInt32 active = moved.ActiveOffset();
  moved.Set(active, active, moved.GetContainer());
  const std::optional<PVInt32> goal = GoalX(moved, forward);
  if (!goal || !StepVertically(moved, forward, *goal)) return;
  editor_->SetVerticalGoal(std::nullopt);
  extendTo(*editor_, moved.GetContainer(), moved.GetStart());
  editor_->SetVerticalGoal(goal);
}

// Shift+Right: trailing white space of element content is passed at once, a
// block container whose end is reached is selected as a whole, and a
// selection that shrinks out of a block container leaves it at its start.
void PVArrowMoveOperation::ExtendRight() {
  PVCaretPos copy(selectionOf(*editor_));
  PVNode* anchorNode = nullptr;
  PVUInt32 anchorOffset = 0;
  editor_->GetExtensionAnchor(&anchorNode, &anchorOffset);
  if (copy.IsCollapsed()) copy.SetActiveEnd(1);
  PVNode* container = copy.GetContainer();
  const bool endActive = copy.GetActiveEnd() == 1;
  if (endActive && blankToEnd(*editor_, container, copy.GetEnd())) copy.Set(copy.GetStart(), container->GetLength());
  PVNode* first = copy.FirstChildInRange();
  if (endActive && editor_->IsBlockContainer(container) && copy.GetEnd() == container->GetLength()) {
    copy.SelectNode();
    copy.SetActiveEnd(1);
  } else if (!endActive && first && editor_->IsBlockContainer(first) && copy.GetStart() == first->GetAnchor() &&
             anchorNode && liesIn(anchorNode, first)) {
    copy.Set(anchorOffset, anchorOffset, anchorNode);
    copy.ExtendTo(first, 0, false);
    copy.SetActiveEnd(0);
  } else {
    copy.CopyFrom(SimpleExtension(copy, true, anchorNode, anchorOffset));
  }
  PVNode* now = copy.GetContainer();
  if (copy.GetActiveEnd() == 0 && blankToEnd(*editor_, now, copy.GetStart()))
    copy.Set(copy.GetEnd(), copy.GetEnd());
  if (copy.IsCollapsed()) {
    editor_->NormalizeCaret(copy, false);
    anchorNode = copy.GetContainer();
    anchorOffset = copy.GetStart();
  }
  showExtension(*editor_, copy, anchorNode, anchorOffset);
}

// Shift+Left: a caret at the start of its container leaves it first; white
// space after the last child of element content is passed at once; a block
// container whose start is reached is selected as a whole, and a selection
// that shrinks out of a block container leaves it at its end.
void PVArrowMoveOperation::ExtendLeft() {
  PVCaretPos copy(selectionOf(*editor_));
  PVNode* anchorNode = nullptr;
  PVUInt32 anchorOffset = 0;
  editor_->GetExtensionAnchor(&anchorNode, &anchorOffset);
  if (copy.IsCollapsed()) {
    copy.SetActiveEnd(0);
    while (copy.GetStart() == 0) {
      PVNode* container = copy.GetContainer();
      if (!container->GetParent()) return;  // the very start of the document
      const PVUInt32 before = container->GetAnchor();
      copy.Set(before, before, container->GetParent());
    }
    PVNode* container = copy.GetContainer();
    const PVUInt32 b = textStartBefore(container, copy.GetStart());
    if (blankToEnd(*editor_, container, b)) copy.Set(b, b);
    anchorNode = container;
    anchorOffset = copy.GetStart();
  }
  PVNode* container = copy.GetContainer();
  if (editor_->HasElementContent(container) && container->HasText()) {
    if (copy.GetActiveEnd() == 0) {
      const PVUInt32 b = textStartBefore(container, copy.GetStart());
      if (b < copy.GetStart() && blankToEnd(*editor_, container, b)) copy.Set(b, copy.GetEnd());
    } else {
      const PVUInt32 b = textStartBefore(container, copy.GetEnd());
      if (b > copy.GetStart() && b < copy.GetEnd() && blankToEnd(*editor_, container, b)) copy.Set(copy.GetStart(), b);
    }
  }
  PVNode* last = copy.LastChildInRange();
  if (copy.GetActiveEnd() == 0 && copy.GetStart() == 0 && editor_->IsBlockContainer(container)) {
    copy.SelectNode();
    copy.SetActiveEnd(0);
  } else if (copy.GetActiveEnd() == 1 && last && editor_->IsBlockContainer(last) &&
             copy.GetEnd() == last->GetAnchor() + 1 && anchorNode && liesIn(anchorNode, last)) {
    copy.Set(anchorOffset, anchorOffset, anchorNode);
    copy.ExtendTo(last, last->GetLength(), true);
    copy.SetActiveEnd(1);
  } else {
    copy.CopyFrom(SimpleExtension(copy, false, anchorNode, anchorOffset));
  }
  showExtension(*editor_, copy, anchorNode, anchorOffset);
}

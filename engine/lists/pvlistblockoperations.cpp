/*
 * Turns list items into blocks and blocks into list items, as groups of dispatched editing
 * commands. ExecuteCommand stores the selection and element name, and Do runs the subclass's Body
 * as one compound with edit tracking suspended. Body copies the affected content into a separate
 * document, deletes it from the page and inserts the rebuilt pieces, a place span moving along
 * behind them. For tracked edits Body names its region through ReworksRegion, and Do then swaps
 * the untracked steps for one tracked exchange.
 */
#include "engine/lists/pvlistblockoperations.h"
#include "engine/lists/pvlistnodetype.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvblankcontent.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/editor/pvtrackingsuspension.h"
#include "engine/lists/pvtrackedrework.h"
#include "engine/operations/pvdeleteextent.h"
#include "engine/operations/pvgroupscope.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/operations/pvophistory.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"

namespace {

constexpr PVInt32 kInsertFragment = 462;
constexpr PVInt32 kInsertWithTemplate = 80;

// Callers go on as if the failed check had passed, so this must not return.
void refuse() { pvThrowFailure(&gDefaultFailure); }

// Whether the node holds more than white space (an element or reference
// child counts as content).
bool holdsContent(const PVNode* node) { return node && !pvHoldsOnlySpaceAndPIs(node); }

// The one step a tracked rework leaves in the group: the exchange of the
// region's old content for the copy of the result, tracked the first time.
class TrackedReworkStep : public PVOperation {
public:
  TrackedReworkStep(PVDocEditor& editor, std::unique_ptr<PVTrackedRework> rework)
      : PVOperation(0, &editor), rework_(std::move(rework)) {
    changesDocument = true;
    keptInHistory = true;
  }
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override {
    // Do, Undo and Redo make the same call, so each exchange has to reverse the one before. That
    // holds as long as the history alternates them.
    rework_->Exchange();
    PVOperation::Do();
  }
  void Undo() override {
    rework_->Exchange();
    PVOperation::Undo();
  }
  void Redo() override {
    rework_->Exchange();
    PVOperation::Redo();
  }

private:
  std::unique_ptr<PVTrackedRework> rework_;
};

}  // namespace

// ---- The common frame ----

void PVListBlocksOperation::ScrollCaretIntoView() const {
  if (PVEditorDisplay* display = editor_->GetMainDisplay()) display->ScrollCaretIntoView();
}

PVListBlocksOperation::PVListBlocksOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVGroupOperation(commandId, editor, nullptr), editor_(editor) {
  changesDocument = true;
  SetState(kNew);
}

// Changes nothing in the document. The saved selection serves to restore the caret after a failure
// or an undo; Body reads the live selection again.
void PVListBlocksOperation::ExecuteCommand(PVCommand& command) {
  const PVCaretPos& selection = pvRequireSelection(editor_);
  docType_ = editor_->GetDocType();
  if (!docType_ || !editor_->IsStructureEditable()) refuse();
  savedContainer_ = selection.GetContainer();
  savedStart_ = selection.GetStart();
  savedEnd_ = selection.GetEnd();
  // A qualified name wins over a string. With neither, or with an empty string, elementName_ stays
  // unset and each subclass applies its own default.
  if (const PVQName* name = command.GetQName()) {
    elementName_ = *name;
  } else if (const PVWChar* text = command.GetString(); text && *text) {
    elementName_ = PVQName::FromQualified(text);
  }
}

PVListBlocksOperation::~PVListBlocksOperation() = default;

void PVListBlocksOperation::Do() {
  const bool tracked = editor_->TracksEdits();
  bool done = false;
  const bool ran = pvRunCompound(*editor_, *this, [this, &done, tracked] {
    const PVRecordingPause pause;
    {
      // The blocks and items keep the marks they carried through the copies.
      const PVTrackingSuspension untracked(*editor_);
      done = Body();
      // Failing inside the compound lets pvRunCompound see that the body did not finish; the check
      // after it then restores the selection and refuses once more for the caller.
      if (!done) refuse();
    }
    // This stands outside the suspension's scope because the exchange has to be tracked, but
    // inside the compound so that it belongs to the same undo step.
    if (tracked && rework_) TrackRework();
  });
  if (!ran || !done) {
    Select(PVSpan(savedContainer_, savedStart_, savedEnd_));
    refuse();
  }
  // Without a container Body has set no result, as when InsertNewList has already placed the
  // selection itself; that selection then stays.
  if (result_.GetContainer()) Select(result_);
  ScrollCaretIntoView();
  PVGroupOperation::Do();
}

void PVListBlocksOperation::Undo() {
  editor_->LockDisplay();
  PVGroupOperation::Undo();
  editor_->UnlockDisplay();
  // The saved positions fit the document only once the group's steps are all taken back, so the
  // selection comes last.
  Select(PVSpan(savedContainer_, savedStart_, savedEnd_));
  ScrollCaretIntoView();
}

void PVListBlocksOperation::Redo() {
  editor_->LockDisplay();
  PVGroupOperation::Redo();
  editor_->UnlockDisplay();
  ScrollCaretIntoView();
}

void PVListBlocksOperation::ReworksRegion(PVNode* container, PVUInt32 start, PVUInt32 end) {
  // A further call replaces the region, which is how a body that has to reach further out names a
  // larger one.
  rework_ = std::make_unique<PVTrackedRework>(*editor_, container, start, end);
}

// The body's steps went untracked. Their result is kept, they are taken back
// exactly and give way to one tracked exchange of the region's old content
// for that result.
void PVListBlocksOperation::TrackRework() {
  if (result_.GetContainer()) Select(result_);
  rework_->TakeResult();
  // The steps of this body were added to the innermost open history, so the walk goes down to the
  // last child.
  PVOpHistory* steps = &pvHistoryOf(*editor_);
  while (steps->GetChild()) steps = steps->GetChild();
  {
    // Taking the steps back must not leave tracking marks of its own.
    const PVTrackingSuspension untracked(*editor_);
    steps->Undo(PVOpHistory::kAllSteps);
  }
  // The undone steps have to leave the history before the exchange is added, or undoing the group
  // would run them again.
  steps->DropNewest(-1);
  auto step = std::make_unique<TrackedReworkStep>(*editor_, std::move(rework_));
  step->Do();
  // The history takes over the step, and with it the rework that was moved out of rework_.
  steps->Add(step.release());
  // The nodes result_ pointed into may be gone with the undone steps, so the span is read anew
  // from the selection after the exchange.
  const PVSpan caret = Selection();
  result_.Set(caret.GetStart(), caret.GetEnd(), caret.GetContainer());
}

// The commands work on the current selection, so callers set it first with Select or SelectNode.
bool PVListBlocksOperation::Dispatch(PVInt32 id, const PVQName* name) {
  PVCommand command(id, nullptr);
  if (name) command.SetQName(*name);
  return pvDispatchCommand(*editor_, command);
}

void PVListBlocksOperation::Select(const PVSpan& span) { editor_->SetSelection(PVCaretPos(span, editor_, false)); }

void PVListBlocksOperation::SelectNode(PVNode* node) {
  Select(PVSpan(node->GetParent(), node->GetAnchor(), node->GetAnchor() + 1));
}

PVSpan PVListBlocksOperation::Selection() const {
  const PVCaretPos& selection = pvRequireSelection(editor_);
  return PVSpan(selection.GetContainer(), selection.GetStart(), selection.GetEnd());
}

// Asks whether the place can hold the fragment before dispatching anything, so a refused fragment
// leaves the document as it was and the caller can try another wrapping. On success the command
// has filled inserted, whose end is where the next piece goes.
bool PVListBlocksOperation::InsertFragment(PVDocument& fragment, const PVSpan& at, PVSpan& inserted) {
  if (editor_->MayPasteNode(at, fragment.GetRoot(), false) != PVDocTarget::kAllowed) return false;
  PVCommand insert(kInsertFragment, nullptr);
  auto list = std::make_unique<PVCommandArgs>();
  PVSpan place(at);
  list->Append(PVCommandArg::MakeObject(&fragment));
  // Addresses of a local and of the caller's objects go into the command, so they must outlive the
  // dispatch; it runs before this function returns.
  list->Append(PVCommandArg::MakeObject(&place));
  list->Append(PVCommandArg::MakeObject(&inserted));
  insert.SetArgs(std::move(list));
  return pvDispatchCommand(*editor_, insert);
}

std::unique_ptr<PVDocument> PVListBlocksOperation::Copied(PVNode* node, PVUInt32 from, PVUInt32 to) {
  return editor_->CopySpanToNewDocument(PVSpan(node, from, to));
}

// Builds a separate document with one new element of the type around a copy of the span. Null
// means that the type is negative or that the element cannot hold the content, and callers take
// this as a sign to try something else.
std::unique_ptr<PVDocument> PVListBlocksOperation::Wrapped(PVInt16 type, PVNode* node, PVUInt32 from, PVUInt32 to) {
  if (type < 0) return nullptr;
  std::unique_ptr<PVDocument> content = Copied(node, from, to);
  PVDocRoot* root = content->GetRoot();
  PVElement* element = pvNewElementOfType(docType_, type);
  PVSpan(root, 0, 0).InsertNode(element);
  // The element takes the copied content after it; it must be able to hold it.
  PVSpan rest(root, 1, root->GetLength());
  // The new element occupies position 0, so the copied content runs from 1 to the end.
  // MayPasteNode is given a document root, hence the second copy of just that content.
  std::unique_ptr<PVDocument> probe = Copied(root, 1, root->GetLength());
  if (editor_->MayPasteNode(PVSpan(element, 0, 0), probe->GetRoot(), false) != PVDocTarget::kAllowed) return nullptr;
  rest.MoveTo(element);
  return content;
}

// The search starts with the node itself, so a caret directly inside the list finds it.
PVNode* PVListBlocksOperation::EnclosingOfType(PVNode* node, PVInt16 type) const {
  for (PVNode* n = node; n; n = n->GetParent())
    if (pvListNodeType(n) == type) return n;
  return nullptr;
}

// ---- 20122: items to blocks ----

PVListToBlocksOperation::PVListToBlocksOperation(PVDocEditor* editor) : PVListBlocksOperation(kCommandId, editor) {}

// The list whose children the selection covers, split so that the covered
// items make up a list of their own; that list is selected.
PVNode* PVListToBlocksOperation::CoveredList() {
  const PVSpan selection = Selection();
  PVNode* list = editor_->FindEnclosingList(nullptr);
  if (!list) return nullptr;
  // Named before the first split, while the list is still one node in its parent.
  if (list->GetParent()) ReworksRegion(list->GetParent(), list->GetAnchor(), list->GetAnchor() + 1);
  PVNode* part = nullptr;
  // The selection may lie deep inside an item. The walk up ends with part as the list's own child
  // around it, and that whole child is then covered.
  for (PVNode* n = selection.GetContainer(); n && n != list; n = n->GetParent())
    if (n->GetParent() == list) part = n;
  PVSpan work(list, selection.GetStart(), selection.GetEnd());
  if (part) {
    work.Set(part->GetAnchor(), part->GetAnchor() + 1, list);
  } else if (selection.GetContainer() != list) {
    // The container is neither the list nor inside it, so its offsets mean nothing in the list.
    return nullptr;
  }
  PVNode* first = nullptr;
  bool coversFirst = false, coversLast = false;
  for (PVNode* c = list->GetFirstChild(); c; c = c->GetNext()) {
    if (!c->IsElement()) continue;
    const bool covered = work.ContainsNode(c);
    // coversFirst is set at the first element child only, while coversLast is overwritten at each
    // one and so ends with the answer for the last.
    if (!first) coversFirst = covered;
    first = first ? first : c;
    coversLast = covered;
  }
  if (!first) return nullptr;
  const bool none = !work.FirstChildInRange();
  // A caret between items stands for the whole list, as does a selection from the first item to
  // the last; neither needs a split.
  if (none || (coversFirst && coversLast)) return list;
  const PVUInt32 coveredStart = work.GetStart(), coveredEnd = work.GetEnd();
  if (!coversFirst) {
    // The list splits before the covered items; the second part goes on.
    Select(PVSpan(list, coveredStart, coveredStart));
    if (!Dispatch(pvcmd::kSplitContainer)) return nullptr;
    // The selection is in the second part after the split, while list still points to the first,
    // so the list is looked up again from there.
    list = EnclosingOfType(Selection().GetContainer(), pvListNodeType(list));
    if (!list) return nullptr;
    if (coversLast) return list;
    // Offsets in the second part start again at 0. If positions 2 to 4 were covered, the second
    // split comes at 4 - 2 = 2.
    Select(PVSpan(list, coveredEnd - coveredStart, coveredEnd - coveredStart));
  } else {
    Select(PVSpan(list, coveredEnd, coveredEnd));
  }
  // The list splits after the covered items; the first part is theirs.
  PVNode* kept = list;
  if (!Dispatch(pvcmd::kSplitContainer)) return nullptr;
  return kept;
}

// Each item holding a block is split around it, so that the block stands
// alone in an item between the item's leading part and its rest; parts
// holding nothing but white space go.
void PVListToBlocksOperation::SplitItemsAroundBlocks(PVDocument& copy) {
  // Works on the copy, so these splits are not steps in the history.
  PVDocRoot* root = copy.GetRoot();
  for (PVNode* item = root->GetFirstChild(); item; item = item->GetNext()) {
    if (!item->IsElement()) continue;
    PVNode* block = nullptr;
    for (PVNode* c = item->GetFirstChild(); c && !block; c = c->GetNext())
      if (pvIsEditingBlock(*editor_, c)) block = c;
    if (!block) continue;
    auto* model = static_cast<PVElement*>(item);
    PVNode* middle = pvNewElementLike(docType_, *model, pvListNodeType(item));
    // SplitAt moves what follows the position into the new element. For an item with "ab", a block
    // and "c", the block's anchor is 2: the item keeps "ab" and middle gets the block and "c". The
    // split at 1 then leaves the block alone in middle and puts "c" into rest.
    item->SplitAt(block->GetAnchor(), middle);
    PVNode* rest = pvNewElementLike(docType_, *model, pvListNodeType(item));
    middle->SplitAt(1, rest);
    // The item itself may be deleted here, so the walk must continue from middle. A rest that is
    // kept is visited next, and a further block inside it is split off in its turn.
    for (PVNode* part : {rest, item})
      if (!holdsContent(part)) {
        part->Unlink();
        part->DeleteSubtree();
      }
    // The walk goes on with what follows the block's own item.
    item = middle;
  }
}

// Tries the lightest form first. With no element named, an item with content goes in without a
// wrapper; if that is refused, or the item is blank, the item's content is wrapped in an element.
// A named element is the only wrapper tried.
bool PVListToBlocksOperation::InsertItem(PVNode* item, PVNode* listParent, PVSpan& place) {
  const PVUInt32 length = item->GetLength();
  auto insert = [&](PVDocument& fragment) {
    PVSpan inserted;
    if (!InsertFragment(fragment, place, inserted)) return false;
    // The next piece goes behind this one, in whatever container the insertion ended, which keeps
    // the items in order.
    place.Set(inserted.GetEnd(), inserted.GetEnd(), inserted.GetContainer());
    return true;
  };
  if (!elementName_ && holdsContent(item)) {
    std::unique_ptr<PVDocument> content = Copied(item, 0, length);
    if (insert(*content)) return true;
  }
  if (elementName_) {
    const PVInt16 type = pvElementTypeAt(*editor_->GetDocument(), place.GetContainer(), *elementName_);
    std::unique_ptr<PVDocument> block = Wrapped(type, item, 0, length);
    return block && insert(*block);
  }
  // Tries the element types the document type lists as children of listParent, in that order, and
  // takes the first that can hold the content and is accepted at the place.
  for (PVInt16 type = docType_->FirstListedChild(listParent); type != kPVNoElement && type >= 0;
       type = docType_->NextListedChild(listParent)) {
    std::unique_ptr<PVDocument> block = Wrapped(type, item, 0, length);
    if (block && insert(*block)) return true;
  }
  return false;
}

bool PVListToBlocksOperation::InsertAsBlocks(PVDocument& copy, PVNode* listParent, PVSpan& place) {
  for (PVNode* item = copy.GetRoot()->GetFirstChild(); item; item = item->GetNext()) {
    // White space between the items is not carried over.
    if (!item->IsElement()) continue;
    if (!InsertItem(item, listParent, place)) return false;
  }
  return true;
}

bool PVListToBlocksOperation::Body() {
  PVNode* list = CoveredList();
  if (!list || !list->GetParent()) return false;
  // The content, the parent and the position are all taken before the delete, after which list
  // must not be used.
  std::unique_ptr<PVDocument> copy = Copied(list, 0, list->GetLength());
  PVNode* parent = list->GetParent();
  const PVUInt32 at = list->GetAnchor();
  SelectNode(list);
  if (!Dispatch(pvcmd::kDelete)) return false;
  SplitItemsAroundBlocks(*copy);
  PVSpan place(parent, at, at);
  if (!InsertAsBlocks(*copy, parent, place)) {
    // The parent takes no blocks here: it splits, and they go between its halves.
    if (parent->GetKind() == kKindDocRoot || !parent->GetParent()) return false;
    PVNode* grand = parent->GetParent();
    ReworksRegion(grand, parent->GetAnchor(), parent->GetAnchor() + 1);
    // The list is already gone, so this offset is the point where it stood, and the parent divides
    // exactly there.
    Select(PVSpan(parent, at, at));
    if (!Dispatch(pvcmd::kSplitContainer)) return false;
    // The first half keeps the parent's node, so one past its anchor lies between the two halves.
    place.Set(parent->GetAnchor() + 1, parent->GetAnchor() + 1, grand);
    if (!InsertAsBlocks(*copy, grand, place)) return false;
    parent = grand;
  }
  const PVUInt32 end = place.GetEnd();
  PVNode* container = place.GetContainer();
  // If the insertions ended in another container, the old offset has no meaning there and the
  // result starts at 0. The min keeps the start from passing the end.
  const PVUInt32 start = container == parent ? std::min(at, end) : 0;
  result_.Set(start, end, container);
  return true;
}

// ---- 20123: blocks to a list ----

PVBlocksToListOperation::PVBlocksToListOperation(PVDocEditor* editor) : PVListBlocksOperation(kCommandId, editor) {}

void PVBlocksToListOperation::ExecuteCommand(PVCommand& command) {
  // Comes first because it sets docType_ and the name that the lines below rely on.
  PVListBlocksOperation::ExecuteCommand(command);
  if (!elementName_) {
    elementName_ = PVQName::FromQualified(u"UL");
  }
  PVDocument& document = *editor_->GetDocument();
  // The list type decides the item element: bulleted and numbered lists take the list item,
  // definition lists the definition. An element that is no such list gets no item type and is
  // refused.
  listType_ = pvElementTypeAt(document, pvRequireSelection(editor_).GetContainer(), *elementName_);
  if (docType_->IsBulletedOrNumberedList(listType_))
    itemType_ = docType_->ListItemElementFor(listType_);
  else if (docType_->IsListElementOfKind(listType_, PVListElementEntry::kDefinition))
    itemType_ = docType_->DefinitionDefinitionId();
  if (itemType_ < 0) refuse();
}

// A new list from its template at the caret, its first item's content
// selected (or a new item made when the template has none).
bool PVBlocksToListOperation::InsertNewList() {
  PVQName listName;
  docType_->ElementQName(listName, listType_);
  if (!Dispatch(kInsertWithTemplate, &listName)) return false;
  PVNode* list = EnclosingOfType(Selection().GetContainer(), listType_);
  // The insertion has succeeded; without the list around the caret there is just no item to
  // select.
  if (!list) return true;
  for (PVNode* c = list->GetFirstChild(); c; c = c->GetNext()) {
    if (pvListNodeType(c) != itemType_) continue;
    PVSpan content(c, 0, c->GetLength());
    Select(content);
    return true;
  }
  // The new item is inserted at the caret, so the caret first moves to the end of the list.
  Select(PVSpan(list, list->GetLength(), list->GetLength()));
  PVQName itemName;
  docType_->ElementQName(itemName, itemType_);
  return Dispatch(kInsertWithTemplate, &itemName);
}

// Sets before and after to the adjoining lists of the wanted type, or to null. Start and end
// enclose the blocks to be converted; once they are deleted, callers pass the same offset for
// both.
void PVBlocksToListOperation::NeighbourLists(PVNode* container, PVUInt32 start, PVUInt32 end, PVNode*& before,
                                             PVNode*& after) const {
  // White space between the blocks of element content does not part them.
  before = PVSpan(container, start, start).ChildBeforeStart();
  after = container->FirstChildAtOrAfter(end);
  const PVWChar* text = pvNodeText(container);
  // Zero characters pass as blank, and so does a container without text.
  auto blankBetween = [&](PVUInt32 from, PVUInt32 to) {
    for (PVUInt32 i = from; text && i < to; ++i)
      if (text[i] != 0 && text[i] != u' ' && text[i] != u'\t' && text[i] != u'\n' && text[i] != u'\r') return false;
    return true;
  };
  // The check begins one past the neighbour's anchor, so that its own position is not counted as
  // text in between.
  if (before && !blankBetween(before->GetAnchor() + 1, start)) before = nullptr;
  if (after && !blankBetween(end, after->GetAnchor())) after = nullptr;
  if (pvListNodeType(before) != listType_) before = nullptr;
  if (after && pvListNodeType(after) == listType_) {
    PVNode* first = after->GetFirstChild();
    while (first && !first->IsElement()) first = first->GetNext();
    // Items for the following list go in at its position 0, which would put them in front of its
    // header, so such a list is not used.
    if (first && editor_->IsListHeader(first)) after = nullptr;
  } else {
    after = nullptr;
  }
}

// The list that takes the items at the caret: the one before it, the one
// after it (merged into the one before when both stand there), else a new
// one whose template item waits to be removed once the items are in.
bool PVBlocksToListOperation::TargetList(PVSpan& place, PVNode*& templateItem) {
  const PVSpan caret = Selection();
  PVNode* before = nullptr;
  PVNode* after = nullptr;
  // The converted blocks are deleted by now, so one caret position has both neighbours beside it.
  NeighbourLists(caret.GetContainer(), caret.GetStart(), caret.GetStart(), before, after);
  const bool preceding = before != nullptr;
  const bool following = after != nullptr;
  if (preceding && following) {
    // The length is read before the join, as it marks the seam afterwards: if the first list has 5
    // positions, the items go in at 5, between the old items of both lists.
    const PVUInt32 join = before->GetLength();
    Select(PVSpan(after, 0, 0));
    if (!Dispatch(pvcmd::kJoinToPreceding)) return false;
    place.Set(join, join, before);
    return true;
  }
  if (preceding) {
    place.Set(before->GetLength(), before->GetLength(), before);
    return true;
  }
  if (following) {
    place.Set(0, 0, after);
    return true;
  }
  PVQName listName;
  docType_->ElementQName(listName, listType_);
  if (!Dispatch(kInsertWithTemplate, &listName)) return false;
  PVNode* list = EnclosingOfType(Selection().GetContainer(), listType_);
  if (!list) return false;
  // templateItem must come in as null. The new items go in front of the one found here, and Body
  // deletes it afterwards.
  for (PVNode* c = list->GetFirstChild(); c && !templateItem; c = c->GetNext())
    if (pvListNodeType(c) == itemType_) templateItem = c;
  const PVUInt32 at = templateItem ? templateItem->GetAnchor() : list->GetLength();
  place.Set(at, at, list);
  return true;
}

// For a block, the item is first put around the block's content alone, so a paragraph turns into
// an item with its text. If the item cannot hold that content, or the node is no block, the node
// goes in whole.
bool PVBlocksToListOperation::InsertItem(PVNode* content, bool isBlock, PVSpan& place) {
  std::unique_ptr<PVDocument> item;
  if (isBlock) item = Wrapped(itemType_, content, 0, content->GetLength());
  const bool keepsBlock = !item;
  if (!item) item = Wrapped(itemType_, content->GetParent(), content->GetAnchor(), content->GetAnchor() + 1);
  if (!item) return false;
  // Only the first item is noted, because the caret is put back into that one alone.
  if (!anyItem_) firstKeepsBlock_ = keepsBlock && isBlock;
  anyItem_ = true;
  PVSpan inserted;
  if (!InsertFragment(*item, place, inserted)) return false;
  place.Set(inserted.GetEnd(), inserted.GetEnd(), inserted.GetContainer());
  return true;
}

bool PVBlocksToListOperation::InsertItems(PVDocument& copy, bool asOneItem, PVSpan& place) {
  PVDocRoot* root = copy.GetRoot();
  if (asOneItem) {
    PVNode* block = root->GetFirstChild();
    while (block && !block->IsElement()) block = block->GetNext();
    return block && InsertItem(block, true, place);
  }
  // A loose node between the blocks gets an item of its own if it holds more than white space;
  // blank ones are left out.
  for (PVNode* c = root->GetFirstChild(); c; c = c->GetNext()) {
    if (c->IsElement()) {
      if (!InsertItem(c, pvIsEditingBlock(*editor_, c), place)) return false;
    } else if (holdsContent(c) && !InsertItem(c, false, place)) {
      return false;
    }
  }
  return true;
}

bool PVBlocksToListOperation::Body() {
  const PVSpan selection = Selection();
  PVNode* container = selection.GetContainer();
  // In element content a caret stands between blocks and not in one, so there is nothing to
  // convert and a new list goes in there. The same holds directly in a table element.
  const bool elementContent = pvListNodeType(container) >= 0 && docType_->GetContentKind(pvListNodeType(container)) == kPVContentElement;
  if (selection.IsCollapsed() && (elementContent || container->GetKind() == kKindTableElement)) {
    ReworksRegion(container, selection.GetStart(), selection.GetEnd());
    // When no new list can go in here, the general way below is tried.
    if (InsertNewList()) return true;
  }
  PVNode* first = selection.FirstChildInRange();
  // A range whose first child is no block, such as words inside a paragraph, is treated like a
  // caret: the whole block around it is converted.
  bool atCaret = selection.IsCollapsed() || !first || !pvIsEditingBlock(*editor_, first);
  std::optional<PVCaretPath> caret;
  PVSpan blocks(container, selection.GetStart(), selection.GetEnd());
  if (atCaret) {
    PVNode* block = container;
    while (block && block->GetKind() != kKindTableElement && !pvIsEditingBlock(*editor_, block)) block = block->GetParent();
    if (!block || !block->GetParent() || block->GetKind() == kKindDocRoot || pvListNodeType(block->GetParent()) < 0) return false;
    // The walk up stops at table elements, and these are not converted.
    if (block->GetKind() == kKindTableElement) return false;
    // The path is recorded relative to the block while it is still in the document, so it can be
    // followed again in the inserted copy.
    caret = pvCaretPathFrom(block, selection);
    // A blank block has no content to carry over, so it gives way to a new list from the template.
    if (pvHoldsOnlySpaceAndPIs(block)) {
      ReworksRegion(block->GetParent(), block->GetAnchor(), block->GetAnchor() + 1);
      SelectNode(block);
      if (!Dispatch(pvcmd::kDelete)) return false;
      return InsertNewList();
    }
    blocks.Set(block->GetAnchor(), block->GetAnchor() + 1, block->GetParent());
  }
  // Copied before the delete below, as the copy is then the only place that holds the content.
  std::unique_ptr<PVDocument> copy = Copied(blocks.GetContainer(), blocks.GetStart(), blocks.GetEnd());
  // The lists beside the blocks that take their items or merge are part of the rework.
  PVNode* before = nullptr;
  PVNode* after = nullptr;
  NeighbourLists(blocks.GetContainer(), blocks.GetStart(), blocks.GetEnd(), before, after);
  // With a list at 2, blocks from 3 to 5 and another list at 5, the region runs from 2 to 6.
  ReworksRegion(blocks.GetContainer(), before ? before->GetAnchor() : blocks.GetStart(),
                after ? after->GetAnchor() + 1 : blocks.GetEnd());
  Select(blocks);
  if (!Dispatch(pvcmd::kDelete)) return false;
  PVSpan place;
  PVNode* templateItem = nullptr;
  if (!TargetList(place, templateItem)) return false;
  // InsertItems moves place along, so the start and the list are kept beforehand to find the new
  // items again.
  const PVUInt32 start = place.GetStart();
  PVNode* list = place.GetContainer();
  if (!InsertItems(*copy, atCaret, place)) return false;
  const PVUInt32 end = place.GetEnd();
  // The template item was pushed behind the new items, so removing it leaves the offsets from
  // start to end valid.
  if (templateItem) {
    SelectNode(templateItem);
    if (!Dispatch(pvcmd::kDelete)) return false;
  }
  PVNode* firstItem = list->FirstChildAtOrAfter(start);
  if (caret && firstItem) {
    // The caret goes back into its block, now inside the item (or the
    // item itself when the block's content went in without it).
    PVNode* base = firstItem;
    if (firstKeepsBlock_)
      for (base = firstItem->GetFirstChild(); base && !base->IsElement();) base = base->GetNext();
    PVSpan found;
    // If the path no longer leads anywhere in the new item, all the new items are selected
    // instead, just as after converting a range of blocks.
    if (base && pvFollowCaretPath(*caret, base, found)) {
      result_.Set(found.GetStart(), found.GetEnd(), found.GetContainer());
      return true;
    }
  }
  result_.Set(start, end, list);
  return true;
}

#include "layout/root/pvlayoutroot.h"

#include "base/core/pvfailure.h"
#include "commands/pvtableattributeids.h"

#include "layout/flow/pvboxbuilder.h"
#include "layout/flow/pvlabelitems.h"
#include "layout/flow/pvpositions.h"
#include "layout/flow/pvstructureheads.h"
#include "layout/boxes/pvcounterstore.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/display/pvlayoutdisplay.h"
#include "layout/boxes/pvlayoutobject.h"
#include "layout/root/pvslicedwork.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/nodes/pvtableroles.h"
#include "style/pvrevisionstyles.h"
#include "style/pvstyle.h"

#include <algorithm>

bool PVLayoutDisplay::IsRootElement(const PVNode* node) const {
  return node && node->IsElement() && node->GetParent() && node->GetParent()->GetKind() == kKindDocRoot;
}

std::unique_ptr<PVStyle> PVLayoutDisplay::InsertedTextStyle(const PVRevisionMark& mark) {
  return pvInsertedTextStyle(mark);
}

std::unique_ptr<PVStyle> PVLayoutDisplay::DeletedTextStyle(const PVRevisionMark& mark) {
  return pvDeletedTextStyle(mark);
}

void pvLeaveDeletedContent(PVLayoutCursor& at) {
  for (PVLayoutBox* up = at.box ? at.box->GetParent() : nullptr; up; up = up->GetParent())
    if (up->GetKind() == kBoxDeletedSpan) at.Set(up, 0);
}

bool pvShowsContentNormally(const PVNode* node) {
  if (!node->IsShown() || node->GetPropertyData(kRenderedContentName)) return false;
  const PVLayoutObject* object = pvLayoutObjectOf(node, kFormatInfoName);
  return !(object && object->ReplacesContent());
}

PVLayoutRoot::PVLayoutRoot(PVDocument* document, PVLayoutDisplay& display)
    : display_(display), document_(document), rootStyle_(std::make_unique<PVStyle>()) {}

PVLayoutRoot::~PVLayoutRoot() { Discard(); }

PVLabelItems& PVLayoutRoot::GetLabelItems() {
  if (!labelItems_) labelItems_ = std::make_unique<PVLabelItems>();
  return *labelItems_;
}

PVStructureHeads& PVLayoutRoot::GetStructureHeads() {
  if (!structureHeads_) structureHeads_ = std::make_unique<PVStructureHeads>();
  return *structureHeads_;
}

PVTableRoleMap& PVLayoutRoot::GetTableRoles() {
  if (!tableRoles_) tableRoles_ = std::make_unique<PVTableRoleMap>(document_ ? document_->GetDocType() : nullptr);
  return *tableRoles_;
}

const std::shared_ptr<PVTableAttributeIds>& PVLayoutRoot::GetTableAttributeIds() {
  if (!tableAttributeIds_) tableAttributeIds_ = std::make_shared<PVTableAttributeIds>();
  return tableAttributeIds_;
}

std::shared_ptr<const PVStyle> PVLayoutDisplay::ComputeSharedStyle(const PVNode* node, int pseudo,
                                                                   PVStylePool& pool) {
  return pool.Share(ComputeStyle(node, pseudo));
}

std::shared_ptr<const PVStyle> PVLayoutRoot::ComputeStyle(const PVNode* node, int pseudo) {
  // The content a deletion holds stands in a document of its own, whose
  // elements are never this document's root element.
  if (pseudo != 0 || !root_ || !display_.IsRootElement(node) || !document_ || node->GetParent() != document_->GetRoot())
    return display_.ComputeSharedStyle(node, pseudo, styles_);
  // The root element's background and border belong to the root box.
  std::unique_ptr<PVStyle> style = display_.ComputeStyle(node, pseudo);
  if (style) {
    const PVStyle before = *rootStyle_;
    style->MoveBoxProperties(*rootStyle_);
    // The element is styled again whenever a build reaches into it: only a
    // change of what its root box shows lays the lines out again.
    if (!rootStyle_->SameValues(before)) {
      root_->SetStyle(std::make_shared<const PVStyle>(*rootStyle_));
      lines_.reset();
    }
  }
  return styles_.Share(std::move(style));
}

void PVLayoutRoot::Discard() {
  StopSlicedLayout();
  firstScreenOnly_ = false;
  // A layout built again stands for the document as it is: a change begun
  // before has nothing left to follow.
  if (rangeChange_) rangeChange_->followed = false;
  lines_.reset();
  root_.reset();
}

void PVLayoutRoot::BuildBoxTree(bool forTheLines) {
  firstScreenDropped_ = false;
  if (display_.GetLayoutWidth() < 1 || !document_) return;
  PVNode* rootNode = document_->GetRoot();
  std::unique_ptr<PVStyle> style = display_.ComputeStyle(rootNode, 0);
  rootStyle_ = style ? std::move(style) : std::make_unique<PVStyle>();
  root_ = std::make_unique<PVRootBox>(std::make_shared<const PVStyle>(*rootStyle_), rootNode, ContentRebuilder());
  counters_.Clear();
  countersStale_ = false;
  // Styles pooled for an earlier tree may hold values of sheets since
  // reloaded, and the kept attribute ids a document type since replaced.
  styles_.Clear();
  tableAttributeIds_.reset();
  struct ForTheLines {
    bool& building;
    ~ForTheLines() { building = false; }
  } lines{buildingForTheLines_};
  buildingForTheLines_ = forTheLines && ContentRebuilder();
  try {
    CreateBoxBuilder(*root_->GetChildList(), nullptr, &counters_)->BuildAll(rootNode);
  } catch (Failure*) {
    // A display that cannot stand where it is ends the build: no half tree.
    root_.reset();
    throw;
  }
}

void PVLayoutRoot::BreakLines(bool lettingContentGo) {
  if (!root_ || display_.GetLayoutWidth() <= 0) return;
  lastWidth_ = display_.GetLayoutWidth();
  lines_.reset();
  lines_ = display_.CreateLineTable(*root_, document_);
  if (!lines_) return;
  if (lettingContentGo)
    lines_->LayOutLettingContentGo();
  else
    lines_->LayOut();
}

void PVLayoutRoot::RebuildAndBreak() {
  if (DropFirstScreen()) return;
  Discard();
  BuildBoxTree();
  BreakLines();
}

void PVLayoutRoot::Rebuild() {
  rangeChange_.reset();
  // A first screen, or one an edit dropped, is laid out again as a first
  // screen by the next layout rather than the whole document now.
  const bool firstScreen = firstScreenOnly_ || firstScreenDropped_;
  Discard();
  if (!firstScreen) BuildBoxTree();
}

PVInt32 PVLayoutRoot::GetTotalHeight() const {
  if (!lines_) return 0;
  const PVInt32 height = lines_->GetTotalHeight();
  if (!firstScreenOnly_ || buildSpent_ == 0) return height;
  // What the part laid out took a unit of work, the whole document takes.
  return PVInt32(std::clamp(double(height) * documentWork_ / buildSpent_, double(height), 1e9));
}

bool PVLayoutRoot::CheckWidth() {
  if (display_.GetLayoutWidth() == lastWidth_ && lines_) return false;
  if (firstScreenOnly_) {
    LayOutFirstScreen(firstScreenMargin_);
    return true;
  }
  if (!root_) BuildBoxTree();
  BreakLines();
  return true;
}

PVInt32 PVLayoutRoot::EnsureLaidOut() {
  // A whole layout begun in slices is finished rather than begun again.
  if (slicedLayout_ && !inSlice_) ContinueLayout(std::chrono::nanoseconds::zero());
  if (firstScreenOnly_) Discard();
  if (!root_) BuildBoxTree();
  if (!lines_) BreakLines();
  return 0;
}

void PVLayoutRoot::SetLinesEnabled(bool on) {
  if (!on) {
    StopSlicedLayout();
    lines_.reset();
    return;
  }
  if (!root_) BuildBoxTree();
  if (!lines_) BreakLines();
}

void PVLayoutRoot::ForwardPaintRequest(const PVDocRect& rect) {
  CompleteUnlessShown(rect.Bottom());
  if (!lines_) return;
  lines_->Paint(rect);
  LetFarContentGo();
}

void PVLayoutRoot::LetFarContentGo() {
  // A first screen's records may stop short of a paragraph's end, and a
  // change begun holds places among the records.
  if (lines_ && !firstScreenOnly_ && !rangeChange_) lines_->LetFarContentGo();
}

void PVLayoutRoot::ForwardNodeToPainter(PVNode* node) {
  if (lines_) lines_->ForwardNode(node);
}

bool PVLayoutRoot::IsDisplayNone(const PVNode* node) const {
  if (!node || !node->IsElement()) return false;
  const std::unique_ptr<PVStyle> style = display_.ComputeStyle(node, 0);
  return style && pvDisplayOf(*style) == 7;
}

PVLayoutCursor PVLayoutRoot::Locate(const PVNode* node, PVUInt32 offset, const PVRevisionHint* hint) {
  PVLayoutCursor at;
  if (!root_) return at;
  if (!root_->Locate(node, offset, &at)) at.Set(root_->GetChildList(), 0);
  if (!hint || !hint->mark) return at;
  for (PVLayoutBox* up = at.box; up; up = up->GetParent()) {
    if (up->GetKind() != kBoxDeletedSpan) continue;
    if (up->GetRevisionMark() != hint->mark) continue;
    at.Set(hint->state == 3 ? up->GetNext() : up, 0);
    break;
  }
  return at;
}

bool PVLayoutRoot::GetNeighbourLinePosition(PVInt32 x, PVNode* node, PVUInt32 offset, bool up, PVNode** outNode,
                                            PVUInt32* outOffset) {
  CompleteUnlessShown(node, offset);
  if (!HasBoxTree()) return false;
  PVLayoutCursor found;
  if (!lines_->GetNeighbourLine(x, Locate(node, offset), up, &found) || !found.box) return false;
  pvLeaveDeletedContent(found);
  return found.box->GetPosition(PVUInt32(found.offset), outNode, outOffset);
}

PVLayoutPoint PVLayoutRoot::PositionToPoint(PVNode* node, PVUInt32 offset, bool after, const PVRevisionHint* hint) {
  CompleteUnlessShown(node, offset);
  PVLayoutPoint point{10, 0, 20, display_.GetPageWidth() - 10};
  if (!HasBoxTree()) return point;
  PVInt32 x = 0, y = 0, height = 0;
  if (lines_->PositionToPoint(Locate(node, offset, hint), after, nullptr, &x, &y, &height))
    point = {x, y, height, 0};
  return point;
}

bool PVLayoutRoot::FindPositionPoint(PVNode* node, PVUInt32 offset, bool after, PVLayoutPoint* point) {
  CompleteUnlessShown(node, offset);
  if (!HasBoxTree()) return false;
  PVInt32 x = 0, y = 0, height = 0;
  if (!lines_->PositionToPoint(Locate(node, offset), after, nullptr, &x, &y, &height)) return false;
  *point = {x, y, height, 0};
  return true;
}

PVLayoutRoot::LineBoundary PVLayoutRoot::GetLineStart(PVNode* node, PVUInt32 offset, bool after) {
  CompleteUnlessShown(node, offset);
  LineBoundary result;
  if (!HasBoxTree()) return result;
  PVLayoutCursor found;
  if (lines_->GetLineBoundary(Locate(node, offset), true, after, &result.x, &found, &result.atEnd) && found.box) {
    pvLeaveDeletedContent(found);
    found.box->GetPosition(PVUInt32(found.offset), &result.node, &result.offset);
  }
  return result;
}

PVLayoutRoot::LineBoundary PVLayoutRoot::GetLineEnd(PVNode* node, PVUInt32 offset, bool after) {
  CompleteUnlessShown(node, offset);
  LineBoundary result;
  result.x = 20;
  if (!HasBoxTree()) return result;
  PVLayoutCursor found;
  if (lines_->GetLineBoundary(Locate(node, offset), false, after, &result.x, &found, &result.atEnd) && found.box) {
    pvLeaveDeletedContent(found);
    found.box->GetPosition(PVUInt32(found.offset), &result.node, &result.offset);
  }
  return result;
}

bool PVLayoutRoot::GetNodeStartPoint(const PVNode* node, PVInt32* x, PVInt32* y) {
  CompleteUnlessShown(node, 0);
  return HasBoxTree() && lines_->GetNodeStartPoint(node, x, y);
}

bool PVLayoutRoot::GetCaretTop(PVNode* node, PVUInt32 offset, PVInt32* x, PVInt32* y) {
  CompleteUnlessShown(node, offset);
  return HasBoxTree() && lines_->GetCaretTop(Locate(node, offset), x, y);
}

bool PVLayoutRoot::GetCaretBottom(PVNode* node, PVUInt32 offset, PVInt32* x, PVInt32* y) {
  CompleteUnlessShown(node, offset);
  return HasBoxTree() && lines_->GetCaretBottom(Locate(node, offset), x, y);
}

std::unique_ptr<PVBoxBuilder> PVDocumentLayoutRoot::CreateBoxBuilder(PVBoxListHead& list, PVLayoutBox* before,
                                                                     PVCounterStore* store) {
  return std::make_unique<PVBoxBuilder>(*this, list, before, store);
}

void PVDocumentLayoutRoot::BuildContentAgain(PVElementBox& record) {
  // Content that lets go shows no counter and changes none outside it: no
  // store.
  PVBoxBuilder(*this, *record.GetChildList(), nullptr, nullptr)
      .BuildDecoratedContent(record, record.GetNode(), record.GetStyle());
}

namespace {

// An open container one level inside the document element's record (a
// book's chapter, not its title). A record is asked while the layout meets
// its content: one that let it go is passed by.
bool isTopContainer(PVLayoutBox& record) { return pvLiesTwoLevelsDown(record) && pvIsOpenContainer(record); }

// The container one level inside the document element that holds a
// record; null outside one.
PVLayoutBox* topContainerOf(PVLayoutBox* record) {
  while (record && !pvLiesTwoLevelsDown(*record)) record = record->GetParent();
  return record && isTopContainer(*record) ? record : nullptr;
}

}  // namespace

bool PVDocumentLayoutRoot::ContainerContentMayGo(PVElementBox& record) { return ContentGoesWhole(record); }

bool PVDocumentLayoutRoot::ContentGoesWhole(PVLayoutBox& record) {
  return isTopContainer(record) && pvKeepsCountersWithin(record);
}

bool PVDocumentLayoutRoot::RunGoesOn(PVLayoutBox& first, PVLayoutBox& record) {
  // A run keeps to the container one level inside the document element
  // that it began in, so that the container may go whole.
  return topContainerOf(&first) == topContainerOf(&record);
}

void PVDocumentLayoutRoot::BuildTableContentAgain(PVTableBox& record) {
  // Content that lets go neither shows nor changes counters: no store.
  PVBoxBuilder builder(*this, *record.GetChildList(), nullptr, nullptr);
  pvBuildTableAgain(builder, *this, record);
  if (PVLineTable* lines = GetLineTable()) lines->TableContentBuiltAgain(record);
}

PVSpan PVLayoutRoot::FollowedSpan(const PVSpan& range) const { return range; }

bool PVDocumentLayoutRoot::CanPatchInsertion(const PVNode* node) {
  for (const PVNode* up = node; up; up = up->GetParent())
    if (!pvShowsContentNormally(up) || IsDisplayNone(up)) return false;
  return true;
}

std::unique_ptr<PVBoxBuilder> PVStructureLayoutRoot::CreateBoxBuilder(PVBoxListHead& list, PVLayoutBox* before,
                                                                      PVCounterStore* store) {
  return std::make_unique<PVStructureBoxBuilder>(*this, list, before, store);
}

void PVStructureLayoutRoot::BuildContentAgain(PVElementBox& record) {
  PVStructureBoxBuilder::BuildLineAgain(*this, record);
}

bool PVStructureLayoutRoot::BuildsAgainAsItStands(PVElementBox& record) {
  return PVStructureBoxBuilder::HasLeafHead(*this, record);
}

bool PVStructureLayoutRoot::ContainerContentMayGo(PVElementBox& record) {
  return PVStructureBoxBuilder::ContainerContentMayGo(*this, record);
}

bool PVStructureLayoutRoot::ContentGoesWhole(PVLayoutBox& record) {
  return pvIsOpenContainer(record);
}

bool PVStructureLayoutRoot::RunGoesOn(PVLayoutBox& first, PVLayoutBox& record) {
  // A run begun at a container's line holds its leading leaves, one begun
  // at a leaf the leaves after it in its container.
  const PVLayoutBox* home = ContentGoesWhole(first) ? &first : first.GetParent();
  return record.GetParent() == home && !ContentGoesWhole(record);
}

bool PVStructureLayoutRoot::CanPatchInsertion(const PVNode* node) {
  for (const PVNode* sibling = node; sibling; sibling = sibling->GetNext())
    if (HidesContent(sibling)) return false;
  return true;
}

bool PVStructureLayoutRoot::HidesContent(const PVNode* node) const {
  return ShownClosed(node) || IsDisplayNone(node);
}

bool PVStructureLayoutRoot::ShownClosed(const PVNode* node) {
  return !pvShowsContentNormally(node) || !node->HasFlags(0x200);
}

PVNode* PVStructureLayoutRoot::OutermostClosed(PVNode* node) {
  PVNode* outermost = nullptr;
  for (PVNode* up = node; up && up->GetParent(); up = up->GetParent())
    if (ShownClosed(up)) outermost = up;
  return outermost;
}

PVSpan PVStructureLayoutRoot::FollowedSpan(const PVSpan& range) const {
  PVNode* closed = range.GetContainerNode() ? OutermostClosed(range.GetContainerNode()) : nullptr;
  if (!closed) return range;
  return PVSpan(closed->GetParent(), closed->GetAnchor(), closed->GetAnchor() + 1);
}

bool PVStructureLayoutRoot::CanFollowRange(const PVNode* container) {
  return CanPatchInsertion(container) && !OutermostClosed(const_cast<PVNode*>(container));
}

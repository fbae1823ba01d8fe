#include "model/nodes/pvnode.h"
#include "style/pvstyle.h"
#include "layout/flow/pvboxbuilder.h"

#include "layout/flow/pviconitems.h"
#include "layout/flow/pvlabelitems.h"
#include "layout/flow/pvstructureheads.h"
#include "layout/boxes/pvcontentrebuilder.h"
#include "layout/boxes/pvcounterstore.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/display/pvlayoutdisplay.h"
#include "layout/boxes/pvlayoutobject.h"
#include "layout/flow/pvpositions.h"
#include "layout/root/pvlayoutroot.h"
#include "model/revisions/pvrevisionmarks.h"
#include "model/nodes/pvnodeproperty.h"
#include "style/pvstyle.h"

#include <vector>

namespace {

constexpr PVInt32 kDisplayInline = 1;
constexpr PVInt32 kDisplayNone = 7;
// The structure view's expanded flag of a node.
constexpr PVUInt32 kExpandedFlag = 0x200;

enum Shape { kContainer = 0, kLeafBlock = 1, kInline = 2, kHidden = 3 };

PVInt32 collapseLevel = 0;

PVInt32 displayOf(PVLayoutRoot& root, const PVNode* node, bool* styled) {
  const std::shared_ptr<const PVStyle> style = root.ComputeStyle(node, 0);
  *styled = style != nullptr;
  return style ? pvDisplayOf(*style) : kDisplayNone;
}

bool isBlockLike(PVInt32 display) { return display != kDisplayInline && display != kDisplayNone; }

bool hasBlockLikeDescendant(PVLayoutRoot& root, const PVNode* node) {
  for (const PVNode* child = node->GetFirstChild(); child; child = child->GetNext()) {
    if (!child->IsElement()) continue;
    bool styled = false;
    if (isBlockLike(displayOf(root, child, &styled)) || hasBlockLikeDescendant(root, child)) return true;
  }
  return false;
}

Shape shapeOf(PVLayoutRoot& root, const PVNode* element) {
  bool styled = false;
  const PVInt32 display = displayOf(root, element, &styled);
  if (!styled || display == kDisplayNone) return kHidden;
  if (display == kDisplayInline) return kInline;
  return hasBlockLikeDescendant(root, element) ? kContainer : kLeafBlock;
}

// The child and all its descendants are inline or hidden.
bool isInlineOnly(PVLayoutRoot& root, const PVNode* node) {
  if (!node->IsElement()) return true;
  bool styled = false;
  return !isBlockLike(displayOf(root, node, &styled)) && !hasBlockLikeDescendant(root, node);
}

PVInt32 containerAncestors(PVLayoutRoot& root, const PVNode* element) {
  PVInt32 count = 0;
  for (const PVNode* up = element->GetParent(); up && up->IsElement(); up = up->GetParent())
    if (shapeOf(root, up) == kContainer) ++count;
  return count;
}

void setExpanded(PVNode* element, bool expanded) {
  if (expanded == element->HasFlags(kExpandedFlag)) return;
  if (expanded) {
    element->SetFlags(kExpandedFlag);
    PVStructureBoxBuilder::NewlyExpanded().push_back(element);
  } else {
    element->ClearFlags(kExpandedFlag);
    PVStructureBoxBuilder::NewlyCollapsed().push_back(element);
  }
}

void applyCollapseLevel(PVLayoutRoot& root, PVNode* element, Shape shape) {
  if (collapseLevel <= 0) return;
  if (shape != kContainer) return setExpanded(element, true);
  const PVInt32 depth = containerAncestors(root, element);
  if (depth == collapseLevel - 1)
    setExpanded(element, false);
  else if (depth < collapseLevel - 1)
    setExpanded(element, true);
}

// What the head of an element's line shows, in order: its plus or minus,
// its structure icon, its label. Elements in one state with one label share
// one head, as elements of one label share its item; an empty label shows
// nothing and takes no room, so it is left out.
PVStructureHead::Parts headParts(PVLayoutRoot& root, PVNode* element, bool container, bool expanded) {
  PVLayoutDisplay& display = root.GetDisplay();
  PVStructureHead::Parts parts;
  if (display.HasPlusMinus() || (!expanded && !display.HasStructureViewIcons()))
    parts.push_back(display.GetStructureIcon(!expanded ? kIconPlus : container ? kIconMinus : kIconLeaf));
  if (display.HasStructureViewIcons()) {
    if (!container)
      parts.push_back(display.GetStructureIcon(expanded ? kIconExpandedLeaf : kIconCollapsedLeaf));
    else
      parts.push_back(display.GetStructureIcon(expanded ? kIconExpandedContainer : kIconCollapsed));
  }
  if (display.HasStartOnlyTags())
    if (PVTextLabelItem* label = root.GetLabelItems().ItemFor(display.GetNodeLabel(element))) parts.push_back(label);
  return parts;
}

// The pseudo-element of an element shows nothing of its own (a prefix
// text aside).
bool generatesNothing(PVLayoutRoot& root, PVNode* element, int pseudo) {
  const std::shared_ptr<const PVStyle> style = root.ComputeStyle(element, pseudo);
  const PVWChar* object = pseudo == 1 ? kBeforeFormatInfoName : kAfterFormatInfoName;
  return (!style || !style->GetContent()) && !element->GetPropertyData(object);
}

// The line of a leaf that holds text alone, with no revision marks shown
// and no generated content, comes out the same whenever it is built: it
// touches no counter, object or flag.
bool linesBuildLater(PVLayoutRoot& root, PVNode* element) {
  return !element->GetFirstChild() && pvShowsContentNormally(element) &&
         (!root.GetDisplay().HighlightsRevisionMarks() || PVRevisionMarks(element).IsEmpty()) &&
         generatesNothing(root, element, 1) && generatesNothing(root, element, 2);
}

// The record's line begins with the head the element's line shows as a
// container's or a leaf's, or shows none where that head has no parts.
bool hasHead(PVLayoutRoot& root, PVElementBox& record, bool container) {
  PVNode* element = record.GetNode();
  if (!element) return false;
  const PVStructureHead::Parts parts = headParts(root, element, container, element->HasFlags(kExpandedFlag));
  PVBoxListHead& content = *record.GetChildList();
  const auto* head = dynamic_cast<const PVStructureHeadBox*>(content.IsEmpty() ? nullptr : content.First());
  if (parts.empty()) return !head;
  return head && &head->GetHead() == root.GetStructureHeads().Find(parts);
}

}  // namespace

void PVStructureBoxBuilder::SetCollapseLevel(PVInt32 level) {
  collapseLevel = level;
  NewlyExpanded().clear();
  NewlyCollapsed().clear();
}

PVInt32 PVStructureBoxBuilder::GetCollapseLevel() { return collapseLevel; }

std::vector<PVNode*>& PVStructureBoxBuilder::NewlyExpanded() {
  static std::vector<PVNode*> nodes;
  return nodes;
}

std::vector<PVNode*>& PVStructureBoxBuilder::NewlyCollapsed() {
  static std::vector<PVNode*> nodes;
  return nodes;
}

std::unique_ptr<PVBoxBuilder> PVStructureBoxBuilder::MakeChildBuilder(PVBoxListHead& list) const {
  return WalkingAsThis(std::make_unique<PVStructureBoxBuilder>(root_, list, nullptr, store_));
}

void PVStructureBoxBuilder::VisitEntityRef(PVNode* reference) {
  if (BuildEntityLabel(reference)) return;
  const PVLayoutObject* object = pvLayoutObjectOf(reference, kFormatInfoName);
  if (object && object->ReplacesContent())
    PVBoxBuilder::VisitElement(reference);
  else
    WalkRange(reference, 0, reference->GetLength(), WalksMarks());
}

void PVStructureBoxBuilder::VisitElement(PVNode* element) {
  if (!TakeWork(pvElementBuildWork(), element, 0)) return;
  const Shape shape = shapeOf(root_, element);
  applyCollapseLevel(root_, element, shape);
  if (shape != kContainer) element->SetFlags(kExpandedFlag);
  const bool expanded = element->HasFlags(kExpandedFlag);
  if (shape == kHidden) return;

  std::shared_ptr<const PVStyle> style = root_.ComputeStyle(element, 0);
  const PVInt32 kind = shape == kInline && expanded ? kBoxInline : kBoxBlock;
  auto& box = static_cast<PVElementBox&>(*Append(std::make_unique<PVElementBox>(kind, std::move(style), element)));
  EnterCounters(box);
  const bool forTheLines = shape == kLeafBlock && root_.BuildsContentForTheLines() && !pvIsInsideCell(&box);
  if (forTheLines && linesBuildLater(root_, element)) {
    box.LetContentGo();
  } else {
    BuildLine(box, element, shape == kContainer);
    if (forTheLines) LeaveContentToTheLines(box);
  }
  CloseCounters(box);
  // Built for the lines, the containers one level inside the document
  // element let their content go, which the layout builds again as it
  // reaches them: a book never holds every chapter's records at once.
  if (shape == kContainer && root_.BuildsContentForTheLines() && pvLiesTwoLevelsDown(box) &&
      ContainerContentMayGo(root_, box))
    box.LetContentGo();
}

void PVStructureBoxBuilder::BuildLine(PVLayoutBox& box, PVNode* element, bool container) {
  const bool expanded = element->HasFlags(kExpandedFlag);
  if (box.GetKind() == kBoxBlock || !expanded) {
    const PVStructureHead::Parts parts = headParts(root_, element, container, expanded);
    if (!parts.empty())
      box.GetChildList()->Append(std::make_unique<PVStructureHeadBox>(root_.GetStructureHeads().HeadFor(parts)));
  }

  BuildBefore(box, element, box.GetStyle());
  if (expanded) {
    MakeChildBuilder(*box.GetChildList())->BuildAll(element);
  } else {
    // A collapsed element still shows its leading inline content.
    PVUInt32 end = element->GetLength();
    for (PVNode* child = element->GetFirstChild(); child; child = child->GetNext())
      if (!isInlineOnly(root_, child)) {
        end = child->GetAnchor();
        break;
      }
    MakeChildBuilder(*box.GetChildList())->Build(element, 0, end);
  }
  BuildAfter(box, element);
}

bool PVStructureBoxBuilder::HasLeafHead(PVLayoutRoot& root, PVElementBox& record) {
  return record.GetKind() == kBoxBlock && hasHead(root, record, false);
}

void PVStructureBoxBuilder::BuildLineAgain(PVLayoutRoot& root, PVElementBox& record) {
  // Content that lets go neither shows nor changes counters: no store.
  PVNode* element = record.GetNode();
  PVStructureBoxBuilder(root, *record.GetChildList(), nullptr, nullptr)
      .BuildLine(record, element, record.GetKind() == kBoxBlock && shapeOf(root, element) == kContainer);
}

bool PVStructureBoxBuilder::ContainerContentMayGo(PVLayoutRoot& root, PVElementBox& record) {
  return collapseLevel <= 0 && pvIsOpenContainer(record) && record.GetNode()->HasFlags(kExpandedFlag) &&
         hasHead(root, record, true) && !pvIsInsideCell(&record) && !pvTouchesCounters(record);
}

#include "layout/flow/pvboxbuilder.h"

#include "engine/formats/pvformatrecords.h"
#include "layout/boxes/pvcontentrebuilder.h"
#include "layout/boxes/pvcounterstore.h"
#include "layout/boxes/pvfloatbox.h"
#include "layout/boxes/pvgeneratedcontent.h"
#include "layout/display/pvlayoutdisplay.h"
#include "layout/flow/pvlayoutqueries.h"
#include "layout/flow/pvpositions.h"
#include "layout/boxes/pvlayoutobject.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/tables/pvtablequeries.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/nodes/pvtableroles.h"
#include "style/pvstyle.h"

namespace {

constexpr PVInt32 kDisplayBlock = 0;
constexpr PVInt32 kDisplayListItem = 2;
constexpr PVInt32 kDisplayTable = 3;
constexpr PVInt32 kDisplayNone = 7;
constexpr PVInt32 kFloatNone = 0;
constexpr PVInt32 kFloatLeft = 1;
constexpr PVInt32 kFloatRight = 2;

PVInt32 keywordOf(const PVStylePropValue* value, PVInt32 absent) {
  const auto* keyword = pvStyleValueAs<PVStyleKeywordValue>(value);
  return keyword ? keyword->GetKeyword() : absent;
}

bool isFolded(const PVNode* node) { return !node->IsShown(); }

// A deleted-text style whose decoration hides the text shows nothing of it.
bool hidesText(const PVStyle* style) {
  const auto* decoration = style ? pvStyleValueAs<PVStyleDecorationValue>(style->GetTextDecoration()) : nullptr;
  return decoration && decoration->GetDecoration().hidden;
}

bool isMarkupTable(const PVNode* node) {
  const PVInt32 role = pvTablePartRole(node);
  return role == kPVRoleTable || role == kPVRoleNestedTable;
}

}  // namespace

PVInt32 pvDisplayOf(const PVStyle& style) { return keywordOf(style.GetDisplay(), 1); }

PVInt32 pvDisplayOf(const std::shared_ptr<const PVStyle>& style) { return style ? pvDisplayOf(*style) : 1; }

PVBoxBuilder::PVBoxBuilder(PVLayoutRoot& root, PVBoxListHead& list, PVLayoutBox* before, PVCounterStore* store)
    : PVNodeVisitor(root.GetDocument(), root.GetDisplay().GetLineEndMode() == 1 ? kTrimEdgeLineFeeds : 0),
      root_(root),
      list_(list),
      before_(before),
      store_(store) {}

void PVBoxBuilder::Build(PVNode* node, PVUInt32 start, PVUInt32 end) { WalkRange(node, start, end, WalksMarks()); }

bool PVBoxBuilder::WalksMarks() const { return !heldContent_ && root_.GetDisplay().HighlightsRevisionMarks(); }

bool PVBoxBuilder::TakeWork(PVUInt32 work, const PVNode* node, PVUInt32 offset) {
  return heldContent_ || root_.TakeBuildWork(work, node, offset);
}

void PVBoxBuilder::BuildAll(PVNode* node) { Build(node, 0, node->GetLength()); }

PVLayoutBox* PVBoxBuilder::Append(std::unique_ptr<PVLayoutBox> box) {
  PVLayoutBox* raw = box.release();
  raw->InsertBefore(before_ ? before_ : &list_);
  return raw;
}

std::unique_ptr<PVBoxBuilder> PVBoxBuilder::MakeChildBuilder(PVBoxListHead& list) const {
  return WalkingAsThis(std::make_unique<PVBoxBuilder>(root_, list, nullptr, store_));
}

std::unique_ptr<PVBoxBuilder> PVBoxBuilder::WalkingAsThis(std::unique_ptr<PVBoxBuilder> child) const {
  child->insideMark_ = insideMark_;
  child->heldContent_ = heldContent_;
  return child;
}

void PVBoxBuilder::EnterCounters(const PVLayoutBox& box) {
  if (store_) store_->EnterBox(box);
}

void PVBoxBuilder::CloseCounters(const PVLayoutBox& box) {
  if (store_) store_->CloseBox(box);
}

void PVBoxBuilder::RecordShownTags(PVLayoutBox& box, PVNode* element) const {
  // A deletion's elements show no tags: nothing of them is a place to go to.
  if (heldContent_ || !root_.GetDisplay().ShowsTags() || element->HasFormatInfo()) return;
  if (auto* elementBox = dynamic_cast<PVElementBox*>(&box)) elementBox->showsTags = true;
  if (auto* table = dynamic_cast<PVTableBox*>(&box)) table->showsTags = true;
}

void PVBoxBuilder::VisitElement(PVNode* element) {
  if (!TakeWork(pvElementBuildWork(), element, 0)) return;
  std::shared_ptr<const PVStyle> style = root_.ComputeStyle(element, 0);
  // An element the sheet does not display makes no box, nor does its content.
  if (pvDisplayOf(style) == kDisplayNone) return;
  if (BuildFloat(element, style)) return;
  if (BuildMarkupTable(element, style)) return;
  if (BuildCssTable(element, style)) return;
  std::unique_ptr<PVElementBox> made = MakeElementBox(element, std::move(style));
  if (!made) return;
  PVElementBox& box = static_cast<PVElementBox&>(*Append(std::move(made)));
  BuildCountedContent(box, element);
  LeaveContentToTheLines(box);
}

void PVBoxBuilder::LeaveContentToTheLines(PVElementBox& box) {
  if (heldContent_ || !root_.BuildsContentForTheLines()) return;
  // The content is built, and counted, as ever; what the lines would let
  // go behind them goes at once, and the lines build it again as they
  // reach it. The build never holds the whole document's inline content,
  // nor every chapter's records: the containers one level inside the
  // document element go whole, and the layout builds each as it reaches it.
  PVContentRebuilder& rebuilder = *static_cast<PVRootBox&>(*root_.GetRootBox()).GetRebuilder();
  // A record inside a table keeps its content while the tree is built: a
  // table is built apart and placed once complete, its grid attached first.
  if ((pvContentMayGo(box, rebuilder) && !pvFindTableRecord(&box)) || rebuilder.ContainerContentMayGo(box))
    box.LetContentGo();
}

void PVBoxBuilder::BuildCountedContent(PVLayoutBox& box, PVNode* element) {
  EnterCounters(box);
  BuildDecoratedContent(box, element, box.GetStyle());
  CloseCounters(box);
}

bool PVBoxBuilder::BuildFloat(PVNode* element, const std::shared_ptr<const PVStyle>& style) {
  PVLayoutObject* object = pvLayoutObjectOf(element, kFormatInfoName);
  if (!object) return BuildFloatedElement(element, style);
  if (!object->ReplacesContent() || !object->Floats() || !style || !style->GetFloat()) return false;
  const bool left = keywordOf(style->GetFloat(), 0) == kFloatLeft;
  auto box = std::make_unique<PVFloatBox>(style, element, object, left);
  if (root_.GetDisplay().ShowsFloatPlaceMarkers()) {
    PVFloatPlaceMarker& marker = left ? PVFloatPlaceMarker::Left() : PVFloatPlaceMarker::Right();
    box->GetChildList()->Append(std::make_unique<PVObjectRecordBox>(kBoxObjectItem, &marker));
  }
  Append(std::move(box));
  return true;
}

// An element without an object of its own that the sheet floats left or
// right: its content is walked into a float box, laid out beside the flow.
bool PVBoxBuilder::BuildFloatedElement(PVNode* element, const std::shared_ptr<const PVStyle>& style) {
  const PVInt32 side = style ? keywordOf(style->GetFloat(), kFloatNone) : kFloatNone;
  if ((side != kFloatLeft && side != kFloatRight) || element->GetElementId() < 0 || isFolded(element)) return false;
  auto made = std::make_unique<PVFloatBox>(style, element, nullptr, side == kFloatLeft);
  RecordShownTags(*made, element);
  BuildCountedContent(*Append(std::move(made)), element);
  return true;
}

bool PVBoxBuilder::BuildMarkupTable(PVNode* element, const std::shared_ptr<const PVStyle>& style) {
  // A deletion's table is not the editor's to reach: its cells are laid
  // out as its elements' displays say.
  if (heldContent_ || !isMarkupTable(element) || element->HasFlags(kNodeCollapsedTags) ||
      !root_.GetDisplay().AcceptsTable(element))
    return false;
  auto box = std::make_unique<PVTableBox>(style, element);
  RecordShownTags(*box, element);
  box->builtFromMarkup = true;
  PVLayoutBox& placed = *Append(std::move(box));
  pvBuildMarkupTable(*this, root_, placed, element);
  FinishTable(static_cast<PVTableBox&>(placed));
  return true;
}

bool PVBoxBuilder::BuildCssTable(PVNode* element, const std::shared_ptr<const PVStyle>& style) {
  PVLayoutObject* object = pvLayoutObjectOf(element, kFormatInfoName);
  if (heldContent_ || (object && object->ReplacesContent()) || element->GetElementId() < 0 ||
      pvDisplayOf(style) != kDisplayTable)
    return false;
  // The table is built apart and placed only when complete: a display
  // that cannot stand inside it ends the build with nothing half made.
  auto box = std::make_unique<PVTableBox>(style, element);
  RecordShownTags(*box, element);
  pvBuildCssTable(*this, root_, *box, element);
  FinishTable(static_cast<PVTableBox&>(*Append(std::move(box))));
  return true;
}

void PVBoxBuilder::FinishTable(PVTableBox& table) {
  // Counted as it was built: content that neither shows nor changes
  // counters comes out the same whenever it is built. The content built
  // again attaches the markup's grid: none is made here only to go.
  if (root_.BuildsContentForTheLines() && !pvIsInsideCell(&table) && !pvTouchesCounters(table))
    table.LetContentGo();
  else
    PVTableQueries::AttachMarkup(table, root_);
}

std::unique_ptr<PVElementBox> PVBoxBuilder::MakeElementBox(PVNode* element,
                                                          std::shared_ptr<const PVStyle> style) const {
  if (isFolded(element)) return nullptr;
  const PVLayoutObject* object = pvLayoutObjectOf(element, kFormatInfoName);
  PVInt32 kind = kBoxInline;
  if (object && object->GetRecordKind() == 4)
    kind = kBoxObjectElement;
  else if (pvDisplayOf(style) == kDisplayBlock)
    kind = kBoxBlock;
  else if (pvDisplayOf(style) == kDisplayListItem)
    kind = kBoxListItem;
  auto box = std::make_unique<PVElementBox>(kind, std::move(style), element);
  box->revisionMarked = insideMark_;
  RecordShownTags(*box, element);
  return box;
}

void PVBoxBuilder::BuildDecoratedContent(PVLayoutBox& box, PVNode* element, const PVStyle& style) {
  // An element collapsed to its tag labels shows the labels alone.
  if (element->HasFlags(kNodeCollapsedTags) && root_.GetDisplay().ShowsTags()) return;
  BuildBefore(box, element, style);
  BuildElementContent(box, element);
  BuildAfter(box, element);
}

void PVBoxBuilder::BuildBefore(PVLayoutBox& box, PVNode* element, const PVStyle& style) {
  std::unique_ptr<PVGeneratedBox> before =
      pvMakeGeneratedContent(root_.ComputeStyle(element, 1), element, true, store_, true);
  if (!before) {
    std::u16string prefix = root_.GetDisplay().GetPrefixText(element, style);
    if (!prefix.empty()) before = pvMakeTextContent(element, std::move(prefix), true);
  }
  if (before) box.GetChildList()->Append(std::move(before));
}

void PVBoxBuilder::BuildAfter(PVLayoutBox& box, PVNode* element) {
  if (auto after = pvMakeGeneratedContent(root_.ComputeStyle(element, 2), element, false, store_, true))
    box.GetChildList()->Append(std::move(after));
}

void PVBoxBuilder::BuildElementContent(PVLayoutBox& box, PVNode* element) {
  PVBoxListHead& children = *box.GetChildList();
  if (PVLayoutObject* object = pvLayoutObjectOf(element, kFormatInfoName)) {
    if (object->GetRecordKind() == PVFormatRecord::kRenderedContent) {
      children.Append(pvMakeTextContent(element, object->GetText(), false));
      return;
    }
    if (object->ReplacesContent()) {
      // A control keeps a place of fixed extent; anything else is an object on the line.
      const PVInt32 kind = object->GetRecordKind() == PVFormatRecord::kControl ? kBoxObject : kBoxObjectItem;
      children.Append(std::make_unique<PVObjectRecordBox>(kind, object));
      return;
    }
  }
  MakeChildBuilder(children)->BuildAll(element);
}

void PVBoxBuilder::VisitEntityRef(PVNode* reference) {
  if (BuildEntityLabel(reference)) return;
  const PVLayoutObject* object = pvLayoutObjectOf(reference, kFormatInfoName);
  if (object && object->ReplacesContent())
    VisitElement(reference);
  else
    WalkRange(reference, 0, reference->GetLength(), WalksMarks());
}

bool PVBoxBuilder::BuildEntityLabel(PVNode* reference) {
  const PVLayoutObject* object = pvLayoutObjectOf(reference, kFormatInfoName);
  if (!object || object->GetRecordKind() != PVFormatRecord::kEntityLabel) return false;
  Append(std::make_unique<PVReferenceBox>(kBoxCharRefLabel, root_.ComputeStyle(reference, 0), reference));
  return true;
}

void PVBoxBuilder::VisitCharRef(PVNode* reference) {
  const auto* character = static_cast<const PVCharRefNode*>(reference);
  if (root_.GetDisplay().ShowsCharRefsAsChars() && character->GetCodePoint() > 32)
    Append(std::make_unique<PVReferenceBox>(kBoxCharGlyph, nullptr, reference));
  else
    Append(std::make_unique<PVReferenceBox>(kBoxCharRefLabel, root_.ComputeStyle(reference, 0), reference));
}

void PVBoxBuilder::VisitText(PVNode* node, PVUInt32 start, PVUInt32 count) {
  // Text between the prolog, the root element and the epilog is not
  // content; a deletion's document holds its content there.
  if ((node->GetKind() == kKindDocRoot && !heldContent_) || !TakeWork(pvTextBuildWork(count), node, start)) return;
  Append(std::make_unique<PVTextRunBox>(node, start, count));
}

void PVBoxBuilder::VisitInsertion(PVRevisionMark* mark, PVUInt32) {
  auto span = std::make_unique<PVSpanBox>(kBoxInsertedSpan, root_.GetDisplay().InsertedTextStyle(*mark),
                                          mark->GetContainer(), mark->GetStart(), mark);
  PVLayoutBox& placed = *Append(std::move(span));
  std::unique_ptr<PVBoxBuilder> builder = MakeChildBuilder(*placed.GetChildList());
  builder->insideMark_ = true;
  // Walked with marks, the range would meet its own mark again at its start.
  builder->WalkRange(mark->GetContainer(), mark->GetStart(), mark->GetEnd(), false);
}

void PVBoxBuilder::VisitDeletion(PVRevisionMark* mark) {
  // A deletion's place is collapsed: the span stands where the content
  // was and shows the content the mark holds in a document of its own.
  std::shared_ptr<const PVStyle> style = root_.GetDisplay().DeletedTextStyle(*mark);
  const bool hidden = hidesText(style.get());
  auto span = std::make_unique<PVSpanBox>(kBoxDeletedSpan, std::move(style), mark->GetContainer(),
                                          mark->GetStart(), mark);
  PVLayoutBox& placed = *Append(std::move(span));
  if (!hidden) BuildHeldContent(placed, *mark);
}

void PVBoxBuilder::BuildHeldContent(PVLayoutBox& span, PVRevisionMark& mark) {
  const PVDocument* held = pvIsDeletionMark(&mark) ? static_cast<PVDeletionMark&>(mark).GetHeld() : nullptr;
  PVNode* content = held ? held->GetRoot() : nullptr;
  if (!content) return;
  // Counters count the document's content, not what was deleted from it.
  PVBoxBuilder builder(root_, *span.GetChildList(), nullptr, nullptr);
  builder.insideMark_ = builder.heldContent_ = true;
  builder.BuildAll(content);
}

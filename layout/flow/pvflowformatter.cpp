#include "layout/flow/pvflowformatter.h"

#include "engine/formats/pvformatrecords.h"
#include "layout/display/pvdisplay.h"
#include "layout/flow/pvfloatedcontent.h"
#include "layout/flow/pvfloatlist.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/boxes/pvlayoutobject.h"
#include "layout/lines/pvlinebreak.h"
#include "layout/flow/pvpositions.h"
#include "layout/root/pvslicedwork.h"
#include "layout/display/pvrounding.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtableformatter.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodeproperty.h"
#include "style/pvstyle.h"

#include <algorithm>
#include <utility>

namespace {

constexpr PVUInt16 kNoColor = 0xFFFF;
constexpr PVInt32 kBoxPadding = 2;
constexpr PVInt32 kFloatGap = 3;
constexpr PVInt32 kPre = 1;

PVUInt16 colorOf(const PVStyle& style, int id) {
  const auto* color = pvStyleValueAs<PVStyleColorValue>(style.FindProperty(id));
  return color ? color->GetColorIndex() : kNoColor;
}

// The border colour a style gives (none for `transparent`); without one the
// border takes the text colour.
PVUInt16 borderColorOf(const PVStyle& style, const PVStyleState& state) {
  const auto* color = pvStyleValueAs<PVStyleBorderColorValue>(style.FindProperty(kPropBorderColor));
  if (!color) return PVUInt16(state.textColor);
  return color->GetColorIndex() >= 0 ? PVUInt16(color->GetColorIndex()) : kNoColor;
}

bool hasBorder(const PVStyle& style) {
  const auto* border = pvStyleValueAs<PVStyleBorderStyleValue>(style.FindProperty(kPropBorderStyle));
  return border && border->HasBorder();
}

PVInt32 floatSide(const PVStyle& style) {
  const auto* side = pvStyleValueAs<PVStyleKeywordValue>(style.FindProperty(kPropFloat));
  return side ? side->GetKeyword() : 0;
}

// The object of an object record (layout kinds 3 and 6).
const PVLayoutObject* objectOf(const PVLayoutBox* record) {
  const auto* box = dynamic_cast<const PVObjectRecordBox*>(record);
  return box ? dynamic_cast<const PVLayoutObject*>(box->GetObject()) : nullptr;
}

// A record whose start opens a block of its own in the flow.
bool opensBlock(const PVLayoutBox* record) {
  return record && (record->GetKind() == kBoxBlock || record->GetKind() == kBoxListItem);
}

// The block record whose start a lines block's run, or a gone run, began
// at; null for other blocks and runs.
PVLayoutBox* runRecordOf(const PVLayoutBlock& block) {
  if (block.IsLines()) {
    const auto& lines = static_cast<const PVLinesBlock&>(block);
    return lines.runStart.offset == 0 && opensBlock(lines.runStart.box) ? lines.runStart.box : nullptr;
  }
  if (block.IsGoneRun()) {
    PVLayoutBox* record = static_cast<const PVGoneRunBlock&>(block).Record();
    return opensBlock(record) ? record : nullptr;
  }
  return nullptr;
}

// The block record a block of the root block was begun for at its start:
// a lines block's or a gone run's record, a bordered box block's element
// (its margins end in the spacer above it). Null for other blocks. A block
// that carries margins counts where asked: its records come back as they
// were when a gone run begun there is laid out again.
PVLayoutBox* restartRecordOf(const PVLayoutBlock& block, bool carriedToo = false) {
  if (block.IsDetached() || !(block.cleanStart || (carriedToo && block.CarriesMargins()))) return nullptr;
  if (block.IsLines() || block.IsGoneRun()) return runRecordOf(block);
  if (block.IsBox()) {
    const auto& box = static_cast<const PVBoxBlock&>(block);
    return box.borderWidth > 0 && opensBlock(box.record) ? box.record : nullptr;
  }
  return nullptr;
}

// Whether a block is the document's first, with at most the top spacer
// above it.
bool isDocumentTop(const PVLayoutBlock& block) {
  const PVLayoutBlock* first = block.prev && block.prev->IsSpacer() ? block.prev : &block;
  return !first->prev && dynamic_cast<const PVRootBlock*>(first->parent);
}

// The document's first block, when its run began at the start of a block
// record: nothing comes before it, so it begins clean whatever margins the
// records around it opened inside its run (they all land in the spacer at
// the top, whose margins the container drops, and which the re-flow makes
// again).
PVLayoutBox* documentStartRecordOf(const PVLayoutBlock& block) {
  if (block.IsDetached() || !isDocumentTop(block)) return nullptr;
  return runRecordOf(block);
}

// A block a re-flow can start from: it began clean at the start of a block
// record whose enclosing records up to the root are plain blocks, and
// follows a spacer of margins below a kept block, or that kept block itself
// where no margins lie between them (or it stands at the top of a bordered
// box or of the document).
PVLayoutBox* restartPointOf(const PVLayoutBlock& block, const PVLayoutBox* root, bool carriedToo = false) {
  const bool documentTop = isDocumentTop(block);
  PVLayoutBox* record = documentTop ? documentStartRecordOf(block) : restartRecordOf(block, carriedToo);
  if (!record) return nullptr;
  const PVLayoutBlock* spacer = block.prev;
  if (documentTop) {
    if (spacer && spacer->HasFloatSets()) return nullptr;
  } else if (spacer && !spacer->IsSpacer()) {
    // Right below a kept block: no margins lie between the two.
    if (spacer->IsDetached() || spacer->HasFloatSets()) return nullptr;
  } else if (!spacer || spacer->HasFloatSets() || static_cast<const PVSpacerBlock*>(spacer)->fixedHeight >= 0) {
    return nullptr;
  } else if (!spacer->prev) {
    // The first block of its container: only inside a border do the
    // margins above it stay in the container.
    const auto* box = dynamic_cast<const PVBoxBlock*>(spacer->parent);
    if (!box || box->borderWidth <= 0) return nullptr;
  } else if (spacer->prev->IsSpacer() || spacer->prev->IsDetached()) {
    return nullptr;  // a detached block above is made again too
  }
  const PVLayoutBox* up = record->GetParent();
  for (; up && up != root; up = up->GetParent())
    if (!opensBlock(up)) return nullptr;
  return up == root ? record : nullptr;
}

PVLayoutBox* topLevelOf(PVLayoutBox* record, const PVLayoutBox* root) {
  while (record && record->GetParent() && record->GetParent() != root) record = record->GetParent();
  return record && record->GetParent() == root ? record : nullptr;
}

// The record a block of the root's children was made for, climbed to the
// root's children; null for spacers and runs that do not start a record.
PVLayoutBox* topLevelOfBlock(const PVLayoutBlock* block, const PVLayoutBox* root) {
  if (block->IsDetached()) return nullptr;  // its record may be gone
  if (const auto* lines = dynamic_cast<const PVLinesBlock*>(block))
    return lines->runStart.box && lines->runStart.box->GetParent() == root ? lines->runStart.box : nullptr;
  if (const auto* box = dynamic_cast<const PVBoxBlock*>(block))
    return box->record && box->record->GetParent() == root ? box->record : nullptr;
  if (const auto* table = dynamic_cast<const PVTableBlock*>(block))
    return table->record && table->record->GetParent() == root ? table->record : nullptr;
  return nullptr;
}

// The innermost container around a block that a re-flow may resume in:
// it and every container above it are the root or boxes still laid out
// (a table, a cell or a detached box above means starting outside them).
PVContainerBlock* resumableContainerOf(const PVLayoutBlock& block, PVRootBlock& root) {
  PVContainerBlock* found = nullptr;
  const PVLayoutBlock* up = block.parent;
  for (; up && up != &root; up = up->parent) {
    if (!up->IsBox() || up->IsDetached())
      found = nullptr;
    else if (!found)
      found = static_cast<PVBoxBlock*>(const_cast<PVLayoutBlock*>(up));
  }
  if (up != &root) return nullptr;
  return found ? found : &root;
}

// The child of a container on the way up from a block inside it.
PVLayoutBlock* childIn(const PVLayoutBlock* container, PVLayoutBlock* block) {
  while (block && block->parent != container) block = block->parent;
  return block;
}

// The margins, border, padding and colours a floated element draws around
// its content: the padding and border of a box block when it has a
// background or a border.
PVFloatFrame floatFrameOf(const PVStyle& style, const PVStyleState& state, float room, const PVDisplay& display) {
  PVFloatFrame frame;
  const int sides[4] = {kPropMarginLeft, kPropMarginTop, kPropMarginRight, kPropMarginBottom};
  for (int side = 0; side < 4; ++side) {
    float value = 0;
    if (pvStyleLength(style, sides[side], room, state.fontSize, display, &value))
      frame.margin[side] = std::max(pvRoundedPixels(value), 0);
  }
  frame.background = colorOf(style, kPropBackgroundColor);
  const bool bordered = hasBorder(style);
  if (bordered) {
    frame.border = pvBorderWidth(style, state.fontSize, display);
    frame.borderColor = borderColorOf(style, state);
  }
  if (bordered || frame.background != kNoColor) frame.padding = kBoxPadding;
  return frame;
}

}  // namespace

PVFlowFormatter::PVFlowFormatter(PVDisplay& display) : display_(display), lineBuilder_(display) {}

PVFlowFormatter::~PVFlowFormatter() {
  for (PVLayoutBlock* b = firstNew_; b;) {
    PVLayoutBlock* following = b->next;
    delete b;
    b = following;
  }
  if (pendingSpacer_ && !spacerAppended_) delete pendingSpacer_;
  for (Context& c : contexts_) {
    for (PVLayoutBlock* b = c.firstNew; b;) {
      PVLayoutBlock* following = b->next;
      delete b;
      b = following;
    }
  }
}

void PVFlowFormatter::ResetFlow() {
  runStart_ = PVLayoutCursor{};
  runOffset_ = lineStart_ = 0;
  atBlockStart_ = blockEnded_ = false;
  leftFloats_.reset();
  rightFloats_.reset();
  leftFloatX_ = leftFloatY_ = rightFloatX_ = rightFloatY_ = 0;
  pendingFloats_.clear();
  pendingSpacer_ = nullptr;
  spacerAppended_ = false;
  keptBefore_ = keptAfter_ = firstNew_ = lastNew_ = nullptr;
}

void PVFlowFormatter::Begin(PVContainerBlock* container, PVStyleStateStack& states) {
  states_ = &states;
  stateIndex_ = states.Depth();
  state_ = states.Top();
  container_ = container;
  containerWidth_ = container->availableWidth;
  lineBuilder_.SetTagsMakeLinesNonEmpty(tagsMakeLinesNonEmpty);
  ResetFlow();
}

// ---- widths

PVInt32 PVFlowFormatter::LeftEdge() const {
  const PVInt32 indent = pvRoundedPixels(state_.leftIndent);
  if (!leftFloats_) return indent;
  const PVInt32 w = leftFloats_->WidthAt(-leftFloatY_);
  return w > 0 && w + leftFloatX_ + kFloatGap >= indent ? w + leftFloatX_ + kFloatGap : indent;
}

PVInt32 PVFlowFormatter::RightEdge() const {
  const PVInt32 indent = pvRoundedPixels(state_.rightIndent);
  if (!rightFloats_) return indent;
  const PVInt32 w = rightFloats_->WidthAt(-rightFloatY_);
  return w > 0 && w + rightFloatX_ + kFloatGap >= indent ? w + rightFloatX_ + kFloatGap : indent;
}

// ---- runs and lines

bool PVFlowFormatter::CanReuse(const PVLinesBlock* block) const {
  if (!reflowRoot_ || !block || container_ != block->parent) return false;
  if (!pendingFloats_.empty() || leftFloats_ || rightFloats_ || block->HasFloatSets() || block->IsDetached())
    return false;
  if (fromParagraph_) return std::find(replaced_.begin(), replaced_.end(), block) == replaced_.end();
  return std::find(reflowed_.begin(), reflowed_.end(), block->runStart.box) == reflowed_.end();
}

bool PVFlowFormatter::IsCleanPoint() const {
  return !runStart_.box && pending_.Count() == 0 && !lineBuilder_.HoldsContent() && pendingFloats_.empty() &&
         !leftFloats_ && !rightFloats_;
}

bool PVFlowFormatter::SpacerAboveMatches(const PVLayoutBlock& old) const {
  // The spacer above the kept block takes the new margins: both chains
  // have one or neither has.
  const auto* oldSpacer = old.prev && old.prev->IsSpacer() ? static_cast<const PVSpacerBlock*>(old.prev) : nullptr;
  const bool newSpacer = lastNew_ && lastNew_->IsSpacer() && lastNew_->GetHeight() > 0;
  return (oldSpacer != nullptr) == newSpacer && !(oldSpacer && oldSpacer->fixedHeight >= 0);
}

bool PVFlowFormatter::KeepsInReflow(const PVLayoutBlock& old) const {
  return container_ == old.parent && !old.IsDetached() && !old.HasFloatSets() &&
         std::find(replaced_.begin(), replaced_.end(), &old) == replaced_.end() && SpacerAboveMatches(old);
}

PVLayoutBlock* PVFlowFormatter::ReusableAfterEdit(PVLayoutBox* record) const {
  if (!opensBlock(record)) return nullptr;
  // A gone run that began here stands for the blocks made from here on.
  if (PVGoneRunBlock* run = record->GetGoneRun())
    return run->cleanStart && pendingFloats_.empty() && !leftFloats_ && !rightFloats_ && KeepsInReflow(*run) ? run
                                                                                                           : nullptr;
  PVLinesBlock* old = pvFindLineBox(record, 0);
  if (!old || !(old->cleanStart || old->CarriesMargins()) || !CanReuse(old)) return nullptr;
  return SpacerAboveMatches(*old) ? old : nullptr;
}

PVLayoutBlock* PVFlowFormatter::StartRun(PVLayoutBox* record, PVInt32 offset, bool force) {
  const bool clean = IsCleanPoint();
  AppendSpacer();
  runStart_.box = record;
  runStart_.offset = offset;
  runOffset_ = 0;
  runIsClean_ = runIsFresh_ = clean;
  runCarriesMargins_ = false;
  runCarriedPositive_ = runCarriedNegative_ = 0;
  state_ = states_->At(stateIndex_);
  NewLine(force);
  if (!reflowRoot_ || offset != 0) return nullptr;
  if (fromParagraph_) return clean ? ReusableAfterEdit(record) : nullptr;
  if (record->GetParent() != reflowRoot_) return nullptr;
  PVLinesBlock* old = pvFindLineBox(record, offset);
  return CanReuse(old) ? old : nullptr;
}

bool PVFlowFormatter::KeepsTable(const PVTableBlock& table) const {
  return keepsTables_ && IsCleanPoint() && table.availableWidth == containerWidth_ && KeepsInReflow(table);
}

void PVFlowFormatter::OpenRunAt(const PVLayoutCursor& at) {
  runStart_ = at;
  runIsClean_ = runIsFresh_ = runCarriesMargins_ = false;
  state_ = states_->At(stateIndex_);
}

void PVFlowFormatter::NewLine(bool force) {
  lineStart_ = lineBuilder_.NewLine(runOffset_, AvailableWidth(), force, state_);
}

void PVFlowFormatter::FormatLines(int mode) {
  if (!runStart_.box) return;
  const bool force = state_.whiteSpace == kPre;
  while (lineBuilder_.IsLineFull()) {
    const PVLayoutCursor at = BreakLine();
    if (!runStart_.box) OpenRunAt(at);
    NewLine(force);
  }
  if (mode == 2) return;
  const PVLayoutCursor at = BreakLine();
  if (mode == 1) {
    FlushLines();
    return;
  }
  if (!runStart_.box) OpenRunAt(at);
  NewLine(true);
}

PVLayoutCursor PVFlowFormatter::BreakLine() {
  const PVLayoutCursor start = runStart_;
  const PVInt32 next = lineBuilder_.FinishLine(runOffset_, state_, runOffset_);
  if (next < 0) return runStart_.box ? PVLayoutCursor{} : pvAdvance(start, runOffset_);
  std::unique_ptr<PVLine> line = lineBuilder_.TakeLine();
  PVInt32 used = line->contentOffset;
  for (const PVInlineBox* box = line->firstBox.get(); box; box = box->next.get()) used += box->width;
  widestLine_ = std::max(widestLine_, used + LeftEdge() + RightEdge());
  pending_.Append(std::move(line));
  // A float that ends at the pending lines' bottom or above it narrows no
  // line below them: the room it takes ends at its margin box's bottom.
  const auto endsAbove = [&](const std::shared_ptr<PVFloatList>& list, PVInt32 y) {
    return list && list->Bottom() + y - pending_.TotalHeight() <= 0;
  };
  if (endsAbove(leftFloats_, leftFloatY_) || endsAbove(rightFloats_, rightFloatY_) || !pendingFloats_.empty()) {
    FlushLines();
    runOffset_ -= next;
  }
  // Walking the run to the offset costs a step per box: only done when
  // the caller opens a new run there.
  return runStart_.box ? PVLayoutCursor{} : pvAdvance(start, next);
}

void PVFlowFormatter::FlushLines() {
  widestParagraph_ = std::max(widestParagraph_, lineBuilder_.TakeNaturalWidth() + LeftEdge() + RightEdge());
  lineBuilder_.RebaseWaiting();
  if (pending_.Count() > 0) {
    auto* block = new PVLinesBlock(runStart_.box, runStart_.offset, containerWidth_, LeftEdge(), RightEdge());
    pending_.MoveTo(block->StoredLines());
    block->cleanStart = runIsClean_;
    if (runCarriesMargins_) block->SetCarriedMargins({runCarriedPositive_, runCarriedNegative_});
    block->freshRun = runIsFresh_ && !RunInOwnBox();
    AppendBox(block);
    block->Register();
    if (farBelow && linesMadeHeight_ >= farBelowFrom) farCandidate_ = block;
    linesMadeHeight_ += block->GetHeight();
    if (firstLinesOnly_ && !firstLines_) {
      firstLines_ = block;
      continueWalk = false;
    }
  }
  runStart_ = PVLayoutCursor{};
  runIsClean_ = runIsFresh_ = runCarriesMargins_ = false;
}

bool PVFlowFormatter::RunInOwnBox() const {
  const auto* box = dynamic_cast<const PVBoxBlock*>(container_);
  return box && box->record == runStart_.box;
}

void PVFlowFormatter::OfferFarCandidate() {
  if (PVLinesBlock* block = std::exchange(farCandidate_, nullptr)) farBelow(*block);
}

void PVFlowFormatter::FlushEndedBlock() {
  if (!blockEnded_) return;
  FormatLines(1);
  blockEnded_ = false;
}

// ---- blocks, spacers and floats

void PVFlowFormatter::MoveFloatYs(PVInt32 by) {
  leftFloatY_ += by;
  rightFloatY_ += by;
}

void PVFlowFormatter::ReleaseEndedFloats() {
  if (leftFloats_ && leftFloats_->Bottom() + leftFloatY_ <= 0) leftFloats_.reset();
  if (rightFloats_ && rightFloats_->Bottom() + rightFloatY_ <= 0) rightFloats_.reset();
}

void PVFlowFormatter::DropEmptySpacer() {
  if (!lastNew_ || !lastNew_->IsSpacer() || lastNew_->GetHeight() != 0) return;
  PVLayoutBlock* empty = lastNew_;
  lastNew_ = empty->prev;
  (lastNew_ ? lastNew_->next : firstNew_) = nullptr;
  if (empty == pendingSpacer_) {
    pendingSpacer_ = nullptr;
    spacerAppended_ = false;
  }
  delete empty;
}

void PVFlowFormatter::AppendBox(PVLayoutBlock* block) {
  if (lastNew_ != block) DropEmptySpacer();
  const bool takesFloats = !block->IsBox() && !block->HasFloatSets() && (leftFloats_ || rightFloats_);
  if (takesFloats)
    block->SetFloats(leftFloats_ ? PVFloatSet{leftFloatX_, leftFloatY_, leftFloats_} : PVFloatSet{},
                     rightFloats_ ? PVFloatSet{containerWidth_ - rightFloatX_, rightFloatY_, rightFloats_} : PVFloatSet{});
  block->prev = lastNew_;
  block->next = nullptr;
  (lastNew_ ? lastNew_->next : firstNew_) = block;
  lastNew_ = block;
  if (!block->IsSpacer()) {
    pendingSpacer_ = nullptr;
    spacerAppended_ = false;
    if (block != farCandidate_) OfferFarCandidate();
  }
  if (takesFloats) {
    MoveFloatYs(-block->GetHeight());
    ReleaseEndedFloats();
  }
  PlaceFloats();
}

void PVFlowFormatter::AppendSpacer() {
  if (!pendingSpacer_ || spacerAppended_) return;
  spacerAppended_ = true;
  AppendBox(pendingSpacer_);
}

void PVFlowFormatter::AddMargin(PVLayoutBox& record, bool top) {
  const PVStyleState& own = states_->Top();
  float value = 0;
  if (!pvStyleLength(record.GetStyle(), top ? kPropMarginTop : kPropMarginBottom, float(AvailableWidth()), own.fontSize,
                     display_, &value))
    return;
  // A margin met inside an open run can land in the spacer above the run's
  // block: that block does not begin clean. The top margins of the records
  // opening at a clean run's start, before anything of it but their tags,
  // are carried.
  if (runStart_.box) {
    runCarriesMargins_ = top && (runIsClean_ || runCarriesMargins_) && atBlockStart_ && pending_.Count() == 0;
    runIsClean_ = false;
    if (runCarriesMargins_ && value > 0) runCarriedPositive_ = std::max(runCarriedPositive_, value);
    if (runCarriesMargins_ && value < 0) runCarriedNegative_ = std::min(runCarriedNegative_, value);
  }
  if (!pendingSpacer_) {
    pendingSpacer_ = new PVSpacerBlock(containerWidth_);
    spacerAppended_ = false;
  }
  if (top) AppendSpacer();
  if (!pendingSpacer_) return;  // an empty spacer was dropped on appending
  const PVInt32 before = pendingSpacer_->GetHeight();
  pendingSpacer_->AddMargin(value, top);
  if (spacerAppended_ && pendingSpacer_->HasFloatSets()) MoveFloatYs(before - pendingSpacer_->GetHeight());
}

void PVFlowFormatter::PlaceFloats() {
  while (!pendingFloats_.empty()) {
    PendingFloat& f = pendingFloats_.front();
    std::shared_ptr<PVFloatList>& list = f.left ? leftFloats_ : rightFloats_;
    const bool created = !list;
    if (created) {
      list = std::make_shared<PVFloatList>(f.left);
      (f.left ? leftFloatX_ : rightFloatX_) = pvRoundedPixels(f.left ? state_.leftIndent : state_.rightIndent);
      (f.left ? leftFloatY_ : rightFloatY_) = 0;
    }
    const PVInt32 y = -(f.left ? leftFloatY_ : rightFloatY_);
    const PVInt32 taken = list->WidthAt(y);
    const PVInt32 room = containerWidth_ - pvRoundedPixels(state_.leftIndent) - pvRoundedPixels(state_.rightIndent);
    const PVInt32 other = f.left ? (rightFloats_ ? rightFloats_->WidthAt(-rightFloatY_) : 0)
                                 : (leftFloats_ ? leftFloats_->WidthAt(-leftFloatY_) : 0);
    if (taken + f.object->Width() + other > room && (taken > 0 || other > 0)) {
      if (created) list.reset();
      return;  // waits until a block has been appended below the floats
    }
    list->Add(taken > 0 ? taken + kFloatGap : 0, y, std::move(f.object));
    pendingFloats_.erase(pendingFloats_.begin());
  }
}

// ---- tag labels and inline items

void PVFlowFormatter::TagLabel(PVLayoutBox& record, bool start, bool isBlock) {
  const PVNode* node = record.GetNode();
  if (!node) return;
  if (start || tagsMakeLinesNonEmpty) FlushEndedBlock();
  if (!runStart_.box) {
    if (start)
      StartRun(&record, 0, false);
    else
      StartRun(record.GetChildList(), 0, false);
  }
  const std::size_t depth = states_->Depth();
  const PVStyleState& inside = states_->Top();
  const PVStyleState& outside = states_->At(depth > 0 ? depth - 1 : 0);
  // A revision span stands for a change inside its element, which has
  // tags of its own: its labels hold their places alone.
  const bool placeOnly = record.IsRevisionSpan();
  const bool shown = !placeOnly && (display_.tagsOn || (display_.blockStartTagsOnly && start && isBlock));
  std::u16string label = shown ? display_.GetTagLabelText(node, start) : std::u16string();
  if (start) {
    lineBuilder_.AddTagLabel(node, true, isBlock, std::move(label), runOffset_, outside, inside, record.GetStyle(),
                             placeOnly);
  } else {
    atBlockStart_ = false;
    lineBuilder_.AddTagLabel(node, false, isBlock, std::move(label), runOffset_, inside, outside, record.GetStyle(),
                             placeOnly);
  }
  ++runOffset_;
  FormatLines(2);
}

void PVFlowFormatter::StartInlineItem(PVLayoutBox* record) {
  FlushEndedBlock();
  AppendSpacer();
  if (!runStart_.box) StartRun(record, 0, false);
}

void PVFlowFormatter::EndInlineItem() {
  ++runOffset_;
  atBlockStart_ = false;
  FormatLines(2);
}

void PVFlowFormatter::VisitText(PVLayoutBox* record, PVInt32 offset, PVInt32 length) {
  const bool skipLeading = (atBlockStart_ && state_.whiteSpace != kPre) ||
                           (blockEnded_ && states_->At(stateIndex_).whiteSpace != kPre);
  const PVWChar* text = record->GetText();
  PVInt32 skipped = 0;
  if (skipLeading)
    while (skipped < length && pvIsBreakingWhiteSpace(text[offset + skipped])) ++skipped;
  runOffset_ += skipped;
  if (skipped == length) return;
  FlushEndedBlock();
  AppendSpacer();
  if (!runStart_.box) StartRun(record, offset + skipped, false);
  const PVInt32 rest = length - skipped;
  lineBuilder_.AddText(record, offset + skipped, rest, states_->Top(), runOffset_);
  runOffset_ += rest;
  atBlockStart_ = false;
  FormatLines(2);
}

// The name an entity reference's label shows: its record's, else the
// display's.
std::u16string PVFlowFormatter::EntityLabelText(const PVNode& reference) const {
  if (const PVLayoutObject* record = pvLayoutObjectOf(&reference, kFormatInfoName);
      record && record->GetRecordKind() == PVFormatRecord::kEntityLabel)
    return record->GetText();
  return entityName ? entityName(reference) : std::u16string();
}

void PVFlowFormatter::VisitCharGlyph(PVLayoutBox* record) {
  StartInlineItem(record);
  if (const auto* reference = pvNodeCast<PVCharRefNode>(record->GetNode()))
    lineBuilder_.AddCharacter(*reference, states_->Top(), runOffset_);
  EndInlineItem();
}

void PVFlowFormatter::VisitReferenceLabel(PVLayoutBox* record) {
  StartInlineItem(record);
  const PVNode* node = record->GetNode();
  if (const auto* reference = pvNodeCast<PVCharRefNode>(node))
    lineBuilder_.AddCharRefLabel(*reference, states_->Top(), runOffset_);
  else if (node)
    lineBuilder_.AddEntityLabel(node, EntityLabelText(*node), states_->Top(), runOffset_);
  EndInlineItem();
}

// Replaced objects and embedded items hold one position.
void PVFlowFormatter::VisitObjectItem(PVLayoutBox* record) {
  StartInlineItem(record);
  if (const PVLayoutObject* object = objectOf(record)) {
    // The element whose content the object replaces gives its decoration.
    const PVLayoutBox* element = record->GetParent() ? record->GetParent() : record;
    lineBuilder_.AddObject(*object, states_->Top(), runOffset_, element->GetStyle());
  }
  EndInlineItem();
}

// An item without extent (an icon the display does not have) only holds
// its position.
void PVFlowFormatter::VisitObject(PVLayoutBox* record) {
  const PVLayoutObject* item = objectOf(record);
  if (!item || item->GetWidth() <= 0 || item->GetHeight() <= 0) {
    ++runOffset_;
    return;
  }
  StartInlineItem(record);
  lineBuilder_.AddEmbeddedItem(*item, runOffset_, states_->Top());
  EndInlineItem();
}

void PVFlowFormatter::VisitTable(PVLayoutBox* record) {
  // Tables are laid out by the table formatter; the paragraph before ends here.
  FlushEndedBlock();
  FormatLines(1);
  if (firstLinesOnly_) {
    continueWalk = false;
    return;
  }
  auto* table = dynamic_cast<PVTableBox*>(record);
  if (!table) return;
  // A gone run laid out again ends at the table after it, as it was.
  if (auto* old = static_cast<PVTableBlock*>(table->laidOutBlock); old && keepsTables_) {
    AppendSpacer();
    if (KeepsTable(*old)) {
      DropEmptySpacer();
      keptAfter_ = old->prev && old->prev->IsSpacer() ? old->prev : old;
      continueWalk = false;
      return;
    }
  }
  // A table that let its content go builds it again here, as a block
  // begins: its builders may pause a layout laid out in slices.
  table->GetChildList();
  AppendSpacer();
  states_->Push(*record, AvailableWidth(), display_);
  auto* block = new PVTableBlock(containerWidth_, LeftEdge(), RightEdge(), record, display_);
  PVTableFormatter formatter(display_);
  formatter.Format(block, table, *states_, keepCellExtents_, measureOnly_);
  states_->Pop();
  const PVInt32 edges = LeftEdge() + RightEdge();
  widestTableMinimum_ = std::max(widestTableMinimum_, formatter.MinimumWidth() + edges);
  widestTableMaximum_ = std::max(widestTableMaximum_, formatter.MaximumWidth() + edges);
  AppendBox(block);
  table->laidOutBlock = block;
  if (farBelowTable && linesMadeHeight_ >= farBelowFrom) farBelowTable(*block);
  linesMadeHeight_ += block->GetHeight();
}

void PVFlowFormatter::VisitObjectElement(PVLayoutBox* record) {
  FlushEndedBlock();
  AppendSpacer();
  states_->Push(*record, AvailableWidth(), display_);
  if (!runStart_.box) StartRun(record, 0, true);
  TagLabel(*record, true, false);
  TagLabel(*record, false, false);
  FormatLines(0);
  states_->Pop();
}

void PVFlowFormatter::EnterInline(PVLayoutBox* record) {
  states_->Push(*record, AvailableWidth(), display_);
  TagLabel(*record, true, false);
}

void PVFlowFormatter::LeaveInline(PVLayoutBox* record) {
  TagLabel(*record, false, false);
  states_->Pop();
}

void PVFlowFormatter::EnterGenerated(PVLayoutBox* record) {
  if (record->IsBlock()) {
    EnterBlock(record);
    return;
  }
  states_->Push(*record, AvailableWidth(), display_);
  ++runOffset_;
}

void PVFlowFormatter::LeaveGenerated(PVLayoutBox* record) {
  if (record->IsBlock()) {
    LeaveBlock(record);
    return;
  }
  ++runOffset_;
  states_->Pop();
}

bool PVFlowFormatter::HasBoxStyle(const PVLayoutBox& record) const {
  return colorOf(record.GetStyle(), kPropBackgroundColor) != kNoColor || hasBorder(record.GetStyle());
}

void PVFlowFormatter::EnterBlock(PVLayoutBox* record) {
  // A layout laid out in slices may pause as a block begins.
  PVSlicedWork::SlicePoint();
  FlushEndedBlock();
  const bool boxed = HasBoxStyle(*record);
  if (!atBlockStart_) {
    if (!runStart_.box || runStart_.box != record || runStart_.offset != 0) FormatLines(1);
  } else if ((pending_.Count() > 0 || lineBuilder_.HoldsContent()) &&
             (record->GetKind() == kBoxListItem || tagsMakeLinesNonEmpty ||
              (boxed && lineBuilder_.FirstWaitingStart() >= 0))) {
    AppendSpacer();
    lineBuilder_.DropHiddenTagLine();
    FormatLines(1);
  }
  // One run laid out again ends with its block, or at a box: no run begun
  // before a box goes on inside it.
  if (firstLinesOnly_ && (firstLines_ || boxed)) {
    continueWalk = false;
    return;
  }
  const bool clean = IsCleanPoint();
  const PVStyleState& state = states_->Push(*record, AvailableWidth(), display_);
  AddMargin(*record, true);
  if (boxed) {
    const PVStyle& style = record->GetStyle();
    auto* box = new PVBoxBlock(record, containerWidth_, pvRoundedPixels(state.leftIndent),
                               pvRoundedPixels(state.rightIndent), colorOf(style, kPropBackgroundColor),
                               state.verticalBorderWidth, kBoxPadding, borderColorOf(style, state));
    box->cleanStart = clean;
    const bool bordered = hasBorder(style);
    if (bordered) {
      AppendSpacer();
      MoveFloatYs(-state.verticalBorderWidth);
    }
    PushContainer(box, bordered);
  }
  atBlockStart_ = true;
  if (!runStart_.box) {
    if (PVLayoutBlock* kept = StartRun(record, 0, true)) {
      // The kept block stands for the run just begun: nothing of it may
      // be flushed as a block of its own when the container ends.
      runStart_ = PVLayoutCursor{};
      // An empty spacer would have gone on appending the block.
      if (fromParagraph_) DropEmptySpacer();
      keptAfter_ = kept->prev && kept->prev->IsSpacer() ? kept->prev : kept;
      continueWalk = false;
      states_->Pop();
      return;
    }
  }
  stateIndex_ = states_->Depth();
  state_ = states_->Top();
  if (record->GetKind() == kBoxListItem) {
    lineBuilder_.AddListMarker(record, state_, runOffset_);
    enclosingMarkerXs_.push_back(listMarkerX_);
    listMarkerX_ = LeftEdge();
  }
  lineBuilder_.InitLine(AvailableWidth(), listMarkerX_ - LeftEdge(), state_);
  TagLabel(*record, true, true);
  lineStart_ = runOffset_;
}

void PVFlowFormatter::LeaveBlock(PVLayoutBox* record) {
  TagLabel(*record, false, true);
  blockEnded_ = true;
  const PVInt32 border = states_->Top().verticalBorderWidth;
  if (HasBoxStyle(*record)) {
    FormatLines(1);
    blockEnded_ = false;
    const bool bordered = hasBorder(record->GetStyle());
    if (bordered) AppendSpacer();
    PopContainer(bordered);
    if (bordered) MoveFloatYs(-border);
  }
  // The block's lines go before its bottom margin, which is measured with
  // the element's own state.
  FlushEndedBlock();
  AddMargin(*record, false);
  // The enclosing item's marker edge holds again after a nested item.
  if (record->GetKind() == kBoxListItem && !enclosingMarkerXs_.empty()) {
    listMarkerX_ = enclosingMarkerXs_.back();
    enclosingMarkerXs_.pop_back();
  }
  states_->Pop();
  stateIndex_ = states_->Depth();
  while (stateIndex_ > 0 && !states_->At(stateIndex_).isBlock) --stateIndex_;
  // What follows is measured against the enclosing block, not the one left.
  state_ = states_->At(stateIndex_);
}

void PVFlowFormatter::VisitFloat(PVLayoutBox* record) {
  const PVInt32 room = AvailableWidth();
  PVStyleState& state = states_->Push(*record, room, display_);
  const PVFloatFrame frame = floatFrameOf(record->GetStyle(), state, float(room), display_);
  // The content is laid out as a block inside the float's own box: the
  // indents of the flow around it, and the float's margins and border, stay
  // outside, and the frame draws the background.
  state.isBlock = 1;
  state.leftIndent = state.rightIndent = 0;
  state.backgroundColor = -1;
  // The float takes at most a third of the room, and the content the width
  // of its widest line.
  const PVInt32 width = std::max<PVInt32>(room / 3 - frame.Inset(0) - frame.Inset(2), 1);
  auto content = std::make_unique<PVFloatedContent>(record->GetNode(), width, frame);
  {
    PVFlowFormatter inner(display_);
    inner.entityName = entityName;
    inner.tagsMakeLinesNonEmpty = tagsMakeLinesNonEmpty;
    inner.FormatFloat(record, &content->Block(), *states_);
    content->Block().availableWidth = std::clamp(inner.WidestLine(), 1, width);
  }
  states_->Pop();
  widestFloat_ = std::max(widestFloat_, content->Width());
  // The positions inside the float are passed over in the flow.
  PVLayoutCursor from;
  from.box = record;
  PVLayoutCursor to;
  to.box = record->GetNext();
  runOffset_ += pvCountSteps(from, to);
  pendingFloats_.push_back(PendingFloat{floatSide(record->GetStyle()) != 2, std::move(content)});
  if (atBlockStart_) {
    PlaceFloats();
    lineBuilder_.InitLine(AvailableWidth(), listMarkerX_ - LeftEdge(), state_);
  }
}

// ---- containers

void PVFlowFormatter::PushContainer(PVContainerBlock* box, bool border) {
  PVSpacerBlock* spacer = pendingSpacer_;
  const bool carried = !border && spacer && spacerAppended_ && lastNew_ == spacer;
  if (carried) {
    lastNew_ = spacer->prev;
    (lastNew_ ? lastNew_->next : firstNew_) = nullptr;
    spacer->prev = nullptr;
  }
  contexts_.push_back(Context{container_, keptBefore_, keptAfter_, firstNew_, lastNew_, farCandidate_});
  farCandidate_ = nullptr;
  container_ = box;
  keptBefore_ = keptAfter_ = firstNew_ = lastNew_ = nullptr;
  pendingSpacer_ = nullptr;
  spacerAppended_ = false;
  if (carried) {
    pendingSpacer_ = spacer;
    AppendSpacer();
  }
}

void PVFlowFormatter::PopContainer(bool border) {
  auto* box = static_cast<PVContainerBlock*>(container_);
  EndContainer(true);
  PVSpacerBlock* first = nullptr;
  PVSpacerBlock* last = nullptr;
  if (!border) {
    // Margins collapse through a box without border.
    if (box->FirstChild() && box->FirstChild()->IsSpacer())
      first = static_cast<PVSpacerBlock*>(box->RemoveChildren(nullptr, box->FirstChild()->next));
    if (box->LastChild() && box->LastChild()->IsSpacer())
      last = static_cast<PVSpacerBlock*>(box->RemoveChildren(box->LastChild()->prev, nullptr));
  }
  const Context saved = contexts_.back();
  contexts_.pop_back();
  // A resumed box goes into its container's new chain as a box made now does.
  if (!resumed_.empty() && resumed_.back().box == box) resumed_.pop_back();
  container_ = saved.container;
  keptBefore_ = saved.keptBefore;
  keptAfter_ = saved.keptAfter;
  firstNew_ = saved.firstNew;
  lastNew_ = saved.lastNew;
  farCandidate_ = saved.farCandidate;
  pendingSpacer_ = nullptr;
  spacerAppended_ = false;
  if (first) {
    pendingSpacer_ = first;
    AppendSpacer();
  }
  AppendBox(box);
  if (last) {
    pendingSpacer_ = last;
    spacerAppended_ = false;
  }
}

void PVFlowFormatter::EndContainer(bool keep) {
  if (!(keptAfter_ && keptAfter_ != container_->LastChild())) {
    FormatLines(1);
    AppendSpacer();
  }
  if (!keep && (!pendingFloats_.empty() || leftFloats_ || rightFloats_) && lastNew_) {
    PVSpacerBlock* spacer = lastNew_->IsSpacer() ? static_cast<PVSpacerBlock*>(lastNew_) : nullptr;
    if (!spacer) {
      spacer = new PVSpacerBlock(containerWidth_);
      pendingSpacer_ = spacer;
      spacerAppended_ = false;
      AppendSpacer();
    }
    const PVInt32 left = leftFloats_ ? leftFloats_->Bottom() + leftFloatY_ : 0;
    const PVInt32 right = rightFloats_ ? rightFloats_->Bottom() + rightFloatY_ : 0;
    spacer->fixedHeight = std::max({left, right, 0});
  }
  if (pendingSpacer_ && !spacerAppended_) {
    delete pendingSpacer_;
  }
  pendingSpacer_ = nullptr;
  spacerAppended_ = false;
  Splice(keep);
}

void PVFlowFormatter::Splice(bool keep) {
  PVContainerBlock& c = *container_;
  // The kept block before stays where it is: its top, when near the
  // container's remembered child, is remembered again after the change.
  PVInt32 keptTop = 0;
  const bool keptTopKnown = keptBefore_ && c.NearChildTop(keptBefore_, &keptTop);
  const auto mergeSpacers = [&](PVLayoutBlock* kept, PVLayoutBlock*& newEnd, bool atFront) {
    if (!kept || !kept->IsSpacer()) return;
    auto* old = static_cast<PVSpacerBlock*>(kept);
    const PVInt32 before = old->GetHeight();
    if (newEnd && newEnd->IsSpacer()) {
      PVLayoutBlock* dropped = newEnd;
      old->TakeMargins(*static_cast<PVSpacerBlock*>(dropped));
      if (atFront) {
        firstNew_ = dropped->next;
        if (firstNew_) firstNew_->prev = nullptr; else lastNew_ = nullptr;
      } else {
        lastNew_ = dropped->prev;
        if (lastNew_) lastNew_->next = nullptr; else firstNew_ = nullptr;
      }
      delete dropped;
    } else if (atFront) {
      old->ResetMargins();
    }
    c.AdjustHeight(old->GetHeight() - before);
  };
  mergeSpacers(keptBefore_, firstNew_, true);
  mergeSpacers(keptAfter_, lastNew_, false);
  // The margins the kept block carries stand in the spacer above it again.
  if (keptAfter_ && keptAfter_->IsSpacer() && keptAfter_->next && keptAfter_->next->CarriesMargins()) {
    auto& spacer = static_cast<PVSpacerBlock&>(*keptAfter_);
    const PVInt32 before = spacer.GetHeight();
    const PVLayoutBlock::CarriedMargins carried = keptAfter_->next->GetCarriedMargins();
    spacer.AddMargin(carried.positive, true);
    spacer.AddMargin(carried.negative, true);
    c.AdjustHeight(spacer.GetHeight() - before);
  }
  PVLayoutBlock* removed = c.ReplaceChildren(keptBefore_, keptAfter_, firstNew_);
  firstNew_ = lastNew_ = nullptr;
  // In its container now: the last block knows whether that is its own box.
  OfferFarCandidate();
  for (PVLayoutBlock* b = removed; b;) {
    PVLayoutBlock* following = b->next;
    delete b;
    b = following;
  }
  if (keep) {
    if (keptTopKnown) c.RememberChildTop(keptBefore_, keptTop);
    return;
  }
  const PVLayoutBlock* first = c.FirstChild();
  const PVInt32 firstHeight = first ? first->GetHeight() : 0;
  const auto zero = [&](PVLayoutBlock* b, bool onlyComputed) {
    if (!b || !b->IsSpacer()) return;
    auto* spacer = static_cast<PVSpacerBlock*>(b);
    if (onlyComputed && spacer->fixedHeight >= 0) return;
    c.AdjustHeight(-spacer->GetHeight());
    spacer->fixedHeight = 0;
  };
  zero(c.FirstChild(), false);
  zero(c.LastChild(), true);
  if (keptTopKnown && (first == keptBefore_ || first->GetHeight() == firstHeight))
    c.RememberChildTop(keptBefore_, keptTop);
}

PVLayoutBlock* PVFlowFormatter::ReplaceMadeBlocks(PVLayoutBlock& first, PVLayoutBlock& last, PVLayoutBlock& by) {
  by.prev = first.prev;
  by.next = last.next;
  (first.prev ? first.prev->next : firstNew_) = &by;
  (last.next ? last.next->prev : lastNew_) = &by;
  first.prev = nullptr;
  last.next = nullptr;
  return &first;
}

// ---- entry points

PVInt32 PVFlowFormatter::MinimumWidth() const {
  return std::max(widestFloat_ + lineBuilder_.MinimumWidth(), widestTableMinimum_);
}

PVInt32 PVFlowFormatter::MaximumWidth() const {
  return std::max({MinimumWidth(), widestLine_, widestParagraph_, widestTableMaximum_});
}

void PVFlowFormatter::FormatChildren(PVLayoutBox* record, PVContainerBlock* container, PVStyleStateStack& states,
                                     bool keepCellExtents, bool measureOnly) {
  keepCellExtents_ = keepCellExtents;
  measureOnly_ = measureOnly;
  PVBoxListHead* children = record->GetChildList();
  for (int pass = 0; pass < 2; ++pass) {
    Begin(container, states);
    atBlockStart_ = true;
    PVLayoutBox* first = children->First();
    const bool emptyRun = first != children && first->GetKind() == kBoxText && first->GetLength() == 0;
    if (emptyRun && (pass == 0 || first->GetLength() == 0)) first = first->GetNext();
    if (first != children) StartRun(first, 0, pass == 1);
    else if (pass == 1) StartRun(children, 0, true);
    VisitRange(first, children);
    FormatLines(1);
    EndContainer(false);
    if (container->FirstChild()) return;
  }
}

void PVFlowFormatter::FormatCell(PVLayoutBox* cell, PVContainerBlock* container, PVStyleStateStack& states,
                                 bool keepCellExtents, bool measureOnly) {
  if (!display_.tagsOn || !cell->GetNode()) {
    FormatChildren(cell, container, states, keepCellExtents, measureOnly);
    return;
  }
  keepCellExtents_ = keepCellExtents;
  measureOnly_ = measureOnly;
  FormatBetweenTags(cell, container, states);
}

void PVFlowFormatter::FormatFloat(PVLayoutBox* record, PVContainerBlock* container, PVStyleStateStack& states) {
  if (!display_.tagsOn || !record->GetNode()) {
    FormatChildren(record, container, states);
    return;
  }
  FormatBetweenTags(record, container, states);
}

void PVFlowFormatter::FormatBetweenTags(PVLayoutBox* record, PVContainerBlock* container, PVStyleStateStack& states) {
  Begin(container, states);
  atBlockStart_ = true;
  TagLabel(*record, true, true);
  PVBoxListHead* children = record->GetChildList();
  VisitRange(children->First(), children);
  TagLabel(*record, false, true);
  FormatLines(1);
  EndContainer(false);
}

void PVFlowFormatter::FormatRecord(PVLayoutBox* record, PVContainerBlock* container, PVStyleStateStack& states) {
  Begin(container, states);
  atBlockStart_ = true;
  VisitRange(record, record->GetNext());
  FormatLines(1);
  EndContainer(false);
}

PVLinesBlock* PVFlowFormatter::FormatFirstLines(PVLayoutBox* record, PVContainerBlock* container,
                                               PVStyleStateStack& states) {
  Begin(container, states);
  atBlockStart_ = true;
  firstLinesOnly_ = true;
  firstLines_ = nullptr;
  VisitRange(record, record->GetNext());
  return firstLines_;
}

void PVFlowFormatter::ResumeInside(PVBoxBlock* box) {
  auto* container = static_cast<PVContainerBlock*>(container_);
  PVLayoutBlock* before = box->prev;
  // The spacer above the box is made again, with the margins it holds, in
  // the container's new chain; the chain is spliced in after the block above.
  PVSpacerBlock* spacer = nullptr;
  PVLayoutBlock* keptBefore = before;
  if (before && before->IsSpacer()) {
    spacer = new PVSpacerBlock(containerWidth_);
    spacer->TakeMargins(*static_cast<const PVSpacerBlock*>(before));
    keptBefore = before->prev;
  }
  PVInt32 top = 0;
  const bool topKnown = before && container->NearChildTop(box, &top);
  container->RemoveChildren(before, box->next);
  if (topKnown) container->RememberChildTop(before, top - before->GetHeight());
  contexts_.push_back(Context{container_, keptBefore, nullptr, spacer, spacer, nullptr});
  resumed_.push_back(ResumedBox{box, container, before});
  container_ = box;
  keptBefore_ = keptAfter_ = firstNew_ = lastNew_ = nullptr;
  pendingSpacer_ = nullptr;
  spacerAppended_ = false;
}

void PVFlowFormatter::LinkResumedBoxes() {
  while (!resumed_.empty()) {
    const ResumedBox resumed = resumed_.back();
    resumed_.pop_back();
    const Context saved = contexts_.back();
    contexts_.pop_back();
    delete saved.firstNew;  // the unused copy of the spacer above the box
    PVInt32 top = 0;
    const bool topKnown = resumed.before && resumed.container->NearChildTop(resumed.before, &top);
    resumed.container->InsertChildren(resumed.box, resumed.before);
    if (topKnown) resumed.container->RememberChildTop(resumed.box, top + resumed.before->GetHeight());
    container_ = saved.container;
  }
}

int PVFlowFormatter::ReflowFromParagraph(PVLayoutBox* rootRecord, PVLayoutBox* record, PVInt32 offset,
                                         PVRootBlock& root, PVStyleStateStack& states) {
  constexpr int kSearchLimit = 256;
  const PVLayoutCursor at = pvLocateBoxStart(record, offset, true);
  PVLayoutBlock* edited = at.box ? pvBoxAt(at.box, at.offset) : nullptr;
  if (!edited || edited->IsDetached()) return -1;
  PVContainerBlock* resumable = resumableContainerOf(*edited, root);
  if (!resumable) return -1;
  // The nearest restart point before the edit in the container that holds
  // it, else before the box that holds that container, and so on out.
  std::vector<const PVLayoutBlock*> replaced;
  PVLayoutBlock* start = nullptr;
  PVLayoutBox* paragraph = nullptr;
  for (PVLayoutBlock* level = childIn(resumable, edited); level && !start; level = level->parent) {
    for (PVLayoutBlock* b = level; b && !start; b = b->prev) {
      if (b->HasFloatSets() || replaced.size() >= kSearchLimit) return -1;
      replaced.push_back(b);
      if ((paragraph = restartPointOf(*b, rootRecord))) start = b;
    }
    if (level->parent == &root) break;
  }
  if (!start) return -1;
  return ReflowFrom(rootRecord, start, paragraph, std::move(replaced), root, states);
}

int PVFlowFormatter::RelayoutRun(PVLayoutBox* rootRecord, PVGoneRunBlock& run, PVRootBlock& root,
                                 PVStyleStateStack& states) {
  PVLayoutBox* paragraph = restartPointOf(run, rootRecord);
  if (!paragraph || !resumableContainerOf(run, root)) return -1;
  keepsTables_ = true;
  return ReflowFrom(rootRecord, &run, paragraph, {&run}, root, states);
}

PVLayoutBox* PVFlowFormatter::RunRestartRecord(const PVLayoutBlock& block, const PVLayoutBox* rootRecord) {
  // The document's first run began before its first record was entered,
  // which a re-flow from that record does not do.
  return isDocumentTop(block) ? nullptr : restartPointOf(block, rootRecord, true);
}

bool PVFlowFormatter::EndsGoneRun(const PVLayoutBlock& block) {
  if (block.IsDetached() || block.HasFloatSets()) return false;
  if (const auto* spacer = dynamic_cast<const PVSpacerBlock*>(block.prev); spacer && spacer->fixedHeight >= 0)
    return false;
  if (const auto* table = dynamic_cast<const PVTableBlock*>(&block)) {
    const auto* record = dynamic_cast<const PVTableBox*>(table->record);
    return record && record->laidOutBlock == table;
  }
  PVLayoutBox* record = block.cleanStart || block.CarriesMargins() ? runRecordOf(block) : nullptr;
  if (!record) return false;
  if (block.IsGoneRun()) return record->GetGoneRun() == &block;
  return !record->GetGoneRun() && pvFindLineBox(record, 0) == &block;
}

int PVFlowFormatter::ReflowFrom(PVLayoutBox* rootRecord, PVLayoutBlock* start, PVLayoutBox* paragraph,
                                std::vector<const PVLayoutBlock*> replaced, PVRootBlock& root,
                                PVStyleStateStack& states) {
  std::vector<PVBoxBlock*> boxes;
  for (PVLayoutBlock* up = start->parent; up != &root; up = up->parent) boxes.push_back(static_cast<PVBoxBlock*>(up));

  Begin(&root, states);
  reflowRoot_ = rootRecord;
  fromParagraph_ = true;
  replaced_ = std::move(replaced);
  // The enclosing blocks' states, pushed as entering them pushed them,
  // with the marker edges of the list items among them.
  std::vector<PVLayoutBox*> enclosing;
  for (PVLayoutBox* up = paragraph->GetParent(); up != rootRecord; up = up->GetParent()) enclosing.push_back(up);
  for (auto it = enclosing.rbegin(); it != enclosing.rend(); ++it) {
    states_->Push(**it, AvailableWidth(), display_);
    stateIndex_ = states_->Depth();
    state_ = states_->Top();
    if ((*it)->GetKind() == kBoxListItem) {
      enclosingMarkerXs_.push_back(listMarkerX_);
      listMarkerX_ = LeftEdge();
    }
  }
  for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) ResumeInside(*it);
  // The margins met above the paragraph stay with the new spacer.
  const auto* spacer = start->prev && start->prev->IsSpacer() ? static_cast<const PVSpacerBlock*>(start->prev) : nullptr;
  keptBefore_ = spacer ? spacer->prev : start->prev;
  pendingSpacer_ = new PVSpacerBlock(containerWidth_);
  if (spacer) pendingSpacer_->TakeMargins(*spacer);
  PVLayoutCursor from;
  from.Set(paragraph, 0);
  VisitFrom(from);
  // The walk stops at a kept block of the root or of a resumed box, or
  // leaves every box at the document's end.
  EndContainer(!resumed_.empty());
  LinkResumedBoxes();
  return root.FirstChild() ? 1 : 0;
}

int PVFlowFormatter::RelayoutAt(PVLayoutBox* rootRecord, PVLayoutBox* record, PVInt32 offset, PVRootBlock& root,
                                PVStyleStateStack& states) {
  if (const int done = ReflowFromParagraph(rootRecord, record, offset, root, states); done >= 0) return done;
  PVLayoutBox* editTop = topLevelOf(record, rootRecord);
  if (!editTop) return 0;
  PVLayoutBlock* found = nullptr;
  for (PVLayoutBlock* b = root.FirstChild(); b && !found; b = b->next)
    if (topLevelOfBlock(b, rootRecord) == editTop) found = b;
  if (!found) return 0;
  // Start at a block that begins a top-level record; blocks beside floats
  // are laid out again with the floats they share.
  PVLayoutBlock* start = found;
  for (PVLayoutBlock* b = found->prev; b; b = b->prev) {
    if (b->IsSpacer()) continue;
    if (!topLevelOfBlock(b, rootRecord) && !b->HasFloatSets()) break;
    if (topLevelOfBlock(b, rootRecord) == topLevelOfBlock(start, rootRecord) || b->HasFloatSets() ||
        start->HasFloatSets()) {
      start = b;
      continue;
    }
    break;
  }
  PVLayoutBox* startRecord = topLevelOfBlock(start, rootRecord);
  if (!startRecord) return 0;
  PVLayoutBlock* keptBefore = start->prev;
  while (keptBefore && keptBefore->IsSpacer()) keptBefore = keptBefore->prev;

  Begin(&root, states);
  reflowRoot_ = rootRecord;
  for (PVLayoutBox* r = startRecord;; r = r->GetNext()) {
    reflowed_.push_back(r);
    if (r == editTop || r->GetKind() == kBoxListHead) break;
  }
  keptBefore_ = keptBefore;
  // The margins of the blocks above the start stay with the new spacer.
  if (keptBefore && keptBefore->next && keptBefore->next->IsSpacer()) {
    const auto* old = static_cast<const PVSpacerBlock*>(keptBefore->next);
    pendingSpacer_ = new PVSpacerBlock(containerWidth_);
    pendingSpacer_->positiveAbove = old->positiveAbove;
    pendingSpacer_->negativeAbove = old->negativeAbove;
  }
  atBlockStart_ = keptBefore == nullptr;
  blockEnded_ = keptBefore != nullptr;
  PVBoxListHead* children = rootRecord->GetChildList();
  VisitRange(startRecord, children);
  EndContainer(false);
  return root.FirstChild() ? 1 : 0;
}

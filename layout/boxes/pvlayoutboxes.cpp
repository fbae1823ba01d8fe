#include "layout/boxes/pvlayoutboxes.h"

#include "engine/tables/pvtablecursor.h"
#include "layout/boxes/pvcontentrebuilder.h"
#include "layout/boxes/pvlistnumber.h"
#include "layout/flow/pvstructurehead.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvformatinfo.h"
#include "style/pvstyle.h"

#include <cassert>
#include <initializer_list>

namespace {

// The times a record on this thread built its content again.
thread_local PVUInt64 contentBuildsAgain = 0;

// The rebuilder named by the root above a record that let its content go.
PVContentRebuilder& rebuilderOf(PVLayoutBox& record) {
  PVLayoutBox* top = &record;
  while (PVLayoutBox* up = top->GetParent()) top = up;
  assert(top->GetKind() == kBoxRoot);
  return *static_cast<PVRootBox*>(top)->GetRebuilder();
}

bool isBefore(const PVNode* node, PVUInt32 offset, const PVNode* startNode, PVUInt32 startOffset) {
  return pvComparePoints(node, offset, startNode, startOffset) < 0;
}

// A position before the record's first position (or, asked so, at it) is
// located at the record.
bool locateBeforeStart(PVLayoutBox& box, const PVNode* node, PVUInt32 offset, PVLayoutCursor* out,
                       bool atStartToo = false) {
  PVNode* startNode = nullptr;
  PVUInt32 start = 0;
  if (!box.GetPosition(0, &startNode, &start)) return false;
  const int order = pvComparePoints(node, offset, startNode, start);
  if (order > 0 || (order == 0 && !atStartToo)) return false;
  out->Set(&box, 0);
  return true;
}

bool isInside(const PVNode* node, const PVNode* element) { return node == element || node->HasAncestor(element); }

// A child node of the element anchored before the place: a position at
// the place or after it lies after the child's start and outside it.
bool isChildBefore(const PVNode* child, const PVNode* element, PVUInt32 place) {
  return child && child->GetParent() == element && child->GetAnchor() < place;
}

// A position of the document root that no child holds (before the
// document element, where no text run ends) lies at the first child that
// starts at or after it; false after the last child.
bool locateAtNextChild(PVBoxListHead& children, const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) {
  for (PVLayoutBox* child = children.First(); child != &children; child = child->GetNext()) {
    PVNode* startNode = nullptr;
    PVUInt32 start = 0;
    if (!child->GetPosition(0, &startNode, &start) || isBefore(startNode, start, node, offset)) continue;
    out->Set(child, 0);
    return true;
  }
  return false;
}

// An object record standing first replaces its element's content; the head
// of a structure view's line stands first too and replaces nothing.
bool replacesContent(PVLayoutBox* first) {
  return dynamic_cast<PVObjectRecordBox*>(first) && !dynamic_cast<PVStructureHeadBox*>(first);
}

// A parent with a node of its own answers for the records inside it.
bool parentStart(const PVLayoutBox* parent, PVNode** node, PVUInt32* offset) {
  if (!parent) return false;
  switch (parent->GetKind()) {
    case kBoxObjectElement:
    case kBoxInline:
    case kBoxBlock:
    case kBoxListItem:
    case kBoxFloat:
      *node = parent->GetNode();
      *offset = 0;
      return true;
    default: return parent->GetPosition(0, node, offset);
  }
}

}  // namespace

PVElementBox::PVElementBox(PVInt32 kind, std::shared_ptr<const PVStyle> style, PVNode* node)
    : PVStyledLayoutBox(std::move(style)), kind_(static_cast<PVUInt8>(kind)), node_(node), children_(this) {}

void PVElementBox::LetContentGo() {
  children_.Clear();
  contentLetGo_ = true;
}

PVUInt64 PVElementBox::ContentBuildsAgain() { return contentBuildsAgain; }

void PVElementBox::BuildContentAgain() {
  contentLetGo_ = false;
  ++contentBuildsAgain;
  rebuilderOf(*this).BuildContentAgain(*this);
}

bool PVElementBox::IsBlock() const {
  return kind_ == kBoxBlock || kind_ == kBoxListItem || kind_ == kBoxTableCell;
}

bool PVElementBox::IsElementBox() const {
  return kind_ == kBoxObjectElement || kind_ == kBoxInline || kind_ == kBoxBlock || kind_ == kBoxListItem ||
         kind_ == kBoxFloat;
}

bool PVElementBox::GetPosition(PVUInt32, PVNode** node, PVUInt32* offset) const {
  if (kind_ == kBoxRoot) {
    *node = node_;
    *offset = 0;
    return true;
  }
  return pvNodeStartOf(node_, node, offset);
}

bool PVElementBox::Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) {
  // The position just before an element whose content an object replaces
  // is the object's near side, not the text after the element. (The
  // position is asked first: a long list is searched record by record.)
  PVNode* parent = nullptr;
  PVUInt32 at = 0;
  if (pvNodeStartOf(node_, &parent, &at) && node == parent && offset == at) {
    if (PVLayoutBox* first = children_.First(); first != &children_ && replacesContent(first)) {
      out->Set(first, 0);
      return true;
    }
  }
  const bool inside = isInside(node, node_);
  if (kind_ == kBoxRoot || inside) {
    PVBoxListHead* children = GetChildList();
    if (inside ? children->LocateInContentOf(node_, node, offset, out) : children->LocateInChildren(node, offset, out))
      return true;
    if (kind_ != kBoxRoot || node != node_ || !locateAtNextChild(children_, node, offset, out))
      out->Set(&children_, 0);
    return true;
  }
  // The position just before the element is the record's own first step
  // (its start tag), not the first record after the element.
  return locateBeforeStart(*this, node, offset, out, true);
}

bool PVElementBox::LiesBefore(const PVNode* element, PVUInt32 place) const {
  return kind_ != kBoxRoot && isChildBefore(node_, element, place);
}

PVTextRunBox::PVTextRunBox(PVNode* node, PVUInt32 start, PVUInt32 length)
    : node_(node), start_(start), length_(length) {}

const PVWChar* PVTextRunBox::GetText() const {
  // Content nodes alone hold text: the check is one virtual call, where a
  // cast would compare type names on every run the formatters read.
  if (!node_ || !node_->HasText()) return u"";
  return static_cast<const PVContentNode*>(node_)->GetText() + start_;
}

bool PVTextRunBox::GetPosition(PVUInt32 a, PVNode** node, PVUInt32* offset) const {
  *node = node_;
  *offset = start_ + std::min(length_, a);
  return true;
}

bool PVTextRunBox::Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) {
  if (node == node_ && offset >= start_ && offset < start_ + length_) {
    out->Set(this, PVInt32(offset - start_));
    return true;
  }
  if (isBefore(node, offset, node_, start_)) {
    out->Set(this, 0);
    return true;
  }
  return false;
}

void PVTextRunBox::NoteInsertion(PVUInt32 o, PVUInt32 e) {
  if (start_ >= o) start_ += e - o;
}

void PVTextRunBox::NoteRemoval(PVUInt32 o, PVUInt32 e) {
  if (start_ >= e) start_ -= e - o;
}

void PVTextRunBox::ShiftForward(const PVNode* node, PVUInt32 at, PVUInt32 count) {
  if (node == node_) NoteInsertion(at, at + count);
}

void PVTextRunBox::ShiftBack(const PVNode* node, PVUInt32 at, PVUInt32 count) {
  if (node == node_) NoteRemoval(at, at + count);
}

bool PVGeneratedTextBox::GetPosition(PVUInt32, PVNode** node, PVUInt32* offset) const {
  const PVLayoutBox* parent = GetParent();
  return parent && parent->GetPosition(0, node, offset);
}

void PVCounterBox::SetValue(PVInt32 value) {
  value_ = value;
  hasValue_ = true;
  text_ = pvFormatListNumber(value, listStyle_);
}

void PVCountersBox::SetValues(std::vector<PVInt32> numbers) {
  numbers_ = std::move(numbers);
  text_.clear();
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    if (i > 0 && separator_) text_ += *separator_;
    text_ += pvFormatListNumber(numbers_[i], listStyle_);
  }
}

bool PVReferenceBox::GetPosition(PVUInt32, PVNode** node, PVUInt32* offset) const {
  return pvNodeStartOf(node_, node, offset);
}

bool PVReferenceBox::Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) {
  PVNode* parent = nullptr;
  PVUInt32 at = 0;
  if (!pvNodeStartOf(node_, &parent, &at)) return false;
  const bool holds = kind_ == kBoxCharGlyph ? !isBefore(parent, at, node, offset)  // at or before
                                             : isBefore(node, offset, parent, at + 1);
  if (holds) out->Set(this, 0);
  return holds;
}

bool PVObjectRecordBox::GetPosition(PVUInt32, PVNode** node, PVUInt32* offset) const {
  const PVLayoutBox* parent = GetParent();
  if (kind_ == kBoxObjectItem && parent && parent->GetKind() == kBoxGenerated) parent = parent->GetParent();
  return parentStart(parent, node, offset);
}

bool PVObjectRecordBox::Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) {
  const PVLayoutBox* parent = GetParent();
  if (!parent || !parent->GetNode()) return false;
  const PVInt32 kind = parent->GetKind();
  const bool ownNode = kind == kBoxObjectElement || kind == kBoxInline || kind == kBoxBlock || kind == kBoxListItem ||
                       kind == kBoxFloat || kind == kBoxTableCell;
  if (!ownNode || (kind_ == kBoxObjectItem && kind == kBoxObjectElement) || !isInside(node, parent->GetNode()))
    return false;
  (void)offset;
  out->Set(this, 0);
  return true;
}

PVStructureHeadBox::PVStructureHeadBox(PVStructureHead* head) : PVObjectRecordBox(kBoxObject, head) {}

const PVStructureHead& PVStructureHeadBox::GetHead() const { return *static_cast<PVStructureHead*>(GetObject()); }

void PVSpanBox::ShiftForward(const PVNode* node, PVUInt32 at, PVUInt32 count) {
  if (node != element_) return;
  if (offset_ >= at) offset_ += count;
  for (PVLayoutBox* child = children_.First(); child != &children_; child = child->GetNext())
    child->ShiftForward(node, at, count);
}

void PVSpanBox::ShiftBack(const PVNode* node, PVUInt32 at, PVUInt32 count) {
  if (node != element_) return;
  if (offset_ >= at + count) offset_ -= count;
  for (PVLayoutBox* child = children_.First(); child != &children_; child = child->GetNext())
    child->ShiftBack(node, at, count);
}

bool PVSpanBox::GetPosition(PVUInt32, PVNode** node, PVUInt32* offset) const {
  *node = element_;
  *offset = offset_;
  return true;
}

bool PVSpanBox::Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) {
  if (kind_ == kBoxDeletedSpan) return false;
  if (isBefore(node, offset, element_, offset_)) {
    out->Set(this, 0);
    return true;
  }
  if (!isInside(node, element_)) return false;
  PVLayoutBox* first = children_.First();
  if (node == element_ && first != &children_ && first->GetKind() == kBoxText && first->GetNode() == element_ &&
      static_cast<PVTextRunBox*>(first)->GetStart() == offset) {
    out->Set(&children_, 0);
    return true;
  }
  if (children_.LocateInChildren(node, offset, out)) return true;
  if (node != element_ || offset > element_->GetLength() || offset > ContentEnd()) return false;
  out->Set(&children_, 0);
  return true;
}

PVUInt32 PVSpanBox::ContentEnd() const {
  PVUInt32 end = offset_;
  for (const PVLayoutBox* child = children_.First(); child != &children_; child = child->GetNext()) {
    if (const auto* run = dynamic_cast<const PVTextRunBox*>(child); run && run->GetNode() == element_)
      end = std::max(end, run->GetStart() + run->GetLength());
    else if (const PVNode* held = child->GetNode(); held && held->GetParent() == element_)
      end = std::max(end, held->GetAnchor() + 1);
  }
  return end;
}

PVGeneratedBox::PVGeneratedBox(std::shared_ptr<const PVStyle> style, PVNode* node, bool atStart)
    : PVStyledLayoutBox(std::move(style)), node_(node), atStart_(atStart), children_(this) {
  const auto* display = pvStyleValueAs<PVStyleKeywordValue>(GetStyle().GetDisplay());
  isBlock_ = display && display->GetKeyword() == 0;
}

bool PVGeneratedBox::GetPosition(PVUInt32, PVNode** node, PVUInt32* offset) const {
  *node = node_;
  *offset = atStart_ ? 0 : node_->GetLength();
  return true;
}

bool PVGeneratedBox::Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) {
  if (atStart_ || isBefore(node_, node_->GetLength(), node, offset)) return false;
  out->Set(this, 0);
  return true;
}

PVTableBox::PVTableBox(std::shared_ptr<const PVStyle> style, PVNode* node)
    : PVStyledLayoutBox(std::move(style)), node_(node), rows_(this), caption_(this), header_(this), footer_(this) {}

PVTableBox::~PVTableBox() = default;

void PVTableBox::LetContentGo() {
  for (PVSectionListHead* list : {&caption_, &header_, &footer_}) {
    list->Clear();
    list->listNode = nullptr;
  }
  rows_.Clear();
  // The rows built again are placed from the markup anew, by a grid of
  // their own; the records the grid hung on the cells go with it.
  std::vector<PVInt32>().swap(markupRowIndexes);
  if (cursor_) cursor_->LetCellRecordsGo();
  cursor_.reset();
  contentLetGo_ = true;
}

void PVTableBox::BuildContentAgain() {
  contentLetGo_ = false;
  ++contentBuildsAgain;
  rebuilderOf(*this).BuildTableContentAgain(*this);
}

void PVTableBox::SetTableCursor(std::unique_ptr<PVTableCursor> cursor) { cursor_ = std::move(cursor); }

bool PVTableBox::GetPosition(PVUInt32, PVNode** node, PVUInt32* offset) const {
  return pvNodeStartOf(node_, node, offset);
}

bool PVTableBox::LiesBefore(const PVNode* element, PVUInt32 place) const {
  return isChildBefore(node_, element, place);
}

bool PVTableBox::Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) {
  // A position outside the table's element is the table's own when it lies
  // before it; a row never answers it (an edit there would take the table).
  if (node_ && node && !isInside(node, node_)) return locateBeforeStart(*this, node, offset, out);
  BuiltContent();
  if (caption_.listNode && isInside(node, caption_.listNode)) {
    if (!caption_.LocateInChildren(node, offset, out)) out->Set(&caption_, 0);
    return true;
  }
  if (node && isInside(node, node_)) {
    // A position between rows: before the row that starts there.
    for (PVBoxListHead* list : std::initializer_list<PVBoxListHead*>{&header_, &rows_, &footer_}) {
      for (PVLayoutBox* row = list->First(); row != list; row = row->GetNext()) {
        PVNode* start = nullptr;
        PVUInt32 at = 0;
        if (row->GetPosition(0, &start, &at) && start == node && at == offset) {
          out->Set(row, 0);
          return true;
        }
      }
    }
  }
  if (header_.LocateInChildren(node, offset, out) || footer_.LocateInChildren(node, offset, out) ||
      rows_.LocateInChildren(node, offset, out))
    return true;
  // A position inside the table after its last row: the end of the rows.
  if (node && isInside(node, node_)) {
    out->Set(&rows_, 0);
    return true;
  }
  return locateBeforeStart(*this, node, offset, out);
}

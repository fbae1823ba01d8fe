// The builder's event handling: the parser's events become nodes of the
// document at the insertion point.
#include "parser/builders/pvdocbuilder.h"

#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/memory/pvwcs.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvcommentnode.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pventityrefnode.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pvextraattrs.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/document/pvparamentitytable.h"
#include "model/nodes/pvpinode.h"
#include "model/document/pvspan.h"
#include "parser/instance/pvattrspec.h"
#include "parser/instance/pvattrvaluemarkup.h"
#include "parser/dtd/pventities.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvinput.h"
#include "parser/input/pvparserstate.h"
#include "parser/instance/pvprolog.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/instance/pvshortrefs.h"
#include "parser/builders/pvtreefeed.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr PVInt32 kTreeFailure = 198;
constexpr PVInt32 kUnfinishedMarkup = 202;
constexpr PVUInt32 kFlagStartImplied = 0x40;
constexpr PVUInt32 kFlagEndOmitted = 0x800;
// The gathered text goes into the tree once it reaches this many units, so
// that a long text is not held twice while it is built.
constexpr std::size_t kPendingLimit = 16384;

// Set on the thread that builds a fed tree, where a failure stops the feed
// and reaches the parse when it next looks (EndRecord, SyncTree).
thread_local bool tBuildingFed = false;
struct FedBuildFailed {};

[[noreturn]] void treeFailure() {
  if (tBuildingFed) throw FedBuildFailed{};
  sgmlFatalError(kTreeFailure, nullptr);
}

// The steps of a fed tree, each a record of its own (BuildRecords). Every
// field is a multiple of two bytes, so that the units of a text lie where a
// unit may.
enum class Step : PVUInt16 { kText, kElement, kCharRef, kComment, kMarkedSection, kEntityRef, kStepOut, kForecast };
// Documents from this size on are built on a thread of their own.
constexpr PVInt64 kFedInputBytes = 256 * 1024;

// Runs a tree operation; any exception it throws becomes the parser's fatal error 198.
template <class Fn>
void guardTree(bool& failed, Fn fn) {
  try {
    fn();
  } catch (Failure* failure) {
    pvDiscardFailure(failure);  // replaced by the parser's fatal error
    failed = true;
  } catch (const std::bad_alloc&) {
    failed = true;
  }
  if (failed) treeFailure();
}

// A new element, with attribute values or without.
PVElement* newElement(ElementId element, bool withAttributes) {
  PVElement* node = withAttributes ? new (std::nothrow) PVAttrElement(element) : new (std::nothrow) PVElement(element);
  if (!node) treeFailure();
  return node;
}

// Fills in a node not yet in the tree; a failure frees the node and becomes
// the parser's fatal error 198.
template <class Fn>
void fillNewNode(PVNode* node, Fn fill) {
  bool failed = false;
  try {
    fill();
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    failed = true;
  } catch (const std::bad_alloc&) {
    failed = true;
  }
  if (failed) {
    delete node;
    treeFailure();
  }
}

std::u16string_view view(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

// The values of an element's attributes past what its store holds end the
// parse with a message that names the attribute at which they pass the
// limit, told at that attribute's place in the start tag.
constexpr PVUInt16 kValuesTooLongDetail = 63181;

bool valuesTooLong(std::span<const PVAttrElement::LocalValue> values) {
  return PVAttrElement::ValueUnits(values) > PVAttrElement::kMaxValueUnits;
}

[[noreturn]] void refuseValuesTooLong(ElementId element, const AttrSpecList& attributes,
                                      std::span<const PVAttrElement::LocalValue> values, PVInt16 firstAttrId) {
  std::size_t units = 0;
  AttrIndex passing = -1;
  for (const auto& [localIndex, value] : values) {
    units += value.size() + 1;
    if (units > PVAttrElement::kMaxValueUnits) {
      passing = AttrIndex(firstAttrId + localIndex);
      break;
    }
  }
  const SgmlPlace* place = nullptr;
  for (const AttrSpecEntry& entry : attributes.entries)
    if (entry.given && entry.attribute == passing) place = attrSpecificationPlace(entry.position);
  const ElementManagerFunctions& names = gParserCallbacks.element;
  const PVWChar* elementName = names.elementName ? names.elementName(element) : nullptr;
  const PVWChar* attributeName = names.attributeName && passing >= 0 ? names.attributeName(passing) : nullptr;
  std::u16string detail;
  pvFormatMessageString(detail, kValuesTooLongDetail, elementName ? elementName : u"",
                        attributeName ? attributeName : u"");
  sgmlSetNextMessagePlace(place);
  sgmlFatalError(kSgmlValuesTooLong, detail.c_str());
}

// The parser's marked-section bits in the document's status bits: the
// RCDATA and CDATA bits trade places.
PVUInt16 documentStatusOf(PVInt32 parserBits) {
  if (parserBits == 0) return 0;
  PVUInt16 status = PVMarkedSectionNode::kInclude;
  if (parserBits & kSectionIgnore) status |= PVMarkedSectionNode::kIgnore;
  if (parserBits & kSectionRcdata) status |= PVMarkedSectionNode::kRCData;
  if (parserBits & kSectionCdata) status |= PVMarkedSectionNode::kCData;
  if (parserBits & kSectionTemp) status |= PVMarkedSectionNode::kTemp;
  return status;
}

// The character that a reference to the entity `name` stands for in the
// tree when it is one of "lt", "gt" and "amp" of an XML document; null for
// any other name (the first unit rules out most of them). SGML has no
// predefined entities: a DTD may give these names another meaning (SDATA
// in LinuxDoc, CDATA text in HTML), so there the reference stays one.
const PVWChar* predefinedCharacter(const PVWChar* name) {
  if (!name || (name[0] != u'l' && name[0] != u'g' && name[0] != u'a')) return nullptr;
  static constexpr std::pair<std::u16string_view, const PVWChar*> kPredefined[] = {
      {u"lt", u"<"}, {u"gt", u">"}, {u"amp", u"&"}};
  const std::u16string_view wanted(name);
  for (const auto& [entity, character] : kPredefined)
    if (wanted == entity) return character;
  return nullptr;
}

// Collapses the insertion point at an offset of a node in its own tree (the
// node it is in, a child or the parent).
void moveWithinTree(PVSpan& point, PVUInt32 offset, PVNode* container) {
  if (!point.GetRootNode()) {
    point.Set(offset, offset, container);
    return;
  }
  point.CollapseInTree(container, offset);
}

}  // namespace

// ---- Insertion ----

void PVDocBuilder::InsertNode(PVNode* node, int mode, bool countsEntityUses) {
  if (!node) treeFailure();
  // Where nothing but the container sees the edit, the node is linked at
  // the end of the content the container holds and its placeholder is held
  // with the units before it, without the general insertion's walk to the
  // top of the tree, which made a deep document's build quadratic.
  OpenContent& open = Innermost();
  if (open.holds && insertionPoint_->EditsQuietly()) {
    guardTree(treeFailed_, [&] {
      auto* holder = static_cast<PVContentNode*>(open.node);
      open.units.push_back(0);
      open.held = open.units.size();
      firstUnplaced_ = std::min(firstUnplaced_, depth_ - 1);
      holder->LinkHeldChild(node, static_cast<PVUInt32>(holder->GetTextBuffer().GetLength() + open.held - 1));
      if (countsEntityUses) document_->NoteEntityUses(node);
    });
  } else {
    PlacePendingText();
    InsertNodeAlone(node);
  }
  // The insertion point moves only into the node just inserted, after it
  // or out to the parent: it stays in its tree.
  if (mode == 0) {
    moveWithinTree(*insertionPoint_, 0, node);
    lastLeaf_ = nullptr;
    OpenNode(node, node->HasText());
    return;
  }
  PVUInt32 after = node->GetAnchor() + 1;
  moveWithinTree(*insertionPoint_, after, node->GetParent());
  lastLeaf_ = node;
}

void PVDocBuilder::InsertNodeAlone(PVNode* node) {
  guardTree(treeFailed_, [&] {
    if (lastLeaf_) {
      PVUInt32 offset = insertionPoint_->GetStart() - lastLeaf_->GetAnchor() - 1;
      document_->InsertAfterWithEntityUses(node, lastLeaf_, offset);
    } else {
      document_->InsertNodeAt(*insertionPoint_, node);
    }
  });
}

void PVDocBuilder::StepOut() {
  OpenContent& open = Innermost();
  PVNode* closed = open.node;
  // Its content is complete: what it holds goes in with the block made to
  // its size (or shared) in one step.
  if (open.holds && !open.units.empty() && textSharing_ && depth_ > 1 && insertionPoint_->EditsQuietly()) {
    // The units stay held until they are in: after a failure they are
    // placed as the rest of the open content is.
    auto* holder = static_cast<PVContentNode*>(closed);
    const auto n = static_cast<PVUInt32>(open.units.size());
    guardTree(treeFailed_, [&] { holder->PlaceCompleteText(open.units.data(), n, *textSharing_); });
    open.units.clear();
    open.held = 0;
  } else {
    PlacePendingText();
    if (closed && textSharing_)
      closed->FitTextToContent(*textSharing_);
    else if (closed)
      closed->FitTextToContent();
  }
  lastLeaf_ = closed;
  if (lastLeaf_ && lastLeaf_->GetParent()) {
    CloseNode();
    const PVUInt32 after = lastLeaf_->GetAnchor() + 1;
    moveWithinTree(*insertionPoint_, after, lastLeaf_->GetParent());
  }
}

void PVDocBuilder::OpenNode(PVNode* node, bool holds) {
  if (depth_ == open_.size()) GrowOpenContent();
  OpenContent& open = open_[depth_++];
  open.node = node;
  open.units.clear();
  open.held = 0;
  open.holds = holds;
}

// Out of line: the entries are kept, so the open nodes outgrow them only
// at a new depth, and OpenNode, run for every node, stays small.
[[gnu::noinline]] void PVDocBuilder::GrowOpenContent() { open_.emplace_back(); }

void PVDocBuilder::CloseNode() {
  --depth_;
  firstUnplaced_ = std::min(firstUnplaced_, depth_);
}

void PVDocBuilder::AddCharacters(const PVWChar* text) { AddText(view(text)); }

void PVDocBuilder::AddText(std::u16string_view text) {
  if (inProlog_ || text.empty()) return;
  if (feed_) {
    PVTreeFeedWriter(feed_->Extend(sizeof(Step) + PVTreeFeedWriter::RoomFor(text))) << Step::kText << text;
    EndRecord();
    return;
  }
  PlaceText(text);
}

void PVDocBuilder::PlaceText(std::u16string_view text) {
  OpenContent& open = Innermost();
  // The line break that ends the prolog is not content of the root (the
  // outermost open node).
  if (depth_ == 1 && open.units.empty() && insertionPoint_->GetStart() == 0) {
    if (text.starts_with(u"\r\n")) text.remove_prefix(2);
    else if (text.starts_with(u"\r") || text.starts_with(u"\n")) text.remove_prefix(1);
    if (text.empty()) return;
  }
  open.units.append(text);
  firstUnplaced_ = std::min(firstUnplaced_, depth_ - 1);
  if (open.units.size() >= kPendingLimit) PlacePendingText();
}

void PVDocBuilder::AddTextRun(const PVWChar* text, PVInt32 count) {
  if (!text || count <= 0) return;
  // As far as the terminated text would reach.
  AddText(std::u16string_view(text, pvWcsLenWithin(text, static_cast<std::size_t>(count))));
}

void PVDocBuilder::InsertPlacedText() {
  PVNode* container = insertionPoint_->GetContainer();
  const PVUInt32 start = insertionPoint_->GetStart();
  document_->InsertTextAt(*insertionPoint_, placedText_);
  moveWithinTree(*insertionPoint_, start + static_cast<PVUInt32>(placedText_.size()), container);
}

void PVDocBuilder::PlaceHeldUnits(OpenContent& open) {
  if (open.held == 0) return;
  static_cast<PVContentNode*>(open.node)->AppendText(open.units.data(), static_cast<PVUInt32>(open.held));
  open.units.erase(0, open.held);
  open.held = 0;
}

void PVDocBuilder::PlaceOpenContent() {
  // The held units, the content of the open nodes up to the insertion
  // point, go in as they were built; the text after the point is inserted there.
  for (; firstUnplaced_ < depth_; ++firstUnplaced_) PlaceHeldUnits(open_[firstUnplaced_]);
  OpenContent& open = Innermost();
  if (open.units.empty()) return;
  placedText_.swap(open.units);  // a failure reported while it is placed finds nothing pending
  open.units.clear();
  InsertPlacedText();
}

void PVDocBuilder::PlacePendingText() {
  if (firstUnplaced_ >= depth_) return;
  guardTree(treeFailed_, [&] { PlaceOpenContent(); });
}

bool PVDocBuilder::PlacePendingTextAfterParse() {
  if (!insertionPoint_) return true;
  try {
    PlaceOpenContent();
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// ---- Text ----

void PVDocBuilder::Characters(const PVWChar* text) { AddCharacters(text); }

void PVDocBuilder::SeparatorWhitespace(const PVWChar* text) { AddCharacters(text); }

void PVDocBuilder::SpecialCharacter(PVUInt32 codePoint) {
  if (codePoint < 0x10000) {
    PVWChar unit[2] = {static_cast<PVWChar>(codePoint), 0};
    Characters(unit);
    return;
  }
  if (!inProlog_) AddCharRef(codePoint, false, nullptr);
}

void PVDocBuilder::AddCharacterReference(PVInt32 codePoint, bool named, const PVWChar* text) {
  if (!inProlog_) AddCharRef(static_cast<PVUInt32>(codePoint), named, text);
}

void PVDocBuilder::AddCharRef(PVUInt32 codePoint, bool named, const PVWChar* name) {
  if (feed_) {
    const std::u16string_view text = named && name ? std::u16string_view(name) : std::u16string_view();
    PVTreeFeedWriter fields(feed_->Extend(sizeof(Step) + sizeof codePoint + sizeof(PVUInt16) + (text.data() ? PVTreeFeedWriter::RoomFor(text) : 0)));
    fields << Step::kCharRef << codePoint << PVUInt16(named ? 1 + (name != nullptr) : 0);
    if (text.data()) fields << text;
    EndRecord();
    return;
  }
  InsertCharRef(codePoint, named, name);
}

void PVDocBuilder::InsertCharRef(PVUInt32 codePoint, bool named, const PVWChar* name) {
  auto* node = new (std::nothrow) PVCharRefNode(named ? 0 : codePoint);
  if (node && named) node->SetName(name);
  InsertNode(node, 1);
}

void PVDocBuilder::DataEntity(PVEntityDef* record) {
  if (record && record->kind == kEntityInternalCdata && record->text && record->length > 0) {
    std::u16string text(static_cast<const PVWChar*>(record->text), static_cast<std::size_t>(record->length));
    AddCharacters(text.c_str());
  }
}

// ---- Elements ----

void PVDocBuilder::StartElement(ElementId element, AttrSpecList* attributes, bool implied) {
  // The first element ends the prolog, also in a document that came with its
  // rules and has no document type declaration to end it.
  inProlog_ = false;
  PVDocType* doctype = DocType();
  if (doctype) doctype->AddToElementCounter(element, 1);
  const bool withAttributes = attributes || document_->IsWellFormedMode();
  if (feed_ && FeedElement(element, attributes, implied, withAttributes, doctype)) return;
  BuildElement(element, attributes, implied, withAttributes, doctype);
}

void PVDocBuilder::BuildElement(ElementId element, AttrSpecList* attributes, bool implied, bool withAttributes,
                                PVDocType* doctype) {
  const std::vector<PVParsedAttr>* parsed = attributes ? &ParsedAttrs(*attributes) : nullptr;
  if (parsed) {
    bool contentRef = false;
    if (fedValues_.size() < parsed->size()) fedValues_.resize(parsed->size());
    const auto values = std::span(fedValues_).first(PVAttrElement::GatherParsedValues(*parsed, doctype, element, fedValues_, contentRef));
    if (valuesTooLong(values))
      refuseValuesTooLong(element, *attributes, values, doctype ? doctype->FirstAttributeId(element) : -1);
  }
  PVElement* node = newElement(element, withAttributes);
  PVExtraAttrs* extras = nullptr;
  if (attributes) {
    fillNewNode(node, [&] {
      static_cast<PVAttrElement*>(node)->SetAttrsFromParser(*parsed, doctype);
      extras = PVExtraAttrs::FromStartTag(attributes->xmlAttributes, PVExtraAttrs::kAllClasses);
      if (extras) node->SetExtraAttrs(extras);
    });
  }
  PlaceElement(node, implied, extras);
}

const std::vector<PVParsedAttr>& PVDocBuilder::ParsedAttrs(const AttrSpecList& attributes) {
  parsedAttrs_.clear();
  markupValues_.clear();
  const bool expanded = gParseOptions.validating;
  const bool xml = !sgmlDocument();
  for (const AttrSpecEntry& entry : attributes.entries) {
    if (!entry.given || !entry.value) continue;
    const PVWChar* value = entry.value;
    const std::u16string_view text(value);
    const bool needsMarkup = entry.sdataCount > 0 || text.find_first_of(xml ? u"&<\t\n\r" : u"&") != text.npos;
    if (expanded && needsMarkup)
      value = markupValues_.emplace_back(pvAttrValueAsMarkup(text, attrSpecSdata(attributes, entry), xml)).c_str();
    parsedAttrs_.push_back({entry.attribute, entry.position, value});
  }
  NumberInTagOrder(parsedAttrs_);
  return parsedAttrs_;
}

// The element takes its values by order numbers 1 .. n. The parser numbers
// every place of the tag, and the places the namespace declarations and the
// other special attributes hold (which a schema's document type does not
// declare) would leave gaps: each value gets its rank in the tag instead.
void PVDocBuilder::NumberInTagOrder(std::vector<PVParsedAttr>& items) {
  positions_.clear();
  for (const PVParsedAttr& item : items) positions_.push_back(item.order);
  std::sort(positions_.begin(), positions_.end());
  for (PVParsedAttr& item : items)
    item.order = PVInt32(std::lower_bound(positions_.begin(), positions_.end(), item.order) - positions_.begin()) + 1;
}

// A new element into the tree; the first one's extra attributes (its
// namespace declarations) are also the document's.
void PVDocBuilder::PlaceElement(PVElement* node, bool implied, const PVExtraAttrs* extras) {
  if (implied) node->SetFlags(kFlagStartImplied);
  InsertNode(node, 0, false);
  if (extras && !contextElement_ && node->GetParent() && node->GetParent()->GetKind() == kKindDocRoot &&
      !document_->PeekNamespaceHolder())
    guardTree(treeFailed_, [&] { document_->GetNamespaceHolder()->SetExtraAttrs(new PVExtraAttrs(*extras)); });
}

// The element's record: its type, how it is built, its extra attributes and
// its values by local index. An element whose values the store cannot hold
// is built here after the feed, where its failure is reported at once.
bool PVDocBuilder::FeedElement(ElementId element, AttrSpecList* attributes, bool implied, bool withAttributes,
                               PVDocType* doctype) {
  std::span<const PVAttrElement::LocalValue> values;
  bool contentRef = false;
  std::unique_ptr<PVExtraAttrs> extras;
  if (attributes) {
    const std::vector<PVParsedAttr>& parsed = ParsedAttrs(*attributes);
    if (fedValues_.size() < parsed.size()) fedValues_.resize(parsed.size());
    values = std::span(fedValues_).first(PVAttrElement::GatherParsedValues(parsed, doctype, element, fedValues_, contentRef));
    if (valuesTooLong(values)) {
      SyncTree();
      return false;
    }
    bool failed = false;  // the building thread's flag is its own
    guardTree(failed, [&] { extras.reset(PVExtraAttrs::FromStartTag(attributes->xmlAttributes, PVExtraAttrs::kAllClasses)); });
  }
  std::size_t room = sizeof(Step) + sizeof element + 3 * sizeof(PVUInt16) + sizeof(PVExtraAttrs*);
  for (const auto& [localIndex, value] : values) room += sizeof localIndex + PVTreeFeedWriter::RoomFor(value);
  PVTreeFeedWriter fields(feed_->Extend(room));
  fields << Step::kElement << element << PVUInt16((withAttributes ? 1 : 0) | (implied ? 2 : 0) | (contentRef ? 4 : 0))
         << PVInt16(doctype ? doctype->FirstAttributeId(element) : -1) << PVUInt16(values.size());
  for (const auto& [localIndex, value] : values) fields << localIndex << value;
  fields << extras.release();
  fedKinds_.push_back(kKindElement);
  EndRecord();
  return true;
}

void PVDocBuilder::BuildElement(PVTreeFeedReader& records) {
  const auto element = records.Take<ElementId>();
  const auto how = records.Take<PVUInt16>();
  const auto first = records.Take<PVInt16>();
  const auto count = records.Take<PVUInt16>();
  if (builtValues_.size() < count) builtValues_.resize(count);
  const std::span<PVAttrElement::LocalValue> values = std::span(builtValues_).first(count);
  for (auto& [localIndex, value] : values) {
    localIndex = records.Take<PVInt16>();
    value = records.TakeUnits();
  }
  std::unique_ptr<PVExtraAttrs> extras(records.Take<PVExtraAttrs*>());
  PVElement* node = newElement(element, how & 1);
  PVExtraAttrs* held = extras.get();
  fillNewNode(node, [&] {
    if (how & 1) static_cast<PVAttrElement*>(node)->TakeParsedValues(values, first, how & 4);
    if (extras) node->SetExtraAttrs(extras.release());
  });
  PlaceElement(node, how & 2, held);
}

void PVDocBuilder::EndElement(ElementId, bool endTagOmitted) {
  const PVInt32 kind = ContainerKind();
  if (kind == kKindEntityRef) sgmlFatalError(kUnfinishedMarkup, sgmlAuxText(182));
  if (kind == kKindMarkedSection) sgmlFatalError(kUnfinishedMarkup, sgmlAuxText(100));
  if (feed_) {
    PopContainer(endTagOmitted);
    return;
  }
  if (endTagOmitted) insertionPoint_->GetContainer()->SetFlags(kFlagEndOmitted);
  StepOut();
}

// ---- Comments ----

bool PVDocBuilder::InDeclarationContext() const {
  PVInt32 context = currentContext();
  return context == kContextSubset || context == kContextDeclaration || parsePhase() == kPhaseExternalDtd ||
         parsePhase() == kPhaseDoctype;
}

void PVDocBuilder::CommentStart() {
  if (InDeclarationContext()) {
    keepInternalSubset_ = true;
    return;
  }
  if (!inProlog_ && feed_) {
    PVTreeFeedWriter(feed_->Extend(sizeof(Step))) << Step::kComment;
    fedKinds_.push_back(kKindComment);
    EndRecord();
  } else if (!inProlog_) {
    InsertNode(new (std::nothrow) PVCommentNode, 0);
  }
  commentOpen_ = true;
}

void PVDocBuilder::CommentText(const PVWChar* text) {
  if (!commentOpen_) {
    if (InDeclarationContext()) keepInternalSubset_ = true;
    return;
  }
  if (inProlog_) {
    document_->AddPrologComment(text);
    return;
  }
  AddCharacters(text);
}

void PVDocBuilder::CommentEnd() {
  if (InDeclarationContext() && !commentOpen_) return;
  if (!inProlog_) feed_ ? PopContainer() : StepOut();
  commentOpen_ = false;
}

// ---- Processing instructions: pvrevisionpis.cpp ----

// ---- Marked sections ----

void PVDocBuilder::MarkedSectionStart(const MarkedSectionStatus* status) {
  if (InDeclarationContext() && parsePhase() != kPhaseInstance) {
    keepInternalSubset_ = true;
    return;
  }
  // An SGML instance's sections switch by the subset's parameter entities:
  // the table must know them now.
  if (sgmlDocument()) TakeSubsetParamEntities();
  std::vector<PVUInt16> entityIds;
  const PVUInt16 bits = SectionStatusOf(status, entityIds);
  const std::u16string_view ids(reinterpret_cast<const char16_t*>(entityIds.data()), entityIds.size());
  if (feed_) {
    PVTreeFeedWriter(feed_->Extend(sizeof(Step) + sizeof bits + PVTreeFeedWriter::RoomFor(ids)))
        << Step::kMarkedSection << bits << ids;
    fedKinds_.push_back(kKindMarkedSection);
    EndRecord();
    return;
  }
  InsertMarkedSection(bits, ids);
}

// The section keeps the keywords written in it and the parameter entities of
// the document's table that it names; the keywords of an entity the table
// does not hold (one of the external DTD) become its own, so that it keeps
// its meaning when written.
PVUInt16 PVDocBuilder::SectionStatusOf(const MarkedSectionStatus* status, std::vector<PVUInt16>& entityIds) const {
  if (!status) return 0;
  bool allKnown = true;
  for (const std::u16string& name : status->parameterNames) {
    const PVUInt16 id = paramEntities_->Lookup(name.c_str());
    if (id == PVNameTable::kNoId)
      allKnown = false;
    else if (std::find(entityIds.begin(), entityIds.end(), id) == entityIds.end())
      entityIds.push_back(id);
  }
  return documentStatusOf(allKnown ? status->literalBits : status->allBits);
}

void PVDocBuilder::InsertMarkedSection(PVUInt16 bits, std::u16string_view entityIds) {
  auto* node = new (std::nothrow) PVMarkedSectionNode;
  if (!node) treeFailure();
  fillNewNode(node, [&] {
    if (bits) node->SetStatus(bits);
    node->SetEntityCount(static_cast<PVUInt16>(entityIds.size()));
    for (PVUInt16 i = 0; i < entityIds.size(); ++i) node->SetEntityId(i, entityIds[i]);
    if (bits || !entityIds.empty()) node->GetEffectiveStatus(paramEntities_);
  });
  InsertNode(node, 0);
}

void PVDocBuilder::MarkedSectionEnd() {
  if (ContainerKind() != kKindMarkedSection) {
    if (InDeclarationContext()) return;
    sgmlFatalError(kUnfinishedMarkup, sgmlAuxText(100));
  }
  feed_ ? PopContainer() : StepOut();
}

// ---- Entity references ----

PVEntityDef* PVDocBuilder::OnEntityReference(PVEntityDef* record) {
  if (!record || record->parameter) return nullptr;
  // The author wrote no reference where a short reference stands for an
  // internal text entity: its replacement (tags too, such as "</p><p>")
  // goes into the tree as if it were written there.
  if (shortRefReferenceInProgress() && record->kind == kEntityInternalText) {
    transparentEntities_.push_back(true);
    return record;
  }
  if (const PVWChar* character = sgmlDocument() ? nullptr : predefinedCharacter(record->name)) {
    AddCharacters(character);
    return nullptr;
  }
  PVUInt16 id = PVNameTable::kNoId;
  bool failed = false;
  try {
    id = EntityIdFor(*record);
  } catch (Failure* failure) {
    pvDiscardFailure(failure);  // replaced by the parser's fatal error
    failed = true;
  } catch (const std::bad_alloc&) {
    failed = true;
  }
  if (failed || id == PVNameTable::kNoId) treeFailure();
  PVInt32 kind = record->kind;
  if (kind == kEntityExternalText || kind == kEntityInternalText || kind == kEntityInternalCdata) {
    AddEntityRef(id, 0);
    transparentEntities_.push_back(false);
    return record;
  }
  AddEntityRef(id, 1);
  return nullptr;
}

void PVDocBuilder::AddEntityRef(PVUInt16 id, int mode) {
  if (feed_) {
    PVTreeFeedWriter(feed_->Extend(sizeof(Step) + sizeof id + sizeof(PVUInt16))) << Step::kEntityRef << id << PVUInt16(mode);
    if (mode == 0) fedKinds_.push_back(kKindEntityRef);
    EndRecord();
    return;
  }
  InsertEntityRef(id, mode);
}

void PVDocBuilder::InsertEntityRef(PVUInt16 id, int mode) { InsertNode(new (std::nothrow) PVEntityRefNode(id), mode); }

// The document's id for the entity a reference names. A record the parser
// handed before in this parse answers with the id it got then: the builder
// only adds names to the table, so the id still names the entity, and the
// parser makes a record again (clearing the id) before it names another one.
PVUInt16 PVDocBuilder::EntityIdFor(PVEntityDef& record) {
  if (record.builderParse == parseNumber_) return record.builderId;
  const PVWChar* name = record.name ? record.name : u"";
  PVUInt16 id = entities_->Lookup(name);
  // The tree counts its uses of the table's entities: it must not be
  // building while the table grows.
  if (id == PVNameTable::kNoId) SyncTree();
  if (id == PVNameTable::kNoId && entities_->GetDefaultId() == PVNameTable::kNoId) {
    // The first name the table does not hold becomes its default entity.
    entities_->SetDefaultEntity(name, u"#UNDEFINED");
    id = entities_->GetDefaultId();
  } else if (id == PVNameTable::kNoId) {
    id = entities_->AddEntity(name);
    // An entity of the document type's sets is declared as the set declares it.
    if (id != PVNameTable::kNoId) entities_->SetEntityRef(id, entities_->FindInLinkedSets(view(name)));
  }
  if (id != PVNameTable::kNoId) {
    record.builderId = id;
    record.builderParse = parseNumber_;
  }
  return id;
}

void PVDocBuilder::EntityEnd() {
  if (InDeclarationContext() && parsePhase() != kPhaseInstance) return;
  const bool transparent = !transparentEntities_.empty() && transparentEntities_.back();
  if (!transparentEntities_.empty()) transparentEntities_.pop_back();
  if (transparent) return;
  if (ContainerKind() != kKindEntityRef) sgmlFatalError(kUnfinishedMarkup, sgmlAuxText(182));
  feed_ ? PopContainer() : StepOut();
}

// ---- The fed tree ----

void PVDocBuilder::StartFeed() {
  const PVInt64 input = stream_ ? streamLength_ : text_ ? PVInt64(textLength_) * 2 : 0;
  if (input < kFedInputBytes || contextElement_ || windowed_ || !insertionPoint_->EditsQuietly()) return;
  fedKinds_.assign(1, insertionPoint_->GetContainer()->GetKind());
  try {
    feed_ = std::make_unique<PVTreeFeed>(&PVDocBuilder::BuildFed, this);
  } catch (const std::exception&) {
    // No thread for it: the tree is built as the parse goes.
  }
}

bool PVDocBuilder::EndFeed() {
  if (!feed_) return true;
  feed_->Drain();
  const bool built = !feed_->Stopped();
  feed_.reset();
  fedKinds_.clear();
  return built;
}

void PVDocBuilder::SyncTree() {
  if (!feed_) return;
  feed_->Drain();
  if (!feed_->Stopped()) return;
  // The tree stays as the failure left it; the parse reports it and ends.
  EndFeed();
  treeFailure();
}

void PVDocBuilder::EndRecord() {
  feed_->EndRecord();
  if (feed_->Stopped()) SyncTree();
}

PVInt32 PVDocBuilder::ContainerKind() const {
  if (feed_) return fedKinds_.back();
  const PVNode* container = insertionPoint_->GetContainer();
  return container ? container->GetKind() : -1;
}

void PVDocBuilder::FeedForecast(PVInt64 stretch, PVInt64 remaining) {
  PVTreeFeedWriter(feed_->Extend(sizeof(Step) + sizeof stretch + sizeof remaining)) << Step::kForecast << stretch << remaining;
  EndRecord();
}

void PVDocBuilder::PopContainer(bool endTagOmitted) {
  PVTreeFeedWriter(feed_->Extend(sizeof(Step) + sizeof(PVUInt16))) << Step::kStepOut << PVUInt16(endTagOmitted);
  fedKinds_.pop_back();
  EndRecord();
}

bool PVDocBuilder::BuildFed(void* builder, const std::byte* records, std::size_t size) {
  tBuildingFed = true;
  PVTreeFeedReader reader(records, size);
  try {
    static_cast<PVDocBuilder*>(builder)->BuildRecords(reader);
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return false;
  } catch (...) {
    return false;
  }
  return true;
}

void PVDocBuilder::BuildRecords(PVTreeFeedReader& records) {
  while (!records.AtEnd()) {
    switch (records.Take<Step>()) {
      case Step::kText:
        PlaceText(records.TakeUnits());
        break;
      case Step::kElement:
        BuildElement(records);
        break;
      case Step::kCharRef: {
        const auto codePoint = records.Take<PVUInt32>();
        const auto named = records.Take<PVUInt16>();
        const std::u16string name(named == 2 ? records.TakeUnits() : std::u16string_view());
        InsertCharRef(codePoint, named != 0, named == 2 ? name.c_str() : nullptr);
        break;
      }
      case Step::kComment:
        InsertNode(new (std::nothrow) PVCommentNode, 0);
        break;
      case Step::kMarkedSection: {
        const auto bits = records.Take<PVUInt16>();
        InsertMarkedSection(bits, records.TakeUnits());
        break;
      }
      case Step::kEntityRef: {
        const auto id = records.Take<PVUInt16>();
        InsertEntityRef(id, records.Take<PVUInt16>());
        break;
      }
      case Step::kStepOut:
        if (records.Take<PVUInt16>()) insertionPoint_->GetContainer()->SetFlags(kFlagEndOmitted);
        StepOut();
        break;
      case Step::kForecast: {
        const auto stretch = records.Take<PVInt64>();
        ForecastNodes(stretch, records.Take<PVInt64>());
        break;
      }
    }
  }
}

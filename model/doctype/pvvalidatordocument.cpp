// The validator's lists of element types and its check of a whole tree.
#include "model/doctype/pvvalidator.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvmodelmatcher.h"
#include "model/nodes/pvnode.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>

namespace {

// Lists the element types that may stand at the position set last, and walks a tree to find the
// first node that breaks the document type. The lists run a matcher up to the position and keep
// the offers that the content behind it can follow. In the tree check, CheckNode judges a node by
// its content kind and CheckChildren feeds its children to a matcher; the two call each other down
// the tree. The first failure fills errorNode and error and ends the walk, and CheckAndReport then
// builds the message. checking_, messageLevel_ and the exception lists are shared state, changed
// for a while and put back.
constexpr PVUInt16 kMsgHeaderValidate = 4853;  // modes 0, 1 and 2 follow on
constexpr PVUInt16 kMsgEmptyHasContent = 4856;
constexpr PVUInt16 kMsgCDataHasNodes = 4858;
constexpr PVUInt16 kMsgRCDataHasNodes = 4859;
constexpr PVUInt16 kMsgNotAllowed = 4860;
constexpr PVUInt16 kMsgCDataSectionNodes = 4861;
constexpr PVUInt16 kMsgRCDataSectionNodes = 4862;
constexpr PVUInt16 kMsgIncomplete = 4863;

// CheckChildren walks through these nodes and WholeCheckReaches climbs through them, so both must
// use this one test to agree on which parts of a tree are entered.
bool isCheckable(const PVNode* node) {
  const PVInt32 kind = node->GetKind();
  if (kind == kKindMarkedSection) return !node->IsIgnoredSection();
  return node->IsElement() || kind == kKindEntityRef;
}

// Keeps out sorted by id with one entry for each type. Adding 5 to {3, 7} gives {3, 5, 7}; adding
// 7 again only merges its flags, so a type offered both by inclusion and as required carries both
// bits.
void addSorted(PVAllowedList& out, PVInt16 id, PVUInt16 flags) {
  auto at = std::lower_bound(out.begin(), out.end(), id,
                             [](const PVAllowedElement& e, PVInt16 v) { return e.id < v; });
  if (at != out.end() && at->id == id) {
    at->flags |= flags;
    return;
  }
  out.insert(at, PVAllowedElement{id, flags});
}

}  // namespace

// ---- Lists ----

void PVValidator::ListAllowedElements(PVAllowedList& out, const PVInt16* filter) {
  out.clear();
  if (!doctype_ || !container_ || InsideEntityRef()) return;
  const Entry* first = FirstElementLike();
  if (!first) return;
  const PVUInt8 kind = ContextKind(*first);
  // These kinds take no elements even with checking off, so the test comes before the mode is
  // looked at. As with the earlier returns, the caller gets an empty list.
  if (kind == kPVContentCData || kind == kPVContentRCData || kind == kPVContentEmpty) return;
  CollectExceptions(first->node);
  std::unique_ptr<PVModelMatcher> matcher;
  // ANY content has no order to follow, so no matcher is built and 3 leads to the plain listing
  // below.
  const PVInt32 prepared = kind == kPVContentAny ? 3 : PrepareMatcher(matcher);
  if (prepared == -1) return;
  ComputeSiblingLists();
  auto keep = [&](PVInt16 id) {
    return id >= 0 && !PVModelMatcher::InFilter(filter, id) && !IsExcluded(id) &&
           doctype_->IsValidElementId(id) && doctype_->GetContentKind(id) != 7;
  };
  // With no order to follow, each type that passes keep is listed with flags 0, so no entry here
  // counts as required.
  if (!matcher || prepared == 3 || checking_ == kCheckingOff) {
    for (PVInt16 id = doctype_->FirstElementId(); doctype_->IsValidElementId(id); id = doctype_->NextElementId(id))
      if (keep(id)) addSorted(out, id, 0);
    return;
  }
  // An offer is kept only if what stands behind the position can still follow it. With type 3
  // behind, an offered 5 is listed only if the model takes 5 and then 3.
  matcher->Enumerate([&](PVInt16 id, bool inclusion, bool required) {
    if (keep(id) && FollowsAfter(*matcher, id, after_))
      addSorted(out, id, PVUInt16((inclusion ? PVAllowedElement::kByInclusion : 0) |
                                  (required ? PVAllowedElement::kRequired : 0)));
    return true;
  }, filter, true);
}

// Returns the required type with the lowest id, since the list is sorted. Types that are merely
// allowed are passed over, so the result is -1 under ANY content or with checking off.
PVInt16 PVValidator::FirstAllowedElement(const PVInt16* filter) {
  PVAllowedList list;
  ListAllowedElements(list, filter);
  for (const PVAllowedElement& e : list)
    if (e.flags & PVAllowedElement::kRequired) return e.id;
  return -1;
}

void PVValidator::ListRequiredElement(PVAllowedList& out, const PVInt16* filter) {
  PVAllowedList list;
  ListAllowedElements(list, filter);
  out.clear();
  // Counted before anything is copied, because a second required type further on leaves out empty.
  PVInt32 required = 0;
  for (const PVAllowedElement& e : list)
    if (e.flags & PVAllowedElement::kRequired) ++required;
  // Only a single required type is an answer; so is a single allowed one.
  if (required == 1) {
    for (const PVAllowedElement& e : list)
      if (e.flags & PVAllowedElement::kRequired) out.push_back(e);
  }
}

void PVValidator::ListElementsByKind(PVInt32 kind, PVAllowedList& out, const PVInt16* filter) {
  out.clear();
  if (InsideEntityRef() || !doctype_) return;
  switch (kind) {
    case 1: ListAllowedElements(out, filter); return;
    case 2: ListRequiredElement(out, filter); return;
    case 3:
    case 4: {
      // Below zero, Refuse returns false without asking. Otherwise the loop could raise a question
      // for one type after another, and one answer could turn checking off and change the result
      // for the types still to come.
      const PVInt32 savedLevel = messageLevel_;
      messageLevel_ = -1;  // trying every type asks no questions
      for (PVInt16 id = doctype_->FirstElementId(); doctype_->IsValidElementId(id); id = doctype_->NextElementId(id)) {
        if (PVModelMatcher::InFilter(filter, id) || doctype_->GetContentKind(id) == 7) continue;
        const bool ok = kind == 3 ? CanInsertAround(id) : CanChangeElementTo(id);
        if (ok) out.push_back({id, 0});
      }
      messageLevel_ = savedLevel;
      return;
    }
    default: return;
  }
}

// Builds no matcher and looks at no position, so the order of content plays no part; only
// exclusions, the filter and the content kind remove a type.
void PVValidator::ListAllElements(PVAllowedList& out, const PVInt16* filter) {
  out.clear();
  if (!doctype_) return;
  for (PVInt16 id = doctype_->FirstElementId(); doctype_->IsValidElementId(id); id = doctype_->NextElementId(id)) {
    if (doctype_->GetContentKind(id) == 7 || IsExcluded(id) || PVModelMatcher::InFilter(filter, id)) continue;
    out.push_back({id, 0});
  }
}

// ---- Whole documents ----

PVNode* PVValidator::ValidateDocument(PVNode* root, PVInt32 mode) { return CheckAndReport(root, nullptr, mode); }

// Narrows the check to the nearest element around the change, so an edit does not cost a walk over
// the whole tree. That element's own place in its parent is not checked again. If the whole check
// would not get to the element, the full check runs instead.
PVNode* PVValidator::ValidateAfterChange(PVNode* root, PVNode* changed, PVInt32 mode) {
  if (!root || !doctype_) return nullptr;
  PVNode* element = changed;
  while (element && !element->IsElement()) element = element->GetParent();
  return CheckAndReport(root, element && WholeCheckReaches(element, root) ? element : nullptr, mode);
}

// Looks only at the nodes strictly between element and root. A direct child of root gives true at
// once; an element that is root itself, or lies outside it, climbs to null and gives false.
bool PVValidator::WholeCheckReaches(const PVNode* element, const PVNode* root) const {
  for (const PVNode* node = element->GetParent(); node != root; node = node->GetParent()) {
    if (!node) return false;
    if (!node->IsElement()) {
      if (!isCheckable(node)) return false;  // an ignored section or a node the check does not enter
      continue;
    }
    const PVInt16 id = node->GetElementId();
    // The stops from here on mirror the places where CheckNode returns without calling
    // CheckChildren. A new early return there needs its match here, or a narrowed check would
    // report errors that the whole check passes over.
    if (node->HasFlags(kNodeContentRefGiven) && node->HasRealContent()) return false;
    if (!doctype_->IsValidElementId(id)) return false;
    const PVUInt8 kind = doctype_->GetContentKind(id);
    if (kind == kPVContentCData || kind == kPVContentRCData || kind == kPVContentEmpty) return false;
  }
  return true;
}

// A null result means that no error was found, but also that there was no root or no document type
// to check against.
PVNode* PVValidator::CheckAndReport(PVNode* root, PVNode* element, PVInt32 mode) {
  if (!root || !doctype_) return nullptr;
  const PVInt32 savedChecking = checking_;
  checking_ = kCheckingDocument;
  PVNode* errorNode = nullptr;
  std::u16string error;
  if (element)
    CheckNode(element, errorNode, error);
  // The top level takes one element, of the DOCTYPE's type when the
  // document names one; each element is then checked on its own.
  else if (CheckTopLevel(root, errorNode, error))
    CheckChildren(root, nullptr, errorNode, error);
  checking_ = savedChecking;
  if (!errorNode) return nullptr;
  std::u16string report;
  // The mode is clamped so that the header stays within its three messages: mode 1 gives 4854, and
  // a mode of 7 gives 4855.
  pvFormatPositionalV(report, u"%1$s\n%2$s",
                      pvLoadMessage(PVUInt16(kMsgHeaderValidate + std::clamp(mode, 0, 2))), error.c_str());
  // A negative level only keeps the box away; the caller still receives the node.
  if (messageLevel_ >= 0) (mode == 2 ? pvInfoBox : pvErrorBox)(report.c_str());
  return errorNode;
}

bool PVValidator::CheckTopLevel(PVNode* root, PVNode*& errorNode, std::u16string& error) {
  const PVDocument* document = root->GetKind() == kKindDocRoot ? static_cast<PVDocRoot*>(root)->GetDocument() : nullptr;
  const PVInt16 rootId = document ? document->GetRootElementId() : PVInt16(-1);
  bool seen = false;
  for (PVNode* child = root->GetFirstChild(); child; child = child->GetNext()) {
    if (!child->IsElement()) continue;
    // A second element fails even if its type is the right one. A rootId of -1 lets the first
    // element be of any type, and a root without elements passes.
    if ((rootId >= 0 && child->GetElementId() != rootId) || seen) {
      errorNode = child;
      const PVWChar* name = doctype_->ElementName(child->GetElementId());
      pvFormatMessageString(error, kMsgNotAllowed, name ? name : u"", u"ROOT");
      return false;
    }
    seen = true;
  }
  return true;
}

// Takes the checkable children of a node (sections and references standing
// in place) through the matcher, each child itself checked after it is taken.
bool PVValidator::CheckChildren(PVNode* element, PVModelMatcher* matcher, PVNode*& errorNode,
                                std::u16string& error) {
  const PVWChar* text = element->HasText() ? static_cast<const PVContentNode*>(element)->GetText() : nullptr;
  PVNode* child = element->GetFirstChild();
  // Counts slots: a slot holds either a child, found by its anchor, or one character of text.
  // Children must therefore come in the order of their anchors, since only the next one is
  // compared.
  for (PVUInt32 i = 0; i < element->GetLength(); ++i) {
    if (child && child->GetAnchor() == i) {
      PVNode* node = child;
      child = child->GetNext();
      if (!isCheckable(node)) {
        // These nodes stand for text, so the model sees them as character data. Other nodes that
        // are not entered, such as comments, leave the matcher where it is.
        if (matcher && (node->IsCDataSection() || node->IsRCDataSection() || node->GetKind() == kKindCharRef) &&
            matcher->Advance(kPVMatchCharData) == kPVMatchFailed) {
          errorNode = node;
          pvFormatMessageString(error, kMsgNotAllowed, u"#PCDATA", NameOfNearestElement(element).c_str());
          return false;
        }
        if (!CheckNode(node, errorNode, error)) return false;
        continue;
      }
      if (!node->IsElement()) {  // INCLUDE sections and references stand in place
        // The same matcher goes down, so the contents count as the parent's own. An element
        // holding 1, a section with 2, and then 3 is matched as 1, 2, 3.
        if (!CheckChildren(node, matcher, errorNode, error)) return false;
        continue;
      }
      // The place is tested before the contents, so a misplaced element is itself reported rather
      // than an error inside it.
      if (matcher && matcher->Advance(node->GetElementId()) == kPVMatchFailed) {
        errorNode = node;
        const PVWChar* name = doctype_->ElementName(node->GetElementId());
        pvFormatMessageString(error, kMsgNotAllowed, name ? name : u"", NameOfNearestElement(element).c_str());
        return false;
      }
      if (!CheckNode(node, errorNode, error)) return false;
      continue;
    }
    // One run of text counts once, from its first character that is not a space. For two spaces,
    // "ab", a child and "c", the matcher gets character data, the child, and character data again;
    // a run of spaces alone is never offered.
    if (matcher && text && text[i] != 0 && !pvIsXmlSpace(text[i])) {
      if (matcher->Advance(kPVMatchCharData) == kPVMatchFailed) {
        errorNode = element;
        pvFormatMessageString(error, kMsgNotAllowed, u"#PCDATA", NameOfNearestElement(element).c_str());
        return false;
      }
      while (i + 1 < element->GetLength() && text[i + 1] != 0) ++i;  // the rest of the run
    }
  }
  return true;
}

// Climbs because CheckChildren may be working inside a section or reference, while the message has
// to name the element whose model refused.
std::u16string PVValidator::NameOfNearestElement(const PVNode* node) const {
  for (; node; node = node->GetParent()) {
    if (node->IsElement()) {
      const PVWChar* name = doctype_->ElementName(node->GetElementId());
      return name ? name : u"";
    }
  }
  return u"ROOT";
}

bool PVValidator::CheckNode(PVNode* node, PVNode*& errorNode, std::u16string& error) {
  auto fail = [&](PVUInt16 message, const PVWChar* name) {
    errorNode = node;
    pvFormatMessageString(error, message, name ? name : u"");
    return false;
  };
  if (node->GetKind() == kKindMarkedSection) {
    if (node->IsCDataSection()) {
      for (const PVNode* c = node->GetFirstChild(); c; c = c->GetNext())
        if (c->GetKind() != kKindCharRef) return fail(kMsgCDataSectionNodes, nullptr);
    } else if (node->IsRCDataSection() && !onlyReferences(node)) {
      return fail(kMsgRCDataSectionNodes, nullptr);
    }
    return true;
  }
  if (!node->IsElement()) return true;
  const PVInt16 id = node->GetElementId();
  const PVWChar* name = doctype_->ElementName(id);
  if (node->HasFlags(kNodeContentRefGiven) && node->HasRealContent()) return fail(kMsgEmptyHasContent, name);
  // An element of an undeclared type has no rules to test, so its content is passed over as a
  // whole.
  if (!doctype_->IsValidElementId(id)) return true;
  switch (doctype_->GetContentKind(id)) {
    case kPVContentCData:
      return node->GetFirstChild() ? fail(kMsgCDataHasNodes, name) : true;
    case kPVContentRCData:
      return onlyReferences(node) ? true : fail(kMsgRCDataHasNodes, name);
    case kPVContentEmpty:
      return node->GetFirstChild() || node->HasRealContent() ? fail(kMsgEmptyHasContent, name) : true;
    case kPVContentAny:
      // Without a matcher any order passes, but each child is still checked by its own rules.
      return CheckChildren(node, nullptr, errorNode, error);
    default:
      break;
  }
  // The node's exceptions hold for its content; the parent's come back after.
  // Under a document type that declares none there are none to collect.
  const bool exceptions = HasExceptions();
  std::vector<PVInt16> savedIn, savedEx;
  if (exceptions) {
    savedIn = inclusions_;
    savedEx = exclusions_;
    // Cleared so that CollectExceptions gathers for this node instead of keeping the lists of the
    // node checked before it.
    exceptionsDone_ = false;
    CollectExceptions(node);
  } else {
    exceptionsDone_ = true;
  }
  std::unique_ptr<PVModelMatcher> matcher = CreateMatcher(id);
  const bool ok = CheckChildren(node, matcher.get(), errorNode, error);
  // After a failure inside, the matcher is not asked, so the first error stays the one reported.
  // Otherwise the content must also be able to end here: a model of 1 then 2 that has seen only 1
  // fails as incomplete.
  const bool complete = !ok || !matcher || matcher->IsAccepting();
  if (exceptions) {
    inclusions_ = std::move(savedIn);
    exclusions_ = std::move(savedEx);
  }
  if (!ok) return false;
  return complete ? true : fail(kMsgIncomplete, name);
}

bool PVValidator::onlyReferences(const PVNode* node) {
  for (const PVNode* child = node->GetFirstChild(); child; child = child->GetNext())
    if (child->GetKind() != kKindEntityRef && child->GetKind() != kKindCharRef) return false;
  return true;
}

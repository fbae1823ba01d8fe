/*
 * Keeps two sets of tables, the parser's global rule tables and a document type, giving the same
 * number to the same element or attribute. One path copies what the document type has beyond the
 * parser's tables, elements first and then attributes; the other adds a single new name to both.
 * Each addition compares the numbers that come out, and a mismatch ends in the fatal error.
 */
#include "parser/dtd/pvtablesinstep.h"

#include "model/doctype/pvcompileddoctype.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvruletables.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr PVInt32 kTablesDisagree = 198;
// Element ids and attribute indexes are signed 16-bit.
constexpr std::size_t kIdLimit = 0x7FFF;

[[noreturn]] void disagree() { sgmlFatalError(kTablesDisagree, nullptr); }

// The parser's start state of an element type that has no content model.
PVInt16 startStateOf(const PVDocType& docType, PVInt16 id) {
  // Content kind is asked only of declared types; any kind other than EMPTY starts in kStateAny.
  if (docType.IsUndeclaredElement(id)) return kUndeclaredState;
  return static_cast<PVInt16>(docType.GetContentKind(id) == kPVContentEmpty ? kStateEmpty : kStateAny);
}

// One attribute definition of the document type, appended to the element's
// run in the parser's tables.
void copyAttribute(const PVDocType& docType, PVInt16 attribute, ElementId element) {
  const AttrIndex added = declareAttribute(docType.AttributeName(attribute), element);
  // disagree() does not return, so below this check the index is non-negative and can be used as a
  // subscript.
  if (added < 0) disagree();
  gRuleTables.adList[static_cast<std::size_t>(added)].declaredValue = docType.GetAttributeType(attribute);
  std::vector<std::u16string> values;
  for (PVInt32 n = 0; n < docType.GetValueCount(attribute); ++n) values.emplace_back(docType.GetValue(attribute, n));
  if (!values.empty()) setValueGroup(values, added);
  const PVWChar* text = docType.GetDefaultValue(attribute);
  setAttributeDefault(text ? text : u"", docType.GetDefaultKind(attribute), added, element);
}

// The attributes the document type has beyond the parser's for one element.
void copyMissingAttributes(const PVDocType& docType, PVInt16 id) {
  const PVInt16 first = docType.FirstAttributeId(id);
  const PVInt32 count = docType.GetAttributeCount(id);
  // Starts at the parser's own count, so attributes already there are not declared twice: with 2
  // in the parser and 5 in the document type, first + 2 to first + 4 are copied.
  for (PVInt32 i = ruleAttributeCount(id); first >= 0 && i < count; ++i)
    copyAttribute(docType, static_cast<PVInt16>(first + i), id);
  if (count > 0 && docType.HasElementMarker(id)) gRuleTables.adList[static_cast<std::size_t>(first)].flags |= 1;
}

bool attributesAgree(const PVDocType& docType, PVInt16 id) {
  const PVInt32 count = docType.GetAttributeCount(id);
  return count <= 0 || (ruleAttributeCount(id) == count && ruleFirstAttribute(id) == docType.FirstAttributeId(id));
}

void bringInStep(PVDocType& docType) {
  const PVInt32 known = ruleElementCount();
  const PVInt32 count = docType.GetElementCount();
  if (count < known) disagree();
  // New ids must come out consecutive: with 5 known and 8 in the document type, the names of 5, 6
  // and 7 are added in that order.
  for (PVInt16 id = static_cast<PVInt16>(known); id < count; ++id) {
    if (addElement(docType.ElementName(id)) != id) disagree();
    CListRecord& record = gRuleTables.cList[static_cast<std::size_t>(id)];
    record.contentKind = docType.GetContentKind(id);
    record.startState = startStateOf(docType, id);
  }
  // Attributes grow at the end of their element's run; the runs of new
  // elements follow the others in the order the document type made them.
  std::vector<PVInt16> order;
  for (PVInt16 id = 0; id < count; ++id)
    if (docType.GetAttributeCount(id) > ruleAttributeCount(id)) order.push_back(id);
  // Known elements come first, in id order because the sort is stable. With known = 10, new
  // elements 11 and 12 whose runs start at 40 and 30 are copied as 12, then 11.
  std::stable_sort(order.begin(), order.end(), [&](PVInt16 a, PVInt16 b) {
    const bool aNew = a >= known, bNew = b >= known;
    if (aNew != bNew) return bNew;
    return aNew && docType.FirstAttributeId(a) < docType.FirstAttributeId(b);
  });
  for (PVInt16 id : order) copyMissingAttributes(docType, id);
  for (PVInt16 id = 0; id < count; ++id)
    if (!attributesAgree(docType, id)) disagree();
}

}  // namespace

ElementId pvAddElementInStep(PVDocType& docType, const PVWChar* name, bool undeclared) {
  if (!name || !*name) return kNoElement;
  // Must come before addElement, since both sides give the new name the same id only if they hold
  // equally many elements.
  if (ruleElementCount() != docType.GetElementCount()) bringInStep(docType);
  if (gRuleTables.cList.size() >= kIdLimit) return kNoElement;
  const ElementId id = addElement(name);
  CListRecord& record = gRuleTables.cList[static_cast<std::size_t>(id)];
  record.contentKind = kContentAny;
  if (!undeclared) record.startState = kStateAny;
  const PVInt16 added = undeclared ? docType.AddUndeclaredElement(name)
                                   : docType.AddElement(name, kPVContentAny, 0, nullptr, false, nullptr);
  if (added != id) disagree();
  return id;
}

AttrIndex pvAddAttributeInStep(PVDocType& docType, ElementId element, const PVWChar* name) {
  if (!name || element < 0 || gRuleTables.adList.size() >= kIdLimit) return -1;
  const AttrIndex attribute = declareAttribute(name, element);
  // Returns before the document type is touched, so a refused name leaves both sides alike.
  if (attribute < 0) return -1;
  if (docType.AddAttribute(element, name, kValueCdata, nullptr, 0, kDefaultImplied, nullptr, false, nullptr) !=
      attribute)
    disagree();
  return attribute;
}

// Runs even when the element counts are equal, so attributes gained by known elements are copied
// too.
void pvBringParserTablesInStep(PVCompiledDocType& docType) { bringInStep(docType); }

/*
 * Builds a compiled document type by copying the parser's global rule tables into a new object.
 * Elements go first, then attributes, content models and notations, and only then is the type
 * marked loaded. Records refer to one another by index, so rows are appended in the parser's order
 * and the shared lists are copied whole. Names and strings go into the new type's own pools, which
 * give them new offsets.
 */
#include "parser/builders/pvdoctypefromparser.h"

#include "model/doctype/pvcompileddoctype.h"
#include "model/rules/pvrulestables.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"

#include <memory>

namespace {

// A start state of zero or more, or the undeclared marker, is kept. Otherwise the negated content
// kind takes its place: kind 2 becomes -2.
PVInt16 contentModelOf(const CListRecord& record) {
  if (record.startState >= 0 || record.startState == kUndeclaredState) return record.startState;
  return static_cast<PVInt16>(-record.contentKind);
}

void copyElements(PVRulesTables& tables) {
  for (const CListRecord& source : gRuleTables.cList) {
    PVInt16 id = tables.AddName(gRuleTables.elementNames.ViewAt(source.nameOffset));
    if (id < 0) continue;  // a name twice in the parser's table keeps its first id
    PVElementRecord& record = tables.Record(id);
    record.contentModel = contentModelOf(source);
    record.contentKind = source.contentKind;
    record.inclusionList = source.inclusions;
    record.exclusionList = source.exclusions;
    // Kept unchanged, so copyAttributes must append one definition for each source row, in the
    // same order.
    record.firstAttr = source.firstAttribute;
    record.attrCount = source.attributeCount;
    // The field is a signed 16-bit value: an offset past 0x7FFF, such as 0x8000, is stored as -1,
    // like a negative one.
    record.childrenList = source.childList >= 0 && source.childList <= 0x7FFF ? PVInt16(source.childList) : -1;
  }
}

void copyAttributes(PVRulesTables& tables) {
  for (const ADListRecord& source : gRuleTables.adList) {
    PVAttrDef def;
    def.nameOffset = tables.attrNames.Add(gRuleTables.attributeNames.ViewAt(source.nameOffset));
    def.type = source.declaredValue;
    def.valueCount = source.groupCount;
    PVUInt32 offset = source.groupOffset;
    for (PVUInt16 i = 0; i < source.groupCount; ++i) {
      std::u16string_view value = gRuleTables.groupValues.ViewAt(offset);
      PVUInt32 at = tables.valueStrings.Add(value);
      if (i == 0) def.firstValue = at;
      // Group values lie end to end with one terminator each: after a two-character value at
      // offset 10 the next starts at 13.
      offset += static_cast<PVUInt32>(value.size()) + 1;
    }
    def.flags = source.flags & PVAttrDef::kMarker;
    def.defaultKind = source.defaultKind;
    // With an offset outside the parser's list the definition keeps its initial defaultOffset.
    if (source.defaultOffset < gRuleTables.avsList.size())
      def.defaultOffset = static_cast<PVUInt16>(tables.defaultValues.Add(gRuleTables.avsList.data() + source.defaultOffset));
    tables.attrDefs.push_back(def);
  }
}

void copyModels(PVRulesTables& tables) {
  for (const DListState& state : gRuleTables.dList) {
    tables.dList.push_back(state.firstTransition);
    tables.dList.push_back(state.accepting);
    tables.dList.push_back(static_cast<PVUInt16>(state.reqTrans));
  }
  for (const DTranRecord& transition : gRuleTables.dTran) {
    tables.dTran.push_back(transition.symbol);
    tables.dTran.push_back(static_cast<PVInt16>(transition.target));
  }
  tables.tagGroups = gRuleTables.tagGroups;
  tables.inclusions = gRuleTables.inclusions;
  tables.exclusions = gRuleTables.exclusions;
  tables.childrenTable = gRuleTables.childLists;
}

// Notations only named in an attribute's value list have no identifiers.
void copyNotations(PVRulesTables& tables) {
  for (std::size_t i = 0; i < gRuleTables.notations.size(); ++i) {
    const NotationRecord& notation = gRuleTables.notations[i];
    if (notation.publicId == notation.systemId) continue;
    tables.notations.AddNotation(notationName(static_cast<PVInt16>(i)), isNotationInternal(static_cast<PVInt16>(i)),
                                 gRuleTables.notationIds.At(notation.systemId),
                                 gRuleTables.notationIds.At(notation.publicId));
  }
}

}  // namespace

PVCompiledDocType* pvCompiledDocTypeFromParserTables() {
  auto doctype = std::make_unique<PVCompiledDocType>();
  PVRulesTables& tables = doctype->Tables();
  // Names are case-insensitive only when an SGML declaration is present and sets namecaseGeneral.
  tables.caseSensitive = !(gSGMLDec && gSGMLDec->namecaseGeneral);
  copyElements(tables);
  copyAttributes(tables);
  copyModels(tables);
  copyNotations(tables);
  doctype->MarkLoaded();
  return doctype.release();
}

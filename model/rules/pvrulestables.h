#pragma once

#include "base/core/pvtypes.h"
#include "model/rules/pvnotationlist.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class PVCompiledDocType;

// One element type of the rule tables (28 bytes in the rules file).
struct PVElementRecord {
  static constexpr PVInt16 kUndeclaredModel = -10;
  static constexpr PVUInt8 kOriginUndeclared = 3;  // met in a document, declared nowhere

  PVInt16 contentModel = kUndeclaredModel;  // dList entry; minus the content kind when declared; -10 not declared
  PVUInt8 origin = 0;          // how the element came to be (2: customization file; kOriginUndeclared)
  PVUInt8 contentKind = 0;
  PVInt16 inclusionList = -1;  // index in inclusions
  PVInt16 exclusionList = -1;  // index in exclusions
  PVInt16 firstAttr = -1;
  PVInt16 attrCount = 0;
  PVUInt32 description = 0;    // character offset in descriptions
  PVInt16 childrenList = -1;   // index in childrenTable
  PVInt32 parentsList = -1;    // index in parentsTable
  PVUInt16 counter = 0;
};

// One attribute definition (16 bytes, the layout the parser shares).
struct PVAttrDef {
  PVUInt32 nameOffset = 0;   // in attrNames
  PVUInt8 type = 0;          // declared-value code
  PVUInt8 valueCountByte = 0;  // older files kept the value count here
  PVUInt16 valueCount = 0;
  PVUInt32 firstValue = 0;   // in valueStrings
  PVUInt8 flags = 0;         // kMarker, kValuesAdded, kAdded
  PVUInt8 defaultKind = 3;
  PVUInt16 defaultOffset = 0;  // in defaultValues

  static constexpr PVUInt8 kMarker = 1;
  static constexpr PVUInt8 kValuesAdded = 2;
  static constexpr PVUInt8 kAdded = 4;
};

// A string space: NUL-terminated UTF-16 strings addressed by character
// offset. Offset 0 is the empty string, so a missing string stores nothing.
class PVStringSpace16 {
public:
  PVStringSpace16() : chars_(1, u'\0') {}
  // The offset of a copy of the text; 0 for an empty or null text.
  PVUInt32 Add(std::u16string_view text);
  // Inserts the text (with terminator) at offset; returns the count inserted.
  PVUInt32 InsertAt(PVUInt32 offset, std::u16string_view text);
  const PVWChar* At(PVUInt32 offset) const {
    return offset < chars_.size() ? chars_.data() + offset : chars_.data();
  }
  PVUInt32 Size() const { return PVUInt32(chars_.size()); }

private:
  std::u16string chars_;
};

// Element names to ids, looked up at every tag: open addressing over the
// names' own units, so a look-up makes no string and walks no list. The
// first id given a name keeps it.
class PVRulesNameIndex {
public:
  PVInt16 Find(std::u16string_view name) const;
  void Add(std::u16string_view name, PVInt16 id);

private:
  static std::size_t Hash(std::u16string_view name);
  void Place(std::size_t key);
  void Grow();

  // A slot holds the id and the length beside the key's index, so that a
  // probe touches the key only where the lengths agree, and a hit reads no
  // other table.
  struct Slot {
    PVInt32 key = -1;  // index into keys_, -1 when free
    PVInt16 id = 0;
    PVUInt16 length = 0;  // of the key, at most 0xFFFF
  };
  static PVUInt16 LengthTag(std::size_t length) { return PVUInt16(std::min<std::size_t>(length, 0xFFFF)); }

  std::vector<std::u16string> keys_;
  std::vector<PVInt16> ids_;
  std::vector<Slot> slots_;  // a power of two long
};

// The element table, attribute definitions and content-model tables of one
// DTD, as the parser uses them while it parses or validates against it.
// Element ids are positions in declaration order.
class PVRulesTables {
public:
  explicit PVRulesTables(PVCompiledDocType* owner) : owner_(owner) {}

  PVInt32 ElementCount() const { return PVInt32(records_.size()); }
  bool IsValidId(PVInt16 id) const { return id >= 0 && id < ElementCount(); }
  PVElementRecord& Record(PVInt16 id) { return records_[std::size_t(id)]; }
  const PVElementRecord& Record(PVInt16 id) const { return records_[std::size_t(id)]; }
  const PVWChar* Name(PVInt16 id) const { return names_[std::size_t(id)].c_str(); }
  // The id of a name under the tables' case rule, or -1.
  PVInt16 Find(std::u16string_view name) const;
  // Find for a name that is likely folded already (a tag's name as the
  // parser hands it): tried as it stands first, folded only when that fails.
  // The folding leaves a folded name as it is, so a hit is Find's answer.
  // Inline: it runs at every tag.
  PVInt16 FindLikelyFolded(std::u16string_view name) const {
    if (caseSensitive) return exact_.Find(name);
    const PVInt16 id = folded_.Find(name);
    return id >= 0 ? id : Find(name);
  }
  // A new element with a default record, or -1 when the name is there.
  PVInt16 AddName(std::u16string_view name);

  std::vector<PVElementRecord> records_;
  std::vector<std::u16string> names_;
  std::vector<PVAttrDef> attrDefs;
  PVStringSpace16 attrNames;
  PVStringSpace16 valueStrings;
  PVStringSpace16 defaultValues;
  std::vector<PVUInt16> dList;      // three 16-bit values per state
  std::vector<PVInt16> dTran;       // symbol, target pairs
  std::vector<PVInt16> tagGroups;
  std::vector<PVInt16> inclusions;  // -1-terminated lists
  std::vector<PVInt16> exclusions;
  PVStringSpace16 descriptions;
  PVStringSpace16 helpStrings;
  bool hasHelp = false;             // helpStrings was read or made
  std::vector<PVUInt32> helpIndex;  // per attribute id
  std::vector<PVInt16> childrenTable;
  PVNotationList notations;  // the declared notations with their identifiers
  std::vector<PVInt16> parentsTable;
  bool parentsBuilt = false;
  PVInt32 loadedCount = 0;
  bool caseSensitive = true;
  PVUInt8 parserFlag = 0;
  bool tablesFlag = false;

private:
  static std::u16string Folded(std::u16string_view name);

  PVRulesNameIndex exact_;
  PVRulesNameIndex folded_;
  PVCompiledDocType* owner_;  // not owned
};

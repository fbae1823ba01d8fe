#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

#include <array>
#include <string>
#include <vector>

class PVDocType;

// Roles an element type can play in a table.
enum PVTableRole : PVInt32 {
  kPVRoleTable = 1,
  kPVRoleColumnGroup = 2,  // also a span specification
  kPVRoleColumn = 3,       // also a column specification
  kPVRoleHead = 4,
  kPVRoleFoot = 5,
  kPVRoleBody = 6,
  kPVRoleRow = 7,
  kPVRoleCell = 8,
  kPVRoleNestedTable = 9,  // entrytbl
  kPVRoleCaption = 10,
};

// The table models a role belongs to.
enum PVTableModel : PVInt32 { kPVModelBoth = 0, kPVModelHtml = 1, kPVModelCals = 2 };

// Element ids of the table elements of a document type, 0xFFFF where none.
// Positions 0-99 hold the -1-terminated list of elements that may contain
// tgroup; the named positions follow.
struct PVTableElementIds {
  enum Position : int {
    kTgroupParents = 0,
    kTable = 100,
    kTgroup = 101,
    kTbody = 102,
    kThead = 103,
    kTfoot = 104,
    kRow = 105,   // row (CALS) or tr (HTML)
    kCell = 106,  // entry (CALS) or td (HTML)
    kTh = 107,
    kEntrytbl = 108,
    kColspec = 109,
    kSpanspec = 110,
    kCaption = 111,
    kCount = 112
  };
  PVTableElementIds() { ids.fill(0xFFFF); }
  PVInt16 operator[](int position) const { return PVInt16(ids[position]); }
  std::array<PVUInt16, kCount> ids;
};

// Attribute ids of the table attributes (widths, spans, alignment), 0xFFFF
// where none; the positions are those of kTableAttrNames in pvtableroles.cpp.
struct PVTableAttrIds {
  static constexpr int kCount = 62;
  PVTableAttrIds() { ids.fill(0xFFFF); }
  PVInt16 operator[](int position) const { return PVInt16(ids[position]); }
  std::array<PVUInt16, kCount> ids;
};

// Whether the document type has table elements: true for a second "td" or
// "tr", or for a "tgroup", which also sets isCals (names without case).
bool pvHasTableElements(const PVDocType& docType, bool* isCals);

void pvBuildTableElementIds(const PVDocType& docType, PVTableElementIds& out);
void pvBuildTableAttrIds(const PVDocType& docType, const PVTableElementIds& elements,
                         PVTableAttrIds& out);

// Role and model of each table element type of one document type, built on
// the first lookup.
class PVTableRoleMap : public PVObject {
public:
  struct Entry {
    PVInt16 elementId;
    std::u16string name;
    PVInt32 role;
    PVInt32 model;
  };

  PVTableRoleMap() = default;
  explicit PVTableRoleMap(const PVDocType* docType) : docType_(docType) {}
  PVTableRoleMap* Clone() const override { return new PVTableRoleMap(*this); }

  // Empties the map and attaches another document type (not owned).
  void SetDocType(const PVDocType* docType);
  const Entry* Find(PVInt16 id);
  // False when the element has no role or is a caption.
  bool GetRole(PVInt16 id, PVInt32* role, PVInt32* model);
  bool IsCaption(PVInt16 id);

private:
  void Build();

  const PVDocType* docType_ = nullptr;
  std::vector<Entry> entries_;
  bool built_ = false;
};

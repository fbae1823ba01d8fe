/*
 * Recognizes table markup in a document type by comparing its element names, without case, with
 * fixed HTML and CALS name lists. One path fills id tables: pvBuildTableElementIds finds the
 * elements, and its result must then go to pvBuildTableAttrIds, which looks up attributes on those
 * elements. The other path is PVTableRoleMap, which builds its list of roles at the first lookup
 * and answers from it until another document type is set. Both paths use pvHasTableElements, one
 * to choose the model and the other to skip document types without tables.
 */
#include "model/nodes/pvtableroles.h"

#include "model/doctype/pvdoctype.h"
#include "platform/text/pvcase.h"

#include <string_view>

namespace {

using TEI = PVTableElementIds;

struct RoleRow {
  const PVWChar* name;
  PVInt32 role;
  PVInt32 model;
};

// Element names of the HTML and CALS table models, compared without case.
constexpr RoleRow kRoleRows[] = {
    {u"TABLE", kPVRoleTable, kPVModelBoth},         {u"COLGROUP", kPVRoleColumnGroup, kPVModelHtml},
    {u"COL", kPVRoleColumn, kPVModelHtml},          {u"THEAD", kPVRoleHead, kPVModelBoth},
    {u"TFOOT", kPVRoleFoot, kPVModelBoth},          {u"TBODY", kPVRoleBody, kPVModelBoth},
    {u"TR", kPVRoleRow, kPVModelHtml},              {u"TD", kPVRoleCell, kPVModelHtml},
    {u"TH", kPVRoleCell, kPVModelHtml},             {u"TGROUP", kPVRoleTable, kPVModelCals},
    {u"ENTRYTBL", kPVRoleNestedTable, kPVModelCals}, {u"COLSPEC", kPVRoleColumn, kPVModelCals},
    {u"SPANSPEC", kPVRoleColumnGroup, kPVModelCals}, {u"ROW", kPVRoleRow, kPVModelCals},
    {u"ENTRY", kPVRoleCell, kPVModelCals},          {u"CAPTION", kPVRoleCaption, kPVModelHtml},
};

// Which table element position a name fills, and in which model.
struct ElementRow {
  const PVWChar* name;
  int position;
  int onlyCals;  // 1: CALS only, 0: HTML only, -1: either
};

constexpr ElementRow kElementRows[] = {
    {u"table", TEI::kTable, -1},      {u"tgroup", TEI::kTgroup, 1},
    {u"tbody", TEI::kTbody, -1},      {u"thead", TEI::kThead, -1},
    {u"tfoot", TEI::kTfoot, -1},      {u"colspec", TEI::kColspec, -1},
    {u"spanspec", TEI::kSpanspec, -1}, {u"row", TEI::kRow, 1},
    {u"entry", TEI::kCell, 1},        {u"entrytbl", TEI::kEntrytbl, -1},
    {u"td", TEI::kCell, 0},           {u"tr", TEI::kRow, 0},
    {u"th", TEI::kTh, -1},            {u"caption", TEI::kCaption, -1},
};

struct AttrRow {
  int element;  // table element position, or -1 for a slot that is never set
  const PVWChar* name;
};

// One row per position of PVTableAttrIds.
constexpr AttrRow kTableAttrNames[PVTableAttrIds::kCount] = {
    {TEI::kCell, u"BGCOLOR"},     {TEI::kCell, u"WIDTH"},        {TEI::kCell, u"HEIGHT"},
    {TEI::kCell, u"valign"},      {TEI::kCell, u"align"},        {TEI::kCell, u"colsep"},
    {TEI::kCell, u"rowsep"},      {TEI::kCell, u"colname"},      {TEI::kCell, u"namest"},
    {TEI::kCell, u"nameend"},     {TEI::kCell, u"spanname"},     {TEI::kCell, u"morerows"},
    {TEI::kCell, u"COLSPAN"},     {TEI::kCell, u"char"},         {TEI::kCell, u"charoff"},
    {TEI::kTh, u"BGCOLOR"},       {TEI::kTh, u"WIDTH"},          {TEI::kTh, u"HEIGHT"},
    {TEI::kTh, u"VALIGN"},        {TEI::kTh, u"ALIGN"},          {-1, nullptr},
    {TEI::kEntrytbl, u"colsep"},  {TEI::kEntrytbl, u"rowsep"},   {TEI::kEntrytbl, u"align"},
    {TEI::kEntrytbl, u"colname"}, {TEI::kEntrytbl, u"namest"},   {TEI::kEntrytbl, u"nameend"},
    {TEI::kEntrytbl, u"spanname"}, {TEI::kEntrytbl, u"morerows"}, {TEI::kEntrytbl, u"cols"},
    {TEI::kEntrytbl, u"char"},    {TEI::kEntrytbl, u"charoff"},  {TEI::kColspec, u"colwidth"},
    {-1, nullptr},                {TEI::kColspec, u"align"},     {TEI::kColspec, u"colsep"},
    {TEI::kColspec, u"rowsep"},   {TEI::kColspec, u"colname"},   {TEI::kColspec, u"colnum"},
    {TEI::kColspec, u"char"},     {TEI::kColspec, u"charoff"},   {TEI::kSpanspec, u"namest"},
    {TEI::kSpanspec, u"nameend"}, {TEI::kSpanspec, u"spanname"}, {TEI::kRow, u"BGCOLOR"},
    {TEI::kRow, u"HEIGHT"},       {TEI::kRow, u"valign"},        {TEI::kRow, u"ALIGN"},
    {TEI::kRow, u"rowsep"},       {TEI::kTgroup, u"cols"},       {TEI::kTable, u"BGCOLOR"},
    {TEI::kTable, u"WIDTH"},      {TEI::kTable, u"BORDER"},      {TEI::kTable, u"frame"},
    {TEI::kTable, u"CELLPADDING"}, {TEI::kTable, u"CELLSPACING"}, {TEI::kTgroup, u"colsep"},
    {TEI::kTgroup, u"rowsep"},    {TEI::kTgroup, u"align"},      {TEI::kTgroup, u"char"},
    {TEI::kTgroup, u"charoff"},   {TEI::kCaption, u"VALIGN"},
};

// The morerows slot of the cell falls back to ROWSPAN on HTML cells.
constexpr int kMoreRowsPosition = 11;

// A null name matches nothing, so callers can pass on what the document type returns.
bool EqualsNoCase(const PVWChar* a, std::u16string_view b) { return a && pvEqualNoCase(a, b); }

// The walk ends at a negative id or at one that reaches the element count.
template <class F>
void ForEachElement(const PVDocType& docType, F&& visit) {
  const PVInt32 count = docType.GetElementCount();
  for (PVInt16 id = docType.FirstElementId(); id >= 0 && id < count; id = docType.NextElementId(id)) {
    visit(id, docType.ElementName(id));
  }
}

}  // namespace

// One tgroup is enough and means CALS; HTML needs two elements named td or tr. The scan stops at
// whichever comes first in id order, so td, tr, tgroup answers true with isCals false, while
// tgroup, td, tr answers true with isCals true.
bool pvHasTableElements(const PVDocType& docType, bool* isCals) {
  // Set before the scan, so the caller has a defined answer on every return.
  if (isCals) *isCals = false;
  const PVInt32 count = docType.GetElementCount();
  int htmlNames = 0;
  for (PVInt16 id = docType.FirstElementId(); id >= 0 && id < count; id = docType.NextElementId(id)) {
    const PVWChar* name = docType.ElementName(id);
    if (EqualsNoCase(name, u"td") || EqualsNoCase(name, u"tr")) {
      if (++htmlNames == 2) return true;
    } else if (EqualsNoCase(name, u"tgroup")) {
      if (isCals) *isCals = true;
      return true;
    }
  }
  return false;
}

// Slots that no element fills stay 0xFFFF, which is -1 when read as a PVInt16. The positions below
// kTable hold a list of the parents of tgroup, not ids found by name.
void pvBuildTableElementIds(const PVDocType& docType, PVTableElementIds& out) {
  out.ids.fill(0xFFFF);
  bool isCals = false;
  pvHasTableElements(docType, &isCals);
  ForEachElement(docType, [&](PVInt16 id, const PVWChar* name) {
    for (const ElementRow& row : kElementRows) {
      if (!EqualsNoCase(name, row.name)) continue;
      // Both entry and td aim at the cell slot, and the model picks one: in a CALS document type
      // entry fills it and td is passed over. When several elements qualify for a slot, the last
      // one walked wins.
      if (row.onlyCals == -1 || row.onlyCals == (isCals ? 1 : 0)) out.ids[row.position] = PVUInt16(id);
      break;
    }
  });

  const PVInt16 tgroup = out[TEI::kTgroup];
  // Without a tgroup, the table slot keeps the element found by the name "table", and the parent
  // list stays empty.
  if (!docType.IsValidElementId(tgroup)) return;
  const PVInt16* parents = docType.GetParents(tgroup);
  if (!parents || *parents == -1) return;
  // The list keeps its terminator inside positions 0-99 even when the
  // document type names more parents than fit.
  int i = 0;
  // Stops one short of kTable, so the terminator written next cannot land on the table slot.
  // Parents 12 and 30 give 12, 30, 0xFFFF.
  for (; parents[i] != -1 && i < TEI::kTable - 1; ++i) out.ids[i] = PVUInt16(parents[i]);
  out.ids[i] = 0xFFFF;
  // The first parent of tgroup replaces any match by name, so a CALS table is found whatever its
  // outer element is called.
  out.ids[TEI::kTable] = PVUInt16(parents[0]);
}

// The element ids must come from the same document type, since they are used here to look up its
// attributes.
void pvBuildTableAttrIds(const PVDocType& docType, const PVTableElementIds& elements,
                         PVTableAttrIds& out) {
  out.ids.fill(0xFFFF);
  for (int position = 0; position < PVTableAttrIds::kCount; ++position) {
    const AttrRow& row = kTableAttrNames[position];
    if (row.element < 0) continue;
    const PVInt16 element = elements[row.element];
    // An element the document type lacks leaves its attribute slots at 0xFFFF.
    if (!docType.IsValidElementId(element)) continue;
    PVInt16 attr = docType.AttributeIdByName(row.name, element, false);
    // Only the cell's slot gets this second try; the morerows slot of entrytbl, at position 28,
    // has none.
    if (attr == kPVNoAttribute && position == kMoreRowsPosition) {
      attr = docType.AttributeIdByName(u"ROWSPAN", element, false);
    }
    out.ids[position] = PVUInt16(attr);
  }
}

// Drops the cached roles, so the next lookup builds them afresh. Only the pointer is kept, so the
// document type must still exist when that lookup comes.
void PVTableRoleMap::SetDocType(const PVDocType* docType) {
  entries_.clear();
  built_ = false;
  docType_ = docType;
}

void PVTableRoleMap::Build() {
  // Set before the early return, so a null document type or one without tables is not scanned
  // again at each lookup.
  built_ = true;
  if (!docType_ || !pvHasTableElements(*docType_, nullptr)) return;
  ForEachElement(*docType_, [&](PVInt16, const PVWChar* name) {
    for (const RoleRow& row : kRoleRows) {
      if (!EqualsNoCase(name, row.name)) continue;
      // The stored id is the one the document type resolves for the name, rather than the id of
      // the walk, and is kept only if valid.
      const PVInt16 id = docType_->ElementIdByName(name);
      if (docType_->IsValidElementId(id)) entries_.push_back({id, name, row.role, row.model});
      break;
    }
  });
}

// The pointer returned goes into entries_ and is good only until SetDocType clears them. Null
// means the element has no table role.
const PVTableRoleMap::Entry* PVTableRoleMap::Find(PVInt16 id) {
  if (!built_) Build();
  for (const Entry& entry : entries_) {
    if (entry.elementId == id) return &entry;
  }
  return nullptr;
}

// A caption is reported as having no role here; callers ask IsCaption for it. On false the outputs
// are left untouched, and either one may be null.
bool PVTableRoleMap::GetRole(PVInt16 id, PVInt32* role, PVInt32* model) {
  const Entry* entry = Find(id);
  if (!entry || entry->role == kPVRoleCaption) return false;
  if (role) *role = entry->role;
  if (model) *model = entry->model;
  return true;
}

bool PVTableRoleMap::IsCaption(PVInt16 id) {
  const Entry* entry = Find(id);
  return entry && entry->role == kPVRoleCaption;
}

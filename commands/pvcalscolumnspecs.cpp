// The column specifications of CALS tables: colspecs found, made and
// numbered, spanspecs found and made for spans, the colspec of a column
// taken out and put back, and the row check for entry tables.
#include "commands/pvtablegrid.h"

#include "base/core/pvfailure.h"
#include "commands/pvtablerowfailure.h"
#include "commands/pvtablescratch.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvtableelement.h"
#include "platform/text/pvcase.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

using TEI = PVTableElementIds;

// Widens char by char without decoding, so it is right for ASCII text only.
std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// "%.2f" followed by the unit.
std::u16string WidthText(double value, const char16_t* unit) {
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.2f", value);
  return Widen(digits) + unit;
}

bool SameName(const PVWChar* a, const std::u16string& b) { return a && pvEqualNoCase(a, b); }

void AppendChild(PVNode* parent, PVNode* child) { parent->InsertChild(child, parent->GetLength()); }

}  // namespace

// ---- Parts of either kind ----

PVElement* PVTableGrid::NewPart(PVInt16 elementId, PVInt32 role) const {
  // The new part must be of the class the rest of the table uses, and only a table element carries
  // the role. The part is not yet in the tree, so the caller has to insert it.
  PVElement* part = nullptr;
  if (table_ && table_->GetKind() == kKindTableElement)
    part = new (std::nothrow) PVTableElement(elementId, role, GetModel());
  else
    part = new (std::nothrow) PVAttrElement(elementId);
  return pvCheckAlloc(part);
}

// Asks whether the document type declares the attribute for this element type, not whether the
// part has a value for it.
bool PVTableGrid::HasAttr(const PVNode* part, const PVWChar* name) const {
  PVDocType* docType = DocType();
  return part && docType && docType->AttributeIdByName(name, part->GetElementId(), false) >= 0;
}

// ---- CALS ----

std::u16string PVCalsTableGrid::UniqueColumnName(PVInt32 n) const {
  // Puts zeros before the number until no colspec has the name: if col3 is taken it tries col03,
  // then col003.
  const std::u16string number = pvTableNumberText(n);
  std::u16string name = u"col" + number;
  for (std::u16string zeros; ColspecIndex(name.c_str()) >= 0;) {
    zeros += u'0';
    name = u"col" + zeros + number;
  }
  return name;
}

// Both numbers are padded alike, so span2_4 is followed by span02_04. The numbers are used as
// passed: SpanSpecName gives zero-based columns, while colspec names are made from the column plus
// 1. Names that differ only in case count as the same.
std::u16string PVCalsTableGrid::UniqueSpanName(PVInt32 first, PVInt32 last) const {
  const std::vector<PVNode*> spanspecs = SpanSpecs();
  auto taken = [&](const std::u16string& name) {
    for (const PVNode* spanspec : spanspecs)
      if (SameName(GetAttrOrDefault(spanspec, u"spanname"), name)) return true;
    return false;
  };
  std::u16string zeros;
  std::u16string name = u"span" + pvTableNumberText(first) + u"_" + pvTableNumberText(last);
  while (taken(name)) {
    zeros += u'0';
    name = u"span" + zeros + pvTableNumberText(first) + u"_" + zeros + pvTableNumberText(last);
  }
  return name;
}

PVNode* PVCalsTableGrid::ColumnSpecAt(PVInt32 column, bool create) {
  if (column < 0) return nullptr;
  std::vector<PVNode*> colspecs = ColumnSpecs();
  if (std::size_t(column) >= colspecs.size() && create) {
    EnsureColumnSpecs(column);
    // The list is a copy made before the new colspecs, so it has to be read again.
    colspecs = ColumnSpecs();
  }
  return std::size_t(column) < colspecs.size() ? colspecs[std::size_t(column)] : nullptr;
}

// This is not a mere lookup: it may make missing colspecs, and it writes a colname where there is
// none or an empty one.
const PVWChar* PVCalsTableGrid::ColumnName(PVInt32 column) {
  // Colspecs are made for the table's columns only, never past its edge.
  PVNode* colspec = ColumnSpecAt(column, column < GetColumnCount());
  if (!colspec) return nullptr;
  if (const PVWChar* name = GetSpecifiedAttr(colspec, u"colname"); name && *name) return name;
  WriteAttr(colspec, u"colname", UniqueColumnName(column + 1).c_str());
  return GetSpecifiedAttr(colspec, u"colname");
}

PVNode* PVCalsTableGrid::FindSpanSpec(PVInt32 first, PVInt32 last) {
  const PVWChar* start = ColumnName(first);
  if (!start) return nullptr;
  // Copied because the second ColumnName call may write attributes or make colspecs, after which
  // the first pointer need not hold.
  const std::u16string startName = start;
  const PVWChar* end = ColumnName(last);
  if (!end) return nullptr;
  const std::u16string endName = end;
  for (PVNode* spanspec : SpanSpecs()) {
    if (SameName(GetAttrOrDefault(spanspec, u"namest"), startName) &&
        SameName(GetAttrOrDefault(spanspec, u"nameend"), endName))
      return spanspec;
  }
  return nullptr;
}

// Answers the name of a spanspec for the two columns, making the spanspec or just its missing name
// as needed. The result is empty when the document type has no spanspec element or a column gets
// no name, and callers must allow for that.
std::u16string PVCalsTableGrid::SpanSpecName(PVInt32 first, PVInt32 last) {
  if (PVNode* spanspec = FindSpanSpec(first, last)) {
    if (const PVWChar* name = GetSpecifiedAttr(spanspec, u"spanname"); name && *name) return name;
    const std::u16string name = UniqueSpanName(first, last);
    WriteAttr(spanspec, u"spanname", name.c_str());
    return name;
  }
  PVDocType* docType = DocType();
  const PVInt16 type = docType ? docType->GetTableElementIds()[TEI::kSpanspec] : -1;
  const PVWChar* start = ColumnName(first);
  if (type < 0 || !start) return {};
  const std::u16string startName = start;
  const PVWChar* end = ColumnName(last);
  if (!end) return {};
  const std::u16string endName = end;
  const std::u16string name = UniqueSpanName(first, last);
  // Made only after the checks that can return early, so no unplaced part is left behind.
  PVElement* spanspec = NewPart(type, kPVRoleColumnGroup);
  // Spanspecs follow the colspecs in the group (and the spanspecs already
  // there), so the group keeps the order its content model asks for.
  std::vector<PVNode*> before = SpanSpecs();
  if (before.empty()) before = ColumnSpecs();
  if (!before.empty()) before.back()->InsertAfter(spanspec, 0);
  else table_->InsertChild(spanspec, 0);
  WriteAttr(spanspec, u"spanname", name.c_str());
  WriteAttr(spanspec, u"namest", startName.c_str());
  WriteAttr(spanspec, u"nameend", endName.c_str());
  // Remembered so that DiscardAddedSpanSpecs can take out the spanspecs made here and leave those
  // that were in the table before.
  addedSpanSpecs_.push_back(spanspec);
  return name;
}

void PVCalsTableGrid::DiscardAddedSpanSpecs() {
  for (PVNode* spanspec : addedSpanSpecs_) {
    // A spanspec without a parent is already out of the tree and is not deleted here.
    if (!spanspec->GetParent()) continue;
    spanspec->Unlink();
    spanspec->DeleteSubtree();
  }
  addedSpanSpecs_.clear();
}

std::vector<PVNode*> PVCalsTableGrid::ColumnSpecParts() const {
  std::vector<PVNode*> parts = ColumnSpecs();
  for (PVNode* spanspec : SpanSpecs()) parts.push_back(spanspec);
  return parts;
}

std::vector<PVTableGrid::HeldPart> PVCalsTableGrid::HoldColumnSpecsBut(const std::vector<PVNode*>& kept) {
  std::vector<HeldPart> held;
  const std::vector<PVNode*> parts = ColumnSpecParts();
  // Parts are taken out from last to first, so each anchor is noted while the parts before it are
  // still in place. They must go back in the opposite order: anchors 0, 1 and 2 are held as 2, 1,
  // 0 and put back as 0, 1, 2.
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    PVNode* part = *it;
    if (std::find(kept.begin(), kept.end(), part) != kept.end()) continue;
    // A held part passes to the caller, so it must leave this list, or a later discard could
    // delete it once it is back in the tree.
    std::erase(addedSpanSpecs_, part);
    held.push_back({part->GetParent(), part->GetAnchor(), part});
    part->Unlink();
  }
  return held;
}

void PVCalsTableGrid::RenumberColumnSpecs() {
  // A colspec without a colnum takes its number from its place: only the
  // numbers given are brought up to date, so taking a column out and
  // putting it back leaves the markup as it was.
  long n = 0;
  for (PVNode* colspec : ColumnSpecs()) {
    ++n;
    if (GetSpecifiedAttr(colspec, u"colnum")) WriteAttr(colspec, u"colnum", pvTableNumberText(n).c_str());
  }
}

void PVCalsTableGrid::SetGroupColumns(PVInt32 n) { WriteAttr(table_, u"cols", pvTableNumberText(n).c_str()); }

// Makes the colspecs that are missing up to a column and, with insert set, one more for a new
// column. Existing colspecs come first in the loop, so their widths have set the kind and the
// running sum before a new width is worked out.
void PVCalsTableGrid::MakeColumnSpecs(PVInt32 last, bool insert) {
  const PVInt32 columns = std::max<PVInt32>(GetColumnCount(), PVInt32(ColumnSpecs().size()));
  PVInt32 target = last;
  // Inserting past the last column appends: with 3 columns and last 3, the target becomes 2 and
  // the new colspec goes after the third.
  if (insert && target >= columns && columns > 0) target = columns - 1;
  // The running sum starts at 1, so a column inserted after two "1*" ones
  // gets 1.50 parts.
  double sum = 1;
  PVInt32 seen = 0;
  PVInt32 kind = 0;  // 0 unknown, else the first width kind met
  auto nextWidth = [&](std::u16string* text) {
    // The first width met decides the unit for the new ones. Kind 3 is the proportional one and is
    // also taken when there is no colspec to go by, while any other kind gives each new colspec
    // 10.00pt.
    if (kind == 0 || kind == 3) {
      if (kind == 0) {
        *text = u"1*";
        kind = 3;
        sum += 1;
      } else {
        // Adding the share to the sum keeps later shares equal: after two "1*" columns the sum is
        // 3 and the share 1.5, then the sum is 4.5 over 3 columns, again 1.5.
        const double share = seen == 0 ? sum : sum / seen;
        *text = WidthText(share, u"*");
        sum += share;
      }
    } else {
      *text = WidthText(10, u"pt");
      sum += 10;
    }
    ++seen;
  };
  auto place = [&](PVNode* colspec, PVInt32 index, const std::u16string& width, PVNode* after, PVNode* before) {
    // The sibling to go before is preferred to the one to go after. With neither, the colspec
    // becomes the table's first child.
    if (before) before->InsertBefore(colspec, 0);
    else if (after) after->InsertAfter(colspec, 0);
    else table_->InsertChild(colspec, 0);
    WriteAttr(colspec, u"colname", UniqueColumnName(index + 1).c_str());
    // This number may be passing: the RenumberColumnSpecs call at the end sets it from the final
    // place.
    WriteAttr(colspec, u"colnum", pvTableNumberText(index + 1).c_str());
    WriteAttr(colspec, u"colwidth", width.c_str());
  };
  PVDocType* docType = DocType();
  const PVInt16 type = docType ? docType->GetTableElementIds()[TEI::kColspec] : -1;
  // Thrown before the table is touched, so a document type without colspecs leaves the markup as
  // it was.
  if (type < 0) pvThrowFailure(&gDefaultFailure);
  PVNode* lastSeen = nullptr;
  for (PVInt32 i = 0; i <= target; ++i) {
    // Read again on each turn, because each colspec made lengthens the list.
    const std::vector<PVNode*> colspecs = ColumnSpecs();
    if (std::size_t(i) < colspecs.size()) {
      lastSeen = colspecs[std::size_t(i)];
      PVInt32 value = 100, own = 3;
      // Widths come in hundredths, so 250 adds 2.5 to the sum. One that can't be read counts as
      // "1*", and both values are set again in case the failed call changed them.
      if (!GetWidth(lastSeen, &value, &own)) value = 100, own = 3;
      sum += value / 100.0;
      ++seen;
      if (kind == 0) kind = own;
      continue;
    }
    std::u16string width;
    nextWidth(&width);
    PVElement* colspec = NewPart(type, kPVRoleColumn);
    place(colspec, i, width, lastSeen, nullptr);
    lastSeen = colspec;
  }
  if (insert) {
    std::u16string width;
    nextWidth(&width);
    const std::vector<PVNode*> colspecs = ColumnSpecs();
    PVElement* colspec = NewPart(type, kPVRoleColumn);
    // Within the table the new colspec goes before the one now at the target: with 3 columns and
    // last 1, it comes between the first and the second. Otherwise it follows the last colspec
    // seen.
    const bool within = last < columns && std::size_t(target) < colspecs.size();
    place(colspec, target, width, within ? nullptr : lastSeen, within ? colspecs[std::size_t(target)] : nullptr);
    SetGroupColumns(columns + 1);
  }
  RenumberColumnSpecs();
}

void PVCalsTableGrid::EnsureColumnSpecs(PVInt32 column) {
  if (column >= PVInt32(ColumnSpecs().size())) MakeColumnSpecs(column, false);
}

void PVCalsTableGrid::InsertColumnSpec(PVInt32 column) { MakeColumnSpecs(column, true); }

void PVCalsTableGrid::RemoveColumnSpec(PVInt32 column, PVDocument& scratch) {
  // Counted before the colspec goes, so that the new cols value is one less whether or not the
  // count depends on the colspecs.
  const PVInt32 columns = GetColumnCount();
  PVNode* colspec = ColumnSpecAt(column, true);
  if (!colspec) return;
  // A table scratch keeps its own record of what it takes, which RestoreColumnSpec reads back. In
  // any other document the colspec is simply appended under the root.
  if (auto* saved = dynamic_cast<PVTableScratch*>(&scratch)) {
    saved->Take(colspec, {});
  } else {
    colspec->Unlink();
    AppendChild(scratch.GetRoot(), colspec);
  }
  RenumberColumnSpecs();
  SetGroupColumns(columns - 1);
}

void PVCalsTableGrid::RestoreColumnSpec(PVDocument& scratch, PVInt32 column) {
  const PVInt32 columns = GetColumnCount();
  auto placeAt = [&](PVNode* colspec) {
    const std::vector<PVNode*> colspecs = ColumnSpecs();
    if (column <= 0 || colspecs.empty()) {
      if (!colspecs.empty()) colspecs.front()->InsertBefore(colspec, 0);
      else table_->InsertChild(colspec, 0);
    } else {
      // Column 2 of three colspecs puts it after the second. A column past the end is held to the
      // last colspec, so column 5 of three puts it after the third.
      colspecs[std::min(std::size_t(column), colspecs.size()) - 1]->InsertAfter(colspec, 0);
    }
  };
  PVNode* colspec = nullptr;
  auto* saved = dynamic_cast<PVTableScratch*>(&scratch);
  for (std::size_t i = 0; saved && i < saved->Count() && !colspec; ++i) {
    // Takes the first saved colspec that still lies under the scratch root. One with another
    // parent is no longer held there and is passed over.
    if (RoleOf(saved->Part(i)) != kPVRoleColumn || saved->Part(i)->GetParent() != scratch.GetRoot()) continue;
    colspec = saved->Part(i);
    saved->PutBack(i, table_, placeAt);
  }
  if (!saved) {
    // A plain scratch document has no record, so the first colspec among the root's children is
    // taken. With none there the table stays unchanged.
    for (colspec = scratch.GetRoot()->GetFirstChild(); colspec && RoleOf(colspec) != kPVRoleColumn;)
      colspec = colspec->GetNext();
    if (!colspec) return;
    colspec->Unlink();
    placeAt(colspec);
  }
  if (!colspec) return;
  RenumberColumnSpecs();
  // The cols value goes up only when the colspec landed at the column asked for. One held back to
  // the end, such as column 5 placed at index 3, leaves it alone.
  if (ColumnSpecAt(column, false) == colspec) SetGroupColumns(columns + 1);
}

// A row that holds a nested table can't be edited as a plain row. With report set this throws a
// failure carrying the row's zero-based index instead of answering false, so such callers must be
// ready for the exception. A node that is not a cell passes without a look at its row.
bool PVCalsTableGrid::CheckRowEditable(PVNode* cell, bool report) {
  if (RoleOf(cell) != kPVRoleCell) return true;
  PVNode* row = RowOf(cell);
  for (PVNode* part : PartsUnder(row)) {
    if (RoleOf(part) != kPVRoleNestedTable) continue;
    if (report) {
      PVInt32 index = 0;
      const std::vector<PVNode*>& rows = Rows();
      for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == row) index = PVInt32(i);
      pvThrowFailure(new PVEntryTblRowFailure(index));
    }
    return false;
  }
  return true;
}

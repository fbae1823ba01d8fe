// The table grid: rows in section order, every cell's place and spans from
// HTML and CALS markup, spans cut at the last row and written back, the
// presentation values and rule flags of each model.
#include <gtest/gtest.h>

#include "base/memory/pvheap.h"
#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "commands/pvtableattributeids.h"
#include "commands/pvtablegrid.h"
#include "commands/pvtablerowfailure.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvtableinfo.h"
#include "platform/text/pvutf.h"
#include "commands/tests/gridlayouttext.h"
#include "commands/tests/test_documents.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

using cmdtest::Open;

std::string NameOf(PVDocument& document, const PVNode* node) {
  PVWChar* name = document.GetElementName(node);
  std::string text = name ? pvToUtf8(name) : "?";
  pvFree(name);
  return text;
}

// The skip-th element of the name in document order.
PVNode* Find(PVDocument& document, const std::string& name, int skip = 0) {
  PVNode* root = document.GetRoot();
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
    if (n->IsElement() && NameOf(document, n) == name && skip-- == 0) return n;
  }
  return nullptr;
}

const PVWChar* Attr(PVDocument& document, PVNode* node, const PVWChar* name) {
  const PVWChar* value = nullptr;
  if (!node->IsAttrElement()) return nullptr;
  static_cast<PVAttrElement*>(node)->GetAttrValueByString(name, document.GetDocType(), &value);
  return value;
}

TEST(TableGrid, HtmlRowsBySectionWithSpansCutAtTheLastRowAndWrittenBack) {
  auto document = Open("tables/html.xml");
  PVNode* inCell = Find(*document, "td", 3);  // B
  auto grid = pvMakeTableGrid(document.get(), inCell);
  ASSERT_TRUE(grid && grid->IsValid());
  EXPECT_EQ(kPVModelHtml, grid->GetModel());
  EXPECT_EQ("table", NameOf(*document, grid->GetTable()));
  // Head, then the body, then the foot, which the markup puts first; A's
  // ROWSPAN="0" reaches the last row, G's 5 is cut to 2, F2's COLSPAN counts
  // as 20000.
  EXPECT_EQ("0,0 1,0 2,0 | 0,1+1x4 1,1 2,1 | 1,2+2x1 | 1,3 2,3+1x2 | 1,4 3,4+20000x1", pvGridLayoutText(*grid));
  EXPECT_EQ(20003, grid->GetColumnCount());
  EXPECT_EQ(5, grid->GetRowCount());
  EXPECT_EQ(u"4", std::u16string(Attr(*document, Find(*document, "td", 2), u"rowspan")));
  EXPECT_EQ(u"2", std::u16string(Attr(*document, Find(*document, "td", 7), u"rowspan")));
  EXPECT_EQ(u"30000", std::u16string(Attr(*document, Find(*document, "td", 1), u"colspan")));

  const PVTableGridInfo& info = *grid->TableInfo();
  EXPECT_EQ(50, info.tail[0]);  // WIDTH 50%
  EXPECT_EQ(2, info.tail[1]);
  EXPECT_EQ(0, info.tail[2]);  // BORDER
  EXPECT_EQ(4, info.tail[3]);  // hsides
  EXPECT_EQ(4, info.tail[4]);  // cols
  EXPECT_EQ(-1, info.tail[5]);
  EXPECT_EQ(4, info.tail[6]);
  // BORDER="0" leaves every cell without rules.
  const PVTableCellInfo* b = grid->CellInfo(inCell);
  ASSERT_TRUE(b);
  EXPECT_EQ((std::array<PVInt32, 4>{0, 0, 0, 0}), b->middle);
}

TEST(TableGrid, HtmlBorderGivesEveryCellItsRulesAndIterationFindsCells) {
  auto document = Open("tables/html.xml");
  PVNode* b2 = Find(*document, "td", 12);
  auto grid = pvMakeTableGrid(document.get(), b2);
  ASSERT_TRUE(grid);
  EXPECT_EQ("0,0 1,0 2,0 | 0,1 1,1 2,1 | 0,2 1,2 2,2", pvGridLayoutText(*grid));
  EXPECT_EQ((std::array<PVInt32, 4>{1, 1, 1, 1}), grid->CellInfo(b2)->middle);
  ASSERT_TRUE(grid->FindCell(b2));
  EXPECT_EQ(1, grid->CurrentRowIndex());
  EXPECT_EQ(1, grid->CurrentColumn());
  EXPECT_FALSE(grid->FindCell(Find(*document, "td", 0)));  // a cell of the other table
  EXPECT_TRUE(grid->GoToRow(2));
  EXPECT_FALSE(grid->GoToRow(3));
  EXPECT_EQ(nullptr, grid->FirstCell(Find(*document, "tr", 0)));
}

TEST(TableGrid, OutsideAnyTableThereIsNoGrid) {
  auto document = Open("tables/html.xml");
  EXPECT_EQ(nullptr, pvMakeTableGrid(document.get(), Find(*document, "p")));
  EXPECT_EQ(nullptr, pvFindEnclosingTable(document.get(), Find(*document, "p")));
}

TEST(TableGrid, CalsColumnsFromNamesSpanspecsAndMorerows) {
  auto document = Open("tables/cals.xml");
  // Started from the outer table element, the grid is its first tgroup's.
  auto grid = pvMakeTableGrid(document.get(), Find(*document, "informaltable"));
  ASSERT_TRUE(grid && grid->IsValid());
  EXPECT_EQ(kPVModelCals, grid->GetModel());
  EXPECT_EQ("tgroup", NameOf(*document, grid->GetTable()));
  EXPECT_EQ(document->GetDocType()->ElementIdByName(u"informaltable"), grid->GetTableElementId());
  // E and F both claim c2; G names no spanspec and takes the next free column.
  EXPECT_EQ("0,0+2x1 2,0 | 0,1+1x2 1,1+2x1 | 1,2 1,2 | 0,3 1,3 2,3", pvGridLayoutText(*grid));
  EXPECT_EQ(3, grid->GetColumnCount());
  EXPECT_EQ(4, grid->GetRowCount());

  const PVTableGridInfo& info = *grid->TableInfo();
  ASSERT_EQ(3u, const_cast<PVTableGridInfo&>(info).EntryCount());
  auto& columns = const_cast<PVTableGridInfo&>(info);
  EXPECT_EQ(200, columns.EntryAt(0).words[0]);  // 2*
  EXPECT_EQ(3, columns.EntryAt(0).words[1]);
  EXPECT_EQ(72, columns.EntryAt(1).words[0]);  // 72 points at 72 per inch
  EXPECT_EQ(1, columns.EntryAt(1).words[1]);
  EXPECT_EQ(100, columns.EntryAt(2).words[0]);  // 0*
  EXPECT_EQ(5, columns.EntryAt(2).words[2]);
  EXPECT_EQ(u',', columns.EntryAt(2).words[4]);
  EXPECT_EQ(50, columns.EntryAt(2).words[5]);
  EXPECT_EQ(4, info.tail[3]);  // topbot
  EXPECT_EQ(1, info.tail[2]);
  EXPECT_EQ(0, info.tail[5]);
  EXPECT_EQ(3, info.tail[6]);

  // Rules: tgroup colsep="0" turns off the right rules; the last column and
  // the last row of the last tgroup have none of their own.
  const PVTableCellInfo* g = grid->CellInfo(Find(*document, "entry", 6));
  const PVTableCellInfo* i = grid->CellInfo(Find(*document, "entry", 8));
  EXPECT_EQ((std::array<PVInt32, 4>{-1, 0, -1, -1}), g->middle);
  EXPECT_EQ((std::array<PVInt32, 4>{-1, -1, -1, -1}), i->middle);
  const PVTableCellInfo* a = grid->CellInfo(Find(*document, "entry", 2));
  EXPECT_EQ(1, a->middle[3]);
  // The cell under the char-aligned column inherits its alignment.
  const PVTableCellInfo* bc = grid->CellInfo(Find(*document, "entry", 3));
  EXPECT_EQ(0, bc->last[0]);  // nothing above it gives an alignment
  const PVTableCellInfo* h3 = grid->CellInfo(Find(*document, "entry", 1));
  EXPECT_EQ(5, h3->last[0]);
  EXPECT_EQ(u',', h3->last[2]);
}

// A layout pass keeps what bare cells in bare rows inherit; a cell or row
// that specifies a value answers its own, and a bare cell in the same column
// still answers the group's.
TEST(TableGrid, KeptInheritedValuesGiveWayToACellsOrARowsOwn) {
  auto document = Open("tables/cals.xml");
  PVNode* a1 = Find(*document, "entry", 9);
  PVNode* a2 = Find(*document, "entry", 10);
  PVNode* b1 = Find(*document, "entry", 11);
  auto grid = pvMakeTableGrid(document.get(), a1);
  ASSERT_TRUE(grid && grid->IsValid());
  ASSERT_TRUE(grid->WriteAttr(grid->GetTable(), u"colsep", u"0"));
  ASSERT_TRUE(grid->WriteAttr(a1, u"colsep", u"1"));
  ASSERT_TRUE(grid->WriteAttr(a1->GetParent(), u"rowsep", u"0"));
  grid->RecomputeLayout();
  // Left, right, top, bottom as the grid keeps them: -1, colsep, -1, rowsep.
  EXPECT_EQ((std::array<PVInt32, 4>{-1, 1, -1, 0}), grid->CellInfo(a1)->middle);
  EXPECT_EQ((std::array<PVInt32, 4>{-1, -1, -1, 0}), grid->CellInfo(a2)->middle);
  EXPECT_EQ((std::array<PVInt32, 4>{-1, 0, -1, -1}), grid->CellInfo(b1)->middle);
}

// What a pass keeps holds for that pass only: the next one reads the
// markup again.
TEST(TableGrid, EachPassReadsTheInheritedValuesAfresh) {
  auto document = Open("tables/cals.xml");
  PVNode* b1 = Find(*document, "entry", 11);
  auto grid = pvMakeTableGrid(document.get(), b1);
  ASSERT_TRUE(grid && grid->IsValid());
  for (const auto& [colsep, drawn] : {std::pair{u"0", 0}, {u"12", 1}, {u"0", 0}}) {
    ASSERT_TRUE(grid->WriteAttr(grid->GetTable(), u"colsep", colsep));
    grid->RecomputeLayout();
    EXPECT_EQ(grid->CellInfo(b1)->middle[1], drawn) << pvToUtf8(colsep);
    EXPECT_EQ(grid->GetCellColumn(b1), 0);
  }
}

}  // namespace

namespace {

std::string SpecifiedAttr(PVTableGrid& grid, const PVNode* part, const char16_t* name) {
  const PVWChar* value = grid.GetSpecifiedAttr(part, name);
  return value ? pvToUtf8(value) : "-";
}

TEST(TableGrid, ARecordGoesWithItsCellAndANewCellAtTheSameAddressHasNone) {
  std::unique_ptr<PVDocument> document = Open("tables/html.xml");
  PVNode* a2 = Find(*document, "td", 9);
  auto grid = pvMakeTableGrid(document.get(), a2);
  ASSERT_NE(grid, nullptr);
  // Node storage hands freed places out again: a cell made where a deleted
  // one stood must not find the deleted cell's record.
  alignas(PVAttrElement) unsigned char place[sizeof(PVAttrElement)];
  auto* first = ::new (place) PVAttrElement(a2->GetElementId());
  a2->InsertAfter(first, 0);
  grid->RecomputeLayout();
  ASSERT_NE(grid->CellInfo(first), nullptr);
  EXPECT_EQ(grid->GetCellColumn(first), 2);
  first->Unlink();
  first->~PVAttrElement();
  auto* second = ::new (place) PVAttrElement(a2->GetElementId());
  EXPECT_EQ(grid->CellInfo(second), nullptr);
  EXPECT_EQ(grid->GetCellColumn(second), 0);
  second->~PVAttrElement();
}

// A grid that lets its records go takes them off its cells, leaving those
// another grid laid out since; laid out again it hangs them anew.
TEST(TableGrid, AGridLetsItsOwnRecordsGoAndLeavesAnothersBehind) {
  std::unique_ptr<PVDocument> document = Open("tables/cals.xml");
  PVNode* table = Find(*document, "informaltable");
  auto first = pvMakeTableGrid(document.get(), table);
  auto second = pvMakeTableGrid(document.get(), table);
  ASSERT_TRUE(first && second);
  std::vector<PVNode*> cells;
  for (PVNode* n = table->GetFirstChild(); n; n = n->NextInSubtree(table))
    if (n->IsElement() && NameOf(*document, n) == "entry") cells.push_back(n);
  ASSERT_EQ(cells.size(), 9u);
  const auto recordsOf = [&](const PVTableGrid& grid) {
    int count = 0;
    for (const PVNode* cell : cells) count += grid.CellInfo(cell) != nullptr;
    return count;
  };
  first->LetCellRecordsGo();  // none hung yet
  first->RecomputeLayout();
  const std::string places = pvGridLayoutText(*first);
  EXPECT_EQ(recordsOf(*first), int(cells.size()));
  second->RecomputeLayout();
  first->LetCellRecordsGo();
  EXPECT_EQ(recordsOf(*second), int(cells.size()));
  second->LetCellRecordsGo();
  EXPECT_EQ(recordsOf(*second), 0);
  for (const PVNode* cell : cells) EXPECT_FALSE(cell->HasProperties());
  second->RecomputeLayout();
  EXPECT_EQ(recordsOf(*second), int(cells.size()));
  EXPECT_EQ(pvGridLayoutText(*second), places);
}

TEST(TableGrid, CalsSpansWithoutStartAndEndNamesGoThroughOneSpanspec) {
  std::unique_ptr<PVDocument> document = Open("tables/spanspecs.xml");
  PVNode* one = Find(*document, "entry", 0);
  PVNode* four = Find(*document, "entry", 3);
  auto grid = pvMakeTableGrid(document.get(), one);
  ASSERT_NE(grid, nullptr);
  grid->RecomputeLayout();
  grid->SetCellColSpan(one, 3);
  grid->SetCellColSpan(four, 3);
  EXPECT_EQ(SpecifiedAttr(*grid, one, u"spanname"), "span0_2");
  EXPECT_EQ(SpecifiedAttr(*grid, four, u"spanname"), "span0_2");
  // One spanspec, after the colspecs as the group's content model asks.
  PVNode* spanspec = Find(*document, "spanspec");
  ASSERT_NE(spanspec, nullptr);
  EXPECT_EQ(NameOf(*document, spanspec->GetPrev()), "colspec");
  EXPECT_EQ(Find(*document, "spanspec", 1), nullptr);
  EXPECT_EQ(SpecifiedAttr(*grid, spanspec, u"namest"), "a");
  EXPECT_EQ(SpecifiedAttr(*grid, spanspec, u"nameend"), "c");
  grid->RecomputeLayout();
  EXPECT_EQ(grid->GetCellColSpan(one), 3);

  grid->DiscardAddedSpanSpecs();
  EXPECT_EQ(Find(*document, "spanspec"), nullptr);
}

TEST(TableGrid, CalsEntriesInARowWithAnEntryTableAreNotEditableOneByOne) {
  std::unique_ptr<PVDocument> document = Open("tables/spanspecs.xml");
  PVNode* seven = Find(*document, "entry", 6);
  auto grid = pvMakeTableGrid(document.get(), seven);
  ASSERT_NE(grid, nullptr);
  grid->RecomputeLayout();
  EXPECT_TRUE(grid->CheckRowEditable(Find(*document, "entry", 0), true));
  EXPECT_FALSE(grid->CheckRowEditable(seven, false));
  try {
    grid->CheckRowEditable(seven, true);
    ADD_FAILURE() << "no failure";
  } catch (Failure* failure) {
    auto* row = dynamic_cast<PVEntryTblRowFailure*>(failure);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetRow(), 2);
    EXPECT_EQ(std::u16string(row->GetDescription()), pvLoadMessage(4262));
    pvDiscardFailure(failure);
  }
}

// An element type whose attributes come before those of `element`, or -1.
PVInt16 typeWithAttributesBefore(PVDocType& docType, PVInt16 element) {
  for (PVInt16 id = 0; id < docType.GetElementCount(); ++id)
    if (docType.GetAttributeCount(id) > 0 && docType.FirstAttributeId(id) < docType.FirstAttributeId(element))
      return id;
  return -1;
}

// A kept attribute id follows its attribute when an attribute declared later
// for a type whose attributes come first moves the ids after it.
TEST(TableGrid, KeptAttributeIdsFollowAttributesAddedToAnEarlierType) {
  auto document = Open("tables/cals.xml");
  PVDocType& docType = *document->GetDocType();
  const PVInt16 entry = docType.ElementIdByName(u"entry");
  ASSERT_GE(entry, 0);
  const PVInt16 earlier = typeWithAttributesBefore(docType, entry);
  ASSERT_GE(earlier, 0);
  PVTableAttributeIds ids;
  const PVInt16 before = ids.Find(&docType, entry, u"morerows");
  ASSERT_GE(before, 0);
  ASSERT_GE(docType.AddAttribute(earlier, u"added", 0, nullptr, 0, kPVDefaultImplied, nullptr, false, nullptr), 0);
  const PVInt16 after = ids.Find(&docType, entry, u"morerows");
  EXPECT_EQ(after, before + 1);
  EXPECT_EQ(pvToUtf8(docType.AttributeName(after)), "morerows");
}

// In a layout pass ids are kept by element type and name pointer: one
// pointer asked for two types gives each its own id, a name asked with a
// second pointer is found by its text, and once the pass is over an
// attribute added meanwhile moves the ids again.
TEST(TableGrid, IdsKeptInAPassAreThoseOfEachTypeAndNameAndHoldOnlyForIt) {
  auto document = Open("tables/cals.xml");
  PVDocType& docType = *document->GetDocType();
  const PVInt16 entry = docType.ElementIdByName(u"entry");
  const PVInt16 row = docType.ElementIdByName(u"row");
  ASSERT_GE(entry, 0);
  ASSERT_GE(row, 0);
  const PVWChar* rowsep = u"rowsep";
  const std::u16string copy(rowsep);
  PVTableAttributeIds ids;
  ids.BeginPass();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ids.Find(&docType, entry, rowsep), docType.AttributeIdByName(rowsep, entry, false));
    EXPECT_EQ(ids.Find(&docType, row, rowsep), docType.AttributeIdByName(rowsep, row, false));
    EXPECT_EQ(ids.Find(&docType, entry, copy.c_str()), docType.AttributeIdByName(rowsep, entry, false));
    EXPECT_EQ(ids.Find(&docType, entry, u"no-such-attribute"), -1);
  }
  ids.EndPass();
  const PVInt16 before = ids.Find(&docType, entry, rowsep);
  ASSERT_GE(before, 0);
  const PVInt16 earlier = typeWithAttributesBefore(docType, entry);
  ASSERT_GE(earlier, 0);
  // A name of its own: the tests' documents share their compiled document type.
  ASSERT_GE(docType.AddAttribute(earlier, u"added-after-a-pass", 0, nullptr, 0, kPVDefaultImplied, nullptr, false,
                                 nullptr),
            0);
  EXPECT_EQ(ids.Find(&docType, entry, rowsep), before + 1);
}

}  // namespace

/*
 * Declares elements by name in a test document type and checks which table roles and id lists are
 * derived from them. The role map answers by element id, giving a role and a table model, while
 * the document type hands out arrays of element and attribute ids in which -1 marks a slot with
 * nothing found. Both HTML and CALS names are covered, as well as sets of names that don't make a
 * table.
 */
#include "model/nodes/pvtableroles.h"

#include "testdoctype.h"

#include <gtest/gtest.h>

namespace {

TEST(TableRoles, HtmlModel) {
  PVTestDocType docType;
  const PVInt16 table = docType.Declare(u"TABLE", kPVContentElement);
  const PVInt16 tr = docType.Declare(u"TR", kPVContentElement);
  const PVInt16 td = docType.Declare(u"TD");
  const PVInt16 th = docType.Declare(u"TH");
  const PVInt16 caption = docType.Declare(u"CAPTION");
  const PVInt16 para = docType.Declare(u"P");
  PVTableRoleMap map(&docType);
  const struct {
    PVInt16 id;
    PVInt32 role;
    PVInt32 model;
  } rows[] = {{table, 1, 0}, {tr, 7, 1}, {td, 8, 1}, {th, 8, 1}};
  for (const auto& row : rows) {
    // The start values match no expected row, so an output that was never set shows up as a
    // failure.
    PVInt32 role = 0;
    PVInt32 model = -1;
    ASSERT_TRUE(map.GetRole(row.id, &role, &model));
    EXPECT_EQ(role, row.role);
    EXPECT_EQ(model, row.model);
    EXPECT_FALSE(map.IsCaption(row.id));
  }
  PVInt32 role = 0;
  PVInt32 model = 0;
  // A caption has an entry in the map, with role 10, but GetRole refuses it. Code that needs
  // captions has to ask IsCaption or Find.
  EXPECT_FALSE(map.GetRole(caption, &role, &model));
  EXPECT_TRUE(map.IsCaption(caption));
  ASSERT_NE(map.Find(caption), nullptr);
  EXPECT_EQ(map.Find(caption)->role, 10);
  EXPECT_EQ(map.Find(para), nullptr);
  EXPECT_EQ(map.Find(-1), nullptr);

  const PVTableElementIds& ids = docType.GetTableElementIds();
  EXPECT_EQ(ids[PVTableElementIds::kTable], table);
  EXPECT_EQ(ids[PVTableElementIds::kRow], tr);
  EXPECT_EQ(ids[PVTableElementIds::kCell], td);
  EXPECT_EQ(ids[PVTableElementIds::kTh], th);
  EXPECT_EQ(ids[PVTableElementIds::kCaption], caption);
  EXPECT_EQ(ids[PVTableElementIds::kTgroup], -1);
  // The list from slot 0 on holds the parents of tgroup. With no tgroup declared it is empty and
  // starts with its terminator.
  EXPECT_EQ(ids[0], -1);
}

TEST(TableRoles, OnlyTdIsNoTable) {
  PVTestDocType docType;
  const PVInt16 td = docType.Declare(u"td");
  docType.Declare(u"table");
  // Set to true beforehand, so the check below proves that the function writes false even when it
  // finds no table.
  bool isCals = true;
  EXPECT_FALSE(pvHasTableElements(docType, &isCals));
  EXPECT_FALSE(isCals);
  PVTableRoleMap map(&docType);
  EXPECT_EQ(map.Find(td), nullptr);
}

TEST(TableRoles, CalsModelAndItsElementAndAttributeIds) {
  PVTestDocType docType;
  const PVInt16 informal = docType.Declare(u"informaltable", kPVContentElement);
  const PVInt16 table = docType.Declare(u"table", kPVContentElement);
  const PVInt16 tgroup = docType.Declare(u"tgroup", kPVContentElement);
  const PVInt16 row = docType.Declare(u"row", kPVContentElement);
  const PVInt16 entry = docType.Declare(u"entry");
  const PVInt16 colspec = docType.Declare(u"colspec", kPVContentEmpty);
  // The child comes first and the parent second: tgroup may stand in informaltable and in table.
  // Both then appear in ids from slot 0, in order of their ids, followed by -1.
  docType.Allow(tgroup, informal);
  docType.Allow(tgroup, table);
  const PVInt16 valign = docType.DeclareAttr(entry, u"VALIGN");
  const PVInt16 morerows = docType.DeclareAttr(entry, u"morerows");
  const PVInt16 colwidth = docType.DeclareAttr(colspec, u"colwidth");
  const PVInt16 cols = docType.DeclareAttr(tgroup, u"cols");
  // Declared on table only, while the lookup uses informaltable, the first parent. This is why
  // slot 53 stays empty although the attribute exists.
  const PVInt16 frame = docType.DeclareAttr(table, u"frame");

  PVTableRoleMap map(&docType);
  PVInt32 role = 0;
  PVInt32 model = 0;
  ASSERT_TRUE(map.GetRole(tgroup, &role, &model));
  EXPECT_EQ(role, 1);
  EXPECT_EQ(model, 2);
  ASSERT_TRUE(map.GetRole(table, &role, &model));
  EXPECT_EQ(role, 1);
  EXPECT_EQ(model, 0);

  const PVTableElementIds& ids = docType.GetTableElementIds();
  EXPECT_EQ(ids[0], informal);
  EXPECT_EQ(ids[1], table);
  EXPECT_EQ(ids[2], -1);
  EXPECT_EQ(ids[PVTableElementIds::kTable], informal);  // first element that may hold tgroup
  EXPECT_EQ(ids[PVTableElementIds::kTgroup], tgroup);
  EXPECT_EQ(ids[PVTableElementIds::kRow], row);
  EXPECT_EQ(ids[PVTableElementIds::kCell], entry);
  EXPECT_EQ(ids[PVTableElementIds::kColspec], colspec);

  const PVTableAttrIds& attrs = docType.GetTableAttrIds();
  EXPECT_EQ(attrs[3], valign);  // "valign" finds VALIGN: case is ignored
  EXPECT_EQ(attrs[11], morerows);
  EXPECT_EQ(attrs[32], colwidth);
  EXPECT_EQ(attrs[49], cols);
  EXPECT_EQ(attrs[53], -1);  // frame lives on the table at position 100 (informaltable)
  EXPECT_NE(frame, -1);
  EXPECT_EQ(attrs[20], -1);
  EXPECT_EQ(attrs[33], -1);
  EXPECT_EQ(attrs[41], -1);  // no spanspec
}

TEST(TableRoles, HtmlCellFallsBackToRowspan) {
  PVTestDocType docType;
  docType.Declare(u"tr", kPVContentElement);
  const PVInt16 td = docType.Declare(u"td");
  const PVInt16 rowspan = docType.DeclareAttr(td, u"rowspan");
  const PVInt16 colspan = docType.DeclareAttr(td, u"colspan");
  const PVTableAttrIds& attrs = docType.GetTableAttrIds();
  // The same slot holds morerows in the CALS test, so readers of slot 11 find the row attribute of
  // either model there.
  EXPECT_EQ(attrs[11], rowspan);
  EXPECT_EQ(attrs[12], colspan);
}

TEST(TableRoles, LongParentListKeepsItsTerminatorInside) {
  PVTestDocType docType;
  const PVInt16 tgroup = docType.Declare(u"tgroup", kPVContentElement);
  // The two letters keep the 120 names distinct: i = 27 gives holderBB and i = 119 gives holderPE.
  // Since tgroup was declared first, the holders get the ids 1 to 120.
  for (int i = 0; i < 120; ++i) {
    std::u16string name = u"holder";
    name += PVWChar(u'A' + i % 26);
    name += PVWChar(u'A' + i / 26);
    docType.Allow(tgroup, docType.Declare(name.c_str(), kPVContentElement));
  }
  const PVTableElementIds& ids = docType.GetTableElementIds();
  EXPECT_EQ(ids[0], 1);
  EXPECT_EQ(ids[98], 99);
  // Only 99 parents fit, in slots 0 to 98, because slot 99 is kept for the terminator. The holders
  // with ids 100 to 120 are left out of the list.
  EXPECT_EQ(ids[99], -1);
  EXPECT_EQ(ids[PVTableElementIds::kTable], 1);
  EXPECT_EQ(ids[PVTableElementIds::kTgroup], tgroup);
}

TEST(TableRoles, SetDocTypeRebuilds) {
  PVTestDocType html;
  html.Declare(u"tr");
  const PVInt16 td = html.Declare(u"td");
  PVTestDocType other;
  other.Declare(u"td");
  PVTableRoleMap map(&html);
  EXPECT_NE(map.Find(td), nullptr);
  map.SetDocType(&other);
  // In the first document type id 0 is tr, in the second it is a td without any tr. An answer here
  // would mean that the map still held the entries of the old one.
  EXPECT_EQ(map.Find(0), nullptr);
}

}  // namespace

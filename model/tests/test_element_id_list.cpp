/*
 * Checks the list of element ids with flags and the function that maps a tree node to such an id.
 * Entries are appended or added uniquely, and sorting also sets the cursor to the one entry that
 * stands out. Elements map to their own non-negative ids and other nodes to negative codes, so
 * both fit in the same 16-bit field.
 */
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvcommentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvelementidlist.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvpinode.h"
#include "model/nodes/pvtableelement.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ElementIdList, NewEntriesAndRoom) {
  PVElementIdList list(3, nullptr, 7);
  EXPECT_EQ(list.GetCursor(), 0);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetCapacity(), 3);
  // Unused entries are already filled in: id -10 and flags 0x38. They can be read up to the
  // capacity even while the count is 0.
  EXPECT_EQ(list.At(2).id, -10);
  EXPECT_EQ(list.At(2).flags, 0x38);

  list.Append(4, true, false);
  list.Append(5, false, true);
  // The two bool arguments add bit 2 and bit 4 to the preset flags and leave the other bits alone.
  EXPECT_EQ(list.At(0).flags, 0x38 | 2);
  EXPECT_EQ(list.At(1).flags, 0x38 | 4);

  list.Reset(5);  // more than the capacity: room for 15
  EXPECT_EQ(list.GetCapacity(), 15);
  EXPECT_EQ(list.GetCount(), 0);
  list.SetCount(2);
  EXPECT_EQ(list.GetCount(), 2);
  // Shrinking also cuts the count, from 2 to 1 here, so that the count never exceeds the capacity.
  list.Resize(1);
  EXPECT_EQ(list.GetCapacity(), 1);
  EXPECT_EQ(list.GetCount(), 1);
  list.Resize(0);
  EXPECT_EQ(list.GetCapacity(), 0);
  EXPECT_EQ(list.GetCount(), 0);
  list.Append(9, false, false);  // an emptied list grows again
  EXPECT_EQ(list.GetCount(), 1);
}

TEST(ElementIdList, AddUniqueAndCopies) {
  PVElementIdList list(2, nullptr, 3);
  EXPECT_TRUE(list.AddUnique(7, true, false));
  EXPECT_TRUE(list.AddUnique(2, false, false));
  // Only the id decides what is a duplicate; different flags do not make a new entry and are not
  // merged in.
  EXPECT_FALSE(list.AddUnique(7, false, true));
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.At(0).flags, 0x38 | 2);  // the first entry is left as it was

  for (int i = 0; i < 40; ++i) list.Append(PVInt16(100 + i), true, true);  // past the capacity
  std::unique_ptr<PVElementIdList> copy(list.Clone());
  // 2 unique entries plus 40 appended make 42. The copy has room for exactly those but keeps the
  // growth step of 3. Its last entry, index 41, has id 100 + 39 = 139.
  EXPECT_EQ(copy->GetCount(), 42);
  EXPECT_EQ(copy->GetCapacity(), 42);
  EXPECT_EQ(copy->GetGrowth(), 3);
  EXPECT_EQ(copy->At(41).id, 139);
}

// Sorting is ascending by id. The cursor then holds the index, after sorting, of the only entry
// without bit 2, or -1 when there is no such entry or more than one.
TEST(ElementIdList, SortAndFindSingle) {
  struct Case {
    std::vector<std::pair<PVInt16, bool>> entries;  // id, flag 2
    std::vector<PVInt16> sorted;
    PVInt16 cursor;
  };
  const Case cases[] = {
      {{{5, true}, {-2, false}, {3, true}}, {-2, 3, 5}, 0},
      {{{5, false}, {-2, true}, {3, true}}, {-2, 3, 5}, 2},
      {{{5, false}, {1, false}}, {1, 5}, -1},  // two without bit 2
      {{{5, true}, {1, true}}, {1, 5}, -1},    // none
      {{}, {}, -1},
  };
  for (const Case& c : cases) {
    PVElementIdList list;
    for (auto [id, flag2] : c.entries) list.Append(id, flag2, false);
    // In the second case 5 is the entry without bit 2; it moves from index 0 to 2, so the cursor
    // must be worked out after the sort.
    list.SortAndFindSingle();
    ASSERT_EQ(list.GetCount(), c.sorted.size());
    for (PVUInt16 i = 0; i < list.GetCount(); ++i) EXPECT_EQ(list.At(i).id, c.sorted[i]);
    EXPECT_EQ(list.GetCursor(), c.cursor);
  }
}

TEST(ElementIdList, NodeCodes) {
  // Sets the effective status directly, so no parameter entity table is needed to get each kind of
  // section.
  auto section = [](PVUInt16 effective) {
    auto node = std::make_unique<PVMarkedSectionNode>();
    node->SetEffectiveStatus(effective);
    return node;
  };
  EXPECT_EQ(pvNodeCode(section(PVMarkedSectionNode::kCData).get()), -5);
  EXPECT_EQ(pvNodeCode(section(PVMarkedSectionNode::kRCData).get()), -6);
  // The extra kTemp bit does not change the code, so the status has to be tested by bits rather
  // than compared as a whole.
  EXPECT_EQ(pvNodeCode(section(PVMarkedSectionNode::kIgnore | PVMarkedSectionNode::kTemp).get()), -4);
  EXPECT_EQ(pvNodeCode(section(PVMarkedSectionNode::kInclude).get()), -7);
  EXPECT_EQ(pvNodeCode(std::make_unique<PVElement>(12).get()), 12);
  EXPECT_EQ(pvNodeCode(std::make_unique<PVAttrElement>(3).get()), 3);
  EXPECT_EQ(pvNodeCode(std::make_unique<PVCommentNode>().get()), -2);
  EXPECT_EQ(pvNodeCode(std::make_unique<PVPINode>().get()), -3);
  EXPECT_EQ(pvNodeCode(std::make_unique<PVEntityRefNode>(0).get()), -8);
  EXPECT_EQ(pvNodeCode(std::make_unique<PVCharRefNode>(65).get()), -9);
  EXPECT_EQ(pvNodeCode(std::make_unique<PVDocRoot>().get()), -1);
  // A plain content node gets -10, the same value that unused list entries carry.
  EXPECT_EQ(pvNodeCode(std::make_unique<PVContentNode>().get()), -10);
}

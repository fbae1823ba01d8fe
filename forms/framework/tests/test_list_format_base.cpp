#include "forms/framework/larkanchor.h"
#include "forms/framework/larklistfmt.h"
#include "forms/framework/lists/larkfmtlistdrag.h"
#include "forms/framework/lists/larklistfmtdlg.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An entry of the base list: a number, archived as 16 bits.
struct Number {
  PVUInt16 value = 0;
  void Serialize(CSLArchiveWriter& archive) const { archive.WriteUInt16(value); }
  void Serialize(CSLArchiveReader& archive) { value = archive.ReadUInt16(); }
};

struct NumberList : CLarkListFmt<Number> {};

// A list dialog of shared numbers: the pointers show whether working copies outlive Cancel.
struct NumberDialog : CLarkListFmtDlg<std::shared_ptr<int>> {
  explicit NumberDialog(int count) {
    for (int i = 0; i < count; ++i) m_entries.emplace_back(std::make_shared<int>(i));
    m_nSelected = count > 0 ? 0 : -1;
  }
  void Select(int index) { OnSelect(index); }
  std::vector<int> Values() const {
    std::vector<int> values;
    for (const auto& entry : m_entries) values.push_back(entry ? **entry : -1);
    return values;
  }
  std::vector<std::optional<std::shared_ptr<int>>>& Box() { return m_entries; }

protected:
  std::shared_ptr<int> NewItem() override { return std::make_shared<int>(100 + int(m_entries.size())); }
  bool UpdateItem(bool) override { return true; }
};

TEST(LarkListFormat, AnEmptyListArchivesAsTwoZeroBytesAndLoadsBackEmpty) {
  NumberList list;
  CSLArchiveWriter writer;
  list.SerializeEntries(writer);
  EXPECT_EQ(writer.Bytes(), (std::vector<PVUInt8>{0, 0}));
  NumberList read;
  read.m_entries = {{7}};
  CSLArchiveReader reader(writer.Bytes());
  read.SerializeEntries(reader);
  EXPECT_EQ(read.GetCount(), 0u);

  list.m_entries = {{1}, {0x203}};
  CSLArchiveWriter two;
  list.SerializeEntries(two);
  EXPECT_EQ(two.Bytes(), (std::vector<PVUInt8>{2, 0, 1, 0, 3, 2}));
}

TEST(LarkListFormat, BaseEntriesNeverCompareEqualAndCopyNothing) {
  NumberList a, b;
  EXPECT_TRUE(a.IsEqual(b));
  a.m_entries = {{5}};
  b.m_entries = {{5}};
  EXPECT_FALSE(a.IsEqual(b));
  b.m_entries = {{5}, {6}};
  EXPECT_FALSE(a.IsEqual(b));
  a.Copy(b);
  ASSERT_EQ(a.GetCount(), 2u);
  EXPECT_EQ(a.m_entries[1].value, 0);  // a new entry; the base copies nothing into it
}

TEST(LarkListFormat, AnchorListsCopyAndCompareTheirEntries) {
  CAnchorFmt a, b;
  a.m_entries.resize(2);
  a.m_entries[1].name = "right";
  b.Copy(a);
  EXPECT_TRUE(b.IsEqual(a));
  EXPECT_TRUE(static_cast<const CLarkListFmt<CLarkAnchor>&>(b).IsEqual(a));
  b.m_entries[1].name = "left";
  EXPECT_FALSE(b.IsEqual(a));
}

TEST(LarkListFormat, FromListBoxTakesTheEditedEntriesAndEmptiesTheBox) {
  NumberList list;
  list.m_entries = {{9}};
  std::vector<std::optional<Number>> box{Number{1}, std::nullopt, Number{3}};
  list.FromListBox(box);
  ASSERT_EQ(list.GetCount(), 2u);
  EXPECT_EQ(list.m_entries[1].value, 3);
  EXPECT_TRUE(box.empty());
}

TEST(LarkListFormatDialog, DeleteSelectsTheEntryInItsPlaceOrTheNewLast) {
  struct Case {
    int selected;
    std::vector<int> left;
    int selection;
  };
  for (const Case& c : {Case{3, {0, 1, 2}, 2}, Case{1, {0, 2, 3}, 1}, Case{0, {1, 2, 3}, 0}}) {
    NumberDialog dialog(4);
    dialog.Select(c.selected);
    ASSERT_TRUE(dialog.OnDelete());
    EXPECT_EQ(dialog.Values(), c.left) << c.selected;
    EXPECT_EQ(dialog.GetSelection(), c.selection) << c.selected;
  }
  NumberDialog one(1);
  one.OnDelete();
  EXPECT_EQ(one.GetSelection(), -1);
  EXPECT_FALSE(one.IsDeleteEnabled());
}

TEST(LarkListFormatDialog, UpDownAndDeleteAreOpenAsTheSelectionAllows) {
  struct Case {
    int selection;
    bool remove, up, down;
  };
  for (const Case& c : {Case{-1, false, false, false}, Case{0, true, false, true}, Case{1, true, true, true},
                        Case{2, true, true, false}}) {
    NumberDialog dialog(3);
    dialog.Select(c.selection);
    EXPECT_EQ(dialog.IsDeleteEnabled(), c.remove) << c.selection;
    EXPECT_EQ(dialog.IsUpEnabled(), c.up) << c.selection;
    EXPECT_EQ(dialog.IsDownEnabled(), c.down) << c.selection;
  }
}

TEST(LarkListFormatDialog, ADoubleClickOnAnEmptyListCreatesARecord) {
  NumberDialog empty(0);
  ASSERT_TRUE(empty.OnDoubleClick());
  EXPECT_EQ(empty.Values(), std::vector<int>{100});
  EXPECT_EQ(empty.GetSelection(), 0);
  NumberDialog filled(2);
  filled.OnDoubleClick();
  EXPECT_EQ(filled.Values(), (std::vector<int>{0, 1}));
}

TEST(LarkListFormatDialog, CancelDropsTheWorkingCopies) {
  NumberDialog dialog(2);
  std::weak_ptr<int> first = *dialog.Box()[0];
  dialog.OnNew();
  dialog.ClearList();
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(dialog.GetEntries().empty());
  EXPECT_EQ(dialog.GetSelection(), -1);
}

}  // namespace

namespace {

// A drag that refuses to put anything first.
struct NotFirstDrag : CLarkFmtListDrag {
  bool CanMoveItem(int, int to) const override { return to != 0; }
};

TEST(LarkListFormatDrag, StartsOnlyWhenAllowedAndAddsADropPlace) {
  CLarkFmtListDrag drag;
  EXPECT_FALSE(drag.Begin(1));
  EXPECT_EQ(drag.ShownCount(3), 3);
  drag.SetAllowed(true);
  ASSERT_TRUE(drag.Begin(1));
  EXPECT_EQ(drag.ShownCount(3), 4);
  EXPECT_EQ(drag.Hover(3, 1), CLarkFmtListDrag::Cursor::kMove);
  EXPECT_EQ(drag.MarkerIndex(), 3);
  EXPECT_EQ(drag.Hover(-1, 1), CLarkFmtListDrag::Cursor::kStop);
  drag.Cancel();
  EXPECT_EQ(drag.ShownCount(3), 3);
  EXPECT_EQ(drag.MarkerIndex(), -1);
}

TEST(LarkListFormatDrag, DropsMoveUnlessTheyLandWhereTheEntryIs) {
  struct Case {
    int source, target;
    std::optional<CLarkFmtListDrag::Move> move;
  };
  using Move = CLarkFmtListDrag::Move;
  for (const Case& c : {Case{0, 3, Move{0, 2}}, Case{2, 0, Move{2, 0}}, Case{1, 1, std::nullopt},
                        Case{1, 2, std::nullopt}, Case{1, -1, std::nullopt}, Case{-1, 2, std::nullopt},
                        Case{0, 4, Move{0, 3}}}) {
    CLarkFmtListDrag drag;
    drag.SetAllowed(true);
    drag.Begin(c.source);
    EXPECT_EQ(drag.Drop(c.source, c.target, c.source), c.move) << c.source << " " << c.target;
    EXPECT_FALSE(drag.IsDragging());
  }
}

TEST(LarkListFormatDrag, TheListMaySayNoToAPlace) {
  NotFirstDrag drag;
  drag.SetAllowed(true);
  drag.Begin(2);
  EXPECT_EQ(drag.Hover(0, 2), CLarkFmtListDrag::Cursor::kStop);
  EXPECT_EQ(drag.Hover(1, 2), CLarkFmtListDrag::Cursor::kMove);
  EXPECT_EQ(drag.Drop(2, 0, 2), std::nullopt);
}

TEST(LarkListFormatDrag, TheMarkerIsABandWithTicks) {
  const std::vector<LarkRect> rects = CLarkFmtListDrag::MarkerRects(30, 200);
  EXPECT_EQ(rects, (std::vector<LarkRect>{{4, 28, 196, 32}, {0, 26, 4, 34}, {196, 26, 200, 34}}));
}

TEST(LarkListFormatDialog, ADroppedEntryMovesAndIsSelected) {
  NumberDialog dialog(4);
  ASSERT_TRUE(dialog.OnMoveTo(0, 2));
  EXPECT_EQ(dialog.Values(), (std::vector<int>{1, 2, 0, 3}));
  EXPECT_EQ(dialog.GetSelection(), 2);
  dialog.OnMoveTo(3, 0);
  EXPECT_EQ(dialog.Values(), (std::vector<int>{3, 1, 2, 0}));
}

}  // namespace

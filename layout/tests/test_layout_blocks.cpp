// Layout blocks: children bookkeeping, spacers, painting and page breaking.
#include "layout/flow/pvlayoutblock.h"
#include "layout/display/pvpagelist.h"
#include "layout/tests/layouttestsupport.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

namespace {

// A block of a fixed height that notes when it is painted.
class FixedBlock : public PVLayoutBlock {
public:
  explicit FixedBlock(PVInt32 height) : height_(height) {}
  void Paint(PVInt32, PVInt32 y, const PVClipRect&, const PVClipRect&, PVDisplay&) override { paintedAt.push_back(y); }
  PVInt32 GetHeight() const override { return height_; }
  std::vector<PVInt32> paintedAt;

private:
  PVInt32 height_;
};

PVSpacerBlock* spacer(float above, float below) {
  auto* s = new PVSpacerBlock(100);
  s->AddMargin(above, false);
  s->AddMargin(below, true);
  return s;
}

TEST(LayoutBlocks, SpacersCollapseMargins) {
  const struct {
    float above, below;
    PVInt32 height;
  } cases[] = {{10, 20, 20}, {10, -4, 6}, {-5, -7, 0}, {20, 10, 20}, {0, 0, 0}, {2.4f, 0, 2}, {2.5f, 0, 3}};
  for (const auto& c : cases) {
    std::unique_ptr<PVSpacerBlock> s(spacer(c.above, c.below));
    EXPECT_EQ(s->GetHeight(), c.height) << c.above << " " << c.below;
  }
  PVSpacerBlock fixed(100);
  fixed.AddMargin(30, true);
  fixed.fixedHeight = 0;
  EXPECT_EQ(fixed.GetHeight(), 0);
}

TEST(LayoutBlocks, ChildrenKeepTheTotalHeight) {
  PVContainerBlock c;
  auto* a = new FixedBlock(10);
  auto* b = new FixedBlock(20);
  auto* d = new FixedBlock(30);
  a->next = b;
  b->prev = a;
  c.InsertChildren(a, nullptr);
  c.InsertChildren(d, b);
  EXPECT_EQ(c.GetHeight(), 60);
  PVInt32 x = 0, y = 0;
  c.GetChildOffset(d, &x, &y);
  EXPECT_EQ(y, 30);
  PVLayoutBlock* removed = c.RemoveChildren(a, d);
  EXPECT_EQ(removed, b);
  EXPECT_EQ(b->parent, nullptr);
  EXPECT_EQ(c.GetHeight(), 40);
  EXPECT_EQ(a->next, d);
  delete removed;
}

TEST(LayoutBlocks, DetachedAndUnfinishedBlocksAreNotPainted) {
  RecordingDisplay display;
  PVRootBlock root(8, 100, 0xFFFF);
  auto* a = new FixedBlock(10);
  auto* b = new FixedBlock(10);
  auto* d = new FixedBlock(10);
  a->next = b;
  b->prev = a;
  b->next = d;
  d->prev = b;
  root.InsertChildren(a, nullptr);
  b->Detach();
  d->layoutInProgress = true;
  root.PaintIfReady(0, 0, PVClipRect{0, 0, 200, 200}, display);
  EXPECT_EQ(a->paintedAt, std::vector<PVInt32>{8});
  EXPECT_TRUE(b->paintedAt.empty());
  EXPECT_TRUE(d->paintedAt.empty());
}

TEST(LayoutBlocks, PaintingSkipsChildrenOutsideTheClip) {
  RecordingDisplay display;
  PVContainerBlock c;
  std::vector<FixedBlock*> blocks;
  PVLayoutBlock* last = nullptr;
  for (int i = 0; i < 5; ++i) {
    auto* b = new FixedBlock(10);
    blocks.push_back(b);
    c.InsertChildren(b, last);
    last = b;
  }
  c.Paint(0, 0, PVClipRect{0, 15, 100, 10}, PVClipRect{}, display);
  EXPECT_TRUE(blocks[0]->paintedAt.empty());
  EXPECT_EQ(blocks[1]->paintedAt, std::vector<PVInt32>{10});
  EXPECT_EQ(blocks[2]->paintedAt, std::vector<PVInt32>{20});
  EXPECT_TRUE(blocks[3]->paintedAt.empty());
}

// A block of a fixed height that counts the questions for its height.
class CountedBlock : public PVLayoutBlock {
public:
  explicit CountedBlock(int* asked) : asked_(asked) {}
  void Paint(PVInt32, PVInt32, const PVClipRect&, const PVClipRect&, PVDisplay&) override {}
  PVInt32 GetHeight() const override {
    ++*asked_;
    return 10;
  }

private:
  int* asked_;
};

// The child a container remembers stays where the questions far down are
// asked (a caret far below a view kept at the top): a paint or a question
// near the first child counts from the first and leaves it, so that the
// next question down there counts a few heights, not every child's above.
// A paint far down moves it there.
TEST(LayoutBlocks, AChildRememberedFarDownOutlivesPaintsAndQuestionsAtTheTop) {
  RecordingDisplay display;
  PVContainerBlock c;
  int asked = 0;
  std::vector<CountedBlock*> blocks;
  for (int i = 0; i < 3000; ++i) {
    blocks.push_back(new CountedBlock(&asked));
    c.InsertChildren(blocks.back(), i ? blocks[i - 1] : nullptr);
  }
  EXPECT_EQ(c.ChildTop(blocks[2800]), 28000);
  c.Paint(0, 0, PVClipRect{0, 0, 100, 50}, PVClipRect{}, display);
  EXPECT_EQ(c.ChildTop(blocks[3]), 30);
  asked = 0;
  EXPECT_EQ(c.ChildTop(blocks[2801]), 28010);
  EXPECT_LT(asked, 100);
  c.Paint(0, 0, PVClipRect{0, 15000, 100, 50}, PVClipRect{}, display);
  asked = 0;
  EXPECT_EQ(c.ChildTop(blocks[1502]), 15020);
  EXPECT_LT(asked, 100);
}

std::vector<std::pair<PVInt32, PVInt32>> paginate(std::vector<PVInt32> heights, PVInt32 pageHeight,
                                                  bool nested = false) {
  PVRootBlock root(0, 100, 0xFFFF);
  PVContainerBlock* target = &root;
  if (nested) {
    target = new PVContainerBlock;
    root.InsertChildren(target, nullptr);
  }
  PVLayoutBlock* last = nullptr;
  for (PVInt32 h : heights) {
    // A negative height stands for a space of that height between blocks.
    PVLayoutBlock* b = h < 0 ? static_cast<PVLayoutBlock*>(spacer(float(-h), 0)) : new FixedBlock(h);
    target->InsertChildren(b, last);
    last = b;
  }
  if (nested) root.AdjustHeight(target->GetHeight());
  PVPageList pages(pageHeight);
  EXPECT_TRUE(root.PaginateDocument(pages));
  return pages.Ranges();
}

TEST(LayoutBlocks, PageBreaking) {
  using Pages = std::vector<std::pair<PVInt32, PVInt32>>;
  // A block of exactly the room left ends the page; the next page has full room.
  EXPECT_EQ(paginate({40, 60, 100}, 100), (Pages{{0, 100}, {100, 200}}));
  // A block that does not fit moves to the next page.
  EXPECT_EQ(paginate({70, 50}, 100), (Pages{{0, 70}, {70, 120}}));
  // A container taller than a page is split between its children; each
  // child that does not fit breaks the page before it.
  EXPECT_EQ(paginate({60, 60, 60}, 100, true), (Pages{{0, 60}, {60, 120}, {120, 180}}));
  // A block taller than a page on an empty page fills pages.
  EXPECT_EQ(paginate({250}, 100), (Pages{{0, 100}, {100, 200}, {200, 250}}));
  // Space that does not fit ends the page; what is left of it is dropped,
  // so the next page starts with the block below it, whole.
  EXPECT_EQ(paginate({80, -30, 50}, 100), (Pages{{0, 100}, {110, 160}}));
}

TEST(LayoutBlocks, PageHeightOfZeroOrLessIsRefused) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVRootBlock root(0, 100, 0xFFFF);
  root.InsertChildren(new FixedBlock(10), nullptr);
  for (PVInt32 height : {0, -5}) {
    PVPageList pages(height);
    EXPECT_FALSE(root.PaginateDocument(pages));
    EXPECT_TRUE(pages.Ranges().empty());
  }
  ASSERT_EQ(ui.shown().size(), 2u);
  EXPECT_NE(ui.shown()[0].text.find(u"page height"), std::u16string::npos);
  pvSetUserInterface(nullptr);
}

TEST(LayoutBlocks, HitInARunOfSpacersGoesToTheNearerBlock) {
  RecordingDisplay display;
  PVContainerBlock c;
  auto* lines = new PVLinesBlock(nullptr, 0, 100, 0, 0);
  auto* gap = spacer(10, 10);
  auto* after = new PVLinesBlock(nullptr, 5, 100, 0, 0);
  c.InsertChildren(lines, nullptr);
  c.InsertChildren(gap, lines);
  c.InsertChildren(after, gap);
  PVBlockHit hit;
  ASSERT_TRUE(c.HitTest(0, 2, &hit, display));
  EXPECT_EQ(hit.runStart.offset, 0);
  ASSERT_TRUE(c.HitTest(0, 8, &hit, display));
  EXPECT_EQ(hit.runStart.offset, 5);
}

}  // namespace

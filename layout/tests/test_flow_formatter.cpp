// The flow formatter over record trees made by hand: margins, empty
// blocks, leading blanks and re-flow after an edit.
#include "layout/flow/pvflowformatter.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/flow/pvpositions.h"
#include "layout/tests/layouttestsupport.h"
#include "style/pvstyle.h"

#include <gtest/gtest.h>

namespace {

// Only the vertical margins are set, both as pixel lengths; the caller owns the style.
std::unique_ptr<PVStyle> margins(float top, float bottom) {
  auto style = std::make_unique<PVStyle>();
  style->Set(std::make_shared<PVStyleLengthValue>(kPropMarginTop, top, kLengthPixels), true);
  style->Set(std::make_shared<PVStyleLengthValue>(kPropMarginBottom, bottom, kLengthPixels), true);
  return style;
}

// Members are declared in the order they depend on each other: states is constructed from display,
// so display must come first.
struct Document {
  RecordingDisplay display;
  PVElementBox root{kBoxRoot, nullptr, nullptr};
  PVStyleStateStack states{display};
  std::unique_ptr<PVRootBlock> block;

  // Appends at the end, so the order of calls is the document order. The returned pointer is
  // borrowed; the root's child list owns the box.
  PVLayoutBox* Block(float top, float bottom, std::u16string text) {
    auto* b = root.GetChildList()->Append(std::make_unique<PVElementBox>(kBoxBlock, margins(top, bottom), nullptr));
    b->GetChildList()->Append(std::make_unique<PVFixedTextBox>(std::move(text)));
    return b;
  }
  // Each call starts from a fresh root block, while the box tree and the style states carry over.
  void Layout() {
    block = std::make_unique<PVRootBlock>(8, 200, 0xFFFF);
    PVFlowFormatter formatter(display);
    formatter.FormatChildren(&root, block.get(), states);
  }
  // Each root child that takes room: S (spacer) or L (lines) with its height.
  static std::string Dump(const PVRootBlock& r) {
    std::string text;
    // Walks the top-level records only. A spacer of height 0 is left out, so margins that cancel
    // look the same as no margin. Each entry ends in a blank, which expected strings must have
    // too.
    for (const PVLayoutBlock* b = r.FirstChild(); b; b = b->next)
      if (!b->IsSpacer() || b->GetHeight() > 0)
        text += (b->IsSpacer() ? "S" : b->IsLines() ? "L" : "B") + std::to_string(b->GetHeight()) + " ";
    return text;
  }
  // Implicit destruction would take states before root. Emptying the list here lets the boxes go
  // while states and display still exist, and after the laid-out records.
  ~Document() {
    block.reset();
    root.GetChildList()->Clear();
  }
};

TEST(FlowFormatter, AdjacentMarginsCollapse) {
  // Two positive margins give the larger (10 and 20 make 20), mixed signs add up (10 and -5 make
  // 5), and two negative ones leave no visible spacer.
  const struct {
    float bottom, top;
    std::string dump;
  } cases[] = {{10, 20, "L14 S20 L14 "}, {10, -5, "L14 S5 L14 "}, {-5, -7, "L14 L14 "}};
  for (const auto& c : cases) {
    Document d;
    d.Block(30, c.bottom, u"one");  // the first top margin is not applied in the root
    d.Block(c.top, 40, u"two");     // nor the last bottom margin
    d.Layout();
    EXPECT_EQ(Document::Dump(*d.block), c.dump) << c.bottom << " " << c.top;
  }
}

TEST(FlowFormatter, EmptyAndBlankBlocksGetOneLine) {
  Document d;
  d.Block(0, 0, u"");
  d.Block(0, 0, u"   ");
  d.Layout();
  EXPECT_EQ(Document::Dump(*d.block), "L14 L14 ");
}

TEST(FlowFormatter, LinesWrapInTheRootWidth) {
  Document d;
  // At 6 units a character the text needs 246, more than the 200 given to the root block. It
  // breaks at the blank into two lines of 14, held in one record of 28.
  d.Block(0, 0, std::u16string(20, u'x') + u" " + std::u16string(20, u'y'));  // 126 + 120 units
  d.Layout();
  EXPECT_EQ(Document::Dump(*d.block), "L28 ");
}

TEST(FlowFormatter, ReflowAfterAnEditEqualsAFullLayout) {
  Document edited;
  // The growing tails make some blocks fit and others wrap: 32 characters take 192 units, 39 take
  // 234.
  for (int i = 0; i < 6; ++i) edited.Block(10, 10, u"some words " + std::u16string(std::size_t(i * 7), u'z'));
  edited.Layout();
  // The third block's text grows; its record is replaced.
  PVLayoutBox* third = edited.root.GetChildList()->First()->GetNext()->GetNext();
  // The block box stays and only its text box is swapped, so the records in edited.block are out
  // of date until RelayoutAt has run.
  third->GetChildList()->Clear();
  third->GetChildList()->Append(std::make_unique<PVFixedTextBox>(std::u16string(60, u'w') + u" end"));
  PVFlowFormatter formatter(edited.display);
  ASSERT_EQ(formatter.RelayoutAt(&edited.root, third->GetChildList()->First(), 0, *edited.block, edited.states), 1);

  Document full;
  for (int i = 0; i < 6; ++i)
    full.Block(10, 10, i == 2 ? std::u16string(60, u'w') + u" end" : u"some words " + std::u16string(std::size_t(i * 7), u'z'));
  full.Layout();
  EXPECT_EQ(Document::Dump(*edited.block), Document::Dump(*full.block));
  // Dump reads only the children, so the root block's own height is compared separately.
  EXPECT_EQ(edited.block->GetHeight(), full.block->GetHeight());
}

TEST(FlowFormatter, PositionsWithoutLayoutAnswerTheDefaults) {
  RecordingDisplay display;
  PVFixedTextBox text(u"abc");
  // The text box belongs to no tree and was never formatted. The height of 20 differs from the 14
  // of a formatted line, so a default can be told from a real answer.
  const PVPositionPoint p = pvPositionToPoint(&text, 1, 0, display);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.height, 20);
  EXPECT_EQ(p.lineLeft, 10);
  EXPECT_EQ(p.lineRight, 500);
}

}  // namespace

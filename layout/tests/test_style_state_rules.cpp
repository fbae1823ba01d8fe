// The rules of a child state: weights, locks, indents, cells and shifts.
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/flow/pvstylestate.h"
#include "layout/tests/layouttestsupport.h"
#include "style/pvstyle.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<PVStyle> styleWith(std::shared_ptr<PVStylePropValue> value) {
  auto style = std::make_unique<PVStyle>();
  if (value) style->Set(std::move(value), true);
  return style;
}

// Computes one state directly from a parent whose fields the test sets by hand, without a state
// stack.
PVStyleState child(const PVStyleState& parent, PVElementBox& record) {
  RecordingDisplay display;
  PVStyleState state;
  state.Compute(parent, record, 600, display);
  return state;
}

TEST(StyleStateRules, FontWeightKeywords) {
  // Keyword 2 steps up from the parent's weight and 3 steps down, within 1 to 9: 4 becomes 6 or 2,
  // 8 becomes 9, and 1 stays 1. The other keywords give fixed weights, such as 7 for 1 and 4 for
  // 0.
  const struct {
    PVInt32 keyword;
    PVUInt16 parent, expected;
  } cases[] = {{2, 8, 9}, {2, 4, 6}, {3, 2, 1}, {3, 1, 1}, {3, 4, 2}, {1, 4, 7}, {0, 7, 4}, {12, 4, 9}, {4, 4, 1}};
  for (const auto& c : cases) {
    PVElementBox record(kBoxInline, styleWith(std::make_shared<PVStyleKeywordValue>(kPropFontWeight, c.keyword)), nullptr);
    PVStyleState parent;
    parent.fontSize = 12;
    parent.fontStyle = c.parent;
    EXPECT_EQ(child(parent, record).fontStyle & 0xF, c.expected) << c.keyword << " on " << c.parent;
  }
}

TEST(StyleStateRules, WeightLockOfAMarkedBoldElement) {
  PVStyleState root;
  root.fontSize = 12;
  PVElementBox bold(kBoxInline, styleWith(std::make_shared<PVStyleKeywordValue>(kPropFontWeight, 1)), nullptr);
  bold.role = 2;
  bold.revisionMarked = true;
  const PVStyleState locked = child(root, bold);
  PVElementBox normal(kBoxInline, styleWith(std::make_shared<PVStyleKeywordValue>(kPropFontWeight, 0)), nullptr);
  // The marked bold element hands its weight 7 down as a lock: keyword 0, which gives 4 elsewhere,
  // leaves the descendant at 7.
  EXPECT_EQ(child(locked, normal).fontStyle & 0xF, 7);
}

TEST(StyleStateRules, IndentsOfBlocksAndCells) {
  PVStyleState parent;
  parent.fontSize = 12;
  parent.leftIndent = 50;
  parent.rightIndent = 20;
  // This property replaces the inherited 50 instead of adding to it.
  PVElementBox replaced(kBoxBlock, styleWith(std::make_shared<PVStyleLengthValue>(kPropLeftIndent, 2.0f, kLengthCentimetres)),
                        nullptr);
  EXPECT_NEAR(child(parent, replaced).leftIndent, 75.6, 0.1);  // 2 cm at 96 per inch
  PVElementBox added(kBoxBlock, styleWith(std::make_shared<PVStyleLengthValue>(kPropMarginLeft, 10.0f, kLengthPixels)),
                     nullptr);
  // A margin adds to what is inherited: 50 + 10 = 60.
  EXPECT_FLOAT_EQ(child(parent, added).leftIndent, 60);
  // A cell starts afresh: the parent's indents of 50 and 20 are dropped rather than inherited.
  PVCellBox cell(nullptr, nullptr);
  RecordingDisplay display;
  PVStyleState inCell;
  inCell.Compute(parent, cell, 600, display);
  EXPECT_EQ(inCell.leftIndent, 0);
  EXPECT_EQ(inCell.rightIndent, 0);
}

TEST(StyleStateRules, SubscriptInsideSubscriptShiftsTwice) {
  PVStyleState root;
  root.fontSize = 12;
  PVElementBox sub(kBoxInline, styleWith(std::make_shared<PVStyleKeywordValue>(kPropVerticalAlign, 3)), nullptr);
  const PVStyleState once = child(root, sub);
  EXPECT_EQ(once.baselineShift, 6);  // two thirds of the ascent 9
  // The shift adds to the inherited one, 6 + 6, so each further level of nesting moves the text
  // again.
  EXPECT_EQ(child(once, sub).baselineShift, 12);
}

}  // namespace

/*
 * Checks that the horizontal extent grows from a range of lines but shrinks only when the whole
 * text is measured again, using row widths set by hand in place of a real layout.
 */
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srcedithextent.h"
#include "sourceview/core/tests/srceditsampletext.h"

#include <gtest/gtest.h>

namespace {

// Replaces the rows of a line. rowCount is kept apart from rows, so both are set here.
void giveRows(SrcEditLine* line, std::initializer_list<PVInt32> widths) {
  line->ClearRows();
  for (const PVInt32 width : widths) line->rows.Append(1, width, 0);
  line->rowCount = PVInt32(widths.size());
}

TEST(SrcEditHorizontalExtent, FollowsTheWidestRowBeyondAnyFixedLimit) {
  SrcEditSampleText sample(u"a\r\nb\r\nc");
  SrcEditBuffer& buffer = sample.buffer;
  giveRows(buffer.LineAt(1), {300});
  giveRows(buffer.LineAt(2), {120, 90000, 40});  // far wider than 10240 pixels
  giveRows(buffer.LineAt(3), {50});

  SrcEditHorizontalExtent extent;
  EXPECT_TRUE(extent.Recompute(buffer.GetFirstLine()));
  EXPECT_EQ(extent.Extent(), 90000);

  // An edit that narrows line 2 widens nothing; the whole-text check narrows.
  giveRows(buffer.LineAt(2), {200});
  EXPECT_FALSE(extent.Widen(buffer.LineAt(2), buffer.LineAt(3)));
  EXPECT_EQ(extent.Extent(), 90000);
  EXPECT_TRUE(extent.Recompute(buffer.GetFirstLine()));
  EXPECT_EQ(extent.Extent(), 300);

  // A range check stops before `to`.
  giveRows(buffer.LineAt(3), {700});
  EXPECT_FALSE(extent.Widen(buffer.LineAt(1), buffer.LineAt(3)));
  EXPECT_TRUE(extent.Widen(buffer.LineAt(3), nullptr));
  EXPECT_EQ(extent.Extent(), 700);
}

}  // namespace

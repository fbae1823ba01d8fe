/*
 * Checks the search for the next or previous bookmarked line, which goes round the ends of the
 * text and gives null when no line is marked.
 */
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srceditmarks.h"
#include "sourceview/core/tests/srceditsampletext.h"

#include <gtest/gtest.h>

namespace {

// The search begins at the neighbour of the given line, and true means downwards.
TEST(SrcEditMarks, NextAndPreviousMarkWrapRound) {
  SrcEditSampleText sample(u"1\r\n2\r\n3\r\n4\r\n5");
  SrcEditBuffer& buffer = sample.buffer;
  EXPECT_EQ(srcEditNextMarkedLine(buffer.LineAt(3), true), nullptr);

  buffer.LineAt(2)->flags |= SrcEditLine::kBookmarked;
  EXPECT_EQ(srcEditNextMarkedLine(buffer.LineAt(4), true), buffer.LineAt(2));   // wraps to the one above
  EXPECT_EQ(srcEditNextMarkedLine(buffer.LineAt(1), false), buffer.LineAt(2));  // wraps from the last line
  // The starting line is looked at last, so a lone mark is found from its own line.
  EXPECT_EQ(srcEditNextMarkedLine(buffer.LineAt(2), true), buffer.LineAt(2));

  buffer.LineAt(4)->flags |= SrcEditLine::kBookmarked;
  EXPECT_EQ(srcEditNextMarkedLine(buffer.LineAt(2), true), buffer.LineAt(4));
  EXPECT_EQ(srcEditNextMarkedLine(buffer.LineAt(3), false), buffer.LineAt(2));
  EXPECT_EQ(srcEditNextMarkedLine(buffer.LineAt(5), true), buffer.LineAt(2));
  EXPECT_EQ(srcEditNextMarkedLine(nullptr, true), nullptr);
}

}  // namespace

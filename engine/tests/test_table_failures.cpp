// The descriptions of the table-structure failures: each subtype's message
// with the stored numbers (each given number plus one) in its order.
#include "engine/tables/pvtablefailure.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

namespace {

TEST(TableFailures, EachSubtypeDescribesItsNumbersInItsOrder) {
  // Given a..f as 0-based 1, 2, 3, 4, 5, 6: stored as 2 ... 7.
  const std::array<PVInt32, 6> numbers{1, 2, 3, 4, 5, 6};
  // The six stored numbers all differ, so each text shows which ones it uses: subtype 5 takes the
  // third (4), subtype 6 the fourth (5), subtype 8 the sixth (7), and subtype 7 puts the second
  // before the first. Subtypes 0 and 11 lie just outside the known range and give an empty text.
  const struct {
    PVInt32 subtype;
    const char* text;
  } cases[] = {
      {1, "The cell in row 2 at column 3 overlaps another cell."},
      {2, "The cell in row 2 at column 3 reaches past the last column of the table."},
      {3, "The cell in row 2 at column 3 reaches past the last row of the table."},
      {4, "Row 2 has no cell at column 3."},
      {5, "The cell in row 2 at column 3 spans 4 columns, more than the table has."},
      {6, "The cell in row 2 at column 3 spans 5 rows, more than the table has."},
      {7, "Column 3 of row 2 is covered by more than one cell."},
      {8, "The cell in row 2 at column 3 names column 7, which the table does not declare."},
      {9, "The cells in row 2 at column 3 cannot be merged: their columns differ."},
      {10, "Rows 2 and 3 cannot be joined: their cells do not line up."},
      {0, ""},
      {11, ""},
  };
  for (const auto& c : cases) {
    PVTableFailure failure(c.subtype, u"", numbers);
    EXPECT_EQ(pvToUtf8(failure.GetDescription()), c.text) << c.subtype;
    // The kind does not depend on the subtype: it holds for the two without a text as well.
    EXPECT_EQ(failure.GetKind(), Failure::kSpecific);
  }
}

TEST(TableFailures, TheLimitFailureCountsFromOneAndSaysWhatToDo) {
  // The limit is given as the 0-based 254 and reads as 255.
  PVTableLimitFailure failure(254);
  EXPECT_EQ(pvToUtf8(failure.GetDescription()), "A table can have at most 255 columns.");
  EXPECT_EQ(pvToUtf8(failure.GetRemedy()), "Make the table smaller, or divide it into several tables.");
  // The copy is reached through the base class, so its text comes out right only if cloning keeps
  // both the actual type and the number.
  std::unique_ptr<Failure> copy(failure.Clone());
  EXPECT_EQ(pvToUtf8(copy->GetDescription()), "A table can have at most 255 columns.");
}

}  // namespace

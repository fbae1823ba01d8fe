/*
 * Checks the palette's id table, a flat span whose first entry counts the ids after it, and
 * compares it with the tool table that ties ids to kinds.
 */
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larkpalettetools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(PaletteTools, TheCountThenTheToolsInButtonOrder) {
  const std::span<const PVUInt32> table = LarkGetPaletteTools();
  // The size is asserted before indexing, as an empty span has no slot 0; 28 entries are one count
  // and 27 ids.
  ASSERT_EQ(table.size(), 28u);
  EXPECT_EQ(table[0], 27u);
  const std::vector<PVUInt32> tools(table.begin() + 1, table.end());
  EXPECT_EQ(tools, (std::vector<PVUInt32>{60447, 60448, 60449, 60481, 60450, 60479, 60472, 60473, 60478,
                                          60471, 60451, 60462, 60480, 60459, 60452, 60458, 60454, 60466,
                                          60460, 60461, 60467, 60453, 60468, 60464, 60465, 60469, 60463}));
}

TEST(PaletteTools, TheOleToolIsListedWhereNoViewCreatesIt) {
  const std::span<const PVUInt32> table = LarkGetPaletteTools();
  EXPECT_EQ(table.back(), kLarkOleTool);
  EXPECT_EQ(LarkToolClass(PVUInt16(kLarkPaletteBitmap)), nullptr);
  // Every tool but Select is a kind's type string of the tool table (the OLE tool among them).
  const std::span<const LarkToolEntry> kinds = LarkToolTable();
  const auto inToolTable = [&](PVUInt32 id) {
    return std::any_of(kinds.begin(), kinds.end(), [&](const LarkToolEntry& e) { return e.toolId == id; });
  };
  // 60447 is the first id on the palette, so an absent kind does not keep a tool off it.
  EXPECT_FALSE(inToolTable(60447));
  EXPECT_TRUE(inToolTable(kLarkOleTool));
}

}  // namespace

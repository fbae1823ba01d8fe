/*
 * Checks how key strokes are classified, named, looked up and stored. A stroke is a virtual key
 * with shift, ctrl and alt flags, in that order, and the same type serves the classification, the
 * conflict callbacks and the accelerator lookup. The conflict check draws on two accelerator
 * tables and three callbacks, which the test fills with small made-up sets so that each result
 * code can be traced to its source. The last test covers the byte form of a table and its way
 * back.
 */
#include "shell/bars/pvaccelerators.h"
#include "shell/app/pvkeys.h"
#include "shell/bars/pvshortcutcheck.h"

#include <gtest/gtest.h>

namespace {

// The two answers are independent of each other: plain Delete is both an editing key and an edit
// shortcut, while Ctrl+Shift+A is neither.
struct KeyCase {
  PVKeyStroke stroke;
  bool editing;
  bool editShortcut;
};

TEST(Keys, EditingKeysAndEditShortcutsByModifier) {
  // Modifiers decide as much as the key. Shift leaves A an editing key, Ctrl turns it into a
  // shortcut, and both together make it nothing. Backspace stays an editing key with Ctrl, and
  // Left with Ctrl and Shift, but Alt+Left does not.
  const KeyCase cases[] = {
      {{'A', false, false, false}, true, false},       {{'A', true, false, false}, true, false},
      {{'A', false, true, false}, false, true},        {{'A', true, true, false}, false, false},
      {{'Q', false, true, false}, false, false},       {{pvvk::kBack, false, true, false}, true, false},
      {{pvvk::kLeft, true, true, false}, true, false}, {{pvvk::kLeft, false, false, true}, false, false},
      {{pvvk::kDelete, false, false, false}, true, true}, {{pvvk::kDelete, true, false, false}, false, false},
      {{pvvk::kInsert, true, false, false}, false, true}, {{pvvk::kInsert, false, true, false}, false, true},
      {{186, false, false, false}, true, false},       {{pvvk::kF1, false, false, false}, false, false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stroke.key << " s" << c.stroke.shift << " c" << c.stroke.ctrl << " a"
                                    << c.stroke.alt);
    EXPECT_EQ(pvIsEditingKey(c.stroke), c.editing);
    EXPECT_EQ(pvIsEditShortcut(c.stroke), c.editShortcut);
  }
}

// Names are matched without regard to case, and single letters and digits give their upper-case
// character code. Function keys end at F24, so F25 gives nullopt just as a malformed or unknown
// name does.
TEST(Keys, KeyNames) {
  EXPECT_EQ(pvKeyNameToVirtualKey(u"a"), 'A');
  EXPECT_EQ(pvKeyNameToVirtualKey(u"7"), '7');
  EXPECT_EQ(pvKeyNameToVirtualKey(u"F4"), pvvk::kF4);
  EXPECT_EQ(pvKeyNameToVirtualKey(u"f24"), pvvk::kF24);
  EXPECT_EQ(pvKeyNameToVirtualKey(u"PageDown"), pvvk::kNext);
  EXPECT_EQ(pvKeyNameToVirtualKey(u"F25"), std::nullopt);
  EXPECT_EQ(pvKeyNameToVirtualKey(u"Fx"), std::nullopt);
  EXPECT_EQ(pvKeyNameToVirtualKey(u"Nothing"), std::nullopt);
}

struct ConflictCase {
  bool alt, ctrl, shift;
  const char16_t* key;
  int code;
};

TEST(ShortcutConflict, GivesWhereTheCombinationIsInUse) {
  const PVAccelTable kit({{PVAccelEntry::kVirtKey | PVAccelEntry::kControl, 'B', 100},
                          {PVAccelEntry::kVirtKey | PVAccelEntry::kControl, 'I', 101},
                          {PVAccelEntry::kVirtKey | PVAccelEntry::kControl, 'U', 102},
                          {PVAccelEntry::kControl, 'K', 103}});  // not a virtual-key entry
  const PVAccelTable second({{PVAccelEntry::kVirtKey, pvvk::kF1 + 1, 200}});
  PVShortcutTables tables;
  tables.commandTable = &kit;
  tables.secondTable = &second;
  tables.commandKind = [](std::uint16_t command) { return command == 100 ? 5 : command == 101 ? 1 : 0; };
  tables.inGlobalKeys = [](const PVKeyStroke& s) { return s.key == 'G' && s.alt; };
  tables.inSecondGlobalKeys = [](const PVKeyStroke& s) { return s.key == 'H' && s.alt; };
  // Modifiers have to match exactly: Ctrl+B is taken but Ctrl+Shift+B is free, and so is
  // Ctrl+Shift+F4 next to Ctrl+F4. An empty key name never conflicts here.
  const ConflictCase cases[] = {
      {false, true, false, u"B", 1},  {false, true, false, u"I", 2},   {false, true, false, u"U", 4},
      {false, true, true, u"B", 0},   {false, true, false, u"K", 0},   {false, false, false, u"F2", 4},
      {true, false, false, u"G", 3},  {true, false, false, u"H", 4},   {true, false, false, u"F4", 5},
      {false, true, false, u"F4", 5}, {false, true, true, u"F4", 0},   {false, false, false, u"F1", 5},
      {false, false, true, u"F1", 5}, {false, false, true, u"F10", 5}, {true, true, false, u"F6", 0},
      {false, false, false, u"", 0},
  };
  for (const ConflictCase& c : cases) {
    // The key is narrowed one unit at a time for the trace, which is enough because the names are
    // plain ASCII.
    SCOPED_TRACE(testing::Message() << c.alt << c.ctrl << c.shift << " " << std::string(c.key, c.key + std::char_traits<char16_t>::length(c.key)));
    EXPECT_EQ(pvCheckShortcutConflict(c.alt, c.ctrl, c.shift, c.key, tables), c.code);
  }
}

// Four bytes of count come first, then six per entry: flags at offset 4, key at 6 and command at 8
// for the first one. Numbers are stored low byte first, so 57600 (0xE100) gives 0x00 and then
// 0xE1.
TEST(AccelTable, StoresItsEntriesSixBytesEach) {
  const PVAccelTable table({{9, 'N', 57600}, {1, pvvk::kF1, 57670}});
  const std::vector<std::uint8_t> bytes = table.Serialize();
  ASSERT_EQ(bytes.size(), 4u + 12u);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[4], 9);
  EXPECT_EQ(bytes[6], 'N');
  EXPECT_EQ(bytes[8], 57600 & 0xFF);
  EXPECT_EQ(bytes[9], 57600 >> 8);
  const auto back = PVAccelTable::Deserialize(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Find({'N', false, true, false}), 57600);
  // One byte short of the announced two entries is refused, and so is input too short to hold the
  // count. No partial table comes back.
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
  EXPECT_FALSE(PVAccelTable::Deserialize(cut));
  EXPECT_FALSE(PVAccelTable::Deserialize({1, 0}));
}

}  // namespace

// Key combinations as text, the key tables and events from window messages.
#include "layout/input/pvinputevent.h"
#include "base/commands/pvkeycombo.h"
#include "layout/input/pvkeytable.h"

#include <gtest/gtest.h>

namespace {

// A key of 0 stands for a name that was not recognised; the combination is then invalid, yet its
// modifiers and text are still checked.
struct ParseCase {
  const char16_t* text;
  const char16_t* normal;
  bool ctrl, alt, shift, cmd;
  PVUInt32 key;
};

TEST(KeyCombo, ParsesAndNormalisesTexts) {
  // Aliases such as Cntr, Opt and Meta come out under one name, a single letter is upper-cased,
  // and modifiers are put in the order Cmd, Ctrl, Alt, Shift whatever order they were typed in.
  // With an unknown key the text stays as given.
  const ParseCase cases[] = {
      {u"Cntr+Shft+F5", u"Ctrl+Shift+F5", true, false, true, false, 0x74},
      {u"Meta+x", u"Alt+X", false, true, false, false, 'X'},
      {u"Ctrl+Alt+Numpadplus", u"Ctrl+Alt+Numpadplus", true, true, false, false, 0x6B},
      {u"Shift+Opt+Cmd+\\", u"Cmd+Alt+Shift+\\", false, true, true, true, 0xDC},
      {u"PageDn", u"PageDn", false, false, false, false, 0x22},
      {u"Ctrl+pagedn", u"Ctrl+pagedn", true, false, false, false, 0},  // longer names are case-sensitive
      {u"Ctrl+Banana", u"Ctrl+Banana", true, false, false, false, 0},
  };
  for (const ParseCase& c : cases) {
    const PVKeyCombo combo(c.text);
    SCOPED_TRACE(std::string(combo.GetText().begin(), combo.GetText().end()));
    EXPECT_EQ(combo.GetText(), c.normal);
    EXPECT_EQ(combo.HasCtrl(), c.ctrl);
    EXPECT_EQ(combo.HasAlt(), c.alt);
    EXPECT_EQ(combo.HasShift(), c.shift);
    EXPECT_EQ(combo.HasCmd(), c.cmd);
    EXPECT_EQ(combo.GetVirtualKey(), c.key);
    EXPECT_EQ(combo.IsValid(), c.key != 0);
  }
}

TEST(KeyCombo, PrintsFromFlagsAndChecksNames) {
  // The third flag is Alt: it is the one left false here, and Alt is the modifier missing from the
  // text.
  EXPECT_EQ(PVKeyCombo(true, true, false, true, 0x2E).GetText(), u"Cmd+Ctrl+Shift+Delete");
  EXPECT_EQ(PVKeyCombo(false, false, false, false, 0x07).GetText(), u"");  // a key without a name
  EXPECT_EQ(PVKeyCombo::FromKeyName(true, false, false, u"Home", PVKeyCombo::kCheckValid).GetText(), u"Ctrl+Home");
  // With this check an unknown name gives an empty combination, not Ctrl alone. The other mode
  // accepts an empty name, which IsValid by itself refuses.
  EXPECT_EQ(PVKeyCombo::FromKeyName(true, false, false, u"Nokey", PVKeyCombo::kCheckValid).GetText(), u"");
  EXPECT_TRUE(PVKeyCombo::FromKeyName(false, false, false, u"", PVKeyCombo::kCheckValidOrEmpty).IsValidOrEmpty());
  EXPECT_FALSE(PVKeyCombo(u"").IsValid());
  EXPECT_EQ(PVKeyCombo(u"Ctrl+Alt+Enter").GetKeyName(), u"Enter");
}

TEST(KeyNames, TableHasEightyEightNamesWithTheirKeys) {
  // Indices run from 0 to 87; one past the end gives an empty name, so a caller can walk the table
  // until it meets one.
  EXPECT_EQ(pvKeyNameAt(0), u"A");
  EXPECT_EQ(pvKeyNameAt(87), u"Numpad.");
  EXPECT_EQ(pvKeyNameAt(88), u"");
  EXPECT_EQ(pvKeyNameOf(0x7B), u"F12");
  EXPECT_EQ(pvKeyNameOf(0x23), u"End");
  EXPECT_TRUE(pvIsKeyName(u"~"));
  EXPECT_FALSE(pvIsKeyName(u"Esc"));
}

class KeyTables : public ::testing::Test {
protected:
  // Macro keys are kept outside the fixture, so one left behind would come before the default
  // binding in the next test.
  void TearDown() override { pvResetMacroKeys(); }
};

TEST_F(KeyTables, DefaultTableBindsTheEditingKeys) {
  // The four flags are Alt, Shift, Ctrl, Cmd, which is not the order PVKeyCombo takes. All are
  // plain bools, so a swapped pair compiles and just looks up another key.
  EXPECT_EQ(pvLookupKey(PVKeyChain::kFull, 0x2E, false, false, true, false), 136);  // Ctrl+Delete
  EXPECT_EQ(pvLookupKey(PVKeyChain::kFull, 0x24, false, true, true, false), 135);   // Ctrl+Shift+Home
  EXPECT_EQ(pvLookupKey(PVKeyChain::kFull, 0x0D, true, true, true, false), 129);    // Ctrl+Shift+Alt+Enter
  // Zero means no binding. The chain limited to macro keys gives it even for Ctrl+Delete, since
  // the default table is not asked.
  EXPECT_EQ(pvLookupKey(PVKeyChain::kFull, 0x2E, false, false, false, false), 0);   // plain Delete
  EXPECT_EQ(pvLookupKey(PVKeyChain::kMacroKeysOnly, 0x2E, false, false, true, false), 0);
}

TEST_F(KeyTables, KeyedMacrosComeBeforeTheDefaults) {
  pvResetMacroKeys();
  pvAddMacroKey(u"Ctrl+Home");
  EXPECT_EQ(pvLookupKey(PVKeyChain::kFull, 0x24, false, false, true, false), kCmdRunKeyedMacro);
  EXPECT_EQ(pvLookupKey(PVKeyChain::kMacroKeysOnly, 0x24, false, false, true, false), kCmdRunKeyedMacro);
  // Resetting uncovers the default for the same key again, 170 here, so adding a macro hides a
  // default binding without replacing it.
  pvResetMacroKeys();
  EXPECT_EQ(pvLookupKey(PVKeyChain::kFull, 0x24, false, false, true, false), 170);

  PVKeyTable table;
  table.Set('K', true, false, false, false, 5);
  // Setting the same combination again overwrites its command: the count stays at 1 and 6 is
  // found. Without the modifier it is another combination and finds 0.
  table.Set('K', true, false, false, false, 6);
  EXPECT_EQ(table.GetCount(), 1u);
  EXPECT_EQ(table.Find('K', true, false, false, false), 6);
  EXPECT_EQ(table.Find('K', false, false, false, false), 0);
}

PVWindowMessage message(PVWindowMessage::Kind kind) {
  PVWindowMessage m;
  m.kind = kind;
  return m;
}

TEST(InputEvents, KeysAndCharacters) {
  PVWindowMessage ctrlDelete = message(PVWindowMessage::kKeyDown);
  // The same field holds a virtual key in a key-down message and a character code in a character
  // message, as with u'q' further down.
  ctrlDelete.key = 0x2E;
  ctrlDelete.ctrl = true;
  const PVInputEvent bound = pvMakeInputEvent(ctrlDelete, nullptr, PVKeyChain::kFull);
  EXPECT_EQ(bound.kind, kInputKey);
  EXPECT_EQ(bound.command, 136);
  EXPECT_TRUE(bound.IsPress());

  ctrlDelete.ctrl = false;  // no binding: the character message follows
  EXPECT_EQ(pvMakeInputEvent(ctrlDelete, nullptr, PVKeyChain::kFull).kind, kInputNone);

  PVWindowMessage typed = message(PVWindowMessage::kChar);
  typed.key = u'q';
  typed.repeatFlags = 0x10001;
  const PVInputEvent character = pvMakeInputEvent(typed, nullptr, PVKeyChain::kFull);
  EXPECT_EQ(character.kind, kInputKey);
  EXPECT_EQ(character.command, kTypedCharacter);
  EXPECT_EQ(character.charCode, u'q');
  EXPECT_EQ(character.repeatFlags, 0x10001u);
  // Escape (27) gives no event as a character, so it does not get typed into the document.
  typed.key = 27;
  EXPECT_EQ(pvMakeInputEvent(typed, nullptr, PVKeyChain::kFull).kind, kInputNone);
}

TEST(InputEvents, MouseFocusAndTimerMessages) {
  struct Case {
    PVWindowMessage::Kind kind;
    bool shift, ctrl, held;
    PVInt32 timer;
    PVInt32 expectedKind, expectedClicks;
  };
  // Shift turns a left press into a press of its own kind, but not when Ctrl is held too. A left
  // release counts 0 clicks, a right double click is just one press, a move with a button held
  // gives no event, and of the two timers only 100 is the caret's.
  const Case cases[] = {
      {PVWindowMessage::kLeftDown, true, false, false, 0, kInputShiftPress, 1},
      {PVWindowMessage::kLeftDown, true, true, false, 0, kInputLeftButton, 1},
      {PVWindowMessage::kLeftDoubleClick, false, false, false, 0, kInputLeftButton, 2},
      {PVWindowMessage::kLeftUp, false, false, false, 0, kInputLeftButton, 0},
      {PVWindowMessage::kRightDoubleClick, false, false, false, 0, kInputRightPress, 1},
      {PVWindowMessage::kRightUp, false, false, false, 0, kInputRightRelease, 1},
      {PVWindowMessage::kMouseMove, false, false, false, 0, kInputHover, 0},
      {PVWindowMessage::kMouseMove, false, false, true, 0, kInputNone, 0},
      {PVWindowMessage::kTimer, false, false, false, 100, kInputCaretTimer, 0},
      {PVWindowMessage::kTimer, false, false, false, 101, kInputNone, 0},
      {PVWindowMessage::kSize, false, false, false, 0, kInputSize, 0},
  };
  for (const Case& c : cases) {
    PVWindowMessage m = message(c.kind);
    m.shift = c.shift, m.ctrl = c.ctrl, m.buttonHeld = c.held, m.timerId = c.timer;
    m.x = 7, m.y = 9, m.timeMs = 12345;
    const PVInputEvent event = pvMakeInputEvent(m, nullptr, PVKeyChain::kFull);
    EXPECT_EQ(event.kind, c.expectedKind) << int(c.kind);
    EXPECT_EQ(event.clickCount, c.expectedClicks) << int(c.kind);
    EXPECT_EQ(event.x, 7);
    // The time is split into whole seconds and the rest: 12345 ms gives 12 and 345.
    EXPECT_EQ(event.seconds, 12u);
    EXPECT_EQ(event.milliseconds, 345u);
  }
  EXPECT_TRUE(pvMakeInputEvent(message(PVWindowMessage::kKillFocus), nullptr, PVKeyChain::kFull).IsInactive());
  EXPECT_FALSE(pvMakeInputEvent(message(PVWindowMessage::kSetFocus), nullptr, PVKeyChain::kFull).IsInactive());
  PVWindowMessage posted = message(PVWindowMessage::kPostedCommand);
  posted.posted = std::make_shared<PVPostedCommand>(341, u"On_Document_First_Draw");
  const PVInputEvent event = pvMakeInputEvent(posted, nullptr, PVKeyChain::kFull);
  EXPECT_EQ(event.kind, kInputPostedCommand);
  // The cast is not checked; it holds because the extra data of a posted-command event is the
  // object put into the message above.
  EXPECT_EQ(static_cast<PVPostedCommand*>(event.extra.get())->command, 341);
}

}  // namespace

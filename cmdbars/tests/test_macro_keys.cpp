/*
 * Checks how a macro's shortcut is put into words, which clashes of name or key lead to a
 * question, and which keys are offered as free. A small world of two macro sets and a few built-in
 * shortcuts supplies the callbacks that the checks call, and records the questions asked. Tests
 * fill the sets after building the world, and the callbacks see the change because they refer to
 * the world's own members.
 */
#include "cmdbars/pvmacrokeys.h"

#include "base/core/pvmessages.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

std::u16string messageText(int number) { return pvLoadMessage(static_cast<PVUInt16>(number)); }

// Two sets whose other macros use the keys given, Ctrl+S built in, and a
// question answered as told.
struct KeyWorld {
  // The callbacks hold this object's address and references to its members, so a KeyWorld must
  // stay where it was built; a copy would still look into the original.
  KeyWorld() {
    check.sets = {{u"Application Macros", usedIn(applicationKeys)}, {u"Article", usedIn(documentKeys)}};
    check.builtInCode = [this](bool alt, bool ctrl, bool shift, std::u16string_view key) {
      // The callback takes alt before ctrl, but the key text takes ctrl before alt, so the two are
      // swapped here on purpose. A result of 0 means that no built-in command has the key.
      const auto found = builtIn.find(pvMacroKeyText(ctrl, alt, shift, key));
      return found == builtIn.end() ? 0 : found->second;
    };
    check.askYesNo = [this](const std::u16string& question) {
      asked.push_back(question);
      return answerYes;
    };
  }
  // One collection serves for names and keys alike: putting in "Tidy" makes a name clash, putting
  // in "Ctrl+S" a key clash.
  std::function<bool(std::u16string_view, std::u16string_view)> usedIn(const std::set<std::u16string>& keys) {
    return [&keys](std::u16string_view name, std::u16string_view key) {
      return keys.count(std::u16string(key)) > 0 || keys.count(std::u16string(name)) > 0;
    };
  }

  std::set<std::u16string> applicationKeys, documentKeys;
  // Code 3 behaves differently from code 1: Ctrl+F4 raises no question, yet it is still left out
  // of the list of free keys.
  std::map<std::u16string, int> builtIn{{u"Ctrl+S", 1}, {u"Ctrl+F4", 3}, {u"Alt+F4", 5}};
  PVMacroKeyCheck check;
  std::vector<std::u16string> asked;
  bool answerYes = false;
};

}  // namespace

// Modifiers come as Ctrl, Alt, Shift. An empty or unknown key gives empty text even with a
// modifier held.
TEST(MacroKeys, TheKeyTextNamesTheModifiersInItsOrder) {
  EXPECT_EQ(pvMacroKeyText(true, true, true, u"F5"), u"Ctrl+Alt+Shift+F5");
  EXPECT_EQ(pvMacroKeyText(false, false, true, u"A"), u"Shift+A");
  EXPECT_EQ(pvMacroKeyText(true, false, false, u""), u"");
  EXPECT_EQ(pvMacroKeyText(true, false, false, u"NoSuchKey"), u"");
}

TEST(MacroKeys, ATypedLowerCaseLetterBecomesUpperCase) {
  EXPECT_EQ(pvTypedKeyName(u"q"), u"Q");
  EXPECT_EQ(pvTypedKeyName(u"Q"), u"Q");
  EXPECT_EQ(pvTypedKeyName(u"f5"), u"f5");
  EXPECT_EQ(pvTypedKeyName(u""), u"");
}

TEST(MacroKeys, TheClashQuestionNamesMacroClashesBeforeTheBuiltInOne) {
  struct Case {
    const char* name;
    bool documentUsesKey;
    const char16_t* key;
    std::vector<int> shownInOrder;  // empty: no question
  };
  const Case cases[] = {
      {"free key", false, u"Q", {}},
      {"kept free by code 3", false, u"F4", {}},  // with Ctrl below
      {"built-in only", false, u"S", {7067, 2, 7073}},
      {"macro and built-in", true, u"S", {7061, 7066, 2, 7073}},
  };
  for (const Case& test : cases) {
    KeyWorld world;
    if (test.documentUsesKey) world.documentKeys.insert(u"Ctrl+S");
    const std::u16string text = pvMacroKeyConflictText(world.check, u"Tidy", true, false, false, test.key);
    if (test.shownInOrder.empty()) {
      EXPECT_TRUE(text.empty()) << test.name;
      continue;
    }
    // Each search starts where the last message was found, so a message standing before its
    // predecessor fails the test.
    std::size_t at = 0;
    for (int number : test.shownInOrder) {
      const std::size_t found = text.find(messageText(number), at);
      ASSERT_NE(found, std::u16string::npos) << test.name << " " << number;
      at = found;
    }
    EXPECT_EQ(text.find(messageText(7061)) != std::u16string::npos, test.documentUsesKey) << test.name;
    if (test.documentUsesKey) {
      EXPECT_NE(text.find(u"Article"), std::u16string::npos);
      EXPECT_EQ(text.find(u"Application Macros"), std::u16string::npos);
    }
    EXPECT_NE(text.find(u"Ctrl+S"), std::u16string::npos) << test.name;
  }
}

// True means that the edits may be applied, so answering Yes to the question gives false. The last
// call has no clash and returns true without asking, which leaves the count at 2.
TEST(MacroKeys, YesKeepsTheEditsUnappliedAndNoGoesAhead) {
  KeyWorld world;
  world.applicationKeys.insert(u"Tidy");  // another macro has the name
  world.answerYes = true;
  EXPECT_FALSE(pvCheckMacroKeyConflicts(world.check, u"Tidy", false, false, false, u""));
  world.answerYes = false;
  EXPECT_TRUE(pvCheckMacroKeyConflicts(world.check, u"Tidy", false, false, false, u""));
  EXPECT_EQ(world.asked.size(), 2u);
  EXPECT_TRUE(pvCheckMacroKeyConflicts(world.check, u"Other", true, false, false, u"Q"));
  EXPECT_EQ(world.asked.size(), 2u);
}

TEST(MacroKeys, TheKeyListOffersTheFreeKeysAndTheCurrentOne) {
  KeyWorld world;
  const std::vector<std::u16string> ctrl = pvFreeMacroKeyNames(world.check, true, false, false, u"");
  EXPECT_EQ(std::count(ctrl.begin(), ctrl.end(), u"S"), 0);
  EXPECT_EQ(std::count(ctrl.begin(), ctrl.end(), u"F4"), 0);  // code 3 leaves the key out too
  EXPECT_EQ(std::count(ctrl.begin(), ctrl.end(), u"Q"), 1);
  // Ctrl+S is taken by a built-in command, but S is listed because it is passed as the macro's
  // current key.
  const std::vector<std::u16string> kept = pvFreeMacroKeyNames(world.check, true, false, false, u"S");
  EXPECT_EQ(std::count(kept.begin(), kept.end(), u"S"), 1);
  const std::vector<std::u16string> plain = pvFreeMacroKeyNames(world.check, false, false, false, u"");
  EXPECT_EQ(std::count(plain.begin(), plain.end(), u"S"), 1);
}

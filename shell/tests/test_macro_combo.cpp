/*
 * Checks the macro combo box's logic without a window: merging the names, picking the entry to
 * select, and taking over a new choice. The chosen name is a string owned by the caller and passed
 * by reference, so selecting and accepting can both change it.
 */
#include "shell/bars/pvmacrocombo.h"

#include "shell/scripting/pvmacrosets.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::u16string>;

TEST(MacroCombo, ListsTheDocumentsAndTheApplicationsMacrosSortedOnce) {
  EXPECT_TRUE(pvMacroComboNames(nullptr).empty());
  PVRecordingMacroSets host;
  host.applicationMacros = {u"Tidy", u"archive", u"Publish"};
  host.documentMacros = {u"Number Sections", u"Tidy"};
  // Sorting ignores case, which puts "archive" before "Number Sections", and "Tidy" appears once
  // although both sources have it. A null host gives an empty list.
  EXPECT_EQ(pvMacroComboNames(&host), (Names{u"archive", u"Number Sections", u"Publish", u"Tidy"}));
  host.documentMacros.clear();
  EXPECT_EQ(pvMacroComboNames(&host), (Names{u"archive", u"Publish", u"Tidy"}));
}

TEST(MacroCombo, SelectsTheChosenMacroElseTheFirstWhichBecomesChosen) {
  const Names names = {u"archive", u"Publish", u"Tidy"};
  struct Case {
    std::u16string chosen;
    int index;
    std::u16string after;
  } cases[] = {
      {u"Publish", 1, u"Publish"},
      {u"tidy", 2, u"tidy"},        // found ignoring case, kept as it is
      {u"", 0, u"archive"},         // none chosen yet
      {u"Gone", 0, u"archive"},     // no longer listed
  };
  for (Case c : cases) {
    std::u16string chosen = c.chosen;
    EXPECT_EQ(pvSelectChosenMacro(names, chosen), c.index);
    EXPECT_EQ(chosen, c.after);
  }
  std::u16string chosen = u"Tidy";
  // With an empty list there is nothing to fall back on: the index is -1 and the chosen name is
  // kept rather than cleared.
  EXPECT_EQ(pvSelectChosenMacro({}, chosen), -1);
  EXPECT_EQ(chosen, u"Tidy");
}

TEST(MacroCombo, AcceptingAnotherNameChangesTheChosenMacro) {
  std::u16string chosen = u"Tidy";
  // The result tells whether the choice changed. A name that differs only in case counts as the
  // same macro, and the stored spelling stays.
  EXPECT_FALSE(pvAcceptChosenMacro(u"TIDY", chosen));
  EXPECT_EQ(chosen, u"Tidy");
  EXPECT_TRUE(pvAcceptChosenMacro(u"Publish", chosen));
  EXPECT_EQ(chosen, u"Publish");
}

}  // namespace

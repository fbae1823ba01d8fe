/*
 * Checks the page that lists commands and macros by category, lets a macro's texts and image be
 * edited, and hands out command ids for macro buttons dropped on a bar. A fixture writes a macros
 * file, loads it into the application's set and fills the page, so edits can be followed from the
 * page's fields to the macro and on to the file. The category shown last is kept in a global,
 * which the tests that show a category put back to 0 when they finish.
 */
#include "cmdbars/pvcommandspage.h"

#include "base/tests/temp_folder.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "engine/macros/pvmacro.h"
#include "engine/macros/pvmacroset.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The page with the fixed categories and the macro ones; the application's
// macros file holds the macro elements given, the document's set none.
struct Page {
  // The macros file has to be in the set, and the nine fixed categories on the page, before the
  // macro categories are added. That puts the application's macros at index 9 and the document's
  // at index 10, the numbers the tests use. The page is declared after the two sets it points to,
  // so it is destroyed before them.
  Page(std::optional<std::u16string_view> documentType, const std::string& macros)
      : page([this](bool document) { return document ? &documentSet : &applicationSet; }) {
    folder.Write("app.mcr", "<Macros>" + macros + "</Macros>");
    applicationSet.AddFileNamed(folder.Wide("app.mcr"), true);
    for (PVCommandCategory& category : pvFixedCommandCategories()) page.AddCategory(std::move(category));
    page.AddMacroCategories(documentType);
  }
  TempFolder folder;
  PVMacroSet applicationSet{u"Application Macros", u"", 2};
  PVMacroSet documentSet{u"Article", u"article.rls", 2};
  PVCommandsPage page;
};

// Attributes are pasted in right after the lang attribute, so the text must begin with a space.
std::string macro(const std::string& name, const std::string& attributes = "") {
  return "<Macro name=\"" + name + "\" lang=\"JScript\"" + attributes + ">true;</Macro>";
}

}  // namespace

TEST(CommandsPage, TheFixedCategoriesHoldTheFramesCommands) {
  const std::vector<PVCommandCategory> categories = pvFixedCommandCategories();
  ASSERT_EQ(categories.size(), 9u);
  EXPECT_EQ(categories[0].name, u"Standard");
  EXPECT_EQ(categories[0].ids.size(), 27u);
  EXPECT_EQ(categories[0].ids.back(), 30038);
  EXPECT_EQ(categories[5].name, u"Document Views");
  EXPECT_EQ(categories[7].ids.front(), 22038);
  EXPECT_EQ(categories[7].ids.back(), 22099);
  EXPECT_EQ(categories[8].ids.size(), 38u);
  EXPECT_TRUE(std::none_of(categories.begin(), categories.end(), [](const auto& c) { return c.macros; }));
}

// Nine fixed categories plus the application's make 10; naming a document type adds the document's
// as the eleventh.
TEST(CommandsPage, OnlyTheApplicationsMacrosWithoutADocument) {
  Page withoutDocument(std::nullopt, "");
  const PVCommandsPage& without = withoutDocument.page;
  ASSERT_EQ(without.Categories().size(), 10u);
  EXPECT_EQ(without.Categories().back().name, u"Application Macros");
  Page withDocument(u"Article", "");
  const PVCommandsPage& with = withDocument.page;
  ASSERT_EQ(with.Categories().size(), 11u);
  EXPECT_EQ(with.Categories().back().name, u"Article Macros");
  EXPECT_TRUE(with.Categories().back().documentMacros);
}

TEST(CommandsPage, AnEmptyMacroSetShowsItsNoteInsteadOfABar) {
  Page fixture(u"Article", macro("Tidy"));
  PVCommandsPage& page = fixture.page;
  // The document's set has no file, so its category has no macros and the note takes the place of
  // the bar.
  page.ShowCategory(10);
  EXPECT_FALSE(page.IsBarShown());
  EXPECT_EQ(page.GetEmptyNote(), u"The Article Macros category holds no macros yet.");
  EXPECT_EQ(gLastCommandsCategory, 10);

  page.ShowCategory(9);
  EXPECT_TRUE(page.IsBarShown());
  EXPECT_EQ(page.GetMacros(), std::vector<std::u16string>{u"Tidy"});

  // A fixed category has a bar but no macros, so the list left from category 9 must be emptied.
  page.ShowCategory(0);
  EXPECT_TRUE(page.IsBarShown());
  EXPECT_TRUE(page.GetMacros().empty());
  gLastCommandsCategory = 0;
}

TEST(CommandsPage, ThePageOpensOnTheCategoryShownLast) {
  Page fixture(std::nullopt, "");
  PVCommandsPage& page = fixture.page;
  gLastCommandsCategory = 3;
  page.OnSetActive(1);
  EXPECT_EQ(page.GetShownCategory(), 3);
  page.OnKillActive();
  EXPECT_EQ(page.GetShownCategory(), -1);
  // A category index past the list falls back to the first.
  gLastCommandsCategory = 40;
  page.OnSetActive(1);
  EXPECT_EQ(page.GetShownCategory(), 0);
  page.OnReset();
  gLastCommandsCategory = 0;
}

// The image attribute is read as hexadecimal and a missing one counts as image 1. A missing
// tooltip falls back to the macro's name, with its key in brackets if it has one, and a missing
// description to the "Runs Macro" text.
TEST(CommandsPage, AMacrosImageTextsAndDefaultsAreShown) {
  Page fixture(std::nullopt, macro("None") + macro("RunTime", " id=\"fa0\"") + macro("Keyed", " key=\"Ctrl+K\"") +
                                 macro("Own", " id=\"57600\" tooltip=\"Tip\" desc=\"Says it\""));
  PVCommandsPage& page = fixture.page;
  page.ShowCategory(9);
  ASSERT_EQ(page.GetMacros().size(), 4u);
  struct Case {
    int index;
    PVMacroButtonFields fields;
  } cases[] = {
      {0, {u"None", u"1", 1, u"None", u"Runs Macro: \"None\""}},
      {1, {u"RunTime", u"1", 1, u"RunTime", u"Runs Macro: \"RunTime\""}},  // 4000 is a run-time id
      {2, {u"Keyed", u"1", 1, u"Keyed (Ctrl+K)", u"Runs Macro: \"Keyed\""}},
      {3, {u"Own", u"57600", 0x57600, u"Tip", u"Says it"}},
  };
  for (const Case& c : cases) {
    page.SelectMacro(c.index);
    EXPECT_EQ(page.GetMacroFields(), c.fields) << c.index;
    EXPECT_FALSE(page.IsMacroModified());
  }
  // The limits in decimal: f9f is 3999 and is kept, fa0 is 4000 and 108f is 4239 and both fall
  // back to 1, and 1090 is 4240 and is kept again. Empty text and 0 also give 1.
  for (const auto& [text, image] : {std::pair<const char16_t*, int>{u"", 1}, {u"0", 1}, {u"f9f", 3999}, {u"fa0", 1},
                                    {u"108f", 1}, {u"1090", 4240}})
    EXPECT_EQ(pvMacroImageId(text), image) << image;
  gLastCommandsCategory = 0;
}

TEST(CommandsPage, EditedTextsAndImageAreWrittenWhenTheyDifferAndSavedWhenThePageIsLeft) {
  Page fixture(std::nullopt, macro("Tidy") + macro("Other"));
  PVCommandsPage& page = fixture.page;
  page.ShowCategory(9);
  PVMacro* tidy = fixture.applicationSet.FindMacroByName(u"Tidy");
  ASSERT_NE(tidy, nullptr);

  // Selecting another macro without an edit writes nothing.
  page.SelectMacro(1);
  page.SelectMacro(0);
  EXPECT_FALSE(fixture.applicationSet.HasModifiedFile());

  // The edits stay in the page's fields, marked as modified, until another macro is selected; that
  // step writes them to the macro, and leaving the page writes the file.
  page.SetMacroToolTip(u"Tidies up");
  page.SetMacroImage(0x57603);
  EXPECT_TRUE(page.IsMacroModified());
  page.SelectMacro(1);
  EXPECT_EQ(tidy->GetTooltip(), u"Tidies up");
  EXPECT_EQ(tidy->GetId(), u"57603");
  EXPECT_EQ(tidy->GetDesc(), u"Runs Macro: \"Tidy\"");  // the field differed from the empty attribute
  EXPECT_TRUE(fixture.applicationSet.HasModifiedFile());

  page.OnKillActive();
  EXPECT_FALSE(fixture.applicationSet.HasModifiedFile());
  EXPECT_NE(fixture.folder.Read("app.mcr").find("tooltip=\"Tidies up\""), std::string::npos);
  page.OnReset();
  gLastCommandsCategory = 0;
}

TEST(CommandsPage, EveryDroppedMacroButtonHasItsOwnCommandIdRunningTheMacro) {
  Page fixture(std::nullopt, macro("Tidy"));
  PVCommandsPage& page = fixture.page;
  PVCmdBarMgr bars;
  // The bar is added to the built-in set alone. Preparing and activating the application's set has
  // to bring it over, because the result of FindBar below is dereferenced unchecked.
  bars.GetBuiltInSet().AddBar(u"Standard", true);
  bars.PrepareSet(bars.GetApplicationSet());
  bars.ActivateSet(&bars.GetApplicationSet());
  // Id allocation is global state, so it is reset here for the first id to be 3000, and again at
  // the end for later tests.
  gMacroCategoryIds = {};
  page.ShowCategory(9);
  const int first = page.MacroButtonId(bars);
  EXPECT_EQ(first, 3000);
  EXPECT_EQ(page.MacroButtonId(bars), first);  // until a drop takes it

  PVCmdBar& standard = *bars.GetApplicationSet().FindBar(u"Standard");
  PVCBControl* dropped = standard.Controls().AddControl(PVCBControl::kButton, first);
  dropped->SetBuiltIn(false);
  // Binding uses up the id: the control and the set's index now both lead from it to Tidy, and the
  // next request must give a different one.
  page.BindDroppedMacroButton(bars, dropped);
  EXPECT_EQ(dropped->GetOnAction().Text(), u"Tidy");
  ASSERT_NE(bars.GetApplicationSet().GetIndex().FindMacro(first), nullptr);
  EXPECT_EQ(*bars.GetApplicationSet().GetIndex().FindMacro(first), u"Tidy");
  const int second = page.MacroButtonId(bars);
  EXPECT_NE(second, first);

  // A drop that made no control binds the id in the set.
  page.BindDroppedMacroButton(bars, nullptr);
  ASSERT_NE(bars.GetApplicationSet().GetIndex().FindMacro(second), nullptr);
  EXPECT_EQ(*bars.GetApplicationSet().GetIndex().FindMacro(second), u"Tidy");
  EXPECT_NE(page.MacroButtonId(bars), second);
  bars.ActivateSet(nullptr);
  gMacroCategoryIds = {};
  gLastCommandsCategory = 0;
}

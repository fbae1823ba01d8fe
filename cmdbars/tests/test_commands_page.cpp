#include "cmdbars/pvcommandspage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The application's set holds the macros given; the document's none.
PVCommandsPage::MacroNames macroSets(std::vector<std::u16string> application) {
  return [application](bool document) { return document ? std::vector<std::u16string>{} : application; };
}

// The page with the fixed categories and the macro ones.
struct Page {
  Page(std::optional<std::u16string_view> documentType, std::vector<std::u16string> macros)
      : page(macroSets(std::move(macros))) {
    for (PVCommandCategory& category : pvFixedCommandCategories()) page.AddCategory(std::move(category));
    page.AddMacroCategories(documentType);
  }
  PVCommandsPage page;
};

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

TEST(CommandsPage, OnlyTheApplicationsMacrosWithoutADocument) {
  Page withoutDocument(std::nullopt, {});
  const PVCommandsPage& without = withoutDocument.page;
  ASSERT_EQ(without.Categories().size(), 10u);
  EXPECT_EQ(without.Categories().back().name, u"Application Macros");
  Page withDocument(u"Article", {});
  const PVCommandsPage& with = withDocument.page;
  ASSERT_EQ(with.Categories().size(), 11u);
  EXPECT_EQ(with.Categories().back().name, u"Article Macros");
  EXPECT_TRUE(with.Categories().back().documentMacros);
}

TEST(CommandsPage, AnEmptyMacroSetShowsItsNoteInsteadOfABar) {
  Page fixture(u"Article", {u"Tidy"});
  PVCommandsPage& page = fixture.page;
  page.ShowCategory(10);
  EXPECT_FALSE(page.IsBarShown());
  EXPECT_EQ(page.GetEmptyNote(), u"The Article Macros category holds no macros yet.");
  EXPECT_EQ(gLastCommandsCategory, 10);

  page.ShowCategory(9);
  EXPECT_TRUE(page.IsBarShown());
  EXPECT_EQ(page.GetMacros(), std::vector<std::u16string>{u"Tidy"});

  page.ShowCategory(0);
  EXPECT_TRUE(page.IsBarShown());
  EXPECT_TRUE(page.GetMacros().empty());
  gLastCommandsCategory = 0;
}

TEST(CommandsPage, ThePageOpensOnTheCategoryShownLast) {
  Page fixture(std::nullopt, {});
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

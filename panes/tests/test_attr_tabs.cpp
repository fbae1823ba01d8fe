// The inspector's tabs: values merged by name, "All" last, names found
// without case, the strip without "events", and Wendamar mode.
#include "panes/inspector/pvattrtabs.h"
#include "platform/registry/pvregistry.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::u16string>;

TEST(AttrTabs, ValuesDifferingInTrailingDigitsMergeAndAllComesLast) {
  PVAttrTabs tabs;
  // Core1 and Core2 lose their digit and share tab 0, Links becomes tab 1 and All is added as tab
  // 2. Names in a value may be parted by commas, blanks or both, and extra blanks yield no empty
  // names.
  tabs.Build({{u"Core1", u"id, class"}, {u"Links", u"href,target"}, {u"Core2", u"  style  lang "}});
  EXPECT_EQ(tabs.Names(), (Names{u"Core", u"Links", u"All"}));
  struct Case {
    const char16_t* name;
    // The expected index; title is in none of the values and so falls to All, index 2.
    int tab;
  } cases[] = {{u"id", 0}, {u"STYLE", 0}, {u"lang", 0}, {u"href", 1}, {u"Target", 1}, {u"title", 2}};
  for (const Case& c : cases) EXPECT_EQ(tabs.FindTab(c.name), c.tab) << std::string(c.name, c.name + 2);

  // A name in no tab only under "All", and under the first tab when required.
  EXPECT_FALSE(tabs.Lists(0, u"title", false));
  EXPECT_TRUE(tabs.Lists(0, u"title", true));
  EXPECT_FALSE(tabs.Lists(1, u"title", true));
  EXPECT_TRUE(tabs.Lists(2, u"title", false));
  EXPECT_TRUE(tabs.Lists(1, u"href", false));
}

TEST(AttrTabs, WithoutTabsEverythingIsListed) {
  PVAttrTabs tabs;
  EXPECT_EQ(tabs.Count(), 0);
  // Before any Build there is no tab, not even All, and index 0 still lists any name.
  EXPECT_TRUE(tabs.Lists(0, u"anything", false));
  // Building from nothing still adds All, so a count of 0 is different from having no values.
  tabs.Build({});
  EXPECT_EQ(tabs.Names(), Names{u"All"});
  EXPECT_EQ(tabs.FindTab(u"id"), 0);
}

TEST(AttrTabs, StripIndexesAfterTheLeftOutEventsTabMapToTheirOwnTabs) {
  PVAttrTabs tabs;
  // The tabs are Core 0, Events 1, Style 2 and All 3. Without events the strip shows Core, Style
  // and All at 0, 1 and 2, so indexes from 1 on are one less than the tab's own.
  tabs.Build({{u"Core", u"id"}, {u"Events", u"onclick"}, {u"Style", u"style"}});
  EXPECT_EQ(tabs.StripNames(false), (Names{u"Core", u"Style", u"All"}));
  EXPECT_EQ(tabs.StripNames(true).size(), 4u);
  EXPECT_EQ(tabs.TabOfStripIndex(0, false), 0);
  EXPECT_EQ(tabs.TabOfStripIndex(1, false), 2);  // Style, past the left-out events
  EXPECT_EQ(tabs.TabOfStripIndex(2, false), 3);  // All
  EXPECT_EQ(tabs.TabOfStripIndex(1, true), 1);
}

TEST(AttrTabs, OnlyAWendamarProductReadsItsKey) {
  PVRegistry machine("/nonexistent/registry.dat");
  const std::u16string key = u"Software\\Parvello\\Wendamar 4\\Attribute Inspector Tabs";
  machine.SetString(key, u"Core1", u"id");
  machine.SetString(key, u"Core2", u"class");
  PVAttrTabs tabs;
  // The values are in the registry already, so the empty result comes from the product name.
  pvReadAttrTabs(tabs, u"Quenta 4", &machine);
  EXPECT_EQ(tabs.Count(), 0);
  pvReadAttrTabs(tabs, u"Wendamar 4", &machine);
  EXPECT_EQ(tabs.Names(), (Names{u"Core", u"All"}));
  EXPECT_EQ(tabs.FindTab(u"class"), 0);
  // There is no key for this name, and the tabs read for the one before must be dropped, not kept.
  pvReadAttrTabs(tabs, u"Wendamar 5", &machine);
  EXPECT_EQ(tabs.Count(), 0);
}

}  // namespace

/*
 * Checks how noted renames and deletions are merged into one list and handed to a handler. A
 * change whose old name equals an entry's new name extends that entry, so a to b and b to c become
 * a to c.
 */
#include "remote/sites/pvsitechanges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::u16string> reported;

void recordChange(std::u16string_view oldName, std::optional<std::u16string_view> newName) {
  reported.push_back(std::u16string(oldName) + u">" + (newName ? std::u16string(*newName) : u"(deleted)"));
}

class SiteChangesTest : public ::testing::Test {
protected:
  // The change list, the handler and the reported strings outlive a test, so they are reset here
  // or the next test would start with leftovers.
  ~SiteChangesTest() override {
    pvForgetSiteChanges();
    pvSetSiteChangeHandler(nullptr);
    reported.clear();
  }
};

TEST_F(SiteChangesTest, RenamesCollapseAndADeletionNamesTheFirstName) {
  pvNoteSiteChange(u"a", u"a");
  pvNoteSiteChange(u"a", u"b");
  pvNoteSiteChange(u"b", u"c");
  EXPECT_EQ(pvSiteChanges(), (std::vector<PVSiteChange>{{u"a", u"c"}}));
  // Equal names leave the pair a and c as it is.
  pvNoteSiteChange(u"c", u"c");
  pvNoteSiteChange(u"c", u"");
  EXPECT_EQ(pvSiteChanges(), (std::vector<PVSiteChange>{{u"a", u""}}));
  pvNoteSiteChange(u"A", u"A");
  EXPECT_EQ(pvSiteChanges().size(), 2u) << "names are compared exactly here";
}

TEST_F(SiteChangesTest, FlushReportsToTheHandlerOnly) {
  pvNoteSiteChange(u"a", u"");
  pvNoteSiteChange(u"m", u"m");
  pvFlushSiteChanges();
  EXPECT_EQ(pvSiteChanges().size(), 2u) << "without a handler the list is kept";
  pvSetSiteChangeHandler(recordChange);
  pvFlushSiteChanges();
  EXPECT_EQ(reported, (std::vector<std::u16string>{u"a>(deleted)", u"m>m"}));
  EXPECT_TRUE(pvSiteChanges().empty());
}

}  // namespace

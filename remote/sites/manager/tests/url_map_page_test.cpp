/*
 * Exercises the URL map page together with its mapping dialog. The constructor stores one site
 * with one entry and opens the sheet; a runner then takes the place of the dialog, notes what it
 * shows and lets the test's answer_ fill it in. Rows() gives the page's view, while WebEntries
 * reads the map itself.
 */
#include "remote/sites/manager/pvsitesheet.h"
#include "remote/sites/tests/site_profile_fixture.h"
#include "remote/sites/urlmap/pvurlmap.h"

#include <functional>
#include <optional>

namespace {

using Entry = PVUrlMapEntryForm;
using Page = PVSiteUrlMapPage;

// A site with one URL-map entry in the profile and the sheet open on it;
// the mapping dialog is answered by the test.
class UrlMapPageTest : public SiteProfileTest {
protected:
  UrlMapPageTest() {
    // Comes before AddSite, so that the site's password goes to the memory store.
    pvSetSitePasswordStore(&passwords_);
    AddSite(u"Web", u"pw", {}, {}).Values().remoteDir = u"public_html";
    pvSetCurrentSite(u"Web", false);
    PVSiteLookup entry;
    entry.SetSiteName(u"Web");
    entry.FindHttpSite(u"http://www.example.org/", false);
    entry.FindFtpSite(u"/docs", false);
    entry.SetLocalDir(u"/home/author/site");
    pvAddUrlMapEntry(entry);
    pvSaveSiteNames();
    EXPECT_TRUE(pvSaveSites());
    // The URL map is saved by a call of its own, besides those for the names and the sites.
    pvSaveUrlMap();
    pvForgetSiteData();
    sheet_.emplace(false);
    sheet_->Open();
    Page().SetEntryDialogRunner([this](Entry& form) {
      form.Open();
      // The label and checks are noted after Open and before the answer, so they show the dialog
      // as the author would first see it.
      shownLabel_ = form.Controls().Text(Entry::kLabel);
      shownChecks_ = {form.Controls().Checked(Entry::kHttpOn), form.Controls().Checked(Entry::kFtpOn),
                      form.Controls().Checked(Entry::kLocalOn)};
      // Without an answer the function is empty and calling it would throw; the dialog then counts
      // as cancelled.
      if (answer_) answer_(form);
      return bool(answer_);
    });
  }

  PVSiteUrlMapPage& Page() { return sheet_->UrlMapPage(); }
  // The author's part of the dialog: which parts are on and what they hold.
  static void Fill(Entry& form, std::array<bool, 3> on, const PVUrlMapRow& texts) {
    const int checks[] = {Entry::kHttpOn, Entry::kFtpOn, Entry::kLocalOn};
    for (int i = 0; i < 3; ++i) {
      form.Controls().SetChecked(checks[i], on[std::size_t(i)]);
      // The clicks come before the texts, because a click may empty a field that holds "[None]".
      // Texts set afterwards stay, even in parts that are off.
      form.OnClick(checks[i]);
    }
    form.Controls().SetText(Entry::kHttp, texts[0]);
    form.Controls().SetText(Entry::kFtp, texts[1]);
    form.Controls().SetText(Entry::kLocal, texts[2]);
  }
  // The pointers belong to the map, so the entries are collected anew after anything that rebuilds
  // or loads it.
  std::vector<const PVSiteLookup*> WebEntries() const {
    std::vector<const PVSiteLookup*> found;
    for (const auto& entry : pvUrlMapEntries())
      if (entry->SiteName() == u"Web") found.push_back(entry.get());
    return found;
  }

  MemoryPasswordStore passwords_;
  std::optional<PVSiteSheet> sheet_;
  std::function<void(Entry&)> answer_;
  std::u16string shownLabel_;
  std::array<bool, 3> shownChecks_{};
};

TEST_F(UrlMapPageTest, TheLabelNamesTheSitesRootWithItsQuotes) {
  EXPECT_EQ(Page::EntryLabel(), u"\"/public_html\"):");
  EXPECT_EQ(pvUrlMapEntryLabel(u""), u"\"/\"):");
  EXPECT_EQ(pvUrlMapEntryLabel(u"/www"), u"\"/www\"):");
}

TEST_F(UrlMapPageTest, TheSitesRowsAreShownAndEditAndRemoveNeedASelection) {
  ASSERT_EQ(Page().Rows().size(), 1u);
  // The FTP and local folders went in without a closing slash and come back with one.
  EXPECT_EQ(Page().Rows()[0], (PVUrlMapRow{u"http://www.example.org/", u"/docs/", u"/home/author/site/"}));
  EXPECT_FALSE(Page().Controls().Enabled(Page::kEdit));
  Page().SelectRow(0);
  EXPECT_TRUE(Page().Controls().Enabled(Page::kEdit));
  EXPECT_TRUE(Page().Controls().Enabled(Page::kRemove));
}

TEST_F(UrlMapPageTest, AddingWithEveryPartOffOrEveryTextEmptyAddsNothing) {
  // The first case has texts but no part on, the second has every part on but no text; GivesRow
  // needs both.
  for (const auto& [on, texts] : {std::pair<std::array<bool, 3>, PVUrlMapRow>{{false, false, false}, {u"a", u"b", u"c"}},
                                  {{true, true, true}, {u"", u"", u""}}}) {
    answer_ = [&](Entry& form) { Fill(form, on, texts); };
    Page().OnClick(Page::kAdd);
    EXPECT_EQ(Page().Rows().size(), 1u);
  }
  // A noted label proves that the dialog really ran, so the unchanged row count is not due to a
  // click that did nothing.
  EXPECT_EQ(shownLabel_, u"\"/public_html\"):");
  EXPECT_EQ(WebEntries().size(), 1u);
}

TEST_F(UrlMapPageTest, ARowWithFtpOffIsStoredAsNoneAndEditsWithThatPartOff) {
  answer_ = [](Entry& form) { Fill(form, {true, false, true}, {u"http://www.example.org/b/", u"ignored", u"/srv/b"}); };
  Page().OnClick(Page::kAdd);
  ASSERT_EQ(Page().Rows().size(), 2u);
  // The text "ignored" was typed into a part that is off, so Row gave the marker instead.
  EXPECT_EQ(Page().Rows()[1][1], u"[None]");
  ASSERT_TRUE(sheet_->Apply());
  RoundTrip();
  pvLoadUrlMap();
  ASSERT_EQ(WebEntries().size(), 2u);
  // The map closes this path with a slash like any other folder. The page has to show it without
  // the slash, since ShowRow takes only the exact "[None]" as off.
  EXPECT_EQ(WebEntries()[1]->FtpPath(), u"[None]/");

  sheet_.reset();
  sheet_.emplace(false);
  sheet_->Open();
  // The runner was set on the old sheet's page, so the new sheet needs its own.
  Page().SetEntryDialogRunner([this](Entry& form) {
    form.Open();
    shownChecks_ = {form.Controls().Checked(Entry::kHttpOn), form.Controls().Checked(Entry::kFtpOn),
                    form.Controls().Checked(Entry::kLocalOn)};
    EXPECT_FALSE(form.Controls().Enabled(Entry::kFtp));
    return false;
  });
  ASSERT_EQ(Page().Rows().size(), 2u);
  EXPECT_EQ(Page().Rows()[1][1], u"[None]");
  Page().SelectRow(1);
  Page().OnClick(Page::kEdit);
  EXPECT_EQ(shownChecks_, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(Page().Rows().size(), 2u);  // cancelled: the row stays
}

TEST_F(UrlMapPageTest, SwitchingAPartOnEmptiesItsNoneText) {
  Entry form(u"\"/\"):");
  form.ShowRow({u"[None]", u"/x/", u"[None]"});
  form.Open();
  EXPECT_FALSE(form.Controls().Enabled(Entry::kBrowse));
  form.Controls().SetChecked(Entry::kLocalOn, true);
  form.OnClick(Entry::kLocalOn);
  EXPECT_EQ(form.Controls().Text(Entry::kLocal), u"");
  EXPECT_TRUE(form.Controls().Enabled(Entry::kBrowse));
  // HTTP is still off and keeps its marker; a click empties only parts that are on.
  EXPECT_EQ(form.Controls().Text(Entry::kHttp), u"[None]");
}

TEST_F(UrlMapPageTest, RemovingEveryRowAndApplyingLeavesTheSiteWithoutEntries) {
  Page().SelectRow(0);
  Page().OnClick(Page::kRemove);
  EXPECT_TRUE(Page().Rows().empty());
  EXPECT_TRUE(Page().IsModified());
  // Apply has to remove the site's stored entry too, although the page has no row left to write.
  ASSERT_TRUE(sheet_->Apply());
  RoundTrip();
  pvLoadUrlMap();
  EXPECT_TRUE(WebEntries().empty());
}

TEST_F(UrlMapPageTest, TheHeadingColumnsFollowTheListsAndBack) {
  // (316 - 16) / 3 gives 100 for each column, and HTTP and FTP together give 200.
  const PVUrlMapColumns columns = PVUrlMapColumns::ForWidth(316, 16);
  EXPECT_EQ(columns.http, 100);
  EXPECT_EQ(columns.Remote(), 200);
  // 151 / 2 gives 75 and FTP takes the remaining 76, so no pixel of an odd width is lost.
  const PVUrlMapColumns back = PVUrlMapColumns::FromHeading(151, 80);
  EXPECT_EQ(back.http, 75);
  EXPECT_EQ(back.ftp, 76);
  EXPECT_EQ(back.path, 80);
}

}  // namespace

/*
 * Checks the ODMA document records, the start of the connection and the command states against a
 * headless user interface, so that messages can be counted. The fixture shuts the connection down
 * before and after a test, because a failed start is remembered and would keep the next one from
 * showing its message. The record tests work on local objects, while the last test depends on the
 * order of its calls: its message counts include those shown earlier.
 */
#include "engine/host/pvodma.h"

#include "engine/settings/pvstartupsettings.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

namespace {

class Odma : public ::testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui_);
    pvOdmaShutdown();
  }
  void TearDown() override {
    pvOdmaShutdown();
    pvSettings().access_dms_files = false;
    pvSetUserInterface(nullptr);
  }
  PVHeadlessUserInterface ui_{false};
};

TEST_F(Odma, DisplayNameStripsThePrefixOnlyWhenPresent) {
  struct Case {
    std::u16string id;
    std::u16string shown;
  } cases[] = {
      {u"::ODMA\\DMS\\Reports\\summary.xml", u"summary.xml (DMS)"},
      {u"::odma\\dms\\plain.xml", u"plain.xml (DMS)"},
      {u"abc", u"abc (DMS)"},  // shorter than the prefix: nothing read past its end
      {u"", u" (DMS)"},
      {u"::ODMA\\DMS\\f\\" + std::u16string(70, u'x'), u"..." + std::u16string(60, u'x') + u" (DMS)"},
  };
  // The prefix is matched without regard to case and folders are dropped. A name of 70 characters
  // is cut to 60 behind three dots.
  for (const Case& c : cases) {
    PVOdmaDocument document;
    ASSERT_TRUE(document.SetDocumentId(c.id));
    EXPECT_EQ(document.GetDisplayName(), c.shown);
  }
  PVOdmaDocument tooLong;
  // An id of 256 characters is refused and leaves the record without one.
  EXPECT_FALSE(tooLong.SetDocumentId(std::u16string(256, u'a')));
  EXPECT_EQ(tooLong.GetDocumentId(), nullptr);
}

TEST_F(Odma, RecordsCompareAndCopy) {
  PVOdmaDocument a;
  a.SetDocumentId(u"::ODMA\\DMS\\A");
  a.SetSaveText(u"save");
  std::unique_ptr<PVOdmaDocument> copy(a.Clone());
  EXPECT_TRUE(pvSameOdmaDocument(a, *copy));
  EXPECT_EQ(std::u16string(copy->GetSaveText()), u"save");
  PVOdmaDocument b;
  b.SetDocumentId(u"::odma\\dms\\a");
  // The two ids differ in case alone and still name the same document.
  EXPECT_TRUE(pvSameOdmaDocument(a, b));
  EXPECT_EQ(copy->Close(), 0);
  EXPECT_EQ(copy->GetDocumentId(), nullptr);
  EXPECT_FALSE(pvSameOdmaDocument(a, *copy));
  copy->BeginSelection();
  EXPECT_EQ(copy->GetSaveText(), nullptr);
}

TEST_F(Odma, UnavailableWithoutAConnectionLibrary) {
  EXPECT_EQ(pvOdmaInit(), 3);
  ASSERT_EQ(ui_.shown().size(), 1u);  // message 3601
  EXPECT_EQ(pvOdmaInit(), 3);         // not tried again
  EXPECT_EQ(ui_.shown().size(), 1u);

  pvSettings().access_dms_files = false;
  EXPECT_EQ(pvOdmaCheckUsable(), 3);  // message 3606
  EXPECT_EQ(ui_.shown().size(), 2u);
  pvSettings().access_dms_files = true;
  for (int command : {51, 53, 54, 56, 58}) EXPECT_FALSE(pvOdmaCommandEnabled(command)) << command;
  EXPECT_TRUE(pvOdmaCommandEnabled(57));

  // These three codes add no message, so the count stays at 2; 99 then raises it to 3.
  for (int quiet : {0, 2, 6}) pvOdmaReportStatus(quiet);
  EXPECT_EQ(ui_.shown().size(), 2u);
  pvOdmaReportStatus(99);
  EXPECT_EQ(ui_.shown().size(), 3u);
  EXPECT_EQ(pvGetDmsName(), u"DMS");
  EXPECT_NE(pvGetDmsMenuLabel().find(u"DMS"), std::u16string::npos);
}

}  // namespace

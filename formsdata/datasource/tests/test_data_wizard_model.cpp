// The selection wizard's pages without their windows, against the SQLite
// data source: the data source list, what a new choice clears, the table
// list's rules, the sample and its column widths.
#include "formsdata/datasource/tests/sqlite_dsn.h"
#include "formsdata/datasource/wizard/pvdatawizardmodel.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

namespace {

// Walks the wizard's model through its pages as the windows would: start the source page, leave it
// with a choice, start or leave the table page, make a sample. Leaving the source page makes the
// connection that the table page and the sample depend on, so the order counts. Failures return
// false, with a message where the call takes one. The last test calls static functions only and
// needs no data source.
class DataWizardModel : public testing::Test {
protected:
  void SetUp() override {
    pvLoadDefaultResourceCatalog();
    // The table without rows serves the empty sample, and the view checks that the table list
    // leaves views out.
    if (!dsn_.Make("CREATE TABLE people (id INTEGER, name TEXT);\nINSERT INTO people VALUES (1, 'a<b');\n"
                   "CREATE TABLE empty (x TEXT);\nCREATE VIEW names AS SELECT name FROM people;\n"))
      GTEST_SKIP() << "the SQLite ODBC driver or sqlite3 is not installed";
  }
  odbctest::SqliteDsn dsn_;
};

TEST_F(DataWizardModel, TheSourcePageListsTheDataSourcesAndANewChoiceClearsTableAndQuery) {
  QFDataSourceDesc given{u"elsewhere", u"", u"", u"", u"people", u"SELECT 1"};
  PVDataWizardModel model(given);
  std::u16string message;
  ASSERT_TRUE(model.StartSourcePage(message)) << pvToUtf8(message);
  EXPECT_EQ(model.Sources().count(u"tcdsn"), 1u);
  // The first listing succeeds even though the given source is missing from it; only Next is held
  // back. Leaving with an unlisted name fails, and the page can then be left with a valid one.
  EXPECT_FALSE(model.SourceAllowsNext()) << "the given source is not listed";
  EXPECT_FALSE(model.LeaveSourcePage(u"nodsn", u"", u"", message));
  EXPECT_EQ(message, u"Lookup of selected DSN's driver name failed.");
  // This call marks the choice as new, which is why the table and query are cleared on leaving.
  // The next test omits it, and its query survives.
  model.NoteSourceChoice();
  ASSERT_TRUE(model.LeaveSourcePage(u"tcdsn", u"", u"", message)) << pvToUtf8(message);
  EXPECT_EQ(model.Working().tableName, u"");
  EXPECT_EQ(model.Working().sqlQuery, u"");
  EXPECT_TRUE(model.SourceAllowsNext());
  EXPECT_EQ(model.Tables(), (std::vector<std::u16string>{u"empty", u"people"})) << "views are not offered";

  PVDataWizardModel::TableChoice choice;
  ASSERT_TRUE(model.StartTablePage(choice));
  EXPECT_TRUE(choice.wholeTable);
  EXPECT_EQ(choice.table, u"empty") << "the first table when neither is chosen";
}

TEST_F(DataWizardModel, KeepingTheSourceKeepsTableAndQuery) {
  // Without a table but with a query, the table page opens on the query choice.
  PVDataWizardModel model({u"tcdsn", u"", u"", u"", u"", u"SELECT name FROM people"});
  std::u16string message;
  ASSERT_TRUE(model.StartSourcePage(message));
  EXPECT_TRUE(model.SourceAllowsNext());
  ASSERT_TRUE(model.LeaveSourcePage(u"tcdsn", u"", u"", message)) << pvToUtf8(message);
  PVDataWizardModel::TableChoice choice;
  ASSERT_TRUE(model.StartTablePage(choice));
  EXPECT_FALSE(choice.wholeTable);
  EXPECT_EQ(choice.query, u"SELECT name FROM people");
}

TEST_F(DataWizardModel, TheSampleShowsEscapedRowsAndNoColumnsWithoutRows) {
  PVDataWizardModel model({u"tcdsn", u"", u"", u"", u"people", u""});
  std::u16string message;
  PVDataWizardModel::TableChoice choice;
  EXPECT_FALSE(model.StartTablePage(choice)) << "no connection yet";
  ASSERT_TRUE(model.StartSourcePage(message));
  ASSERT_TRUE(model.LeaveSourcePage(u"tcdsn", u"", u"", message)) << pvToUtf8(message);
  PVDataWizardModel::Sample sample;
  ASSERT_TRUE(model.MakeSample(sample, message)) << pvToUtf8(message);
  EXPECT_EQ(sample.columns, (std::vector<std::u16string>{u"id", u"name"}));
  EXPECT_EQ(sample.rows, (std::vector<std::vector<std::u16string>>{{u"1", u"a&lt;b"}}));
  // The first field says that the query counts, so the table name given beside it is dropped.
  model.LeaveTablePage({false, u"people", u"SELECT x FROM empty"});
  EXPECT_EQ(model.Working().tableName, u"");
  // The sample of the earlier call is reused on purpose: its old columns and rows must be gone.
  // Table empty does have a column x, but without rows no columns are shown.
  ASSERT_TRUE(model.MakeSample(sample, message));
  EXPECT_TRUE(sample.columns.empty());
  EXPECT_TRUE(sample.rows.empty());
  model.LeaveTablePage({false, u"", u"SELECT * FROM missing"});
  EXPECT_FALSE(model.MakeSample(sample, message));
  EXPECT_NE(message.find(u"Please select another table or DSN."), std::u16string::npos);
}

TEST(DataWizardTables, SpreadsheetAndTextDriversAndColumnWidths) {
  const std::vector<PVOdbcTable> listed = {{u"orders.csv", u"TABLE"}, {u"Sheet1$", u"SYSTEM TABLE"}, {u"v", u"VIEW"}};
  // The driver's description decides: for Excel each listed entry is offered, for the text driver
  // and others only those of type TABLE, and the text driver's names have the dot replaced by #.
  EXPECT_EQ(PVDataWizardModel::OfferedTables(listed, u"Microsoft Excel Driver"),
            (std::vector<std::u16string>{u"orders.csv", u"Sheet1$", u"v"}));
  EXPECT_EQ(PVDataWizardModel::OfferedTables(listed, u"Microsoft Text Driver"), std::vector<std::u16string>{u"orders#csv"});
  EXPECT_EQ(PVDataWizardModel::OfferedTables(listed, u"SQLite3"), std::vector<std::u16string>{u"orders.csv"});
  // Eight columns would get 65 each out of 520 but are given 100, so together they may be wider
  // than the space. Two columns get 250, not the full half of 260.
  EXPECT_EQ(PVDataWizardModel::SampleColumnWidth(520, 8), 100);
  EXPECT_EQ(PVDataWizardModel::SampleColumnWidth(520, 2), 250);
}

}  // namespace

// The forms data source against the SQLite ODBC driver: values as texts,
// row identities set and compared, column readers and names, the
// description, the data source and table names it accepts, the queries it
// refuses, and the password asked for at connect time.
#include "formsdata/datasource/pvdatasource.h"
#include "formsdata/datasource/tests/sqlite_dsn.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

namespace {

// Drives one PVDataSource over a freshly made SQLite database and checks the HRESULT of each step
// beside the text that comes back. The fixture's SetUp writes the tables, puts in a user interface
// that answers from a field, and only fills in the description, so a test can still change the
// table or the user before its first call that needs the connection. Later calls on the same
// object share its current row and its kept password, so the order of steps within a test matters.
// The statement scanner tested at the end is a plain function and needs no database.
const char* const kPeople =
    "CREATE TABLE people (id INTEGER, name TEXT, born DATE, note TEXT, score REAL, amount DECIMAL(10,2));\n"
    "INSERT INTO people VALUES (1, 'x&y<z>', '2002-03-14', NULL, 1.5, 12.50);\n"
    "INSERT INTO people VALUES (2, 'Bob', '2001-01-02', 'b', 2.25, 3);\n"
    "INSERT INTO people VALUES (3, 'Cy', NULL, 'c', NULL, NULL);\n"
    "CREATE TABLE \"o\"\"dd\" (v TEXT);\n"
    "INSERT INTO \"o\"\"dd\" VALUES ('quoted');\n";

// Answers the password prompt and notes what it was asked.
class PasswordUI final : public PVHeadlessUserInterface {
public:
  // Each prompt is recorded before the answer is given, so a test can count the prompts even when
  // the answer is a refusal. An answer without a value stands for a prompt the user declined.
  std::optional<std::u16string> AskPassword(std::u16string_view prompt, std::u16string_view) override {
    prompts.emplace_back(prompt);
    return answer;
  }
  std::optional<std::u16string> answer = u"secret";
  std::vector<std::u16string> prompts;
};

class DataSource : public testing::Test {
protected:
  void SetUp() override {
    pvLoadDefaultResourceCatalog();
    // GTEST_SKIP returns from SetUp, so the test body does not run, but TearDown still does; it
    // must therefore work when no user interface was set.
    if (!dsn_.Make(kPeople)) GTEST_SKIP() << "the SQLite ODBC driver or sqlite3 is not installed";
    pvSetUserInterface(&ui_);
    source_.description.dataSourceName = u"tcdsn";
    source_.description.driverDescription = u"SQLite3 ODBC Driver";
    source_.description.tableName = u"people";
  }
  // The global pointer refers to a member of this fixture and has to be taken back before the
  // fixture is destroyed.
  void TearDown() override { pvSetUserInterface(nullptr); }

  std::u16string Value(const char16_t* column, HRESULT expected = S_OK) {
    VARIANT value;
    EXPECT_EQ(source_.CurrentValue(column, value), expected) << pvToUtf8(column);
    std::u16string text = value.vt == VT_BSTR ? std::u16string(pvBstrView(value.bstrVal)) : u"<none>";
    VariantClear(&value);
    return text;
  }

  // Members are destroyed in reverse order: source_ goes first, while the user interface and the
  // database folder it works with still exist, and dsn_ removes the folder last.
  odbctest::SqliteDsn dsn_;
  PasswordUI ui_;
  PVDataSource source_;
};

// These are the values of the first row, read without any move. The stored 'x&y<z>' comes back
// with its markup characters escaped, the NULL note as an empty text, the date 2002-03-14 as
// month, day and two-digit year, and the amount 12.50 without its last zero.
TEST_F(DataSource, ValuesComeBackAsEscapedTexts) {
  const struct {
    const char16_t* column;
    std::u16string text;
  } cases[] = {
      {u"name", u"x&amp;y&lt;z&gt;"}, {u"note", u""},      {u"born", u"03 14 02"},
      {u"id", u"1"},                  {u"score", u"1.5"}, {u"amount", u"12.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(Value(c.column), c.text) << pvToUtf8(c.column);
  EXPECT_EQ(Value(u"Name", E_FAIL), u"<none>") << "a column name is matched exactly";
}

TEST_F(DataSource, RowIdentitiesMoveByCountingRows) {
  VARIANT id;
  ASSERT_EQ(source_.GetCurrentRowId(id), S_OK);
  EXPECT_EQ(id.vt, VT_I4);
  EXPECT_EQ(id.lVal, 0);
  // Row ids are VT_I4 positions counted from 0, so 2 is the third row, Cy. The next move goes back
  // to 1, which shows that ids are not limited to forward steps.
  EXPECT_EQ(source_.PutCurrentRowId(pvVariantLong(2)), S_OK);
  EXPECT_EQ(Value(u"name"), u"Cy");
  EXPECT_EQ(source_.PutCurrentRowId(pvVariantLong(1)), S_OK);
  EXPECT_EQ(Value(u"name"), u"Bob");
  // With three rows the ids 0 to 2 name rows and 3 is the end position: moving there succeeds, but
  // reading a value there fails. A position of 5 is refused at once, as are a negative one and a
  // VT_R8, even though its value 1 would be a valid row.
  EXPECT_EQ(source_.PutCurrentRowId(pvVariantLong(3)), S_OK) << "the position after the last row";
  Value(u"name", E_FAIL);
  EXPECT_EQ(source_.PutCurrentRowId(pvVariantLong(5)), E_INVALIDARG);
  EXPECT_EQ(source_.PutCurrentRowId(pvVariantLong(-1)), E_INVALIDARG);
  EXPECT_EQ(source_.PutCurrentRowId(pvVariantDouble(1)), E_INVALIDARG);
  VARIANT none;
  VariantInit(&none);
  // VT_EMPTY is a valid id meaning no current row. It can be set and is read back, and a value
  // asked for in that state is VT_EMPTY with S_OK, unlike the failure at the end position.
  EXPECT_EQ(source_.PutCurrentRowId(none), S_OK);
  ASSERT_EQ(source_.GetCurrentRowId(id), S_OK);
  EXPECT_EQ(id.vt, VT_EMPTY);
  EXPECT_EQ(Value(u"name"), u"<none>") << "no current row: VT_EMPTY";

  // The start value 7 is no possible result, so a comparison that left order unwritten would show.
  // An empty id sorts before row 0, and a negative id is an error even against an empty one.
  LONG order = 7;
  EXPECT_EQ(PVDataSource::CompareRowIds(none, pvVariantLong(0), order), S_OK);
  EXPECT_EQ(order, -1);
  EXPECT_EQ(PVDataSource::CompareRowIds(pvVariantLong(2), pvVariantLong(2), order), S_OK);
  EXPECT_EQ(order, 0);
  EXPECT_EQ(PVDataSource::CompareRowIds(pvVariantLong(3), none, order), S_OK);
  EXPECT_EQ(order, 1);
  EXPECT_EQ(PVDataSource::CompareRowIds(pvVariantLong(-2), none, order), E_INVALIDARG);
}

TEST_F(DataSource, ColumnTextsAndNamesLeaveTheCurrentRow) {
  // The test stands on the second row first, because reading a whole column goes through all three
  // rows; the later check for Bob shows that the position was kept.
  ASSERT_EQ(source_.PutCurrentRowId(pvVariantLong(1)), S_OK);
  PVTextColumn texts;
  ASSERT_EQ(source_.ColumnTexts(u"name", texts), S_OK);
  std::vector<std::u16string> rows;
  for (std::size_t i = 0; i < texts.Size(); ++i) rows.emplace_back(texts.At(i));
  EXPECT_EQ(rows, (std::vector<std::u16string>{u"x&amp;y&lt;z&gt;", u"Bob", u"Cy"}));
  EXPECT_EQ(Value(u"name"), u"Bob");
  EXPECT_EQ(source_.ColumnTexts(u"NAME", texts), E_FAIL);
  std::vector<std::u16string> names;
  ASSERT_EQ(source_.ColumnNames(names), S_OK);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"id", u"name", u"born", u"note", u"score", u"amount"}));
}

TEST_F(DataSource, LongTextsComeBackWholeInTheirRows) {
  // Past the buffer a block of rows is read into, and past one piece of a
  // value read on its own.
  ASSERT_TRUE(dsn_.Run("CREATE TABLE notes (id INTEGER, body TEXT);\n"
                       "INSERT INTO notes VALUES (1, 'short');\n"
                       "INSERT INTO notes VALUES (2, printf('%.600c', 'a'));\n"
                       "INSERT INTO notes VALUES (3, printf('%.5000c', 'b') || '&');\n"
                       "INSERT INTO notes VALUES (4, NULL);\n"));
  // This takes effect because source_ has not been used yet in this test.
  source_.description.tableName = u"notes";
  PVTextColumn bodies;
  ASSERT_EQ(source_.ColumnTexts(u"body", bodies), S_OK);
  ASSERT_EQ(bodies.Size(), 4u);
  EXPECT_EQ(bodies.At(0), u"short");
  EXPECT_EQ(bodies.At(1), std::u16string(600, u'a'));
  // The ampersand is the last of 5001 stored characters, so its escaped form at the end shows that
  // the final piece arrived and was escaped too.
  EXPECT_EQ(bodies.At(2), std::u16string(5000, u'b') + u"&amp;");
  EXPECT_EQ(bodies.At(3), u"");
  PVTextColumn ids;
  ASSERT_EQ(source_.ColumnTexts(u"id", ids), S_OK);
  EXPECT_EQ(ids.At(3), u"4") << "every row once, though the rows were read again";
}

TEST_F(DataSource, DescriptionNamesTheSourceWithoutOpeningIt) {
  // The table name does not appear in the description, and the blank after the bracket stays.
  // Without a data source name the whole text is empty, not a pair of empty brackets.
  EXPECT_EQ(source_.Description(), u"[tcdsn] ");
  source_.description.dataSourceName.clear();
  EXPECT_EQ(source_.Description(), u"");
}

TEST_F(DataSource, OnlyListedSourcesAndTablesAndSingleReadingQueriesAreOpened) {
  // A semicolon separates the keys of an ODBC connection string, so the name with DRIVER in it
  // must fail as unlisted instead of being pasted in. The table name o"dd is accepted because it
  // is listed, and works only if its quote is doubled when the query is built.
  const struct {
    const char* what;
    std::u16string source, table, query;
    HRESULT opened;
  } cases[] = {
      {"a whole table", u"tcdsn", u"people", u"", S_OK},
      {"a table whose name holds the quote", u"tcdsn", u"o\"dd", u"", S_OK},
      {"a query", u"tcdsn", u"", u"SELECT name FROM people WHERE id > 1", S_OK},
      {"a source not listed", u"nodsn", u"people", u"", E_FAIL},
      {"a source whose name would add a key", u"tcdsn;DRIVER=x", u"people", u"", E_FAIL},
      {"a table not listed", u"tcdsn", u"people; DROP TABLE people", u"", E_FAIL},
      {"a second statement", u"tcdsn", u"", u"SELECT 1; DELETE FROM people", E_FAIL},
      {"a statement without rows", u"tcdsn", u"", u"DELETE FROM people", E_FAIL},
  };
  // A new source for each case keeps the connection and error text of one case out of the next.
  // The error text must be empty exactly when opening succeeded.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PVDataSource source;
    source.description.dataSourceName = c.source;
    source.description.tableName = c.table;
    source.description.sqlQuery = c.query;
    EXPECT_EQ(source.Open(), c.opened);
    EXPECT_EQ(source.OpenError().empty(), c.opened == S_OK) << pvToUtf8(source.OpenError());
  }
  // source_ is opened only here, after the refused cases, so three ids prove that neither the DROP
  // nor the DELETE reached the table.
  PVTextColumn texts;
  ASSERT_EQ(source_.ColumnTexts(u"id", texts), S_OK);
  EXPECT_EQ(texts.Size(), 3u) << "no refused statement ran";
}

TEST_F(DataSource, AUsersPasswordIsAskedForOnceAndKept) {
  source_.description.userId = u"reader";
  ASSERT_EQ(source_.Open(), S_OK);
  ASSERT_EQ(ui_.prompts.size(), 1u);
  EXPECT_NE(ui_.prompts[0].find(u"reader"), std::u16string::npos);
  EXPECT_EQ(source_.description.password, u"secret");
  PVDataSource refused;
  refused.description = source_.description;
  // The copied description already holds the password kept by the first opening; it must be
  // cleared for the second source to ask again and meet the refusal.
  refused.description.password.clear();
  ui_.answer.reset();
  EXPECT_EQ(refused.Open(), E_FAIL);
  EXPECT_FALSE(refused.OpenError().empty());
}

}  // namespace

namespace {

// Only something other than blanks and semicolons after a semicolon counts as a second statement:
// a closing "; " does not, but the bare 'x' does, and so does DELETE after two semicolons.
// Semicolons inside quotes, brackets or comments are passed over.
TEST(QueryStatements, ASecondStatementIsFoundOutsideQuotesAndComments) {
  const struct {
    const char16_t* query;
    bool second;
  } cases[] = {
      {u"SELECT 1", false},
      {u"SELECT 1;", false},
      {u"SELECT 1 ;  \n", false},
      {u"SELECT ';DROP TABLE t' FROM t", false},
      {u"SELECT \"a;b\" FROM [c;d]", false},
      {u"SELECT 1 -- ; DROP TABLE t", false},
      {u"SELECT 1 /* ; DROP */ FROM t", false},
      {u"SELECT 1; DROP TABLE t", true},
      {u"SELECT 1;;DELETE FROM t", true},
      {u"SELECT 1; 'x'", true},
  };
  for (const auto& c : cases) EXPECT_EQ(pvHoldsSecondStatement(c.query), c.second) << pvToUtf8(c.query);
}

}  // namespace

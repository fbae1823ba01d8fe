// New tables in the plain-text view: the markup of the normal view's table
// builders in place of the selection as one undoable step, with the
// statement of the command; the dialog's record for 20707, an argument list
// for 206; nothing where the document type cannot build the table.
#include "base/commands/pvoperation.h"
#include "engine/tables/pvinserttableoperation.h"
#include "engine/tests/editor_test_support.h"
#include "sourceview/controller/tests/source_view_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class SourceViewTables : public SourceViewTest {
protected:
  void Open(const std::string& name) {
    edtest::open(editor_, edtest::testData(name));
    ASSERT_TRUE(pvEnterSourceMode(editor_));
  }
  // The caret at the start of the first line that holds the text.
  void CaretAtLineOf(std::u16string_view text) {
    for (PVInt32 line = 1; line <= Buffer().GetLineCount(); ++line)
      if (Buffer().LineAt(line)->text.View().find(text) != std::u16string_view::npos) {
        Core().SetSelection({line, 0, line, 0});
        return;
      }
    FAIL() << "no such line";
  }
};

TEST_F(SourceViewTables, ACalsTableGoesInAsTheBuildersMarkupAndUndoTakesItOut) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  Open("tables/insert-cals.xml");
  const std::u16string before = Buffer().WholeText();
  CaretAtLineOf(u"After the table");
  PVCommand command(206, nullptr);
  command.AddIntArg(2);
  command.AddIntArg(3);
  command.AddStringArg(u"informaltable");
  command.AddBoolArg(true);
  command.AddBoolArg(false);
  ASSERT_TRUE(pvDispatchCommand(editor_, command));
  const std::u16string after = Buffer().WholeText();
  EXPECT_NE(after.find(u"<informaltable>"), std::u16string::npos);
  EXPECT_NE(after.find(u"<tgroup cols=\"3\""), std::u16string::npos);
  EXPECT_NE(after.find(u"colname=\"col3\""), std::u16string::npos);
  EXPECT_NE(after.find(u"<thead"), std::u16string::npos);
  EXPECT_LT(after.find(u"</informaltable>"), after.find(u"After the table"));
  EXPECT_TRUE(editor_.IsSourceMode());
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Buffer().WholeText(), before);

  // An element the document type does not declare builds nothing.
  PVCommand unknown(206, nullptr);
  unknown.AddIntArg(1);
  unknown.AddIntArg(1);
  unknown.AddStringArg(u"no-such-table");
  EXPECT_FALSE(pvDispatchCommand(editor_, unknown));
  // A DocBook document has no HTML tables.
  PVInsertTableParams params;
  params.rows = params.columns = 2;
  PVCommand html(20707, &params, nullptr);
  EXPECT_FALSE(pvDispatchCommand(editor_, html));
  EXPECT_EQ(Buffer().WholeText(), before);
}

TEST_F(SourceViewTables, TheInsertTableRecordGivesAnHtmlTable) {
  if (!std::filesystem::exists("/etc/xml/catalog")) GTEST_SKIP() << "no XML catalog";
  Open("tables/html.xml");
  const std::u16string before = Buffer().WholeText();
  CaretAtLineOf(u"<p>Before</p>");
  PVInsertTableParams params;
  params.rows = 2;
  params.columns = 2;
  params.border = u"1";
  params.head = true;
  PVCommand command(20707, &params, nullptr);
  ASSERT_TRUE(pvDispatchCommand(editor_, command));
  const std::u16string after = Buffer().WholeText();
  const std::size_t table = after.find(u"<table border=\"1\"");
  ASSERT_NE(table, std::u16string::npos);
  EXPECT_LT(table, after.find(u"<p>Before</p>")) << "the table goes in at the caret";
  EXPECT_NE(after.find(u"<thead>", table), std::u16string::npos);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Buffer().WholeText(), before);
}

}  // namespace

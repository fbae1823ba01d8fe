// Command 93: the image-map editor's MAP goes into the page after the image
// or in place of the MAP of that name, the image's USEMAP names it, and the
// whole is one undo step that leaves the page as it was.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/html/pvimagemapoperation.h"
#include "parser/builders/pvfragmentreader.h"

#include <memory>
#include <string>

namespace {

// Sends image-map records to an editor as commands and checks the page's written text after each
// one. SetUp installs the parser for markup fragments, opens the test page and selects its image,
// which is what the command works on. One Send overload carries a record and the other a bare
// command number, used for undo and redo. TearDown destroys the editor before it takes the parser
// away again, because that parser is shared by all editors.
class ImageMapOperation : public testing::Test {
protected:
  void SetUp() override {
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    edtest::open(*editor, edtest::testData("valid/xhtml.xml"));
    PVNode* image = edtest::find(*editor->GetDocument(), u"img");
    ASSERT_NE(image, nullptr);
    // The span runs from the image's place in its parent to the place after it, so exactly the
    // image is selected.
    editor->SetSelection(PVCaretPos(PVSpan(image->GetParent(), image->GetAnchor(), image->GetAnchor() + 1),
                                    editor.get(), false));
  }
  void TearDown() override {
    editor.reset();
    PVDocEditor::SetFragmentParser(nullptr);
  }
  std::string Now() { return edtest::written(*editor->GetDocument()); }
  bool Send(const PVImageMapRecord& record) {
    // The command takes a pointer that is not const, hence the cast. It points at the caller's
    // record, which has to live until the dispatch returns.
    PVCommand command(PVImageMapOperation::kCommandId, const_cast<PVImageMapRecord*>(&record), nullptr);
    return pvDispatchCommand(*editor, command);
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(*editor, command);
  }
  // Only the coordinates differ from call to call. The name is the same each time, so sending a
  // second record meets the MAP left by the first.
  static PVImageMapRecord Map(const char16_t* coords) {
    PVImageMapRecord record;
    record.name = u"map1";
    record.markup = std::u16string(u"<map name=\"map1\" id=\"map1\">\n <area shape=\"rect\" coords=\"") + coords +
                    u"\" href=\"a.html\" alt=\"A\"/>\n</map>";
    return record;
  }

  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
};

TEST_F(ImageMapOperation, TheMapFollowsTheImageWhichNamesItAndUndoTakesBothBack) {
  const std::string before = Now();
  ASSERT_TRUE(Send(Map(u"1,2,30,40")));
  const std::string after = Now();
  // USEMAP is the record's name with a # before it, and the MAP stands directly behind the image.
  EXPECT_NE(after.find("<img src=\"a.png\" alt=\"picture\" usemap=\"#map1\"/><map name=\"map1\" id=\"map1\">"),
            std::string::npos)
      << after;
  EXPECT_NE(after.find("<area shape=\"rect\" coords=\"1,2,30,40\" href=\"a.html\" alt=\"A\"/>"), std::string::npos);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before) << "one undo step";
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(Now(), after);
}

TEST_F(ImageMapOperation, AMapOfThatNameIsReplaced) {
  ASSERT_TRUE(Send(Map(u"1,2,30,40")));
  ASSERT_TRUE(Send(Map(u"5,5,9,9")));
  const std::string after = Now();
  EXPECT_EQ(after.find("1,2,30,40"), std::string::npos) << after;
  EXPECT_NE(after.find("coords=\"5,5,9,9\""), std::string::npos);
  // The first and the last "<map" are at the same place, so there is just one; the closing tag
  // does not match because of its slash.
  EXPECT_EQ(after.find("<map"), after.rfind("<map")) << "one MAP";
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  // The replacement is a step of its own: one undo brings back the first map and not the page
  // without any.
  EXPECT_NE(Now().find("1,2,30,40"), std::string::npos);
}

TEST_F(ImageMapOperation, AServerSideMapWrapsABareImageInALinkInOneUndoStep) {
  PVImageMapRecord server = Map(u"1,1,2,2");
  // Without a name but with a file, the record describes a server-side map. Its markup is still
  // filled in, yet none of it may reach the page.
  server.name.reset();
  server.file = u"maps/a.map";
  const std::string before = Now();
  ASSERT_TRUE(Send(server));
  const std::string after = Now();
  // The full stop is the page's own text after the image, so the link has to close directly behind
  // the image and not take that text in.
  EXPECT_NE(after.find("<a href=\"maps/a.map\"><img src=\"a.png\" alt=\"picture\" ismap=\"ismap\"/></a>."),
            std::string::npos)
      << after;
  EXPECT_EQ(after.find("<map"), std::string::npos) << "a server-side map writes no MAP";
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before) << "one undo step";
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(Now(), after);

  // The image now lies in a link: a second map file only changes its HREF.
  server.file = u"maps/b.map";
  ASSERT_TRUE(Send(server));
  const std::string again = Now();
  EXPECT_NE(again.find("<a href=\"maps/b.map\"><img src=\"a.png\" alt=\"picture\" ismap=\"ismap\"/></a>."),
            std::string::npos)
      << again;
  // Takes back only the change of HREF from a.map to b.map; the link from the first command stays.
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), after);
}

TEST_F(ImageMapOperation, ARecordWithoutMarkupOrNameIsRefusedAndChangesNothing) {
  const std::string before = Now();
  PVImageMapRecord unnamed = Map(u"1,1,2,2");
  // The server-side record above had no name either but carried a file. This one has neither, so
  // it is refused.
  unnamed.name.reset();
  PVImageMapRecord empty = Map(u"1,1,2,2");
  empty.markup.reset();
  for (const PVImageMapRecord* record : {&unnamed, &empty}) EXPECT_FALSE(Send(*record));
  EXPECT_EQ(Now(), before);
}

}  // namespace

// The head element of a page in the tags-on view: folded while
// show_head_element is off, shown while it is on; documents without a head
// have none to fold.
#include "editor_test_support.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/nodes/pvnode.h"

#include <gtest/gtest.h>

namespace {

class HeadElementTest : public testing::Test {
protected:
  void TearDown() override { pvSettings().show_head_element = true; }
  void Open(const std::string& name) { edtest::open(editor, edtest::testData(name)); }

  PVDocEditor editor;
};

TEST_F(HeadElementTest, TheTagsOnViewFoldsTheHeadAsTheSettingAsks) {
  Open("valid/xhtml.xml");
  PVViewOptions& options = editor.GetViewOptions();
  options.tagsWanted = true;
  pvSettings().show_head_element = false;
  editor.ApplyFolding();
  EXPECT_EQ(options.headElementName, u"head");
  ASSERT_NE(editor.GetHeadElement(), nullptr);
  EXPECT_EQ(editor.GetHeadElement(), edtest::find(*editor.GetDocument(), u"head"));
  EXPECT_TRUE(editor.IsHeadFolded());
  EXPECT_FALSE(editor.ApplyFolding());  // nothing left to change
  // The normal view leaves the head to the style sheet.
  options.tagsWanted = false;
  EXPECT_FALSE(editor.ApplyHeadElementState());
  editor.ApplyFolding();
  EXPECT_FALSE(editor.IsHeadFolded());

  options.tagsWanted = true;
  pvSettings().show_head_element = false;
  EXPECT_TRUE(editor.ApplyHeadElementState());
  pvSettings().show_head_element = true;
  EXPECT_TRUE(editor.ApplyHeadElementState());
  EXPECT_FALSE(editor.IsHeadFolded());
  EXPECT_FALSE(editor.ApplyHeadElementState());
}

TEST_F(HeadElementTest, ADocumentWithoutAHeadHasNoneToFold) {
  Open("editing/ops.xml");
  EXPECT_EQ(editor.GetViewOptions().headElementName, u"");
  EXPECT_EQ(editor.GetHeadElement(), nullptr);
  editor.GetViewOptions().tagsWanted = true;
  pvSettings().show_head_element = false;
  EXPECT_FALSE(editor.ApplyHeadElementState());
  EXPECT_FALSE(editor.IsHeadFolded());
}

}  // namespace

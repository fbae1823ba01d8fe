// A look at the plain-text view costs no step of the history: the author
// types, enters the plain-text view, leaves it for the view they came
// from without an edit, and one undo takes back what was typed.
#include "base/commands/pvoperation.h"
#include "engine/viewmodes/pvviewtypes.h"
#include "model/nodes/pvcontentnode.h"
#include "shell/tests/doc_road_fakes.h"
#include "shell/wx/docwindow/pvwxbottombar.h"
#include "shell/wx/docwindow/pvwxsubviews.h"
#include "shell/wx/docwindow/pvwxviewhost.h"
#include "shell/wx/tests/gui/authorfixture.h"

namespace {

class PlainTextLookTest : public AuthorRoadTest {
protected:
  void SetUp() override {
    if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
    AuthorRoadTest::SetUp();
    StartWith(std::string(QN_TESTDATA) + "/sample/book.xml", "book.xml");
  }
  // The text of the chapter's title, the text node the author types into.
  std::u16string TitleText() {
    PVNode* root = Editor().GetDocument()->GetRoot();
    for (const char16_t* prefix : {u"Getting", u"Now Getting"})
      if (const auto* title = pvNodeCast<PVContentNode>(docroad::findText(root, prefix)))
        return std::u16string(title->GetText(), title->GetLength());
    return {};
  }
};

TEST_F(PlainTextLookTest, EnteringAndLeavingThePlainTextWithoutAnEditLeavesTheHistoryAsItWas) {
  auto* title = pvNodeCast<PVContentNode>(docroad::findText(Editor().GetDocument()->GetRoot(), u"Getting started"));
  ASSERT_NE(title, nullptr);
  Editor().SetSelection(PVCaretPos(PVSpan(title, 0, 0), &Editor(), false));
  Type(Display(), u"Now ");
  ASSERT_EQ(TitleText(), u"Now Getting started");

  PVWxViewHost* views = child_->GetViewHost();
  ClickMiddle(*views->GetMainView()->GetModeButton(kViewPlainText));
  ASSERT_EQ(views->GetHost().GetViewType(), kViewPlainText);
  Shoot("plain_text_look_entered");
  ClickMiddle(*views->GetSourceView()->GetModeButton(kViewNormal));
  ASSERT_EQ(views->GetHost().GetViewType(), kViewNormal);
  EXPECT_EQ(TitleText(), u"Now Getting started") << "the same tree, nothing read again";
  EXPECT_EQ(CaretChain(), u"book > chapter > title") << "the caret where it was";

  Choose(PVOperation::kUndoCommand);
  EXPECT_EQ(views->GetHost().GetViewType(), kViewNormal) << "the undo does not go back to the text";
  EXPECT_EQ(TitleText(), u"Getting started") << "one undo takes back the typing";
  Shoot("plain_text_look_undone");
}

}  // namespace

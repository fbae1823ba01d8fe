// Validate on an invalid document, as the author does it: the toolbar's
// check lists every message in the Validation Results pane, the caret goes
// to the first one's place, and a double click on a row goes to its place.
// After a failed return from the plain-text view the pane lists the
// parser's messages.
#include "engine/editor/pvsourcemodefactory.h"
#include "panes/pvpanetable.h"
#include "sourceview/controller/pvsourcecontroller.h"
#include "platform/wx/pvwxtext.h"
#include "shell/panes/pvresultspane.h"
#include "shell/tests/doc_road_fakes.h"
#include "shell/views/pvviewmodes.h"
#include "shell/wx/docwindow/pvwxbottombar.h"
#include "shell/wx/docwindow/pvwxsubviews.h"
#include "shell/wx/docwindow/pvwxviewhost.h"
#include "shell/wx/panes/pvwxresultsface.h"
#include "shell/wx/tests/gui/authorfixture.h"
#include "sourceview/wx/srceditwnd.h"

#include <fstream>
#include <sstream>

#include <wx/listctrl.h>
#include <wx/stc/stc.h>

namespace {

constexpr int kCmdValidateDocument = 20801;
constexpr const char* kDebianExample = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";

class ValidationResultsTest : public AuthorRoadTest {
protected:
  void SetUp() override {
    if (!std::filesystem::exists("/etc/sgml/catalog") || !std::filesystem::exists(kDebianExample))
      GTEST_SKIP() << "no system catalog or no DocBook example";
    AuthorRoadTest::SetUp();
    // Debian's example with the table's title taken out: two errors.
    std::ifstream in(kDebianExample);
    std::stringstream text;
    text << in.rdbuf();
    std::string book = text.str();
    const std::string titled = "<table><title>bar</title>";
    ASSERT_NE(book.find(titled), std::string::npos);
    book.replace(book.find(titled), titled.size(), "<table>");
    std::ofstream(dir_ + "/untitled-source.xml") << book;
    StartWith(dir_ + "/untitled-source.xml", "untitled.xml");
  }
  PVResultsPane* Pane() { return dynamic_cast<PVResultsPane*>(gPaneTable.GetPane(PVResultsPane::kPaneType)); }
  PVWxResultsFace* Face() {
    PVResultsPane* pane = Pane();
    return pane ? dynamic_cast<PVWxResultsFace*>(pane->GetFace()) : nullptr;
  }
  static std::vector<std::string> Rows(wxListCtrl& list) {
    std::vector<std::string> rows;
    for (long i = 0; i < list.GetItemCount(); ++i) rows.push_back(list.GetItemText(i).ToStdString());
    return rows;
  }
    static void DoubleClickRow(wxListCtrl& list, long row) {
    list.SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, list.GetId());
    activate.m_itemIndex = row;
    activate.SetEventObject(&list);
    list.ProcessWindowEvent(activate);
    pvguitest::PumpEvents();
  }
};

TEST_F(ValidationResultsTest, ValidateListsEveryMessageAndTheirRowsLeadToTheirPlaces) {
  Choose(kCmdValidateDocument);
  PVWxResultsFace* face = Face();
  ASSERT_NE(face, nullptr);
  ASSERT_TRUE(face->IsShownOnScreen());
  // The messages of `qntool parse --validate` for the file, in its order.
  const std::vector<std::string> rows = Rows(*face->GetList());
  ASSERT_EQ(rows.size(), 3u) << ::testing::PrintToString(rows);
  EXPECT_NE(rows[0].find("Element \"tgroup\" is not allowed in \"table\""), std::string::npos) << rows[0];
  EXPECT_NE(rows[1].find("Element \"table\""), std::string::npos) << rows[1];
  EXPECT_NE(rows[2].find("The document has errors"), std::string::npos) << rows[2];
  // The status text's "first error": the caret is at the first message's place.
  EXPECT_NE(CaretChain().find(u"table > tgroup"), std::u16string::npos) << pvToUtf8(CaretChain());
  Shoot("validation_results_listed");

  // Away, then a double click on the first row: back in the table.
  PVNode* glossterm = docroad::findText(Editor().GetDocument()->GetRoot(), u"foo");
  ASSERT_NE(glossterm, nullptr);
  Editor().SetSelection(PVCaretPos(PVSpan(glossterm, 0, 0), &Editor(), false));
  EXPECT_EQ(CaretChain().find(u"table"), std::u16string::npos) << "moved away";
  DoubleClickRow(*face->GetList(), 0);
  EXPECT_NE(CaretChain().find(u"table > tgroup"), std::u16string::npos) << pvToUtf8(CaretChain());
  Shoot("validation_results_visited");
}

// An element that is not allowed typed into the plain text, then Normal:
// the view stays, and the pane lists what the parser said.
TEST_F(ValidationResultsTest, AFailedReturnFromThePlainTextListsTheParsersMessages) {
  PVWxViewHost* views = child_->GetViewHost();
  ClickMiddle(*views->GetMainView()->GetModeButton(kViewPlainText));
  ASSERT_EQ(views->GetHost().GetViewType(), kViewPlainText);
  PVSourceController* controller = pvSourceViewService().ControllerOf(Editor());
  ASSERT_NE(controller, nullptr);
  const std::u16string text = controller->Buffer().WholeText();
  const std::size_t glossary = text.find(u"<glossary>");
  ASSERT_NE(glossary, std::u16string::npos);
  const PVInt32 line = PVInt32(std::count(text.begin(), text.begin() + glossary, u'\n')) + 1;
  controller->Core().SetSelection({line, 0, line, 0});
  ASSERT_EQ(views->GetSourceView()->GetEditorWindow()->Core().InsertText(u"<bogus/>"), 0);

  ClickMiddle(*views->GetSourceView()->GetModeButton(kViewNormal));
  EXPECT_EQ(views->GetHost().GetViewType(), kViewPlainText) << "the text does not parse";
  PVWxResultsFace* face = Face();
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->IsShownOnScreen());
  const std::vector<std::string> rows = Rows(*face->GetList());
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const std::string& row) { return row.find("bogus") != std::string::npos; }))
      << ::testing::PrintToString(rows);
  Shoot("validation_results_plain_text");
}

}  // namespace

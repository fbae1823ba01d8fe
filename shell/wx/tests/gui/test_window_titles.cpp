// Where the author is: the main window's title names the active document
// before the program, the title and the document's tab mark unsaved
// changes, Window > Close closes the active document, and a deletion the
// rules refuse says why in the status bar.
#include "base/core/pvmessages.h"
#include "base/commands/pvoperation.h"
#include "engine/caret/pvcaretpos.h"
#include "model/document/pvspan.h"
#include "shell/bars/pvcommandids.h"
#include "shell/tests/doc_road_fakes.h"
#include "shell/wx/tests/gui/authorfixture.h"

#include <wx/menu.h>
#include <wx/utils.h>

namespace {

constexpr PVUInt16 kMsgCannotDelete = 4842;

class WindowTitlesTest : public AuthorRoadTest {
protected:
  void SetUp() override {
    if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
    AuthorRoadTest::SetUp();
    StartWith(std::string(QN_TESTDATA) + "/sample/book.xml", "book.xml");
  }
  // The titles as the next idle time leaves them.
  void Idle() {
    wxIdleEvent idle;
    frame_->ProcessWindowEvent(idle);
    pvguitest::PumpEvents();
  }
  // The Window menu's entry of that label, as the menu bar holds it.
  wxMenuItem* WindowMenuItem(const wxString& label) {
    wxMenuBar* bar = frame_->GetMenuBar();
    const int menu = bar->FindMenu("Window");
    if (menu == wxNOT_FOUND) return nullptr;
    for (wxMenuItem* item : bar->GetMenu(static_cast<std::size_t>(menu))->GetMenuItems())
      if (item->GetItemLabelText() == label) return item;
    return nullptr;
  }
  // Whether the menu entry may be chosen, as the menu asks when it opens.
  bool Enabled(wxMenuItem& item) {
    wxUpdateUIEvent update(item.GetId());
    update.SetEventObject(item.GetMenu());
    frame_->ProcessWindowEvent(update);
    return !update.GetSetEnabled() || update.GetEnabled();
  }
};

TEST_F(WindowTitlesTest, TheTitleNamesTheDocumentAndMarksItsUnsavedChangesAsItsTabDoes) {
  Idle();
  const wxString dash = wxString::FromUTF8(" \u2013 ");
  EXPECT_EQ(frame_->GetTitle(), "book.xml" + dash + "Quenta");
  EXPECT_EQ(child_->GetTitle(), "book.xml");

  docroad::DocRoadTest::TypeAt(*Doc(), u"A Field Guide", u'X');
  Idle();
  EXPECT_EQ(frame_->GetTitle(), "*book.xml" + dash + "Quenta");
  EXPECT_EQ(child_->GetTitle(), "*book.xml") << "the tab shows the mark";
  Shoot("title_unsaved");

  Choose(PVDoc::kCmdSave);
  Idle();
  EXPECT_EQ(frame_->GetTitle(), "book.xml" + dash + "Quenta");
  EXPECT_EQ(child_->GetTitle(), "book.xml");
}

TEST_F(WindowTitlesTest, WindowCloseClosesTheActiveDocument) {
  wxMenuItem* close = WindowMenuItem("Close");
  wxMenuItem* closeAll = WindowMenuItem("Close All");
  ASSERT_NE(close, nullptr);
  ASSERT_NE(closeAll, nullptr);
  EXPECT_TRUE(Enabled(*close));
  EXPECT_TRUE(Enabled(*closeAll));

  wxCommandEvent choose(wxEVT_MENU, close->GetId());
  choose.SetEventObject(frame_);
  frame_->ProcessWindowEvent(choose);
  pvguitest::PumpEvents();
  EXPECT_EQ(documents_->GetManager().GetCount(), 0);
  Idle();
  EXPECT_EQ(frame_->GetTitle(), "Quenta");
}

TEST_F(WindowTitlesTest, ARefusedDeletionSaysWhyInTheStatusBar) {
  // A chapter's title (which a chapter needs) selected whole, as a click on
  // its tag label selects it.
  PVNode* text = docroad::findText(Editor().GetDocument()->GetRoot(), u"Getting started");
  ASSERT_NE(text, nullptr);
  PVNode* title = text->GetParent() && text->IsElement() ? text : nullptr;
  ASSERT_NE(title, nullptr);
  const PVUInt32 at = title->GetAnchor();
  Editor().SetSelection(PVCaretPos(PVSpan(title->GetParent(), at, at + 1), &Editor(), false));

  // The Delete key, while the keyboard focus is in the document's view (the
  // X server's focus, which tests running beside this one may take: given a
  // few tries).
  for (int attempt = 0; attempt < 20 && wxWindow::FindFocus() != &Display(); ++attempt) {
    Display().SetFocus();
    pvguitest::PumpEvents();
    wxMilliSleep(20);
  }
  ASSERT_EQ(wxWindow::FindFocus(), &Display());
  wxKeyEvent key(wxEVT_CHAR_HOOK);
  key.m_keyCode = WXK_DELETE;
  key.SetEventObject(&Display());
  frame_->ProcessWindowEvent(key);
  pvguitest::PumpEvents();
  EXPECT_EQ(docroad::findText(Editor().GetDocument()->GetRoot(), u"Getting started"), title) << "the title stays";
  // The status line as the program's interface is asked to show it.
  EXPECT_EQ(ui_.statusText(), pvLoadMessage(kMsgCannotDelete));
  Shoot("deletion_refused");
}

}  // namespace

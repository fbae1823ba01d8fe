// What a document shows of its state in the program: comments folded by
// the view mode, a chapter collapsed to its tag label and opened again,
// and the document's validity in the status bar.
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/formats/pvformatrecords.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/boxes/pvinlinebox.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvnodeproperty.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "platform/text/pvutf.h"
#include "shell/wx/tests/gui/docwindowsfixture.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/views/pvviewmodes.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/docwindow/pvwxbottombar.h"
#include "shell/wx/docwindow/pvwxdocframe.h"
#include "shell/wx/frame/pvwxdocuments.h"
#include "shell/wx/frame/pvwxfrontend.h"
#include "shell/wx/docwindow/pvwxsubviews.h"
#include "shell/wx/docwindow/pvwxviewhost.h"
#include "style/pvstyle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <wx/statusbr.h>

namespace {

// The sample book with a reviewer's comment in its first chapter.
std::string notedBook() {
  // Read in binary so that the bytes reach the copy unchanged.
  std::ifstream in(std::string(QN_TESTDATA) + "/sample/book.xml", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  const std::string chapter = "<chapter id=\"start\">";
  // The tag must be in the sample book exactly as written. It is 20 characters long, so if it
  // starts at offset 300 the comment goes in at 320, as the chapter's first content.
  text.insert(text.find(chapter) + chapter.size(), "\n    <!-- check the wording -->");
  return text;
}

// Opens the noted book in the running program and keeps its frame, views and editor for the tests.
// The three pointers belong to the program and are good only until TearDown.
class DisplayStatesTest : public DocWindowsTest {
protected:
  void SetUp() override {
    if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
    // The view flags are global, so they are reset before the program starts and again after it
    // ends; otherwise a view mode set by one test would carry over into the next.
    gViewFlags = PVViewFlags();
    DocWindowsTest::SetUp();
    const std::string book = dir_ + "/book.xml";
    std::ofstream(book, std::ios::binary) << notedBook();
    std::filesystem::create_directory(dir_ + "/Display");
    // The stylesheet is in place before the program starts, as the book is opened during
    // InitInstance.
    std::filesystem::copy_file(std::string(QN_DATA_DIR) + "/Display/docbookx.css", dir_ + "/Display/docbookx.css");
    ASSERT_TRUE(app_->InitApplication({"quenta4", book}));
    ASSERT_TRUE(app_->InitInstance());
    frame_ = front_.GetFrame();
    ASSERT_NE(frame_, nullptr);
    frame_->SetSize(900, 640);
    pvguitest::PumpEvents();
    auto* child = dynamic_cast<PVWxDocFrame*>(frame_->GetActiveChild());
    ASSERT_NE(child, nullptr);
    views_ = child->GetViewHost();
    ASSERT_NE(views_, nullptr);
    // The book is the only document so far and so has number 0; a document opened later gets the
    // next number.
    editor_ = documents_->GetManager().GetDocument(0)->GetEditor();
    ASSERT_NE(editor_, nullptr);
  }
  void TearDown() override {
    DocWindowsTest::TearDown();
    gViewFlags = PVViewFlags();
  }

  // Walks the document in order, starting below the root, so the root itself is never returned.
  // Asking for kKindElement accepts any node that calls itself an element, even one of another
  // kind. Without a name the first match is taken; with one, nodes that have no type name are
  // passed over. Null when nothing matches.
  PVNode* First(PVInt32 kind, const char16_t* name = nullptr) const {
    PVDocument& document = *editor_->GetDocument();
    PVNode* root = document.GetRoot();
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
      if (n->GetKind() != kind && !(kind == kKindElement && n->IsElement())) continue;
      if (!name) return n;
      const PVWChar* own = editor_->GetElementTypeName(n);
      if (own && std::u16string_view(own) == name) return n;
    }
    return nullptr;
  }
  // Pumps the events before returning, so that the caller can measure the display right after the
  // command. The result is the dispatcher's.
  bool Send(PVInt32 id, PVNode* node = nullptr) {
    PVCommand command(id, node, nullptr);
    const bool done = pvDispatchCommand(*editor_, command);
    pvguitest::PumpEvents();
    return done;
  }
  // Clicks the icon of the element's start (or collapsed) label in the main
  // display, found as the mouse would; false when no such label is in sight.
  bool ClickChapterIcon(PVNode* element) {
    PVWxDisplayWindow* window = views_->GetMainDisplayWindow();
    PVDocDisplay* display = views_->GetMainView()->GetDisplay();
    const wxSize size = window->GetClientSize();
    // Moves down by half a window each time, so a label cut off at the bottom of one position is
    // in full view at the next. In a window 400 high the tops are 0, 200, 400 and so on.
    for (PVInt32 top = 0; top < display->GetContentHeight(); top += size.y / 2) {
      display->ScrollToY(top);
      pvguitest::PumpEvents();
      for (int y = 0; y < size.y; y += 2)
        for (int x = 0; x < size.x; x += 2) {
          // The hit test works in document coordinates, so the scroll position is added; the click
          // further down uses window coordinates again.
          const PVInt32 docX = x + display->GetScrollX(), docY = y + display->GetScrollY();
          const PVHitInfo hit = display->GetLayoutRoot()->HitTest(docX, docY, false).info;
          if (hit.node != element || hit.kind != kHitStartTag) continue;
          // The icon square starts five pixels into the label.
          const int at = x - hit.x + 9;
          for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.m_x = at, event.m_y = y;
            event.m_leftDown = type == wxEVT_LEFT_DOWN;
            event.SetEventObject(window);
            window->GetEventHandler()->ProcessEvent(event);
          }
          pvguitest::PumpEvents();
          return true;
        }
    }
    return false;
  }
  wxString ValidityPane() const { return frame_->GetStatusBar()->GetStatusText(PVMainFrame::kValidityPane); }
  void Shoot(const char* name) { ASSERT_FALSE(pvguitest::SaveScreenshot(*frame_, name).empty()); }

  PVMainFrame* frame_ = nullptr;
  PVWxViewHost* views_ = nullptr;
  PVShellDocEditor* editor_ = nullptr;
};

// A book opened while the frame leaves its views no height shows its top in
// both views once the frame grows; Ctrl+Home from far down shows the first
// line again.
TEST_F(DisplayStatesTest, BothViewsOpenAtTheTopAndDocumentStartReturnsThere) {
  // Far too low to leave the views any height, so the second book is laid out without room before
  // the frame grows.
  frame_->SetSize(400, 30);
  pvguitest::PumpEvents();
  const std::string second = dir_ + "/second.xml";
  // A copy under another name, so that it opens as a second document beside the first.
  std::filesystem::copy_file(dir_ + "/book.xml", second);
  ASSERT_TRUE(app_->OpenRequestedFile(pvFromUtf8(second)));
  pvguitest::PumpEvents();
  frame_->SetSize(1200, 900);
  pvguitest::PumpEvents();
  auto* child = dynamic_cast<PVWxDocFrame*>(frame_->GetActiveChild());
  ASSERT_NE(child, nullptr);
  PVWxViewHost* views = child->GetViewHost();
  // The new document's window must be the active one, or the checks would look at the first book's
  // views.
  ASSERT_NE(views, views_);
  PVDocDisplay* main = views->GetMainView()->GetDisplay();
  PVDocDisplay* structure = views->GetStructView()->GetDisplay();
  ASSERT_NE(structure, nullptr);
  EXPECT_EQ(main->GetScrollY(), 0);
  EXPECT_EQ(structure->GetScrollY(), 0);
  Shoot("opened-at-the-top");
  main->ScrollToY(main->GetContentHeight() / 2);
  ASSERT_GT(main->GetScrollY(), 0);
  // Sent to document 1, the second book, whose display was just scrolled; editor_ still belongs to
  // the first.
  PVCommand start(170, nullptr);
  ASSERT_TRUE(pvDispatchCommand(*documents_->GetManager().GetDocument(1)->GetEditor(), start));
  pvguitest::PumpEvents();
  EXPECT_EQ(main->GetScrollY(), 0);
}

TEST_F(DisplayStatesTest, TheViewModeFoldsCommentsAndAChapterCollapsesToItsLabel) {
  // Opened in the normal view: the comment is folded, the document clean.
  PVNode* comment = First(kKindComment);
  ASSERT_NE(comment, nullptr);
  EXPECT_TRUE(comment->IsHidden());
  // Folding the comment is a matter of display and must not count as an edit.
  EXPECT_EQ(editor_->GetChangeCount(), 0);
  EXPECT_EQ(ValidityPane(), "Valid");

  PVWxMainView* main = views_->GetMainView();
  views_->SetViewMode(kViewTagsOn);
  pvguitest::PumpEvents();
  ASSERT_TRUE(main->GetDisplay()->IsTagsOn());
  EXPECT_TRUE(comment->IsShown()) << "the tags-on view shows comments";
  Shoot("states_tags_on");

  PVNode* chapter = First(kKindElement, u"chapter");
  ASSERT_NE(chapter, nullptr);
  // The height with the chapter open is the measure for all that follows: collapsed must be lower,
  // and opened again must be exactly this.
  const PVInt32 open = main->GetDisplay()->GetContentHeight();
  ASSERT_TRUE(Send(20920, chapter));
  EXPECT_TRUE(chapter->HasFlags(kNodeCollapsedTags));
  // The record kept on the chapter tells what it is laid out as: one tag label in place of its
  // content.
  const auto* record = static_cast<const PVFormatInfo*>(chapter->GetPropertyData(kFormatInfoName));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetRecordKind(), PVTextRecord::kTagLabel);
  EXPECT_LT(main->GetDisplay()->GetContentHeight(), open) << "the chapter shows as one label";
  EXPECT_EQ(editor_->GetChangeCount(), 0) << "collapsing changes no content";
  Shoot("states_chapter_collapsed");

  // Collapsing can be undone although it left the change count at 0.
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_FALSE(chapter->HasFlags(kNodeCollapsedTags));
  EXPECT_EQ(main->GetDisplay()->GetContentHeight(), open);

  // By the mouse: a click on the start label's icon collapses the chapter,
  // a click on the collapsed label's icon opens it again.
  ASSERT_TRUE(ClickChapterIcon(chapter));
  EXPECT_TRUE(chapter->HasFlags(kNodeCollapsedTags));
  EXPECT_LT(main->GetDisplay()->GetContentHeight(), open);
  Shoot("states_chapter_collapsed_by_click");
  ASSERT_TRUE(ClickChapterIcon(chapter));
  EXPECT_FALSE(chapter->HasFlags(kNodeCollapsedTags));
  EXPECT_EQ(main->GetDisplay()->GetContentHeight(), open);

  // An invalid document says so in the status bar.
  editor_->GetDocument()->ReportMessage(0, 2, 1, u"bad", nullptr, nullptr, nullptr, nullptr);
  pvguitest::PumpEvents();
  EXPECT_EQ(ValidityPane(), "Not valid");
  Shoot("states_not_valid");
}

}  // namespace

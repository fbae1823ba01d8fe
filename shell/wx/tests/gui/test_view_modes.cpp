#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "sourceview/controller/pvsourcecontroller.h"
#include "base/pvrc/pvrc.h"
#include "engine/caret/pvcaretpos.h"
#include "model/nodes/pvcontentnode.h"
#include "engine/settings/pvstartupsettings.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "panes/pvpanetable.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguiprint.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/tests/gui/docwindowsfixture.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/docroad/pvdocmarkup.h"
#include "shell/docroad/pvdocument.h"
#include "shell/app/pvframedrop.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/views/pvviewmodes.h"
#include "platform/wx/browser/pvwxwebbrowser.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/docwindow/pvwxbottombar.h"
#include "shell/wx/docwindow/pvwxdocframe.h"
#include "shell/wx/frame/pvwxdocuments.h"
#include "shell/wx/frame/pvwxfrontend.h"
#include "shell/wx/docwindow/pvwxcontextmenu.h"
#include "shell/wx/docwindow/pvwxdisplaydroptarget.h"
#include "shell/wx/docwindow/pvwxprinting.h"
#include "shell/wx/docwindow/pvwxprintstatus.h"
#include "shell/wx/docwindow/pvwxtextprintout.h"
#include "sourceview/wx/srceditwnd.h"
#include "shell/wx/bars/pvwxstylecombo.h"
#include "shell/wx/docwindow/pvwxsubviews.h"
#include "shell/wx/docwindow/pvwxviewhost.h"
#include "style/pvstyle.h"

#include "shell/tests/doc_road_fakes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/scrolbar.h>
#include <wx/splitter.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/webview.h>

namespace {

using docroad::findText;

// A book opened by the program with its display style sheet, in a window
// large enough to see every mode.
class ViewModesTest : public DocWindowsTest {
protected:
  void SetUp() override {
    if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
    gViewFlags = PVViewFlags();
    DocWindowsTest::SetUp();
    const std::string book = dir_ + "/book.xml";
    std::filesystem::copy_file(std::string(QN_TESTDATA) + "/sample/book.xml", book);
    std::filesystem::create_directory(dir_ + "/Display");
    std::filesystem::copy_file(std::string(QN_DATA_DIR) + "/Display/docbookx.css", dir_ + "/Display/docbookx.css");
    ASSERT_TRUE(app_->InitApplication({"quenta4", book}));
    ASSERT_TRUE(app_->InitInstance());
    frame_ = front_.GetFrame();
    ASSERT_NE(frame_, nullptr);
    frame_->SetSize(900, 640);
    pvguitest::PumpEvents();
    child_ = dynamic_cast<PVWxDocFrame*>(frame_->GetActiveChild());
    ASSERT_NE(child_, nullptr);
    views_ = child_->GetViewHost();
    ASSERT_NE(views_, nullptr);
  }
  void TearDown() override {
    DocWindowsTest::TearDown();
    gViewFlags = PVViewFlags();
  }

  // A click as the author gives it, in the middle of the control.
  static void Click(wxWindow* control) {
    const wxPoint middle(control->GetClientSize().x / 2, control->GetClientSize().y / 2);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
      wxMouseEvent event(type);
      event.SetPosition(middle);
      event.SetEventObject(control);
      control->ProcessWindowEvent(event);
    }
    pvguitest::PumpEvents();
  }
  PVDoc* doc() { return documents_->GetManager().GetDocument(0); }
  void Shoot(const char* name) { ASSERT_FALSE(pvguitest::SaveScreenshot(*frame_, name).empty()); }

  PVMainFrame* frame_ = nullptr;
  PVWxDocFrame* child_ = nullptr;
  PVWxViewHost* views_ = nullptr;
};

TEST_F(ViewModesTest, TheModeButtonsSwitchBetweenTheFourModes) {
  PVViewHost& host = views_->GetHost();
  ASSERT_EQ(host.GetViewType(), kViewNormal);
  PVWxMainView* main = views_->GetMainView();
  EXPECT_TRUE(main->IsShownOnScreen());
  EXPECT_TRUE(main->GetModeButton(kViewNormal)->IsSelected());
  // The structure view shows the same document beside it.
  EXPECT_TRUE(views_->GetSplitterWindow()->IsSplit());
  ASSERT_NE(views_->GetStructView()->GetDisplay(), nullptr);
  EXPECT_GT(views_->GetStructView()->GetDisplay()->GetContentHeight(), 0);
  // Both open at the top of the document.
  EXPECT_EQ(views_->GetStructView()->GetDisplay()->GetScrollY(), 0);
  EXPECT_EQ(main->GetDisplay()->GetScrollY(), 0);
  Shoot("view_normal");
  const PVInt32 normalHeight = main->GetDisplay()->GetContentHeight();

  Click(main->GetModeButton(kViewTagsOn));
  // The labels take room of their own.
  EXPECT_GT(main->GetDisplay()->GetContentHeight(), normalHeight);
  EXPECT_EQ(host.GetViewType(), kViewTagsOn);
  EXPECT_EQ(host.GetPreviousViewType(), kViewNormal);
  EXPECT_TRUE(main->GetDisplay()->IsTagsOn());
  EXPECT_TRUE(main->GetModeButton(kViewTagsOn)->IsSelected());
  EXPECT_FALSE(main->GetModeButton(kViewNormal)->IsSelected());
  Shoot("view_tags_on");

  Click(main->GetModeButton(kViewPlainText));
  EXPECT_EQ(host.GetViewType(), kViewPlainText);
  EXPECT_EQ(host.GetPreviousViewType(), kViewTagsOn);
  EXPECT_FALSE(views_->GetSplitterWindow()->IsShown());
  PVWxSourceView* source = views_->GetSourceView();
  EXPECT_TRUE(source->IsShownOnScreen());
  EXPECT_TRUE(source->GetModeButton(kViewPlainText)->IsSelected());
  // The markup shows in the source editor, the document in source mode.
  ASSERT_NE(source->GetEditorWindow(), nullptr);
  EXPECT_TRUE(source->GetEditorWindow()->IsShownOnScreen());
  EXPECT_TRUE(views_->GetHost().GetDocEditor()->IsSourceMode());
  EXPECT_NE(source->GetEditorWindow()->Buffer().WholeText().find(u"<book id=\"guide\""), std::u16string::npos);
  Shoot("view_plain_text");

  // Back: the text parsed into the tree again.
  Click(source->GetModeButton(kViewNormal));
  EXPECT_FALSE(views_->GetHost().GetDocEditor()->IsSourceMode());
  EXPECT_EQ(host.GetViewType(), kViewNormal);
  EXPECT_FALSE(main->GetDisplay()->IsTagsOn());
  EXPECT_TRUE(main->IsShownOnScreen());
  EXPECT_FALSE(source->IsShown());
}

// The main frame's Undo and Redo, as the author chooses them.
void chooseFromMenu(PVMainFrame& frame, int command) {
  wxCommandEvent event(wxEVT_MENU, frame.ToWindowId(command));
  event.SetEventObject(&frame);
  EXPECT_TRUE(frame.ProcessWindowEvent(event));
  pvguitest::PumpEvents();
}

TEST_F(ViewModesTest, EachSwitchIsAStepThatUndoAndRedoTakeTheWindowThrough) {
  // Low enough that the book does not fit.
  frame_->SetSize(900, 360);
  pvguitest::PumpEvents();
  PVViewHost& host = views_->GetHost();
  PVDocEditor& editor = *host.GetDocEditor();
  PVWxMainView* main = views_->GetMainView();
  PVDocDisplay* display = main->GetDisplay();
  display->ScrollToY(90);
  const PVInt32 place = display->GetScrollY();
  ASSERT_GT(place, 0);
  Shoot("view_switch_before");

  Click(main->GetModeButton(kViewTagsOn));
  EXPECT_EQ(host.GetViewType(), kViewTagsOn);
  EXPECT_TRUE(display->IsTagsOn());
  EXPECT_GT(display->GetScrollY(), 0) << "the window stays where it was in the document";
  Shoot("view_switch_tags_on");
  chooseFromMenu(*frame_, PVOperation::kUndoCommand);
  EXPECT_EQ(host.GetViewType(), kViewNormal);
  EXPECT_FALSE(display->IsTagsOn());
  EXPECT_FALSE(editor.GetViewOptions().tagsShown);
  EXPECT_TRUE(main->GetModeButton(kViewNormal)->IsSelected());
  EXPECT_EQ(display->GetScrollY(), place);
  Shoot("view_switch_tags_undone");
  chooseFromMenu(*frame_, PVOperation::kRedoCommand);
  EXPECT_EQ(host.GetViewType(), kViewTagsOn);
  EXPECT_TRUE(display->IsTagsOn());
  EXPECT_TRUE(main->GetModeButton(kViewTagsOn)->IsSelected());
  Shoot("view_switch_tags_redone");

  // Into the plain text and back by undo: the tags view as it was.
  PVWxSourceView* source = views_->GetSourceView();
  Click(main->GetModeButton(kViewPlainText));
  EXPECT_EQ(host.GetViewType(), kViewPlainText);
  EXPECT_TRUE(editor.IsSourceMode());
  EXPECT_TRUE(source->IsShownOnScreen());
  Shoot("view_switch_plain");
  chooseFromMenu(*frame_, PVOperation::kUndoCommand);
  EXPECT_EQ(host.GetViewType(), kViewTagsOn);
  EXPECT_FALSE(editor.IsSourceMode());
  EXPECT_TRUE(main->IsShownOnScreen());
  EXPECT_FALSE(source->IsShown());
  Shoot("view_switch_plain_undone");
  chooseFromMenu(*frame_, PVOperation::kRedoCommand);
  EXPECT_EQ(host.GetViewType(), kViewPlainText);
  EXPECT_TRUE(editor.IsSourceMode());
  EXPECT_TRUE(source->IsShownOnScreen());
  Shoot("view_switch_plain_redone");

  // Leaving the text for the normal view, undone: the text again.
  Click(source->GetModeButton(kViewNormal));
  EXPECT_EQ(host.GetViewType(), kViewNormal);
  EXPECT_FALSE(editor.IsSourceMode());
  chooseFromMenu(*frame_, PVOperation::kUndoCommand);
  EXPECT_EQ(host.GetViewType(), kViewPlainText);
  EXPECT_TRUE(editor.IsSourceMode());
  chooseFromMenu(*frame_, PVOperation::kRedoCommand);
  EXPECT_EQ(host.GetViewType(), kViewNormal);
  EXPECT_FALSE(display->IsTagsOn());
  Shoot("view_switch_left_plain_redone");
}

// Waits, pumping events, until done() holds or a generous deadline passes:
// a loaded machine running the sanitizers may take long to start the web
// engine, and nothing here waits a fixed time.
template <typename Done>
bool waitFor(Done done, std::chrono::seconds limit = std::chrono::seconds(120)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pvguitest::PumpEvents();
    wxMilliSleep(5);
  }
  return true;
}

TEST_F(ViewModesTest, TheBrowseViewShowsThePreviewThroughTheStyleSheet) {
  if (!PVWxWebBrowser::IsAvailable()) GTEST_SKIP() << "no web engine";
  PVWxBrowseView* browse = views_->GetBrowseView();
  ASSERT_NE(browse->GetBrowser(), nullptr);
  PVWxWebBrowser& browser = *browse->GetBrowser();
  auto* web = dynamic_cast<wxWebView*>(browser.GetWindow());
  ASSERT_NE(web, nullptr);
  // Watched before the switch, so that no load goes by unseen.
  std::vector<wxString> loaded;
  web->Bind(wxEVT_WEBVIEW_LOADED, [&](wxWebViewEvent& event) {
    event.Skip();
    loaded.push_back(event.GetURL());
  });
  // What the page shows is read inside the page itself, by a script the
  // engine runs once the page is loaded, and handed back as the page's
  // title: nothing here runs a script through the control, whose results
  // would live in this process's own script engine.
  ASSERT_TRUE(web->AddUserScript(R"js(
      (function () {
        function report() {
          var title = document.getElementsByTagName('title')[0];
          var mark = document.createElementNS('http://www.w3.org/1999/xhtml', 'title');
          mark.textContent = 'shown:' + (title ? getComputedStyle(title).display : 'none') + ':' +
              (document.documentElement.textContent.indexOf('A Field Guide to Structured Text') >= 0);
          mark.setAttribute('style', 'display: none');
          document.documentElement.appendChild(mark);
        }
        // The style sheets have arrived by the load event.
        if (document.readyState === 'complete') report();
        else window.addEventListener('load', report);
      })();)js",
                                 wxWEBVIEW_INJECT_AT_DOCUMENT_END));

  PVWxMainView* main = views_->GetMainView();
  ASSERT_TRUE(main->GetModeButton(kViewBrowse)->IsEnabled());
  Click(main->GetModeButton(kViewBrowse));
  PVViewHost& host = views_->GetHost();
  ASSERT_EQ(host.GetViewType(), kViewBrowse);
  const auto previewLoaded = [&] {
    return std::any_of(loaded.begin(), loaded.end(), [](const wxString& url) { return url.StartsWith("file:"); });
  };
  ASSERT_TRUE(waitFor(previewLoaded)) << "the preview never finished loading";
  ASSERT_TRUE(waitFor([&] { return web->GetCurrentTitle().StartsWith("shown:"); }))
      << "the page's script never ran: " << web->GetCurrentTitle();
  // The page holds the document's text, and its title is laid out as a
  // block by the display style sheet.
  EXPECT_EQ(web->GetCurrentTitle(), "shown:block:true");
  const std::u16string url = browser.GetCurrentUrl();
  EXPECT_TRUE(url.starts_with(u"file:")) << pvToUtf8(url);
  // The preview is the editor's, in a private folder, and the strip says what shows.
  const std::u16string first = doc()->GetEditor()->GetPreviewPath();
  EXPECT_TRUE(std::filesystem::exists(pvToUtf8(first)));
  EXPECT_EQ(std::filesystem::status(std::filesystem::path(pvToUtf8(first)).parent_path()).permissions() &
                std::filesystem::perms::others_all,
            std::filesystem::perms::none);
  EXPECT_TRUE(browse->GetBrowseStrip()->IsShown());
  EXPECT_FALSE(browse->GetContextLine()->IsShown());
  EXPECT_FALSE(browse->GetBrowseStrip()->GetText().empty());
  Shoot("view_browse");

  // A second preview replaces the first file.
  ASSERT_TRUE(views_->ShowBrowsePreview());
  EXPECT_NE(doc()->GetEditor()->GetPreviewPath(), first);
  EXPECT_FALSE(std::filesystem::exists(pvToUtf8(first)));
  // Pages elsewhere than local files are not opened.
  EXPECT_FALSE(browser.Navigate2(u"http://127.0.0.1/"));
}

TEST_F(ViewModesTest, TheStructurePaneCollapsesAndComesBackThroughTheSplitBox) {
  PVWxMainView* main = views_->GetMainView();
  wxWindow* splitBox = nullptr;
  for (wxWindow* control : main->GetChildren())
    if (dynamic_cast<PVWxSplitBox*>(control)) splitBox = control;
  ASSERT_NE(splitBox, nullptr);
  EXPECT_FALSE(splitBox->IsShown());

  wxCommandEvent toggle(wxEVT_MENU, kCmdToggleStructure);
  child_->ProcessWindowEvent(toggle);
  pvguitest::PumpEvents();
  EXPECT_FALSE(views_->GetSplitterWindow()->IsSplit());
  EXPECT_FALSE(views_->GetHost().IsStructurePaneShown());
  EXPECT_TRUE(splitBox->IsShown());
  Shoot("view_structure_collapsed");

  // A click without a drag leaves the pane collapsed; a drag to the right
  // brings it back as wide as the drag went.
  wxSplitterWindow* splitter = views_->GetSplitterWindow();
  Click(splitBox);
  EXPECT_FALSE(splitter->IsSplit());
  auto* box = static_cast<PVWxSplitBox*>(splitBox);
  const auto send = [&](wxEventType type, wxPoint at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetLeftDown(type != wxEVT_LEFT_UP);
    event.SetEventObject(splitBox);
    splitBox->ProcessWindowEvent(event);
  };
  const auto inSplitter = [&](int x) { return splitBox->ScreenToClient(splitter->ClientToScreen(wxPoint(x, 3))); };
  send(wxEVT_LEFT_DOWN, wxPoint(3, 3));
  // While it is dragged a line shows where the column bar will end.
  send(wxEVT_MOTION, inSplitter(250));
  ASSERT_NE(box->GetTrackLine(), nullptr);
  EXPECT_EQ(box->GetTrackLine()->GetParent(), splitter);
  EXPECT_EQ(box->GetTrackLine()->GetPosition().x, 249);
  EXPECT_EQ(box->GetTrackLine()->GetSize().y, splitter->GetClientSize().y);
  pvguitest::PumpEvents();
  Shoot("view_split_box_dragged");
  send(wxEVT_LEFT_UP, inSplitter(300));
  EXPECT_EQ(box->GetTrackLine(), nullptr);
  pvguitest::PumpEvents();
  EXPECT_TRUE(splitter->IsSplit());
  EXPECT_EQ(splitter->GetSashPosition(), 300);
  EXPECT_FALSE(splitBox->IsShown());

  // The column bar dragged almost to the left edge collapses the structure
  // pane and leaves the caret in the main view.
  views_->GetHost().SwitchToView(views_->GetStructView());
  wxSplitterEvent drag(wxEVT_SPLITTER_SASH_POS_CHANGED, splitter);
  drag.SetSashPosition(5);
  splitter->ProcessWindowEvent(drag);
  pvguitest::PumpEvents();
  EXPECT_FALSE(splitter->IsSplit());
  EXPECT_EQ(views_->GetHost().GetCurrentView(), views_->GetMainView());
}

// The formatting bar's style combo shows the element at the caret, among
// the names offered there, and goes empty and disabled in plain text.
TEST_F(ViewModesTest, TheStyleComboShowsTheElementAtTheCaret) {
  PVShellDocEditor& editor = *doc()->GetEditor();
  PVNode* title = findText(editor.GetDocument()->GetRoot(), u"Getting started");
  ASSERT_NE(title, nullptr);
  editor.SetSelection(PVCaretPos(PVSpan(title, 2, 2), &editor, false));
  const std::optional<std::u16string> label = editor.GetStyleElementLabel();
  ASSERT_TRUE(label);
  gPaneTable.IdleUpdatePanes();  // the combos' host refreshes them at idle
  auto* combo = dynamic_cast<PVWxStyleCombo*>(frame_->FindWindow(frame_->ToWindowId(20417)));
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(combo->IsEnabled());
  EXPECT_EQ(pvFromWx(combo->GetValue()), *label);
  EXPECT_GE(combo->GetCount(), 1u);
  Shoot("style_combo_at_caret");

  Click(views_->GetMainView()->GetModeButton(kViewPlainText));
  ASSERT_EQ(views_->GetHost().GetViewType(), kViewPlainText);
  gPaneTable.IdleUpdatePanes();
  EXPECT_FALSE(combo->IsEnabled());
  EXPECT_EQ(combo->GetCount(), 0u);
}

TEST_F(ViewModesTest, TheContextLineShowsTheElementChainAtTheCaret) {
  PVShellDocEditor& editor = *doc()->GetEditor();
  PVNode* title = findText(editor.GetDocument()->GetRoot(), u"Getting started");
  ASSERT_NE(title, nullptr);
  editor.SetSelection(PVCaretPos(PVSpan(title, 2, 2), &editor, false));
  wxIdleEvent idle;
  views_->GetMainView()->ProcessWindowEvent(idle);
  PVWxContextLine* line = views_->GetMainView()->GetContextLine();
  EXPECT_EQ(line->GetText(), u"book > chapter > title");
  EXPECT_TRUE(line->IsShown());
  // A narrow line shows the end of the chain.
  line->SetSize(60, line->GetSize().y);
  const std::u16string shown = line->GetShownText();
  EXPECT_FALSE(shown.empty());
  EXPECT_TRUE(std::u16string_view(u"book > chapter > title").ends_with(shown));
  EXPECT_LT(shown.size(), line->GetText().size());
}

// The display scrolls with the sub-view's own bars, which run beside the
// bottom bar's controls and follow the display when it scrolls itself.
TEST_F(ViewModesTest, TheDisplayScrollsWithTheSubViewsOwnBars) {
  // Low enough that the book does not fit.
  frame_->SetSize(900, 360);
  pvguitest::PumpEvents();
  PVWxMainView* main = views_->GetMainView();
  auto* hBar = dynamic_cast<wxScrollBar*>(main->FindWindow(PVWxSubView::kHScrollId));
  auto* vBar = dynamic_cast<wxScrollBar*>(main->FindWindow(PVWxSubView::kVScrollId));
  ASSERT_TRUE(hBar && vBar);
  EXPECT_TRUE(hBar->IsShown() && vBar->IsShown() && main->GetCornerFiller()->IsShown());
  PVWxDisplayWindow* window = main->GetDisplayWindow();
  const wxSize view = main->GetClientSize();
  // The display keeps the room left of and above the bars.
  EXPECT_EQ(vBar->GetPosition().x, window->GetRect().GetRight() + 1);
  EXPECT_EQ(vBar->GetRect().GetRight(), view.x - 1);
  EXPECT_EQ(hBar->GetPosition().y, window->GetRect().GetBottom() + 1);
  const wxRect tracker = main->GetTracker()->GetRect();
  EXPECT_EQ(hBar->GetPosition().x, tracker.GetRight() + 1);
  EXPECT_EQ(hBar->GetRect().GetRight(), vBar->GetPosition().x - 1);
  // Dragging the tracker moves the bar's start with it.
  main->GetTracker()->DragTo(tracker.x - 40);
  EXPECT_EQ(hBar->GetPosition().x, main->GetTracker()->GetRect().GetRight() + 1);
  EXPECT_EQ(hBar->GetRect().GetRight(), vBar->GetPosition().x - 1);

  PVDocDisplay* display = main->GetDisplay();
  ASSERT_GT(vBar->GetRange(), vBar->GetThumbSize()) << "the book is longer than the window";
  EXPECT_EQ(display->GetScrollY(), 0);
  // A click low in the bar as the author gives it.
  wxUIActionSimulator simulator;
  const wxRect bar = vBar->GetScreenRect();
  simulator.MouseMove(bar.x + bar.width / 2, bar.GetBottom() - bar.width - 4);
  wxYield();
  simulator.MouseClick();
  pvguitest::WaitUntil([&] { return display->GetScrollY() != 0; });
  // The bar ends at the last page; the display may go on to the 40-pixel rule.
  const auto barShows = [&] { return std::min(display->GetScrollY(), vBar->GetRange() - vBar->GetThumbSize()); };
  EXPECT_GT(display->GetScrollY(), 0);
  EXPECT_EQ(vBar->GetThumbPosition(), barShows());
  Shoot("view_own_scroll_bars");
  // The display's own moves show on the bar.
  wxScrollEvent top(wxEVT_SCROLL_TOP, PVWxSubView::kVScrollId, 0, wxVERTICAL);
  top.SetEventObject(vBar);
  vBar->ProcessWindowEvent(top);
  EXPECT_EQ(display->GetScrollY(), 0);
  EXPECT_EQ(vBar->GetThumbPosition(), 0);
  display->OnMouseWheel(-120);
  EXPECT_GT(display->GetScrollY(), 0);
  EXPECT_EQ(vBar->GetThumbPosition(), barShows());

  // The structure view has its bars too.
  PVWxStructView* structure = views_->GetStructView();
  EXPECT_TRUE(structure->GetScrollBarCtrl(true)->IsShown());
  EXPECT_EQ(structure->GetScrollBarCtrl(true)->GetId(), PVWxSubView::kVScrollId);
  EXPECT_EQ(structure->GetScrollBarCtrl(true)->GetRect().GetRight(), structure->GetClientSize().x - 1);
}

// The plain text scrolls with its view's bars as the displays do: a move of
// the bar scrolls the text, and the text's own moves show on the bar.
TEST_F(ViewModesTest, ThePlainTextScrollsWithTheSubViewsOwnBars) {
  frame_->SetSize(900, 360);
  views_->SetViewMode(kViewPlainText);
  pvguitest::PumpEvents();
  PVWxSourceView* source = views_->GetSourceView();
  SrcEditWnd* text = source->GetEditorWindow();
  ASSERT_NE(text, nullptr);
  wxScrollBar* vBar = source->GetScrollBarCtrl(true);
  wxScrollBar* hBar = source->GetScrollBarCtrl(false);
  ASSERT_TRUE(vBar->IsShown() && hBar->IsShown() && source->GetCornerFiller()->IsShown());
  EXPECT_EQ(vBar->GetId(), PVWxSubView::kVScrollId);
  // The text keeps the room left of and above the bars.
  EXPECT_EQ(vBar->GetPosition().x, text->GetRect().GetRight() + 1);
  EXPECT_EQ(hBar->GetPosition().y, text->GetRect().GetBottom() + 1);
  EXPECT_EQ(hBar->GetPosition().x, source->GetTracker()->GetRect().GetRight() + 1);
  SrcEditCore& core = text->Core();
  ASSERT_GT(core.RowCount(), core.PageRows()) << "the markup is longer than the window";
  EXPECT_GT(vBar->GetRange(), vBar->GetThumbSize());
  EXPECT_EQ(core.TopRowNumber(), 1);

  wxScrollEvent down(wxEVT_SCROLL_PAGEDOWN, PVWxSubView::kVScrollId, 0, wxVERTICAL);
  down.SetEventObject(vBar);
  vBar->ProcessWindowEvent(down);
  pvguitest::PumpEvents();
  EXPECT_GT(core.TopRowNumber(), 1);
  EXPECT_EQ(vBar->GetThumbPosition(), core.TopRowNumber() - 1);
  Shoot("view_plain_text_own_bars");
  // The editor's own scrolling (the wheel, a jump to a line) moves the bar.
  core.ScrollToRow(1);
  pvguitest::PumpEvents();
  EXPECT_EQ(vBar->GetThumbPosition(), 0);
  core.ScrollRows(3, true);
  pvguitest::PumpEvents();
  EXPECT_EQ(vBar->GetThumbPosition(), 3);
}

// Losing the focus to a pane or another window keeps a selected range in
// sight and stops a blinking caret; focus moving to the structure view
// always stops it.
// The Delete key deletes the character after the caret while the focus is
// in the document's view; typed in a control outside the document window it
// stays with that control.
TEST_F(ViewModesTest, TheDeleteKeyDeletesAfterTheCaretWhileTheFocusIsInTheView) {
  PVShellDocEditor& editor = *doc()->GetEditor();
  auto* title = pvNodeCast<PVContentNode>(findText(editor.GetDocument()->GetRoot(), u"Getting started"));
  ASSERT_NE(title, nullptr);
  const auto text = [&] { return std::u16string(title->GetText(), title->GetLength()); };
  const auto pressDelete = [&] {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_DELETE;
    key.SetEventObject(wxWindow::FindFocus());
    frame_->ProcessWindowEvent(key);
    pvguitest::PumpEvents();
  };
  // The keyboard focus is the X server's, which the tests running beside
  // this one may take: given a few tries.
  const auto focusOn = [&](wxWindow* window) {
    for (int attempt = 0; attempt < 10 && wxWindow::FindFocus() != window; ++attempt) {
      window->SetFocus();
      pvguitest::PumpEvents();
      wxMilliSleep(20);
    }
    return wxWindow::FindFocus() == window;
  };
  const std::u16string before = text();
  wxTextCtrl* elsewhere = new wxTextCtrl(frame_, wxID_ANY);
  editor.SetSelection(PVCaretPos(PVSpan(title, 2, 2), &editor, false));
  if (!focusOn(elsewhere)) GTEST_SKIP() << "the control gets no keyboard focus";
  pressDelete();
  EXPECT_EQ(text(), before) << "with the focus in a control outside the document window";
  if (!focusOn(views_->GetMainView()->GetDisplayWindow())) GTEST_SKIP() << "the view gets no keyboard focus";
  editor.SetSelection(PVCaretPos(PVSpan(title, 2, 2), &editor, false));
  pressDelete();
  EXPECT_EQ(text(), std::u16string(before).erase(2, 1));
  elsewhere->Destroy();
}

TEST_F(ViewModesTest, ASelectedRangeStaysInSightWhenTheFocusGoesElsewhere) {
  PVShellDocEditor& editor = *doc()->GetEditor();
  PVNode* title = findText(editor.GetDocument()->GetRoot(), u"Getting started");
  ASSERT_NE(title, nullptr);
  PVWxDisplayWindow* window = views_->GetMainView()->GetDisplayWindow();
  PVDocDisplay* display = views_->GetMainView()->GetDisplay();
  const auto focus = [&](wxEventType type, wxWindow* other) {
    wxFocusEvent event(type, window->GetId());
    event.SetWindow(other);
    event.SetEventObject(window);
    window->ProcessWindowEvent(event);
    pvguitest::PumpEvents();
  };
  wxTextCtrl* elsewhere = new wxTextCtrl(frame_, wxID_ANY);
  wxWindow* structure = views_->GetStructView()->GetDisplayWindow();

  struct Case {
    int start, end;
    wxWindow* to;
    bool drawnAfter;
  } cases[] = {
      {0, 7, elsewhere, true},
      {0, 7, nullptr, true},
      {0, 7, structure, false},
      {2, 2, elsewhere, false},
  };
  for (const Case& c : cases) {
    focus(wxEVT_SET_FOCUS, nullptr);
    editor.SetSelection(PVCaretPos(PVSpan(title, c.start, c.end), &editor, false));
    display->ShowCaretNow();
    ASSERT_NE(display->GetDrawnStyle(), 0);
    focus(wxEVT_KILL_FOCUS, c.to);
    EXPECT_EQ(display->GetDrawnStyle() != 0, c.drawnAfter) << c.start << "-" << c.end;
    if (c.start != c.end && c.to == elsewhere) Shoot("view_range_kept_on_focus_loss");
  }
  elsewhere->Destroy();
}

}  // namespace

namespace {

// The open dialog's "Open in" choice sets view_for_open while its files open.
TEST_F(ViewModesTest, ADocumentOpensInTheViewThatViewForOpenNamesNow) {
  const struct {
    const char16_t* setting;
    int view;
  } cases[] = {{u"1", kViewTagsOn}, {u"0", kViewPlainText}};
  for (const auto& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.setting));
    const std::string path = dir_ + "/opened-" + pvToUtf8(c.setting) + ".xml";
    std::filesystem::copy_file(std::string(QN_TESTDATA) + "/sample/book.xml", path);
    setrc(u"view_for_open", c.setting);
    ASSERT_TRUE(app_->OpenRequestedFile(pvFromUtf8(path)));
    setrc(u"view_for_open", u"2");
    pvguitest::PumpEvents();
    auto* child = dynamic_cast<PVWxDocFrame*>(frame_->GetActiveChild());
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child, child_);
    EXPECT_EQ(child->GetViewHost()->GetHost().GetViewType(), c.view);
    if (c.view != kViewPlainText) continue;
    // The markup in the source editor, which edits it.
    PVDocEditor* editor = child->GetViewHost()->GetHost().GetDocEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsSourceMode());
    PVWxSourceView* source = child->GetViewHost()->GetSourceView();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->GetEditorWindow(), nullptr);
    EXPECT_TRUE(source->GetEditorWindow()->IsShownOnScreen());
    EXPECT_NE(source->GetShownText().find(u"A Field Guide to Structured Text"), std::u16string::npos);
    Shoot("opened_in_plain_text");
  }
}

}  // namespace

namespace {

// The print commands as the menu asks for their state.
bool printEnabled(PVApp& app, int id) {
  PVCommandState state;
  return app.RouteUpdate(id, state) && state.enabled;
}

wxPreviewFrame* findPreviewFrame() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* preview = dynamic_cast<wxPreviewFrame*>(window)) return preview;
  return nullptr;
}

}  // namespace

TEST_F(ViewModesTest, ThePlainTextViewPrintsItsMarkupAndItsPreviewShowsThePages) {
  EXPECT_TRUE(printEnabled(*app_, pvprint::kPrint));
  EXPECT_TRUE(printEnabled(*app_, pvprint::kPrintPreview));
  Click(views_->GetMainView()->GetModeButton(kViewPlainText));
  ASSERT_EQ(views_->GetHost().GetViewType(), kViewPlainText);
  EXPECT_TRUE(printEnabled(*app_, pvprint::kPrint));
  EXPECT_TRUE(printEnabled(*app_, pvprint::kPrintPreview));
  EXPECT_TRUE(printEnabled(*app_, pvprint::kPageSetup));
  EXPECT_TRUE(printEnabled(*app_, pvprint::kHeaderFooter));
  // What prints is the text as edited in the view.
  SrcEditWnd* text = views_->GetSourceView()->GetEditorWindow();
  ASSERT_NE(text, nullptr);
  text->Core().SetSelection({1, 0, 1, 0});
  ASSERT_EQ(text->Core().InsertText(u"<!-- typed -->"), 0);
  EXPECT_TRUE(views_->GetSourceView()->GetShownText().starts_with(u"<!-- typed -->"));

  // The plain-text pages carry the header and footer the settings give.
  PVStartupSettings& settings = pvSettings();
  const PVStartupSettings kept = settings;
  settings.print_left_header = PVSettingText(u"&[File]");
  settings.print_right_footer = PVSettingText(u"Page &[Page]");
  ASSERT_TRUE(app_->RouteCommand(pvprint::kPrintPreview));
  settings = kept;
  pvguitest::PumpEvents();
  wxPreviewFrame* preview = findPreviewFrame();
  ASSERT_NE(preview, nullptr);
  preview->SetSize(700, 800);
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*preview, "plain_text_print_preview").empty());
  preview->Close(true);
  pvguitest::PumpEvents();
  EXPECT_EQ(findPreviewFrame(), nullptr);
}

TEST(PrintStatus, TheDialogFollowsThePagesAndCancelStopsTheJob) {
  wxBitmap paper(600, 800);
  wxMemoryDC dc(paper);
  std::u16string text;
  for (int i = 0; i < 300; ++i) text += u"<para>Line " + pvFromUtf8(std::to_string(i)) + u"</para>\n";
  PVWxTextPrintout pages(text, "A document whose name is longer than a job takes", wxFONTFAMILY_TELETYPE);
  auto* owner = new wxFrame(nullptr, wxID_ANY, "owner");
  owner->Show();
  PVWxPrintStatusPrintout job(pages, owner, "PDF");
  EXPECT_EQ(job.GetTitle(), "A document whose name is longer");
  job.SetDC(&dc);
  job.SetPPIPrinter(72, 72);
  job.SetPageSizePixels(600, 800);
  job.OnPreparePrinting();
  int first = 0, last = 0, from = 0, to = 0;
  job.GetPageInfo(&first, &last, &from, &to);
  ASSERT_GT(last, 2);
  job.OnBeginPrinting();
  ASSERT_NE(job.GetDialog(), nullptr);
  EXPECT_TRUE(job.GetDialog()->IsShown());
  EXPECT_TRUE(job.OnPrintPage(1));
  EXPECT_EQ(job.GetPageText(), "Page 1");
  EXPECT_TRUE(job.OnPrintPage(2));
  EXPECT_EQ(job.GetPageText(), "Page 2");
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*job.GetDialog(), "printing_status").empty());
  wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
  job.GetDialog()->FindWindow(wxID_CANCEL)->ProcessWindowEvent(cancel);
  EXPECT_TRUE(job.WasCancelled());
  EXPECT_FALSE(job.OnPrintPage(3));
  EXPECT_FALSE(job.HasPage(3));
  job.OnEndPrinting();
  EXPECT_EQ(job.GetDialog(), nullptr);
  job.SetDC(nullptr);
  pages.SetDC(nullptr);
  owner->Destroy();
  pvguitest::PumpEvents();
}

namespace {

// Whether any pixel of the rectangle is dark.
bool hasInk(const wxBitmap& page, const wxRect& area) {
  const wxImage image = page.ConvertToImage();
  for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
    for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
      if (image.GetRed(x, y) < 128) return true;
  return false;
}

struct PrintedText {
  int pages = 0;
  wxBitmap first;
};

// Short lines of plain text on 600 x 800 pixels at 72 dots per inch; the
// text area is x 60 to 540 and y 40 to 720.
PrintedText printText(const PVPrintDecorations& decorations) {
  std::u16string text;
  for (int i = 0; i < 200; ++i) text += u"Line " + pvFromUtf8(std::to_string(i)) + u"\n";
  PrintedText printed{0, wxBitmap(600, 800)};
  wxMemoryDC dc(printed.first);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  PVWxTextPrintout printout(text, "plain", wxFONTFAMILY_TELETYPE, decorations);
  printout.SetDC(&dc);
  printout.SetPPIPrinter(72, 72);
  printout.SetPageSizePixels(600, 800);
  printout.OnPreparePrinting();
  int first = 0, from = 0, to = 0;
  printout.GetPageInfo(&first, &printed.pages, &from, &to);
  printout.OnPrintPage(1);
  printout.SetDC(nullptr);
  dc.SelectObject(wxNullBitmap);
  return printed;
}

}  // namespace

TEST(PlainTextPrintout, HeadersAndFootersTakeTheirRoomAndPrintTheirFields) {
  const PrintedText plain = printText({});
  PVPrintDecorations decorations;
  decorations.headers[2] = u"&[File]";
  decorations.footers[1] = u"Page &[Page]";
  decorations.path = u"/tmp/notes.txt";
  const PrintedText decorated = printText(decorations);
  // The text lines stay at the left: ink at the right of the top band and
  // in the middle of the bottom band is the header's and the footer's.
  const wxRect headerBand(400, 40, 140, 12), footerBand(250, 700, 100, 20);
  EXPECT_FALSE(hasInk(plain.first, headerBand));
  EXPECT_FALSE(hasInk(plain.first, footerBand));
  EXPECT_TRUE(hasInk(decorated.first, headerBand));
  EXPECT_TRUE(hasInk(decorated.first, footerBand));
  // Their room is taken from the text's: its first line moves down, below
  // the header's line and a gap, and the pages hold fewer lines.
  const wxRect firstLine(60, 40, 60, 8);
  EXPECT_TRUE(hasInk(plain.first, firstLine));
  EXPECT_FALSE(hasInk(decorated.first, firstLine));
  EXPECT_GE(decorated.pages, plain.pages);
}

TEST_F(ViewModesTest, ThePrintPreviewShowsThePagesAndLeavesTheWindowItsLayout) {
  PVDocDisplay* display = views_->GetMainView()->GetDisplay();
  const int screenWidth = display->GetLayoutWidth();
  pvSettings().print_middle_footer = PVSettingText(u"Page &[Page]");
  ASSERT_TRUE(app_->RouteCommand(pvprint::kPrintPreview));
  pvguitest::PumpEvents();
  wxPreviewFrame* preview = findPreviewFrame();
  ASSERT_NE(preview, nullptr);
  // Each page is laid out at the page's width while it renders; between
  // renders the window keeps its own layout.
  EXPECT_EQ(display->GetLayoutWidth(), screenWidth);
  preview->SetSize(700, 800);
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*preview, "print_preview").empty());
  preview->Close(true);
  pvguitest::PumpEvents();
  EXPECT_EQ(findPreviewFrame(), nullptr);
  EXPECT_EQ(display->GetLayoutWidth(), screenWidth);
  pvSettings().print_middle_footer = PVSettingText();
}

TEST_F(ViewModesTest, PrintingTheNormalViewGivesPagesWithTheHeaderAndFooterSettings) {
  if (!pvguitest::HavePdfTools()) GTEST_SKIP() << "no PDF tools";
  PVWxDisplayWindow* window = views_->GetMainDisplayWindow();
  ASSERT_NE(window, nullptr);
  pvSettings().print_right_header = PVSettingText(u"&[File]");
  pvSettings().print_middle_footer = PVSettingText(u"Page &[Page]");
  const std::u16string path = pvFromUtf8(dir_ + "/book.xml");
  std::unique_ptr<wxPrintout> printout = pvprint::DisplayPrintouts(*window, path)(u"book.xml");
  pvSettings().print_right_header = PVSettingText();
  pvSettings().print_middle_footer = PVSettingText();
  ASSERT_NE(printout, nullptr);

  const std::string ps = dir_ + "/book.ps";
  const int pages = pvguitest::PrintToPostScript(*printout, ps, wxPAPER_A6);
  ASSERT_GE(pages, 1);
  std::filesystem::create_directories(QN_PRINT_OUT_DIR);
  const std::vector<std::string> texts = pvguitest::PdfPageTexts(ps, std::string(QN_PRINT_OUT_DIR) + "/view-print");
  ASSERT_EQ(int(texts.size()), pages);
  for (int page = 1; page <= pages; ++page) {
    EXPECT_NE(texts[page - 1].find("book.xml"), std::string::npos) << page;
    EXPECT_NE(texts[page - 1].find("Page " + std::to_string(page)), std::string::npos) << page;
  }
  EXPECT_NE(texts[0].find("Structured"), std::string::npos);
}

TEST_F(ViewModesTest, TextDroppedOnTheDisplayGoesInWhereItFalls) {
  PVWxDisplayWindow* window = views_->GetMainDisplayWindow();
  auto* target = dynamic_cast<PVWxDisplayDropTarget*>(window->GetDropTarget());
  ASSERT_NE(target, nullptr);
  PVDocDisplay* display = views_->GetMainView()->GetDisplay();
  // A point over the document's text, found as the pointer would.
  wxPoint at(-1, -1);
  PVNode* node = nullptr;
  PVUInt32 offset = 0;
  for (int y = 5; y < window->GetClientSize().y && at.x < 0; y += 4)
    if (display->PointToPosition(40, y, &node, &offset) && node->CanTakeText() && offset > 0) at = wxPoint(40, y);
  ASSERT_GE(at.x, 0);

  PVDropData text;
  text.kind = PVDropData::kText;
  text.text = u"DROPPEDWORDS";
  EXPECT_TRUE(target->Drop(text, at.x, at.y));
  PVShellDocEditor* editor = doc()->GetEditor();
  EXPECT_NE(pvDocumentMarkup(*editor->GetDocument()).find(u"DROPPEDWORDS"), std::u16string::npos);
  // The caret stands after what was dropped; a drop is undone like typing.
  EXPECT_EQ(editor->GetSelection()->GetContainer(), node);

  // A link dropped from a browser goes in as its address.
  PVDropData link;
  link.kind = PVDropData::kUriList;
  link.text = u"# a comment\r\nhttps://example.org/page\r\n";
  EXPECT_TRUE(target->Drop(link, at.x, at.y));
  EXPECT_NE(pvDocumentMarkup(*editor->GetDocument()).find(u"https://example.org/page"), std::u16string::npos);
  // Outside the document nothing drops.
  EXPECT_FALSE(target->Drop(text, -10, -10));
}

TEST_F(ViewModesTest, TheContextMenuOfTheDisplayHoldsTheModelsItems) {
  PVShellDocEditor* editor = doc()->GetEditor();
  const std::unique_ptr<PVContextMenu> normal = pvBuildContextMenu(*editor, kContextViewNormal);
  ASSERT_NE(normal, nullptr);
  const PVContextPopup popup = pvMakeContextPopup(*normal);
  // Every button of the model is an entry that runs its command.
  for (const PVContextMenuItem& item : normal->items) {
    if (!item.submenu.empty()) continue;
    const int id = popup.IdOf(item.command);
    ASSERT_GT(id, 0) << item.command;
    ASSERT_NE(popup.menu->FindItem(id), nullptr);
    EXPECT_EQ(popup.menu->FindItem(id)->GetItemLabel(), pvToWx(item.caption));
  }
  EXPECT_GT(popup.menu->GetMenuItemCount(), normal->items.size() - 1);  // separators between groups

  // The structure view adds its expand and collapse submenus.
  const std::unique_ptr<PVContextMenu> structure = pvBuildContextMenu(*editor, kContextViewStructure);
  const PVContextPopup outline = pvMakeContextPopup(*structure);
  for (PVInt32 command : {20901, 20919, 20910}) EXPECT_NE(outline.menu->FindItem(outline.IdOf(command)), nullptr);
}

// A document window sent to the back (another document's window came to
// the front) stops a blinking caret and keeps a selected range drawn;
// brought to the front again its caret shows.
TEST_F(ViewModesTest, ADocumentWindowSentToTheBackStopsItsCaretButKeepsARange) {
  PVShellDocEditor& editor = *doc()->GetEditor();
  PVNode* title = findText(editor.GetDocument()->GetRoot(), u"Getting started");
  ASSERT_NE(title, nullptr);
  PVDocDisplay* display = views_->GetMainView()->GetDisplay();
  const auto activate = [&](bool active) {
    wxActivateEvent event(wxEVT_ACTIVATE, active, child_->GetId());
    event.SetEventObject(child_);
    child_->ProcessWindowEvent(event);
    pvguitest::PumpEvents();
  };
  struct Case {
    int start, end;
    bool drawnAfter;
  } cases[] = {{0, 7, true}, {2, 2, false}};
  for (const Case& c : cases) {
    editor.SetSelection(PVCaretPos(PVSpan(title, c.start, c.end), &editor, false));
    activate(true);
    display->ShowCaretNow();
    ASSERT_NE(display->GetDrawnStyle(), 0);
    activate(false);
    EXPECT_EQ(display->GetDrawnStyle() != 0, c.drawnAfter) << c.start << "-" << c.end;
    if (!c.drawnAfter) {
      activate(true);
      EXPECT_NE(display->GetDrawnStyle(), 0) << "the caret shows again in front";
    }
  }
}

namespace {

TEST_F(ViewModesTest, ReadingThePlainTextAgainGivesTheWindowANewEditorOfTheText) {
  Click(views_->GetMainView()->GetModeButton(kViewPlainText));
  ASSERT_EQ(views_->GetHost().GetViewType(), kViewPlainText);
  PVShellDocEditor* old = doc()->GetEditor();
  PVSourceController* controller = pvSourceViewService().ControllerOf(*old);
  ASSERT_NE(controller, nullptr);
  // "Field" replaced as a command replaces the selection: one change.
  const std::u16string text = controller->Buffer().WholeText();
  const std::size_t field = text.find(u"Field Guide");
  ASSERT_NE(field, std::u16string::npos);
  const std::size_t lineStart = text.rfind(u'\n', field) + 1;
  const PVInt32 line = PVInt32(std::count(text.begin(), text.begin() + lineStart, u'\n')) + 1;
  const PVInt32 column = PVInt32(field - lineStart);
  controller->Core().SetSelection({line, column, line, column + 5});
  PVCommand replace(8, nullptr);
  replace.SetString(u"Pocket");
  ASSERT_TRUE(pvDispatchCommand(*old, replace));
  ASSERT_TRUE(doc()->IsModified());

  PVCommand command(252, nullptr);
  ASSERT_TRUE(pvDispatchCommand(*old, command));
  EXPECT_EQ(doc()->GetEditor(), old) << "the editor running the command stays until it has ended";
  pvguitest::PumpEvents();

  PVShellDocEditor* editor = doc()->GetEditor();
  ASSERT_NE(editor, old) << (ui_.shown().empty() ? "" : pvToUtf8(ui_.shown().back().text));
  EXPECT_NE(findText(editor->GetDocument()->GetRoot(), u"A Pocket Guide"), nullptr);
  EXPECT_TRUE(editor->GetDocType());
  EXPECT_TRUE(doc()->IsModified());
  views_ = child_->GetViewHost();
  ASSERT_NE(views_, nullptr);
  EXPECT_EQ(views_->GetHost().GetDocEditor(), editor);
  EXPECT_EQ(views_->GetHost().GetViewType(), kViewNormal);
  Shoot("reparse_done");
}

}  // namespace

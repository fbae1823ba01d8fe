// Dragging with the mouse onto a document's display: selected text or a
// para from another document moves there, a file from another program goes
// in as markup (the X server's own pointer events through xdotool, so the
// toolkit's drag and drop runs as for a user).
#include "engine/editor/pvdoceditor.h"
#include "engine/clipboard/pvdroptracking.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/tests/editor_test_support.h"
#include "parser/builders/pvfragmentreader.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/docwindow/pvwxdisplaydroptarget.h"
#include "shell/wx/tests/gui/pointerscript.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/dnd.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace {

// A minimal host for the engine that answers each request for product text with an empty string.
struct DragEngineHost : PVEngineHost {
  std::u16string GetProductText(int) const override { return u""; }
};

// The editor owns the display and the frame owns the window; the two pointers are only for
// reaching them and must not be deleted.
struct DocumentPane {
  PVDocEditor editor;
  PVWxDisplayWindow* window = nullptr;
  PVDocDisplay* display = nullptr;  // the editor's main display
};

// The text of the first element whose text starts with the prefix.
PVContentNode* findText(PVDocument& document, std::u16string_view prefix) {
  PVNode* root = document.GetRoot();
  // Walks the tree in document order from the root's first child, so the root itself is not a
  // candidate. Nodes that are not elements are passed over even if their text matches. Null when
  // nothing fits.
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
    auto* content = pvNodeCast<PVContentNode>(n);
    if (content && n->IsElement() && std::u16string_view(content->GetText()).starts_with(prefix)) return content;
  }
  return nullptr;
}

// The whole text of a node, or an empty string for null, so a comparison fails instead of
// crashing.
std::u16string textOf(PVContentNode* node) {
  return node ? pvSpanText(PVSpan(node, 0, node->GetLength())) : u"";
}

// Shows two documents side by side in one frame, each with its own editor, window and display, and
// lets the tests drag between them by screen position.
class SelectionDragTest : public ::testing::Test {
protected:
  // Both sides read the same file but become separate documents, so a change in one does not show
  // in the other.
  void SetUp() override { Open(styleData("docbook.xml"), styleData("docbook.xml"), "docbookx.css"); }
  // The two documents side by side, each in a display with the style sheet
  // of the program's display folder.
  void Open(const std::string& sourcePath, const std::string& targetPath, const std::string& sheet) {
    frame_ = new wxFrame(nullptr, wxID_ANY, "drag", wxPoint(0, 0), wxSize(900, 400));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (DocumentPane* pane : {&source_, &target_}) {
      pane->editor.SetDocument(openDocument(pane == &source_ ? sourcePath : targetPath).release());
      pane->editor.SetFileName(pvFromUtf8(pane == &source_ ? sourcePath : targetPath).c_str());
      pane->window = new PVWxDisplayWindow(frame_);
      auto display = std::make_unique<PVDocDisplay>(pane->window->GetSurface(),
                                                    pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/" + sheet));
      // Kept before the move below hands the display to the editor; afterwards the local pointer
      // is empty.
      pane->display = display.get();
      pane->window->SetDisplay(pane->display);
      pane->editor.SetMainDisplay(std::move(display));
      // The window takes over the drop target and deletes it.
      pane->window->SetDropTarget(new PVWxDisplayDropTarget(nullptr, *pane->window));
      row->Add(pane->window, 1, wxEXPAND | wxALL, 4);
    }
    frame_->SetSizer(row);
    frame_->Show();
    frame_->Layout();
    pvguitest::PumpEvents();
    // The editors are joined to the displays only after the frame has been shown and laid out,
    // when the windows have their final size.
    for (DocumentPane* pane : {&source_, &target_}) pane->display->SetEditor(&pane->editor);
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  }
  void TearDown() override {
    for (DocumentPane* pane : {&source_, &target_}) {
      // Each window lets go of its display before the editor destroys it, so that no late paint
      // reaches a deleted object. The frame goes last and takes the windows with it.
      pane->window->SetDisplay(nullptr);
      pane->editor.SetMainDisplay(nullptr);
    }
    frame_->Destroy();
    pvguitest::PumpEvents();
  }
  // The screen point a little inside the first rectangle of a range.
  static wxPoint PointOf(DocumentPane& pane, PVNode* node, PVUInt32 start, PVUInt32 end, int dx) {
    // Selecting the range is the means of measuring it: the display yields rectangles for the
    // selection only. The pane is left with this range selected, so a caller that needs another
    // selection sets it afterwards. For a rectangle at left 100, top 40 and height 20, a dx of 12
    // without scrolling gives the client point (112, 50). A range without rectangles gives the
    // default point, which callers test for.
    pane.editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &pane.editor, false));
    pane.display->RecomputeSelectionRects();
    const std::vector<PVDocRect>& rects = pane.display->GetSelectionRects();
    if (rects.empty()) return {};
    const PVDocRect& rect = rects.front();
    return pane.window->ClientToScreen(wxPoint(rect.left + dx - pane.display->GetScrollX(),
                                               rect.top + rect.height / 2 - pane.display->GetScrollY()));
  }

  RecordedUi ui_;
  DragEngineHost host_;
  // Declared after the host whose address it keeps and before the panes, so the editors are
  // destroyed first, then the engine, then the host.
  PVEngineBase engine_{&host_};
  wxFrame* frame_ = nullptr;
  DocumentPane source_, target_;
};

TEST_F(SelectionDragTest, SelectedTextDraggedToAnotherDocumentMovesThere) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  PVContentNode* from = findText(*source_.editor.GetDocument(), u"Styling");
  PVContentNode* to = findText(*target_.editor.GetDocument(), u"Styling");
  ASSERT_TRUE(from && to);
  // The drop lands at the start of "notes" in the other document.
  const wxPoint drop = PointOf(target_, to, 8, 13, 1);
  target_.editor.SetSelection(PVCaretPos(PVSpan(to, 0, 0), &target_.editor, false));
  // Measured last on the source side, because it leaves "Styling", offsets 0 to 7, selected. That
  // selection is what the drag picks up, with the press 12 pixels inside it.
  const wxPoint press = PointOf(source_, from, 0, 7, 12);
  ASSERT_NE(drop, wxPoint());
  ASSERT_NE(press, wxPoint());
  pvguitest::WaitUntilPainted(*frame_);

  // Done when the text has changed and the engine no longer has a drag source. The text alone
  // could change before the drag is wound up.
  EXPECT_TRUE(pvpointer::Drag(press, drop, [&] {
    return textOf(to) != u"Styling notes" && engine_.GetSelectionDrag().GetSource() == nullptr;
  }));

  // The seven letters are inserted at offset 8 without a blank of their own, and the blank that
  // followed them stays in the source.
  EXPECT_EQ(textOf(to), u"Styling Stylingnotes");
  EXPECT_EQ(textOf(from), u" notes");
  EXPECT_EQ(engine_.GetSelectionDrag().GetSource(), nullptr);
  target_.window->Refresh();
  source_.window->Refresh();
  pvguitest::WaitUntilPainted(*frame_);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "selection_drag").empty());
}

// A drag over a display shows the drop caret in the window's own paint and
// leaves the editor's selection alone; leaving paints it away.
TEST_F(SelectionDragTest, TheDropCaretIsPaintedByTheDisplayAndLeavesTheSelection) {
  PVContentNode* to = findText(*target_.editor.GetDocument(), u"Styling");
  ASSERT_NE(to, nullptr);
  const wxPoint screen = PointOf(target_, to, 8, 13, 1);
  ASSERT_NE(screen, wxPoint());
  // PointOf left "notes" selected. Another range, 0 to 7, is set so that a caret which moved the
  // selection to the drop point would be noticed.
  target_.editor.SetSelection(PVCaretPos(PVSpan(to, 0, 7), &target_.editor, false));
  target_.display->RecomputeSelectionRects();
  const wxPoint client = target_.window->ScreenToClient(screen);
  // Counts dark pixels in a row of 13, from 6 left to 6 right of the drop point, in a picture that
  // the window paints of itself into memory. Letters near the point count too, so the result means
  // something only against an earlier count.
  const auto blackColumns = [&] {
    pvguitest::WaitUntilPainted(*target_.window);
    wxBitmap picture(target_.window->GetClientSize());
    {
      // The inner block ends the drawing context, which releases the bitmap before it is converted
      // to an image.
      wxMemoryDC dc(picture);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      target_.window->PaintTo(dc, wxRect(target_.window->GetClientSize()));
    }
    const wxImage image = picture.ConvertToImage();
    int black = 0;
    for (int x = client.x - 6; x <= client.x + 6; ++x)
      if (image.GetRed(x, client.y) < 40 && image.GetGreen(x, client.y) < 40) ++black;
    return black;
  };
  const int before = blackColumns();

  ASSERT_TRUE(target_.display->ShowDropCaretAt(client.x, client.y));
  const std::optional<PVDocRect> caret = target_.display->GetDropCaret();
  ASSERT_TRUE(caret.has_value());
  EXPECT_EQ(caret->width, 2);
  EXPECT_GT(caret->height, 0);
  EXPECT_LE(caret->top, client.y);
  EXPECT_GE(caret->top + caret->height, client.y);
  // The caret is 2 pixels wide, so exactly two more columns turn dark.
  EXPECT_EQ(blackColumns(), before + 2);
  EXPECT_EQ(target_.editor.GetSelection()->GetStart(), 0u);
  EXPECT_EQ(target_.editor.GetSelection()->GetEnd(), 7u);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "drop_caret").empty());

  // Outside the window there is no position: no caret.
  EXPECT_FALSE(target_.display->ShowDropCaretAt(-5, client.y));
  EXPECT_FALSE(target_.display->GetDropCaret().has_value());
  // Shown again first, so that HideDropCaret has a caret to remove. The final count equals the one
  // before any caret.
  ASSERT_TRUE(target_.display->ShowDropCaretAt(client.x, client.y));
  target_.display->HideDropCaret();
  EXPECT_FALSE(target_.display->GetDropCaret().has_value());
  EXPECT_EQ(blackColumns(), before);
}

// Drops from outside a document's display: the other document of the
// program, another program's files.
class DropOntoDocumentsTest : public SelectionDragTest {
protected:
  // Opens nothing: these tests write their files first and then call Open themselves.
  void SetUp() override {}
  void TearDown() override {
    // A test that was skipped or failed before Open has no frame, and the panes have no windows to
    // detach.
    if (frame_) SelectionDragTest::TearDown();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  // A private folder for the copies a test drags between.
  std::string Folder() {
    // Made on first use and named after the process, so test processes running at the same time do
    // not share it.
    if (folder_.empty()) {
      folder_ = std::filesystem::temp_directory_path() / ("qn-drop-" + std::to_string(::getpid()));
      std::filesystem::create_directories(folder_);
    }
    return folder_.string();
  }
  // Returns an empty string when the count is right and otherwise a sentence with the number
  // found, so comparing with "" prints the reason. The search resumes one character after each
  // hit, so overlapping hits count: "aa" is found twice in "aaa".
  static std::string Count(const std::string& text, const std::string& part, int expected) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found == expected ? "" : std::to_string(found) + " times " + part + " in " + text;
  }

  std::filesystem::path folder_;
};

TEST_F(DropOntoDocumentsTest, AParaDraggedToAnotherCopyOfTheBookArrivesWithItsMarkup) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  // The source copy's chapter para holds an element of the book's own (the
  // definition's para could not leave its glossdef); it goes to the other
  // copy's chapter para.
  std::ifstream in("/usr/share/doc/docbook-xml/examples/test-4.5.xml");
  std::string book((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The unchanged copy is written first, because the replace below alters book itself.
  std::ofstream(Folder() + "/b.xml") << book;
  const std::string plainPara = "<para>\nfoo\n</para>";
  const std::size_t at = book.find(plainPara);
  ASSERT_NE(at, std::string::npos);
  const std::string movedMarkup = "A <package>moved</package> para</para>";
  std::ofstream(Folder() + "/a.xml") << book.replace(at, plainPara.size(), "<para>" + movedMarkup);
  Open(Folder() + "/a.xml", Folder() + "/b.xml", "docbookx.css");
  PVNode* moved = edtest::find(*source_.editor.GetDocument(), u"para");
  PVNode* into = edtest::find(*target_.editor.GetDocument(), u"para");
  ASSERT_TRUE(moved && into && moved->GetParent());
  const std::string sourceBefore = edtest::written(*source_.editor.GetDocument());
  // Makes sure that the markup is there exactly once before the drag; otherwise the counts of 1
  // and 0 at the end would prove nothing.
  ASSERT_EQ(Count(sourceBefore, movedMarkup, 1), "");
  const wxPoint drop = PointOf(target_, into, 1, 2, 1);
  // Selects the para as a whole, as one position in its parent, instead of the text inside it.
  // This is what makes its markup travel along.
  const wxPoint press = PointOf(source_, moved->GetParent(), moved->GetAnchor(), moved->GetAnchor() + 1, 30);
  ASSERT_NE(drop, wxPoint());
  ASSERT_NE(press, wxPoint());
  // Measuring the drop point selected a character here, so the selection is reduced to a caret
  // again.
  target_.editor.SetSelection(PVCaretPos(PVSpan(into, 0, 0), &target_.editor, false));
  pvguitest::WaitUntilPainted(*frame_);

  EXPECT_TRUE(pvpointer::Drag(press, drop, [&] {
    return edtest::written(*target_.editor.GetDocument()).find(movedMarkup) != std::string::npos &&
           engine_.GetSelectionDrag().GetSource() == nullptr;
  }));

  const std::string target = edtest::written(*target_.editor.GetDocument());
  EXPECT_EQ(Count(target, movedMarkup, 1), "");
  EXPECT_EQ(Count(target, "<package>", 2), "");  // the moved one and the glossary's
  EXPECT_EQ(Count(edtest::written(*source_.editor.GetDocument()), movedMarkup, 0), "");
  EXPECT_EQ(engine_.GetSelectionDrag().GetSource(), nullptr);
  target_.window->Refresh();
  source_.window->Refresh();
  pvguitest::WaitUntilPainted(*frame_);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "para_drag_between_books").empty());
}

// Another program's file list, offered the way a file manager offers it.
class FileDragSource : public wxWindow {
public:
  // Starts a drag on the first mouse movement with the left button down. The flag is set before
  // DoDragDrop, which does not return until the drop is over and could let further movements in.
  // It is not reset, so one window offers its file once.
  FileDragSource(wxWindow* parent, const wxString& path) : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(120, 80)) {
    SetBackgroundColour(*wxLIGHT_GREY);
    Bind(wxEVT_MOTION, [this, path](wxMouseEvent& event) {
      if (!event.LeftIsDown() || dragging_) return;
      dragging_ = true;
      wxFileDataObject files;
      files.AddFile(path);
      wxDropSource source(files, this);
      result = source.DoDragDrop(wxDrag_CopyOnly);
    });
  }
  // What the drop target reported, or none as long as no drag has ended.
  wxDragResult result = wxDragNone;

private:
  bool dragging_ = false;
};

TEST_F(DropOntoDocumentsTest, AnImageFileFromAnotherProgramLandsAsAnImgWithItsSize) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  const std::string page = Folder() + "/page.html";
  std::filesystem::copy_file(std::string(QN_TESTDATA) + "/editing/images.html", page);
  const std::string picture = Folder() + "/logo.png";
  // Two different, uneven sizes, so that width and height cannot be mistaken for each other in the
  // markup.
  wxImage image(37, 23);
  image.SetRGB(wxRect(0, 0, 37, 23), 200, 40, 40);
  image.SaveFile(picture, wxBITMAP_TYPE_PNG);
  // Needed to turn the dropped markup into nodes. It is set for all editors at once and therefore
  // taken back after the drag.
  PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
  Open(page, page, "xhtml1-strict.css");
  auto* files = new FileDragSource(frame_, picture);
  // Added after Open has laid out the frame. The new Layout moves both panes to the right, so the
  // drop point is measured only after it.
  frame_->GetSizer()->Prepend(files, 0, wxALL, 4);
  frame_->Layout();
  pvguitest::WaitUntilPainted(*frame_);
  PVNode* para = edtest::find(*target_.editor.GetDocument(), u"p");
  ASSERT_NE(para, nullptr);
  const wxPoint drop = PointOf(target_, para, 5, 6, 1);  // before " world"
  ASSERT_NE(drop, wxPoint());
  pvguitest::WaitUntilPainted(*frame_);

  // (40, 40) lies well inside the 120 by 80 source window. The wait ends when the target's markup
  // contains an image.
  EXPECT_TRUE(pvpointer::Drag(files->ClientToScreen(wxPoint(40, 40)), drop, [&] {
    return edtest::written(*target_.editor.GetDocument()).find("<img") != std::string::npos;
  }));
  PVDocEditor::SetFragmentParser(nullptr);

  const std::string written = edtest::written(*target_.editor.GetDocument());
  EXPECT_NE(written.find("<p>Hello<img src=\"" + picture + "\" width=\"37\" height=\"23\"/> world</p>"),
            std::string::npos)
      << written;
  // The other pane shows the same page from the same path, yet its document must stay without the
  // image.
  EXPECT_EQ(edtest::written(*source_.editor.GetDocument()).find("<img"), std::string::npos);
  target_.window->Refresh();
  pvguitest::WaitUntilPainted(*frame_);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "image_file_drop").empty());
}

}  // namespace

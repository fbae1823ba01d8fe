// Dragging selected text with the mouse from one document's display to
// another's: the text moves (the X server's own pointer events through
// xdotool, so the toolkit's drag and drop runs as for a user).
#include "engine/editor/pvdoceditor.h"
#include "engine/clipboard/pvdroptracking.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/docwindow/pvwxdisplaydroptarget.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace {

struct DragEngineHost : PVEngineHost {
  std::u16string GetProductText(int) const override { return u""; }
};

struct DocumentPane {
  PVDocEditor editor;
  PVWxDisplayWindow* window = nullptr;
  PVDocDisplay* display = nullptr;  // the editor's main display
};

// The text of the first element whose text starts with the prefix.
PVContentNode* findText(PVDocument& document, std::u16string_view prefix) {
  PVNode* root = document.GetRoot();
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
    auto* content = pvNodeCast<PVContentNode>(n);
    if (content && n->IsElement() && std::u16string_view(content->GetText()).starts_with(prefix)) return content;
  }
  return nullptr;
}

std::u16string textOf(PVContentNode* node) {
  return node ? pvSpanText(PVSpan(node, 0, node->GetLength())) : u"";
}

class SelectionDragTest : public ::testing::Test {
protected:
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "drag", wxPoint(0, 0), wxSize(900, 400));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (DocumentPane* pane : {&source_, &target_}) {
      pane->editor.SetDocument(openDocument(styleData("docbook.xml")).release());
      pane->window = new PVWxDisplayWindow(frame_);
      auto display = std::make_unique<PVDocDisplay>(
          pane->window->GetSurface(), pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css"));
      pane->display = display.get();
      pane->window->SetDisplay(pane->display);
      pane->editor.SetMainDisplay(std::move(display));
      pane->window->SetDropTarget(new PVWxDisplayDropTarget(nullptr, *pane->window));
      row->Add(pane->window, 1, wxEXPAND | wxALL, 4);
    }
    frame_->SetSizer(row);
    frame_->Show();
    frame_->Layout();
    pvguitest::PumpEvents();
    for (DocumentPane* pane : {&source_, &target_}) pane->display->SetEditor(&pane->editor);
    Pump(200);
  }
  void TearDown() override {
    for (DocumentPane* pane : {&source_, &target_}) {
      pane->window->SetDisplay(nullptr);
      pane->editor.SetMainDisplay(nullptr);
    }
    frame_->Destroy();
    pvguitest::PumpEvents();
  }
  static void Pump(int milliseconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
      pvguitest::PumpEvents();
      wxMilliSleep(10);
    }
  }
  // The screen point a little inside the first rectangle of a range.
  static wxPoint PointOf(DocumentPane& pane, PVNode* node, PVUInt32 start, PVUInt32 end, int dx) {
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
  PVEngineBase engine_{&host_};
  wxFrame* frame_ = nullptr;
  DocumentPane source_, target_;
};

TEST_F(SelectionDragTest, SelectedTextDraggedToAnotherDocumentMovesThere) {
  if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "xdotool is not installed";
  PVContentNode* from = findText(*source_.editor.GetDocument(), u"Styling");
  PVContentNode* to = findText(*target_.editor.GetDocument(), u"Styling");
  ASSERT_TRUE(from && to);
  // The drop lands at the start of "notes" in the other document.
  const wxPoint drop = PointOf(target_, to, 8, 13, 1);
  target_.editor.SetSelection(PVCaretPos(PVSpan(to, 0, 0), &target_.editor, false));
  const wxPoint press = PointOf(source_, from, 0, 7, 12);
  ASSERT_NE(drop, wxPoint());
  ASSERT_NE(press, wxPoint());
  Pump(100);

  const std::string at = [](const wxPoint& p) { return std::to_string(p.x) + " " + std::to_string(p.y); }(press);
  const std::string there = std::to_string(drop.x) + " " + std::to_string(drop.y);
  const std::string middle = std::to_string((press.x + drop.x) / 2) + " " + std::to_string(drop.y);
  const std::string script = "(xdotool mousemove " + at + " mousedown 1 sleep 0.3 mousemove_relative 8 0 sleep 0.3 " +
                             "mousemove " + middle + " sleep 0.3 mousemove " + there + " sleep 0.4 mousemove_relative 1 0 " +
                             "sleep 0.4 mouseup 1) &";
  ASSERT_EQ(std::system(script.c_str()), 0);
  for (int i = 0; i < 60 && textOf(to) == u"Styling notes"; ++i) Pump(100);
  Pump(300);

  EXPECT_EQ(textOf(to), u"Styling Stylingnotes");
  EXPECT_EQ(textOf(from), u" notes");
  EXPECT_EQ(engine_.GetSelectionDrag().GetSource(), nullptr);
  target_.window->Refresh();
  source_.window->Refresh();
  Pump(200);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "selection_drag").empty());
}

// A drag over a display shows the drop caret in the window's own paint and
// leaves the editor's selection alone; leaving paints it away.
TEST_F(SelectionDragTest, TheDropCaretIsPaintedByTheDisplayAndLeavesTheSelection) {
  PVContentNode* to = findText(*target_.editor.GetDocument(), u"Styling");
  ASSERT_NE(to, nullptr);
  const wxPoint screen = PointOf(target_, to, 8, 13, 1);
  ASSERT_NE(screen, wxPoint());
  target_.editor.SetSelection(PVCaretPos(PVSpan(to, 0, 7), &target_.editor, false));
  target_.display->RecomputeSelectionRects();
  const wxPoint client = target_.window->ScreenToClient(screen);
  const auto blackColumns = [&] {
    Pump(100);
    wxBitmap picture(target_.window->GetClientSize());
    {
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
  EXPECT_EQ(blackColumns(), before + 2);
  EXPECT_EQ(target_.editor.GetSelection()->GetStart(), 0u);
  EXPECT_EQ(target_.editor.GetSelection()->GetEnd(), 7u);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "drop_caret").empty());

  // Outside the window there is no position: no caret.
  EXPECT_FALSE(target_.display->ShowDropCaretAt(-5, client.y));
  EXPECT_FALSE(target_.display->GetDropCaret().has_value());
  ASSERT_TRUE(target_.display->ShowDropCaretAt(client.x, client.y));
  target_.display->HideDropCaret();
  EXPECT_FALSE(target_.display->GetDropCaret().has_value());
  EXPECT_EQ(blackColumns(), before);
}

}  // namespace

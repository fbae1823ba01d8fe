// The display of a document editor over a recording surface: layout and
// painting in both views, the caret from the editor's selection, the
// first-draw event and drag selection.
#include "displaytestsupport.h"
#include "engine/pvdoceditor.h"
#include "layout/pvdocdisplay.h"
#include "layout/pvlayoutroot.h"
#include "layout/tests/layouttestsupport.h"
#include "model/pvelement.h"
#include "model/pvnode.h"
#include "layout/pvtaglabelshape.h"
#include "style/tests/styletestsupport.h"

#include <algorithm>

namespace {

struct DocDisplayFixture : ::testing::Test {
  RecordedUi ui;
  RecordingDisplay surface;
  RecordingHost host;
  PVDocEditor editor;
  std::unique_ptr<PVDocDisplay> display;

  DocDisplayFixture() {
    editor.SetDocument(openDocument(styleData("docbook.xml")).release());
    display = std::make_unique<PVDocDisplay>(surface, pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css"));
    display->Attach(&host);
    display->SetEditor(&editor);
  }
  ~DocDisplayFixture() override { display->Detach(); }

  // The client point where a painted text starts.
  std::pair<PVInt32, PVInt32> TextAt(const std::string& text) {
    PaintedTexts();
    for (const std::string& c : surface.calls) {
      const size_t quote = c.find(" \"" + text + "\"");
      if (c.rfind("text ", 0) != 0 || quote == std::string::npos) continue;
      const size_t comma = c.find(',');
      return {std::stoi(c.substr(5, comma - 5)), std::stoi(c.substr(comma + 1, quote - comma - 1))};
    }
    ADD_FAILURE() << text << " is not painted in " << ::testing::PrintToString(surface.calls);
    return {0, 0};
  }

  int PaintedTexts() {
    surface.calls.clear();
    display->PaintRect(surface, PVRect16::FromXYWH(0, 0, host.width, host.height));
    return int(std::count_if(surface.calls.begin(), surface.calls.end(),
                             [](const std::string& c) { return c.rfind("text ", 0) == 0; }));
  }
};

TEST_F(DocDisplayFixture, LaysOutAndPaintsBothViews) {
  ASSERT_NE(display->GetLayoutRoot(), nullptr);
  const PVInt32 normal = display->GetContentHeight();
  EXPECT_GT(normal, 100);
  EXPECT_GT(PaintedTexts(), 5);
  TextAt("Styling");

  display->SetTagsOn(true);
  surface.calls.clear();
  display->PaintRect(surface, PVRect16::FromXYWH(0, 0, host.width, host.height));
  EXPECT_TRUE(std::any_of(surface.calls.begin(), surface.calls.end(),
                          [](const std::string& c) { return c.rfind("start-tag", 0) == 0; }));
  EXPECT_GE(display->GetContentHeight(), normal);
}

TEST_F(DocDisplayFixture, FirstPaintPostsTheFirstDrawMacroOnce) {
  PaintedTexts();
  PaintedTexts();
  ASSERT_EQ(host.posted.size(), 1u);
  EXPECT_EQ(host.posted[0]->command, kCmdRunEventMacro);
  EXPECT_EQ(host.posted[0]->text, u"On_Document_First_Draw");
  std::u16string ran;
  display->SetEventMacroRunner([&](const std::u16string& name) { ran = name; });
  PVInputEvent posted;
  posted.kind = kInputPostedCommand;
  posted.extra = host.posted[0];
  display->HandleInputEvent(posted);
  EXPECT_EQ(ran, u"On_Document_First_Draw");
}

TEST_F(DocDisplayFixture, CaretRectangleFollowsTheSelectionAndBlinks) {
  display->RecomputeSelectionRects();
  ASSERT_EQ(display->GetSelectionRects().size(), 1u);
  EXPECT_GT(display->GetSelectionRects()[0].height, 0);
  display->ShowCaretNow();
  EXPECT_EQ(display->GetOverlayStyle(), 1);
  display->OnCaretTimer();
  EXPECT_EQ(display->GetOverlayStyle(), 0);
  display->OnCaretTimer();
  EXPECT_EQ(display->GetOverlayStyle(), 1);
}

TEST_F(DocDisplayFixture, DragSelectsTextAndDoubleClickDragSelectsWords) {
  PVInputEvent press;
  press.kind = kInputLeftButton;
  press.SetModifier(PVInputEvent::kPress, true);
  press.clickCount = 1;
  const auto [x, y] = TextAt("Styling");
  press.x = x + 1, press.y = y + 2;
  display->HandleInputEvent(press);
  ASSERT_TRUE(display->IsTracking());
  display->OnDragMotion(x + 40, y + 4, true);
  display->OnDragRelease(x + 40, y + 4);
  const PVCaretPos* selection = editor.GetSelection();
  ASSERT_NE(selection, nullptr);
  EXPECT_FALSE(selection->IsCollapsed());
  EXPECT_FALSE(display->GetSelectionRects().empty());

  press.clickCount = 2;
  press.x = x + 20;  // inside "Styling"
  display->HandleInputEvent(press);
  display->OnDragRelease(x + 20, y + 2);
  EXPECT_EQ(editor.GetSelection()->GetStart(), 0u);
  EXPECT_EQ(editor.GetSelection()->GetEnd(), 7u);
}

}  // namespace

namespace {

// A display that writes down the label commands it runs.
struct LabelDisplay : PVDocDisplay {
  using PVDocDisplay::PVDocDisplay;
  std::vector<PVInt32> commands;
  bool RunLabelCommand(PVInt32 command, PVNode*) override {
    commands.push_back(command);
    return true;
  }
};

TEST_F(DocDisplayFixture, StartTagIconsCollapseAndCollapsedLabelsExpand) {
  PVHitInfo hit;
  hit.kind = kHitStartTag;
  PVElement element(1);
  LabelDisplay labels(surface, u"");
  for (const auto& [x, expected] : std::vector<std::pair<PVInt32, PVInt32>>{{5, 1}, {14, 1}, {4, 0}, {15, 0}}) {
    hit.x = x;
    labels.commands.clear();
    EXPECT_EQ(labels.ClickLabelIcon(hit, &element), expected == 1) << x;
  }
  hit.x = 8;
  labels.commands.clear();
  labels.ClickLabelIcon(hit, &element);
  EXPECT_EQ(labels.commands, std::vector<PVInt32>{kCmdCollapseElement});
  element.SetFlags(0x10);  // shown collapsed
  labels.commands.clear();
  labels.ClickLabelIcon(hit, &element);
  EXPECT_EQ(labels.commands, std::vector<PVInt32>{kCmdExpandElement});
  hit.kind = kHitEndTag;  // end tags have no icon
  element.ClearFlags(0x10);
  EXPECT_FALSE(labels.ClickLabelIcon(hit, &element));
}

}  // namespace

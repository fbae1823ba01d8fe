/*
 * Checks what a run view paints and in which order, using objects that write a line of text when
 * drawn and a device context that records its calls. Each line carries the zoom and background
 * colour in force at that moment, so a test can see values that the view changes only while it
 * draws. The view object decides whether anything is painted at all.
 */
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An object that notes, when drawn, its name with the view's zoom and background colour.
class NotingBox : public CLarkOb {
public:
  static CLarkVBPSOb* CreateObject() { return new NotingBox; }
  // Nothing goes to the device context, so the recorded calls come from the view alone. Both
  // m_pView and drawn must be set before the first draw.
  void DrawObject(ILarkDC&) override {
    auto& view = static_cast<CLarkRunView&>(*m_pView);
    drawn->push_back(m_strName + " " + std::to_string(view.GetZoom()) + " " +
                     std::to_string(view.GetViewObject()->m_clrBack));
  }
  std::vector<std::string>* drawn = nullptr;
};

class RunViewPaintTest : public ::testing::Test {
protected:
  NotingBox* Add(const char* name, LarkRect rect) {
    auto* box = static_cast<NotingBox*>(NotingBox::CreateObject());
    box->m_strName = name;
    box->drawn = &drawn_;
    view_.AddObject(box);
    box->Create(&view_, &rect, false);
    return box;
  }

  CLarkRunView view_;
  std::vector<std::string> drawn_;
};

TEST_F(RunViewPaintTest, AViewWithoutAViewObjectNeitherErasesNorDraws) {
  Add("front", {0, 0, 50, 50});
  LarkRecordingDC dc;
  EXPECT_FALSE(view_.EraseBackground(dc, {0, 0, 100, 100}));
  view_.OnDraw(dc, {0, 0, 100, 100});
  EXPECT_TRUE(dc.calls.empty());
  EXPECT_TRUE(drawn_.empty());
}

TEST_F(RunViewPaintTest, ObjectsThatMeetTheRectangleAreDrawnBackToFront) {
  view_.CreateViewOb();
  view_.GetViewObject()->m_clrBack = 0x00FF00;
  Add("front", {0, 0, 50, 50});
  Add("elsewhere", {300, 300, 350, 350});
  Add("back", {10, 10, 60, 60});
  LarkRecordingDC dc;
  EXPECT_TRUE(view_.EraseBackground(dc, {0, 0, 100, 100}));
  EXPECT_EQ(dc.calls.size(), 1u) << "the background filled";
  view_.SetZoom(150);
  view_.OnDraw(dc, {0, 0, 100, 100});
  // The first object added is the front one, so drawing runs from the end of the list. The box at
  // 300 misses the rectangle and is not drawn; 65280 is 0x00FF00.
  EXPECT_EQ(drawn_, (std::vector<std::string>{"back 150 65280", "front 150 65280"}));
}

TEST_F(RunViewPaintTest, APrintDrawsOnWhiteAtZoom100AndRestoresBoth) {
  view_.CreateViewOb();
  view_.GetViewObject()->m_clrBack = 0x00FF00;
  view_.SetZoom(200);
  Add("box", {0, 0, 50, 50});
  LarkRecordingDC printer(true);
  view_.OnDraw(printer, {0, 0, 1000, 1000});
  // 16777215 is 0xFFFFFF, white. The object sees the print's values during the draw, while the
  // checks below find the view's own zoom and colour back in place.
  EXPECT_EQ(drawn_, (std::vector<std::string>{"box 100 16777215"}));
  EXPECT_EQ(view_.GetZoom(), 200);
  EXPECT_EQ(view_.GetViewObject()->m_clrBack, 0x00FF00);
}

}  // namespace

// The preview picture of a form, drawn by the toolkit: the form as it runs.
#include "forms/framework/bitmaps/larkdib.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/runtime/file/thumbnail.h"
#include "forms/runtime/view/larkrunview.h"

#include <gtest/gtest.h>

namespace {

constexpr LarkColor kRed = 0x0000FF;
constexpr LarkColor kBlue = 0xFF0000;
constexpr LarkColor kGreen = 0x00FF00;

// A blue box that, on a screen, also draws a green handle at its corner, as a selected object in a design view does.
class BoxWithHandle final : public CLarkOb {
public:
  void DrawObject(ILarkDC& dc) override {
    LarkRect rect;
    GetRect(rect);
    dc.FillRect(rect, kBlue);
    if (!dc.IsPrinting()) dc.FillRect({rect.left - 3, rect.top - 3, rect.left + 3, rect.top + 3}, kGreen);
  }
};

TEST(FormPreview, ShowsTheObjectsOnTheFormsBackgroundWithoutHandles) {
  CLarkRunView view;
  view.CreateViewOb();
  view.GetViewObject()->m_clrBack = kRed;
  view.GetViewObject()->m_nScrollBars = 1;  // a form of its own size
  view.GetViewObject()->m_nScrollWidth = 120;
  view.GetViewObject()->m_nScrollHeight = 80;
  auto* box = new BoxWithHandle;
  view.AddObject(box);
  const LarkRect rect{20, 20, 60, 50};
  box->Create(&view, &rect, false);

  LarkWxMemoryDC window({1, 1});
  CThumbnail preview;
  ASSERT_TRUE(preview.Render(view, window));
  CDib picture;
  ASSERT_TRUE(picture.SetFileImage(preview.GetImage()));
  EXPECT_EQ(picture.GetBitCount(), 4);
  const LarkPixels pixels = picture.GetPixels();
  ASSERT_EQ(pixels.width, 120);
  ASSERT_EQ(pixels.height, 80);
  EXPECT_EQ(pixels.At(5, 5), kRed) << "the form's background";
  EXPECT_EQ(pixels.At(40, 35), kBlue) << "the object";
  EXPECT_EQ(pixels.At(18, 18), kRed) << "no handle";
  for (LarkColor colour : pixels.colors) ASSERT_NE(colour, kGreen);
  view.Shutdown();
}

}  // namespace

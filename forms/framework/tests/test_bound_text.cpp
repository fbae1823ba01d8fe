// How the bound text draws: turned with its object on one line, and laid
// out at full size and shrunk when the view shows less than 100 per cent.
#include "forms/framework/boundkinds/qftext.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/tests/larktestview.h"

#include <gtest/gtest.h>

namespace {

// Draws one text object on a surface that records each call as a line of text, so the tests
// compare positions and call order instead of pixels.
class BoundTextDrawing : public ::testing::Test {
protected:
  void SetUp() override {
    text_ = static_cast<QFText*>(view_.Adopt(static_cast<CLarkOb*>(QFText::CreateObject()), "Text", {0, 0, 200, 80}));
    text_->m_strText = "Total";
    text_->m_nAlignment = 6;
    text_->m_clrFore = 0;
  }
  // The unturned rectangle is stored as the frame before the angle is set, and the bounds are
  // worked out last because they depend on both.
  void turn(double angle) {
    CLarkObGeometry& geometry = *text_->GetGeometry();
    geometry.m_rcFrame = geometry.m_rect;
    text_->SetRotation(angle);
    text_->RecalcBounds();
  }
  // Calls pile up in the surface, so each drawing that is checked needs a new one.
  std::vector<std::string> drawn(LarkRecordingDC& dc) {
    text_->Draw(dc);
    return dc.calls;
  }

  LarkTestView view_;
  QFText* text_ = nullptr;
};

// A quarter turn moves an offset (x, y) from the centre to (-y, x). The middle case starts at (85,
// 34), which is (-15, -6) from (100, 40); turned it is (6, -15), so the text starts at (106, 25).
TEST_F(BoundTextDrawing, TurnedTextIsWrittenOnOneLineFromItsTurnedStart) {
  turn(90);
  struct Case {
    PVInt32 horizontal, vertical;
    const char* start;
  };
  // "Total" measures 30 x 13 on the recording surface; the unturned
  // outline is 200 x 80 about (100, 40).
  const Case cases[] = {
      {6, QFText::kMiddle, "TextOut 106,25 0 Total"},  // from (85, 34)
      {0, QFText::kTop, "TextOut 140,-60 0 Total"},    // from (0, 0)
      {2, QFText::kBottom, "TextOut 73,110 0 Total"},  // from (170, 67)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    text_->m_nAlignment = c.horizontal;
    text_->m_nVertAlign = c.vertical;
    LarkRecordingDC dc;
    const std::vector<std::string> calls = drawn(dc);
    EXPECT_EQ(dc.CallsStartingWith("TextOut"), std::vector<std::string>{c.start});
    EXPECT_TRUE(dc.CallsStartingWith("DrawText").empty()) << "one line, never broken";
    const std::vector<std::string> fonts = dc.CallsStartingWith("Font");
    ASSERT_EQ(fonts.size(), 2u);
    // Font escapement counts tenths of a degree anticlockwise, while the object turns clockwise on
    // screen, so 90 degrees become -900.
    EXPECT_NE(fonts[0].find("turned -900"), std::string::npos) << fonts[0];
    EXPECT_EQ(fonts[1].find("turned"), std::string::npos) << "the surface's font is unturned after";
  }
  // The turned font has to be a copy: an angle written into the object's own font would remain
  // there after drawing.
  EXPECT_EQ(text_->m_font.m_logFont.lfEscapement, 0) << "the object's own font is left alone";
}

TEST_F(BoundTextDrawing, BelowFullSizeTheTextIsLaidOutAtFullSizeAndShrunk) {
  // At half size the 200 x 80 object shows as 100 x 40. Both sizes lose one unit on each side,
  // which gives the 198 x 78 bitmap and the target from 1,1 to 99,39.
  view_.settings.zoom = 50;
  LarkRecordingDC dc;
  drawn(dc);
  EXPECT_EQ(dc.CallsStartingWith("Bitmap"), std::vector<std::string>{"Bitmap 198x78"}) << "the full-size text area";
  EXPECT_EQ(dc.CallsStartingWith("TransparentBlit"),
            std::vector<std::string>{"TransparentBlit 1,1,99,39 from 0,0,198,78 16777215"})
      << "shrunk onto the shown area, the form showing through";
  EXPECT_TRUE(dc.CallsStartingWith("DrawText").empty()) << "the text went into the bitmap";

  // A background colour must not change how the bitmap is copied, since the fill is drawn
  // separately underneath.
  text_->m_clrBack = LarkRGB(255, 255, 0);
  LarkRecordingDC opaque;
  drawn(opaque);
  EXPECT_EQ(opaque.CallsStartingWith("TransparentBlit"),
            std::vector<std::string>{"TransparentBlit 1,1,99,39 from 0,0,198,78 16777215"})
      << "over the fill drawn below it";

  view_.settings.zoom = 100;
  LarkRecordingDC full;
  drawn(full);
  EXPECT_TRUE(full.CallsStartingWith("Bitmap").empty());
  EXPECT_EQ(full.CallsStartingWith("DrawText").size(), 2u) << "measured, then drawn";
  // The zoom goes back to 50 so that the missing bitmap is due to the printer surface and not to
  // full size.
  view_.settings.zoom = 50;
  LarkRecordingDC printer(true);
  drawn(printer);
  EXPECT_TRUE(printer.CallsStartingWith("Bitmap").empty()) << "a printer gets the text itself";
}

}  // namespace

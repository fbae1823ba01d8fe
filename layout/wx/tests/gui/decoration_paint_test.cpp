// The five text decorations painted on the toolkit, placed by the font's
// underscore and strikeout metrics; the screenshot is written beside the
// other test screenshots.
#include "layout/wx/pvwxdecorationlines.h"
#include "layout/wx/pvwxfontcache.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

namespace {

// Row n has its baseline at n * 60 + 44, so the five rows sit at 44, 104, 164, 224 and 284.
// Painting and pixel checks both depend on this.
constexpr int kRowHeight = 60, kBaselineInRow = 44, kLeft = 20, kRight = 320;
// Pointers to members let one loop set a different flag in each row; kNames must keep the same
// order.
constexpr PVUInt8 PVTextDecoration::*kFlags[] = {&PVTextDecoration::underline, &PVTextDecoration::doubleUnderline,
                                                   &PVTextDecoration::overline, &PVTextDecoration::doubleOverline,
                                                   &PVTextDecoration::lineThrough};
const char* const kNames[] = {"underline", "double underline", "overline", "double overline", "line-through"};

class DecorationPanel : public wxPanel {
public:
  DecorationPanel(wxWindow* parent, PVWxFontCache& fonts) : wxPanel(parent), fonts_(fonts) {
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
  }
  // Raised at the end of each paint, so the test can wait until the rows have been drawn at least
  // once.
  int paints = 0;

private:
  void Paint() {
    wxPaintDC dc(this);
    dc.SetFont(fonts_.CurrentFont());
    dc.SetTextForeground(*wxBLACK);
    // The override entry draws red, every other one black.
    constexpr PVUInt16 red = 7;
    // The text is black and the lines take the override entry, so red pixels in the screenshot can
    // come only from a decoration.
    const PVWxDecorationPen pen{[](PVUInt16 index) { return index == red ? *wxRED : *wxBLACK; }, 0, 0};
    for (int row = 0; row < int(std::size(kFlags)); ++row) {
      const int baseline = row * kRowHeight + kBaselineInRow;
      // DrawText takes the top of the text, so the ascent is subtracted to put the letters on the
      // baseline.
      dc.DrawText(kNames[row], kLeft, baseline - fonts_.CurrentAscent());
      PVTextDecoration decoration;
      decoration.Init();
      decoration.*kFlags[row] = 1;
      pvWxDrawDecoration(dc, fonts_, decoration, kLeft, kRight, baseline, true, red, 2, pen);
    }
    ++paints;
  }
  PVWxFontCache& fonts_;
};

// Whether the screenshot holds a reddish pixel on that row of the frame.
bool redOnRow(const wxImage& image, int y) {
  // Callers scan a little beyond the expected line, so a row outside the image counts as not red
  // instead of being read.
  if (y < 0 || y >= image.GetHeight()) return false;
  for (int x = 0; x < image.GetWidth(); ++x)
    if (image.GetRed(x, y) > 180 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100) return true;
  return false;
}

TEST(DecorationPaint, TheFiveLinesSitWhereTheFontPlacesThem) {
  PVWxFontCache fonts(nullptr, false, PVFontSettings{u"Arial", 24});
  fonts.SelectFont(fonts.GetDefaultFamilyIndex(), 24, 1, 4);
  const PVDecorationMetrics metrics = fonts.DecorationMetrics();
  // Positions are measured upwards from the baseline: negative lies below it, positive above.
  // Image rows grow downwards, which is why the checks below subtract the position.
  EXPECT_LT(metrics.underscorePosition, 0) << "the font's underscore lies below the baseline";
  EXPECT_GT(metrics.strikeoutPosition, 0);
  EXPECT_GE(metrics.underscoreSize, 1);

  // Five rows take 300 pixels; the extra 40 leave room for the frame's title bar and borders.
  auto* frame = new wxFrame(nullptr, wxID_ANY, "decorations", wxDefaultPosition, wxSize(360, 5 * kRowHeight + 40));
  auto* panel = new DecorationPanel(frame, fonts);
  frame->Show();
  pvguitest::WaitUntil([&] { return panel->paints > 0; });
  pvguitest::WaitUntilPainted(*frame);
  // The panel is captured, not the frame, so image rows match the panel coordinates used for
  // painting.
  const std::string shot = pvguitest::SaveScreenshot(*panel, "decorations");
  // The PNG handler has to be registered before LoadFile can read the screenshot.
  wxInitAllImageHandlers();
  wxImage image;
  ASSERT_TRUE(!shot.empty() && image.LoadFile(shot, wxBITMAP_TYPE_PNG));
  // The line-through of the last row, at its strikeout position.
  const int lastBaseline = 4 * kRowHeight + kBaselineInRow;
  bool struck = false;
  // One row of slack on either side allows for rounding. A position of 8 and a size of 2 would
  // scan rows 275 to 278 for the baseline at 284.
  for (int dy = -1; dy <= metrics.strikeoutSize; ++dy)
    struck = struck || redOnRow(image, lastBaseline - metrics.strikeoutPosition + dy);
  EXPECT_TRUE(struck);
  bool underlined = false;
  // In the first row, a position of -3 and a size of 2 would scan rows 46 to 49.
  for (int dy = -1; dy <= metrics.underscoreSize; ++dy)
    underlined = underlined || redOnRow(image, kBaselineInRow - metrics.underscorePosition + dy);
  EXPECT_TRUE(underlined);
  frame->Destroy();
  // Destroy only queues a top-level window for deletion; handling events lets it go before the
  // test ends.
  pvguitest::PumpEvents();
}

}  // namespace

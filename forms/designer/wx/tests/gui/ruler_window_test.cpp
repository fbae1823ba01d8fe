// The rulers and the latch button on the toolkit: a ruler bar places its
// ruler along its far edge, its menu asks for other units, the scale is
// drawn in inches, centimetres and at a small zoom with a marker, and a
// latch button toggled twice shows its up bitmap again; with screenshots.
#include "forms/designer/wx/rulers/larkwxlatchbutton.h"
#include "forms/designer/wx/rulers/larkwxrulerbar.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

namespace {

class RulerWindowX : public ::testing::Test {
protected:
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "Rulers", wxPoint(40, 40), wxSize(560, 260));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (auto*& bar : bars_) {
      bar = new LarkWxRulerBar(frame_, CLarkRuler::kUnitsInches, true, [this](PVInt32 units) { asked_.push_back(units); });
      sizer->Add(bar, 0, wxEXPAND | wxBOTTOM, 4);
    }
    vertical_ = new LarkWxRulerBar(frame_, CLarkRuler::kUnitsInches, false, {});
    vertical_->SetMinSize(wxSize(16, 120));
    sizer->Add(vertical_, 0, wxLEFT, 4);
    frame_->SetSizer(sizer);
    frame_->Show();
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  }
  void TearDown() override {
    frame_->Destroy();
    pvguitest::PumpEvents();
  }
  // The ruler's pixels as it paints them.
  static wxImage Painted(LarkWxRuler& ruler) {
    const wxSize size = ruler.GetClientSize();
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    ruler.Draw(dc);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
  }
  // Columns of the row whose pixels are dark (ticks and labels).
  static int DarkColumns(const wxImage& image, int y) {
    int dark = 0;
    for (int x = 0; x < image.GetWidth(); ++x) dark += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 200;
    return dark;
  }

  wxFrame* frame_ = nullptr;
  LarkWxRulerBar* bars_[3] = {};
  LarkWxRulerBar* vertical_ = nullptr;
  std::vector<PVInt32> asked_;
};

TEST_F(RulerWindowX, TheBarPlacesItsRulerAlongItsFarEdge) {
  bars_[0]->SetSize(500, 40);
  pvguitest::PumpEvents();
  EXPECT_EQ(bars_[0]->Ruler().GetPosition(), wxPoint(0, 21));
  EXPECT_EQ(bars_[0]->Ruler().GetSize(), wxSize(500, 19));
  vertical_->SetSize(40, 300);
  pvguitest::PumpEvents();
  EXPECT_EQ(vertical_->Ruler().GetPosition(), wxPoint(24, 0));
  EXPECT_EQ(vertical_->Ruler().GetSize(), wxSize(16, 300));
}

TEST_F(RulerWindowX, TheMenuAsksForUnitsAndTogglesTheCustomScale) {
  bars_[0]->OnMenuCommand(CLarkRulerBar::kCmdCentimetres);
  bars_[0]->OnMenuCommand(CLarkRulerBar::kCmdInches);
  EXPECT_EQ(asked_, (std::vector<PVInt32>{254, 100}));
  bars_[0]->OnMenuCommand(CLarkRulerBar::kCmdCustomScale);
  EXPECT_TRUE(bars_[0]->Bar().Ruler().IsCustomScale());
  EXPECT_EQ(asked_.size(), 2u);
}

TEST_F(RulerWindowX, ScalesInInchesCentimetresAndAtASmallZoomWithAMarker) {
  bars_[1]->SetUnits(CLarkRuler::kUnitsCentimetres);
  bars_[2]->Bar().SetZoom(10);
  bars_[2]->ShowMarker(40, 120);
  vertical_->ShowMarker(20, 50);
  frame_->Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "rulers_inches_centimetres_zoom10").empty());

  // Centimetres have about 0.8 times the ticks of inches (4 a major every
  // 39.37 pixels, with the label's place, against 10 every 100).
  const wxImage inches = Painted(bars_[0]->Ruler()), centimetres = Painted(bars_[1]->Ruler());
  const wxImage crowded = Painted(bars_[2]->Ruler());
  ASSERT_EQ(crowded.GetHeight(), 19);
  // The scale's inside runs from y = 5 to 17: short ticks cover 9 to 11,
  // long ones 8 to 13; the marker's middle is at 10.
  const int acrossTicks = 10, belowTicks = 16, middle = 10;
  const int inchTicks = DarkColumns(inches, acrossTicks), centimetreTicks = DarkColumns(centimetres, acrossTicks);
  EXPECT_GT(inchTicks, 40);
  EXPECT_GT(centimetreTicks, inchTicks * 6 / 10);
  EXPECT_LT(centimetreTicks, inchTicks);
  EXPECT_EQ(DarkColumns(inches, belowTicks), 0);
  // The marker lies 18 pixels in from the ruler's left, in the highlight colour.
  const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  for (const int x : {18 + 45, 18 + 75, 18 + 130}) {
    EXPECT_EQ(crowded.GetRed(x, middle), highlight.Red()) << x;
    EXPECT_EQ(crowded.GetBlue(x, middle), highlight.Blue()) << x;
  }
  EXPECT_NE(crowded.GetBlue(18 + 165, middle), highlight.Blue());
  EXPECT_NE(crowded.GetBlue(18 + 35, middle), highlight.Blue());
}

TEST_F(RulerWindowX, ALatchButtonToggledTwiceShowsItsUpBitmap) {
  const auto solid = [](const wxColour& colour) {
    wxImage image(8, 8);
    image.SetRGB(wxRect(0, 0, 8, 8), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
  };
  auto* button = new LarkWxLatchButton(frame_, "LOCK");
  EXPECT_FALSE(button->LoadNamedBitmaps([](const std::string&) { return wxBitmap(); }));
  ASSERT_TRUE(button->LoadNamedBitmaps([&](const std::string& name) {
    return name == "LOCKU" ? solid(*wxRED) : name == "LOCKD" ? solid(*wxBLUE) : solid(*wxGREEN);
  }));
  EXPECT_EQ(button->GetSize(), wxSize(8, 8));
  const auto shown = [&] {
    wxBitmap bitmap(8, 8);
    wxMemoryDC dc(bitmap);
    button->Draw(dc);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(4, 4), image.GetGreen(4, 4), image.GetBlue(4, 4));
  };
  EXPECT_EQ(shown(), *wxRED);
  button->Toggle();
  EXPECT_TRUE(button->IsLatched());
  EXPECT_EQ(shown(), *wxBLUE);
  button->Toggle();
  EXPECT_EQ(shown(), *wxRED);
}

}  // namespace

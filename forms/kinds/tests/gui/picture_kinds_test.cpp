// The drawn kinds of this folder on the toolkit's surfaces, checked on
// pixels: the highlight's tint over the form and the objects beneath and
// in front, the bitmap object's layouts and its turned picture with a
// transparent colour; and a form of all of them in a window, fed by a
// script over fifty update cycles.
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/framework/larkview.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/charts/larkgraph.h"
#include "forms/kinds/charts/larkupdown.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/framework/larkobjectrefresh.h"
#include "forms/kinds/larktextob.h"
#include "forms/kinds/pictures/larkbitmapob.h"
#include "forms/kinds/pictures/larkhilite.h"
#include "forms/kinds/pictures/larkrectob.h"
#include "platform/guitest/pvguitest.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include <wx/frame.h>
#include <wx/sizer.h>

namespace picture_kinds {

constexpr LarkColor kWhite = 0xFFFFFF;
constexpr LarkColor kYellow = LarkRGB(255, 255, 0);
constexpr LarkColor kGrey = LarkRGB(128, 128, 128);
constexpr LarkColor kRed = LarkRGB(255, 0, 0);
constexpr LarkColor kGreen = LarkRGB(0, 255, 0);
constexpr LarkColor kBlue = LarkRGB(0, 0, 255);

LarkPixels solid(PVInt32 width, PVInt32 height, LarkColor colour) {
  LarkPixels pixels{width, height, {}, {}};
  pixels.colors.assign(std::size_t(width) * std::size_t(height), colour);
  return pixels;
}

class PictureKinds : public ::testing::Test {
protected:
  PictureKinds() {
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
  }
  ~PictureKinds() override { pvSetUserInterface(nullptr); }

  template <class T>
  T* place(const LarkRect& rect) {
    auto* made = static_cast<T*>(view_.Adopt(static_cast<CLarkOb*>(T::CreateObject()), "Ob", rect));
    made->ReleaseBindings(false);
    return made;
  }
  // The view painted as the run view paints it: the last object first, index 0 (the frontmost) last.
  LarkPixels paint(LarkSize size, LarkColor form) {
    LarkWxMemoryDC surface(size);
    surface.FillRect({0, 0, size.cx, size.cy}, form);
    LarkDrawObjects(view_, surface);
    return surface.ReadPixels();
  }

  PVHeadlessUserInterface ui_{false};
  LarkTestView view_;
};

TEST_F(PictureKinds, TheHighlightTintsTheFormAndTheObjectsBeneathAndKeepsBlackTextBlack) {
  auto* text = place<CTextOb>({30, 30, 150, 60});
  text->m_strText = "MMMMMMMM";
  text->m_clrFore = 0;
  text->m_clrBack = -1;
  text->m_nBorderStyle = CBorderOb::kNoFrame;
  auto* hilite = place<CHiliteOb>({20, 20, 180, 90});
  auto* beneath = place<CRectOb>({100, 65, 170, 85});
  beneath->m_clrBack = kGrey;
  beneath->m_nBorderStyle = CRectOb::kFlat;
  beneath->m_nBorderWidth = 0;
  const LarkPixels shown = paint({200, 100}, kWhite);
  EXPECT_EQ(shown.At(5, 5), kWhite) << "outside";
  EXPECT_EQ(shown.At(25, 25), kYellow) << "white under yellow: red and green at full strength, blue 0";
  EXPECT_EQ(shown.At(150, 80), LarkRGB(128, 128, 0)) << "the object beneath keeps showing, tinted";
  int black = 0;
  for (PVInt32 y = 30; y < 60; ++y)
    for (PVInt32 x = 30; x < 150; ++x) black += shown.At(x, y) == 0;
  EXPECT_GT(black, 0) << "the text in front stays black";

  hilite->m_nHiliteColor = 7;
  EXPECT_EQ(paint({200, 100}, kWhite).At(25, 25), kWhite) << "other codes copy the area unchanged";
  hilite->m_nHiliteColor = CHiliteOb::kCyan;
  hilite->SetRect({150, 50, 260, 140});
  const LarkPixels clipped = paint({200, 100}, kWhite);
  EXPECT_EQ(clipped.At(195, 95), LarkRGB(0, 255, 255)) << "tinted where visible";
  EXPECT_EQ(clipped.At(145, 95), kWhite);
}

TEST_F(PictureKinds, BitmapLayoutsShowTheirPartOfThePicture) {
  // 40 by 40: red top-left quadrant, green top-right, blue bottom-left, grey bottom-right.
  LarkPixels quadrants = solid(40, 40, kGrey);
  for (PVInt32 y = 0; y < 40; ++y)
    for (PVInt32 x = 0; x < 40; ++x)
      quadrants.colors[std::size_t(y * 40 + x)] = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kGrey);
  auto* bitmap = place<CBitmapOb>({10, 10, 30, 30});
  ASSERT_TRUE(bitmap->m_picture.CreateFromPixels(quadrants));
  bitmap->m_picture.m_nKind = CExtDib::kPasted;
  bitmap->m_nLayout = CBitmapOb::kTopLeft;
  LarkPixels shown = paint({60, 60}, kWhite);
  EXPECT_EQ(shown.At(11, 11), kRed);
  EXPECT_EQ(shown.At(28, 28), kRed) << "only the top-left part";
  bitmap->m_nLayout = CBitmapOb::kStretched;
  shown = paint({60, 60}, kWhite);
  EXPECT_EQ(shown.At(11, 11), kRed);
  EXPECT_EQ(shown.At(28, 11), kGreen);
  EXPECT_EQ(shown.At(11, 28), kBlue);
  EXPECT_EQ(shown.At(28, 28), kGrey) << "all of it, shrunk";

  auto* small = place<CBitmapOb>({0, 0, 40, 40});
  small->m_picture.CreateFromPixels(solid(10, 10, kBlue));
  for (auto [layout, inside, outside] : {std::tuple{CBitmapOb::kBottomRight, LarkPoint{35, 35}, LarkPoint{5, 5}},
                                         std::tuple{CBitmapOb::kCentred, LarkPoint{20, 20}, LarkPoint{35, 35}}}) {
    small->m_nLayout = layout;
    bitmap->m_nLayout = 99;
    bitmap->SetRect({100, 100, 101, 101});
    shown = paint({60, 60}, kWhite);
    EXPECT_EQ(shown.At(inside.x, inside.y), kBlue) << layout;
    EXPECT_EQ(shown.At(outside.x, outside.y), kWhite) << layout;
  }
}

TEST_F(PictureKinds, ATurnedPictureShowsTheFormThroughItsTransparentColourAndOutsideItsOutline) {
  LarkPixels halves = solid(40, 20, kRed);
  for (PVInt32 y = 0; y < 20; ++y)
    for (PVInt32 x = 20; x < 40; ++x) halves.colors[std::size_t(y * 40 + x)] = kGreen;
  auto* bitmap = place<CBitmapOb>({40, 40, 80, 60});
  ASSERT_TRUE(bitmap->m_picture.CreateFromPixels(halves));
  bitmap->m_picture.m_nKind = CExtDib::kPasted;
  bitmap->m_picture.m_clrTransparent = kGreen;
  bitmap->SetRotation(30);
  ASSERT_TRUE(bitmap->IsRotated());
  bitmap->UpdateRotatedPoints();
  const LarkPixels shown = paint({120, 100}, kBlue);

  // Each pixel is the picture's where the mapping reached it and it is not green, else the form's.
  const auto& p = bitmap->m_rotPoints;
  ASSERT_GE(p.size(), 4u);
  CDib image, mask;
  LarkPoint origin;
  ASSERT_TRUE(bitmap->m_picture.TransformCopy(p[0], p[1], p[3], {p[1].x + p[3].x - p[0].x, p[1].y + p[3].y - p[0].y},
                                              image, mask, origin));
  const LarkPixels turned = image.GetPixels(), reached = mask.GetPixels();
  int red = 0, mismatches = 0;
  for (PVInt32 y = 0; y < shown.height; ++y)
    for (PVInt32 x = 0; x < shown.width; ++x) {
      const PVInt32 ix = x - origin.x, iy = y - origin.y;
      LarkColor expected = kBlue;
      if (ix >= 0 && iy >= 0 && ix < turned.width && iy < turned.height && reached.At(ix, iy) == kWhite &&
          turned.At(ix, iy) != kGreen)
        expected = turned.At(ix, iy);
      mismatches += shown.At(x, y) != expected;
      red += shown.At(x, y) == kRed;
    }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(red, 200) << "the red half shows";
}

// 80 by 40: red top-left quadrant, green top-right, blue bottom-left, grey bottom-right.
LarkPixels quadrantPicture() {
  LarkPixels pixels = solid(80, 40, kGrey);
  for (PVInt32 y = 0; y < 40; ++y)
    for (PVInt32 x = 0; x < 80; ++x)
      pixels.colors[std::size_t(y * 80 + x)] = y < 20 ? (x < 40 ? kRed : kGreen) : (x < 40 ? kBlue : kGrey);
  return pixels;
}

// What a view at the zoom shows at a device pixel of a picture turned by
// the angle about the centre of its frame (form units): the picture's
// colour, the form's, or nothing near the outline and the borders between
// the picture's colours, where the answer differs two form units and two
// device pixels away (the turned copy maps the corner pixels onto the
// outline's corners, so it may stand out by a pixel of the picture).
std::optional<LarkColor> turnedPictureAt(const LarkPixels& picture, const LarkRect& frame, double angle, PVInt32 zoom,
                                         LarkPoint device, LarkColor form) {
  const double scale = 100.0 / zoom;
  const LarkPoint centre = frame.Center();
  const double x = (device.x + 0.5) * scale - centre.x, y = (device.y + 0.5) * scale - centre.y;
  // Turning by the angle takes an offset (u, v) to (c u + s v, -s u + c v) with t = -angle: undone here.
  const double t = -angle * std::acos(-1.0) / 180, c = std::cos(t), s = std::sin(t);
  const double u = c * x - s * y + frame.Width() / 2.0, v = s * x + c * y + frame.Height() / 2.0;
  const double margin = 2 + 2 * scale;
  std::optional<LarkColor> seen;
  for (double du : {-margin, margin})
    for (double dv : {-margin, margin}) {
      const double pu = (u + du) * picture.width / frame.Width(), pv = (v + dv) * picture.height / frame.Height();
      const bool inside = pu >= 0 && pv >= 0 && pu < picture.width && pv < picture.height;
      const LarkColor colour = inside ? picture.At(PVInt32(pu), PVInt32(pv)) : form;
      if (seen && *seen != colour) return std::nullopt;
      seen = colour;
    }
  return seen;
}

// On a zoomed view the turned picture lies on the object's outline at that
// zoom, in the form's window: checked on the pixels of the window's screenshot.
TEST_F(PictureKinds, ATurnedPictureOnAZoomedViewLiesOnItsZoomedOutline) {
  const LarkPixels picture = quadrantPicture();
  auto* bitmap = place<CBitmapOb>({60, 40, 140, 80});
  ASSERT_TRUE(bitmap->m_picture.CreateFromPixels(picture));
  bitmap->m_picture.m_nKind = CExtDib::kPasted;
  bitmap->SetRotation(30);
  bitmap->UpdateRotatedPoints();
  const LarkRect frameRect = bitmap->GetGeometry()->m_rcFrame;
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Turned picture", wxDefaultPosition, wxSize(420, 300));
  auto* window = new LarkWxFormWindow(frame, view_);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(window, 1, wxEXPAND);
  frame->SetSizer(sizer);
  frame->Show();
  for (PVInt32 zoom : {200, 50}) {
    view_.settings.zoom = zoom;
    window->Refresh();
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
    const std::string shot = pvguitest::SaveScreenshot(*window, "turned_bitmap_zoom_" + std::to_string(zoom));
    ASSERT_FALSE(shot.empty());
    wxImage image;
    ASSERT_TRUE(image.LoadFile(shot));
    int checked = 0, mismatches = 0, red = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x) {
        const LarkColor shown = LarkRGB(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        red += shown == kRed;
        const std::optional<LarkColor> expected = turnedPictureAt(picture, frameRect, 30, zoom, {x, y}, kWhite);
        if (!expected) continue;
        ++checked;
        mismatches += shown != *expected;
      }
    EXPECT_EQ(mismatches, 0) << "zoom " << zoom << ", of " << checked << " pixels";
    // The red quadrant is 40 by 20 form units: its area follows the zoom, give or take a pixel round it.
    EXPECT_NEAR(red, 40 * 20 * zoom * zoom / 10000, 2 * (40 + 20) * 2 * zoom / 100) << "zoom " << zoom;
    EXPECT_GT(checked, image.GetWidth() * image.GetHeight() * 9 / 10);
  }
  frame->Destroy();
  pvguitest::PumpEvents();
}

// An upright picture keeps its place and size in form units whatever the zoom.
TEST_F(PictureKinds, AnUprightPictureOnAZoomedViewKeepsItsPlaceInTheForm) {
  auto* bitmap = place<CBitmapOb>({10, 10, 40, 40});
  ASSERT_TRUE(bitmap->m_picture.CreateFromPixels(solid(10, 10, kBlue)));
  bitmap->m_picture.m_nKind = CExtDib::kPasted;
  view_.settings.zoom = 200;
  struct Case {
    PVInt32 layout;
    LarkRect blue;  // device pixels
  };
  for (const Case& c : {Case{CBitmapOb::kTopLeft, {20, 20, 40, 40}}, Case{CBitmapOb::kBottomRight, {60, 60, 80, 80}},
                        Case{CBitmapOb::kCentred, {40, 40, 60, 60}}, Case{CBitmapOb::kStretched, {20, 20, 80, 80}}}) {
    bitmap->m_nLayout = c.layout;
    const LarkPixels shown = paint({100, 100}, kWhite);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        ASSERT_EQ(shown.At(x, y), c.blue.Contains({x, y}) ? kBlue : kWhite) << c.layout << " at " << x << "," << y;
  }
}

TEST_F(PictureKinds, GraphPointsAreSinglePixelsOrFilledCirclesOnTheScreen) {
  auto* graph = place<CGraphRt>({0, 0, 120, 100});
  graph->m_clrPoint = kRed;
  graph->m_bConnectPoints = 0;
  graph->AddPoint({0.25, 0.0});
  graph->AddPoint({0.75, 0.25});
  LarkPixels shown = paint({120, 100}, kWhite);
  for (const LarkGraphPoint& point : graph->Points()) {
    LarkPoint at;
    ASSERT_TRUE(graph->MapPoint(point.x, point.y, at));
    EXPECT_EQ(shown.At(at.x, at.y), kRed);
    EXPECT_NE(shown.At(at.x + 1, at.y), kRed) << "a single pixel";
    EXPECT_NE(shown.At(at.x, at.y - 1), kRed);
  }
  graph->m_nPointWidth = 5;
  shown = paint({120, 100}, kWhite);
  LarkPoint at;
  graph->MapPoint(0.25, 0.0, at);
  EXPECT_EQ(shown.At(at.x + 1, at.y), kRed) << "a filled circle around the point";
  EXPECT_EQ(shown.At(at.x, at.y - 1), kRed);
}

// The kinds on a form whose script runs over the registered language engines.
class ScriptedForm : public PVScriptEngineTest {
protected:
  void SetUp() override {
    PVScriptEngineTest::SetUp();
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
  }
  void TearDown() override {
    view_.StopScript();
    pvSetUserInterface(nullptr);
    PVScriptEngineTest::TearDown();
  }
  template <class T>
  T* place(const LarkRect& rect) {
    auto* made = static_cast<T*>(view_.Adopt(static_cast<CLarkOb*>(T::CreateObject()), "Ob", rect));
    made->ReleaseBindings(false);
    return made;
  }

  PVHeadlessUserInterface ui_{false};
  LarkTestView view_;
};

// A form of every kind here in a window, fed over fifty update cycles.
TEST_F(ScriptedForm, AFormOfGraphGaugePointerHighlightFrameAndTurnedBitmapRunsFiftyCycles) {
  CLarkServer server;
  view_.SetServer(&server);
  auto* flow = new CVarDouble;
  auto* tick = new CVarDouble;
  server.AddNamedVariable(flow, 1, "Flow", -1, nullptr);
  server.AddNamedVariable(tick, 2, "Tick", -1, nullptr);
  view_.AddHostObject(u"Flow", flow);
  view_.AddHostObject(u"Tick", tick);

  auto* frame = new wxFrame(nullptr, wxID_ANY, "Drawn kinds", wxDefaultPosition, wxSize(460, 300));
  auto* window = new LarkWxFormWindow(frame, view_);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(window, 1, wxEXPAND);
  frame->SetSizer(sizer);

  // Index 0 is the frontmost: the highlight lies over the text, the text over the frame.
  place<CHiliteOb>({240, 160, 410, 200});
  auto* label = place<CTextOb>({250, 170, 420, 190});
  label->m_strText = "Flow is highlighted";
  label->m_clrFore = 0;
  label->m_nBorderStyle = CBorderOb::kNoFrame;
  auto* box = place<CRectOb>({230, 140, 430, 240});
  box->m_strText = "Readings";
  box->m_clrBack = kWhite;
  auto* graph = place<CGraphRt>({10, 10, 220, 150});
  graph->m_strName = "Graph1";
  // The pump binding's handler: each cycle moves the tick on and the flow along a wave.
  const char16_t* handler =
      u"function Graph1_OnPumpData() { Tick.Value = Tick.Value + 1; Flow.Value = 50 + 40 * Math.sin(Tick.Value / 5); }";
  graph->m_bindPumpData.SetCode("Graph1_OnPumpData");
  graph->m_bindXPoint.SetConstant(2, "$");
  graph->m_bindYPoint.SetConstant(1, "$");
  graph->m_bindXMax.SetConstant(CLarkBinding::kConstant, "50");
  graph->m_bindYMin.SetConstant(CLarkBinding::kConstant, "0");
  graph->m_bindYMax.SetConstant(CLarkBinding::kConstant, "100");
  graph->m_nXDivisions = 5;
  graph->m_nPointWidth = 3;
  auto* gauge = place<CGaugeRt>({240, 10, 420, 40});
  gauge->m_bindValue.SetConstant(1, "$");
  auto* pointer = place<CPointerRt>({240, 50, 420, 70});
  pointer->m_bindValue.SetConstant(1, "$");
  auto* bitmap = place<CBitmapOb>({60, 190, 140, 230});
  LarkPixels stripes = solid(80, 40, kRed);
  for (PVInt32 y = 0; y < 40; ++y)
    for (PVInt32 x = 0; x < 80; ++x)
      if ((x / 10) % 2) stripes.colors[std::size_t(y * 80 + x)] = kGreen;
  ASSERT_TRUE(bitmap->m_picture.CreateFromPixels(stripes));
  bitmap->m_picture.m_nKind = CExtDib::kPasted;
  bitmap->m_picture.m_clrTransparent = kGreen;
  bitmap->SetRotation(20);
  bitmap->UpdateRotatedPoints();

  ASSERT_TRUE(view_.StartScript(u"JScript", handler));
  graph->m_bindPumpData.Resolve(graph, 27256, 0);
  frame->Show();
  for (int cycle = 0; cycle < 50; ++cycle) LarkRefreshObjects(view_, true);
  EXPECT_EQ(tick->GetDouble(false), 50.0);
  EXPECT_EQ(graph->Points().size(), 50u) << "one point a cycle, the last at the x maximum";
  // Pumped last first, the indicators took the value of the cycle before the graph's handler ran last.
  EXPECT_EQ(gauge->m_nPercent, LarkPercentOf(50 + 40 * std::sin(49 / 5.0), 0, 100));
  EXPECT_EQ(pointer->m_nPercent, gauge->m_nPercent);
  window->Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "drawn_kinds_form").empty());
  view_.StopScript();
  frame->Destroy();
  pvguitest::PumpEvents();
  view_.SetServer(nullptr);
  server.RemoveVariable(1);
  server.RemoveVariable(2);
}

}  // namespace picture_kinds

// The ellipse kind: its outline and hit region, shadows, rotation of
// ellipses but not of circles, its anchors and its record.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/kinds/shapes/larkcircle.h"
#include "forms/kinds/shapes/larkshapegeometry.h"
#include "forms/kinds/tests/kindtestsupport.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace {

// Places ellipse objects in the fixture's view, changes their public fields and checks what they
// paint, where they are hit and what they store. Painting goes into a recording device context
// that logs each call as text, so the tests compare strings and pen state instead of pixels. Drawn
// uses a fresh recorder each time, so nothing from an earlier paint is counted. Where turned state
// is read after SetRotation, the tests first call RecalcBounds or Update.
class EllipseModel : public KindTest {
protected:
  static constexpr DISPID kRotateAngle = 1296;
  CCircleOb* Ellipse(const LarkRect& rect = {100, 100, 200, 180}) { return Place<CCircleOb>(rect); }
  static std::vector<std::string> Drawn(CCircleOb& ellipse) {
    LarkRecordingDC dc;
    ellipse.DrawObject(dc);
    return dc.calls;
  }
};

TEST_F(EllipseModel, AnOutlineOnlyEllipseIsHitOnlyInsideItsEllipse) {
  CCircleOb* ellipse = Ellipse();
  ellipse->m_clrBack = -1;
  ellipse->m_nHatchStyle = kLarkHatchNone;
  EXPECT_EQ(ellipse->HitTest({150, 140}), 8) << "the middle";
  // The centre is (150, 140) with radii 50 and 40, so this point gives (48/50)² + (38/40)² = 1.82,
  // beyond 1. The left point (101, 140) gives 0.96 and is inside.
  EXPECT_EQ(ellipse->HitTest({102, 102}), -1) << "a corner of the rectangle lies outside the ellipse";
  EXPECT_EQ(ellipse->HitTest({197, 176}), -1);
  EXPECT_EQ(ellipse->HitTest({101, 140}), 8) << "the left end of the ellipse";
  const auto drawn = Drawn(*ellipse);
  // The arc's start and end are the same point, the middle of the left side at y = (100 + 180) / 2
  // = 140, which makes it run the whole way round.
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Arc 100,100,200,180 100,140 100,140"), 1)
      << "the outline alone, from and to the left end";
  EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [](const std::string& c) { return c.starts_with("Ellipse"); }));
}

TEST_F(EllipseModel, PenWidthZeroDrawsNoOutline) {
  CCircleOb* ellipse = Ellipse();
  ellipse->m_nPenWidth = 0;
  ellipse->m_clrBack = 0xFF;
  LarkRecordingDC dc;
  ellipse->DrawObject(dc);
  EXPECT_EQ(dc.pen.style, LarkPenStyle::Null);
  ellipse->m_clrBack = -1;
  LarkRecordingDC clear;
  ellipse->DrawObject(clear);
  EXPECT_EQ(clear.pen.style, LarkPenStyle::Null) << "transparent and without pen: nothing shows";
  // With neither pen nor fill the ellipse call itself is left out, not merely drawn with a null
  // pen.
  EXPECT_EQ(clear.CallsStartingWith("Ellipse").size(), 0u);

  // Below 100 per cent a one-unit pen is the device's thinnest.
  for (const auto& [width, zoom, drawn] : {std::tuple{1, 50, 0}, std::tuple{1, 100, 1}, std::tuple{2, 50, 2}}) {
    ellipse->m_nPenWidth = width;
    LarkRecordingDC zoomed;
    zoomed.SetZoom(zoom);
    ellipse->DrawObject(zoomed);
    // Only the one-unit pen is treated specially: width 1 at 50 per cent is recorded as 0, while
    // width 2 stays 2 and is not scaled down to 1.
    EXPECT_EQ(zoomed.pen.width, drawn) << width << " at " << zoom;
    EXPECT_EQ(zoomed.pen.style, LarkPenStyle::Solid);
  }
}

TEST_F(EllipseModel, ShadowsFallByTheirStyleAndNotWhileTurned) {
  CCircleOb* ellipse = Ellipse();
  ellipse->m_clrBack = 0xFFFFFF;
  // Each shadow is the rectangle moved by 10 units on both axes; the style picks the signs. Style
  // 2 goes right and down, 1 left and up, 3 left and down, 4 right and up.
  const std::pair<PVInt32, const char*> cases[] = {{2, "Ellipse 110,110,210,190"}, {1, "Ellipse 90,90,190,170"},
                                                   {3, "Ellipse 90,110,190,190"}, {4, "Ellipse 110,90,210,170"}};
  for (const auto& [style, shadow] : cases) {
    ellipse->m_nShadowStyle = style;
    const auto drawn = Drawn(*ellipse);
    // Stops the test before back() is called on an empty list.
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), shadow), 1) << style;
    EXPECT_EQ(drawn.back(), "Ellipse 100,100,200,180") << "the ellipse over its shadow";
  }
  ellipse->m_nShadowStyle = 2;
  ellipse->SetRotation(30);
  ellipse->RecalcBounds();
  ASSERT_TRUE(ellipse->IsRotated());
  PVInt32 style = 0;
  // The field still holds 2 here; the turn alone makes the query answer false.
  EXPECT_FALSE(ellipse->GetShadowStyle(style));
  const auto turned = Drawn(*ellipse);
  EXPECT_TRUE(std::none_of(turned.begin(), turned.end(), [](const std::string& c) { return c.starts_with("Ellipse"); }))
      << "a turned ellipse is its polygon, without shadow";
}

TEST_F(EllipseModel, ANewEllipseIsAnEightyUnitCircleWithFiveAnchors) {
  CCircleOb* ellipse = static_cast<CCircleOb*>(CCircleOb::CreateObject());
  // This object is handed to the view, while the one made next is only created against it and is
  // deleted by hand at the end.
  view_.Adopt(ellipse, "Ellipse", {0, 0, 80, 80});
  auto* fresh = static_cast<CCircleOb*>(CCircleOb::CreateObject());
  fresh->Create(&view_, nullptr, true);
  EXPECT_EQ(fresh->GetGeometry()->m_rect, (LarkRect{0, 0, 80, 80}));
  ASSERT_EQ(fresh->m_anchors.GetCount(), 5u);
  std::vector<PVInt32> positions;
  for (const CLarkAnchor& anchor : fresh->m_anchors.m_anchors.m_entries) positions.push_back(anchor.position);
  EXPECT_EQ(positions, (std::vector<PVInt32>{4, 5, 6, 7, 8}));
  EXPECT_EQ(fresh->GetGeometry()->m_nMinWidth, 3) << "twice the pen width and one";
  delete fresh;
}

TEST_F(EllipseModel, ACircleDoesNotTurnAnEllipseTurnsAsItsOutline) {
  CCircleOb* circle = Ellipse({0, 0, 80, 80});
  EXPECT_FALSE(circle->CanRotate());
  // The angle is accepted first and dropped by the update, because the 80 by 80 frame has equal
  // sides.
  circle->SetRotation(45);
  circle->Update(true, 0);
  EXPECT_EQ(circle->GetGeometry()->m_dAngle, 0.0) << "a square frame's angle goes back to 0";

  CCircleOb* ellipse = Ellipse({0, 0, 80, 40});
  EXPECT_TRUE(ellipse->CanRotate());
  ellipse->SetRotation(30);
  ellipse->RecalcBounds();
  ASSERT_TRUE(ellipse->IsRotated());
  // 128 steps round the ellipse and one more point that closes it.
  EXPECT_EQ(ellipse->m_points.size(), 129u);
  EXPECT_EQ(ellipse->m_rotPoints.size(), 129u);
  LarkRecordingDC dc;
  ellipse->DrawObject(dc);
  EXPECT_EQ(dc.CallsStartingWith("Poly").size(), 1u) << "the turned outline";
}

TEST_F(EllipseModel, TheOutlineIsClosedAndWithinTheEllipse) {
  for (const auto& [rx, ry] : {std::pair{40, 40}, std::pair{40, 20}, std::pair{20, 40}, std::pair{500, 3}}) {
    // The outline is relative to the ellipse's centre, so the checks can work with absolute values
    // of the coordinates.
    const std::vector<LarkPoint> outline = LarkEllipseOutline(rx, ry);
    ASSERT_EQ(outline.size(), 129u);
    EXPECT_LE(std::abs(outline.front().x - outline.back().x) + std::abs(outline.front().y - outline.back().y), 2)
        << rx << "x" << ry << ": the last point closes the outline";
    for (const LarkPoint& p : outline) {
      // Within a unit of the ellipse: truncation and the closing point's step.
      const double x = std::max(0, std::abs(p.x) - 1);
      // Each coordinate is drawn one unit toward its axis, not below 0, before it goes into the
      // ellipse equation. For the radii 500 and 3, a y of -4 counts as 3.
      const double y = std::max(0, std::abs(p.y) - 1);
      EXPECT_LE(x * x / (double(rx) * rx) + y * y / (double(ry) * ry), 1.0) << rx << "x" << ry << " at " << p.x << "," << p.y;
    }
  }
  // Index 32 is a quarter of 128 steps. y grows downwards, so (0, -40) is the top of the circle.
  EXPECT_EQ(LarkEllipseOutline(40, 40)[32], (LarkPoint{0, -40})) << "a quarter turn is a quarter of the points";
}

TEST_F(EllipseModel, AZeroRadiusGivesATwoPointOutline) {
  const std::vector<LarkPoint> flat = LarkEllipseOutline(0, 20);
  // Without a horizontal radius the outline shrinks to the vertical segment between its two
  // extremes instead of 129 points on one line.
  EXPECT_EQ(flat, (std::vector<LarkPoint>{{0, -20}, {0, 20}}));
  EXPECT_EQ(LarkEllipseOutline(30, 0).size(), 2u);
}

TEST_F(EllipseModel, ScriptsCannotTurnByAnAngleThatIsNotANumber) {
  CCircleOb* ellipse = Ellipse({0, 0, 80, 40});
  const auto put = [&](double value) {
    VARIANT angle;
    VariantInit(&angle);
    angle.vt = VT_R8;
    angle.dblVal = value;
    // A COM property put must name its single argument DISPID_PROPERTYPUT, hence one argument and
    // one named argument.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&angle, &named, 1, 1};
    return ellipse->Invoke(kRotateAngle, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
  };
  ASSERT_EQ(put(30), S_OK);
  ASSERT_EQ(ellipse->GetGeometry()->m_dAngle, 30);
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), kInfinity, -kInfinity}) EXPECT_EQ(put(bad), E_INVALIDARG) << bad;
  // The angle of 30 from the valid put must survive all three refused values.
  EXPECT_EQ(ellipse->GetGeometry()->m_dAngle, 30) << "the turn stays as it was";
  for (const LarkPoint& p : ellipse->m_rotPoints) EXPECT_LE(std::abs(p.x) + std::abs(p.y), 200) << "a whole outline";
}

TEST_F(EllipseModel, TheRecordPacksHatchAndShadowAndReadsBack) {
  CCircleOb* ellipse = Ellipse();
  ellipse->m_nHatchStyle = 3;
  ellipse->m_nShadowStyle = 2;
  ellipse->m_clrBack = 0x123456;
  ellipse->m_nPenWidth = 4;
  CSLArchiveWriter writer;
  ellipse->Serialize(writer);
  const std::vector<PVUInt8> bytes = writer.Bytes();
  // The offsets below count back from the end and are unsigned, so a shorter record would wrap
  // around.
  ASSERT_GE(bytes.size(), 4u);
  const PVUInt32 packed = PVUInt32(bytes[bytes.size() - 4]) | PVUInt32(bytes[bytes.size() - 3]) << 8 |
                          PVUInt32(bytes[bytes.size() - 2]) << 16 | PVUInt32(bytes[bytes.size() - 1]) << 24;
  // The last four bytes, lowest first, hold the hatch style 3 in the low 16 bits and the shadow
  // style 2 in the high 16 bits.
  EXPECT_EQ(packed, 0x00020003u);
  auto* copy = static_cast<CCircleOb*>(CCircleOb::CreateObject());
  copy->SetView(&view_);
  CSLArchiveReader reader(bytes);
  copy->Serialize(reader);
  EXPECT_EQ(copy->m_nHatchStyle, 3);
  EXPECT_EQ(copy->m_nShadowStyle, 2);
  EXPECT_EQ(copy->m_clrBack, 0x123456);
  EXPECT_EQ(copy->m_nPenWidth, 4);
  // The copy was given a view but not adopted by it, so the test deletes it.
  delete copy;
}

}  // namespace

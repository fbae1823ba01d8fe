// The arc kind: its own ellipse, the rectangle of the quarters it enters,
// angles, new arcs from the drag, mirroring, drawing and old records.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/shapes/larkarc.h"
#include "forms/kinds/shapes/larkshapegeometry.h"
#include "forms/framework/tests/larktestsupport.h"
#include "forms/kinds/tests/kindtestsupport.h"

#include <cmath>
#include <limits>

namespace {

// Angles are in degrees with y growing downwards: 0 is the right end of the ellipse, -90 the top
// and 90 the bottom. RecalcBounds fits centre and radii to a changed rectangle; Update goes the
// other way and derives the rectangle from changed angles.
class ArcModel : public KindTest {
protected:
  CArcOb* Arc() { return Place<CArcOb>({0, 0, 40, 40}); }
  static LarkRect RectOf(CArcOb& arc) { return arc.GetGeometry()->m_rect; }
  // A new arc drawn into the rectangle, as the tool hands it over.
  CArcOb* Drawn(const LarkRect& rect) {
    CArcOb* arc = Arc();
    // Cleared, the flag makes RecalcBounds choose the quarter from the drag's direction; set, the
    // existing ellipse is moved or scaled instead.
    arc->m_bInitialised = false;
    arc->SetRect(rect);
    arc->RecalcBounds();
    return arc;
  }
  // Goes through IDispatch as a script does. A property put must name its value argument
  // DISPID_PROPERTYPUT, hence the one entry in named and the final 1 in put.
  static HRESULT PutAngle(CArcOb& arc, DISPID id, double value) {
    VARIANT angle;
    VariantInit(&angle);
    angle.vt = VT_R8;
    angle.dblVal = value;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS put{&angle, &named, 1, 1};
    return arc.Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr);
  }
  static std::string DrawCall(CArcOb& arc) {
    LarkRecordingDC dc;
    arc.DrawObject(dc);
    return dc.calls.empty() ? std::string() : dc.calls.back();
  }
};

TEST_F(ArcModel, TheDefaultArcIsTheUpperRightQuarterOfItsEllipse) {
  CArcOb* arc = Arc();
  EXPECT_EQ(arc->m_dStartAngle, 0);
  EXPECT_EQ(arc->m_dEndAngle, -90);
  EXPECT_EQ(arc->m_ptCentre, (LarkPoint{0, 40}));
  EXPECT_EQ(arc->m_nRx, 40);
  EXPECT_EQ(arc->m_nRy, 40);
  EXPECT_EQ(RectOf(*arc), (LarkRect{0, 0, 40, 40}));
  EXPECT_EQ(DrawCall(*arc), "Arc -40,0,40,80 40,40 0,0") << "from the right end to the top of the ellipse";
}

// The range leaves out -180 and includes 180: -540 + 720 = 180, and 270 - 360 = -90. An angle
// stored straight into the member is brought into it by Update.
TEST_F(ArcModel, AnglesAreBroughtIntoTheHalfOpenCircle) {
  const std::pair<double, double> cases[] = {{450, 90}, {-180, 180}, {180, 180}, {-540, 180}, {720, 0}, {270, -90}};
  for (const auto& [given, kept] : cases) EXPECT_EQ(LarkNormalizeAngle(given), kept) << given;
  CArcOb* arc = Arc();
  arc->m_dStartAngle = 450;
  arc->Update(true, 0);
  EXPECT_EQ(arc->m_dStartAngle, 90);
}

TEST_F(ArcModel, TheUpperHalfIsTwoRadiiWideAndOneHighAsWedgeToo) {
  CArcOb* arc = Arc();
  arc->m_dEndAngle = -180;
  arc->Update(true, 0);
  EXPECT_EQ(RectOf(*arc), (LarkRect{-40, 0, 40, 40}));
  arc->m_nWedge = 1;
  arc->Update(true, 0);
  EXPECT_EQ(RectOf(*arc), (LarkRect{-40, 0, 40, 40})) << "the centre already lies in it";
  EXPECT_TRUE(DrawCall(*arc).starts_with("Pie ")) << "a wedge is always a pie";
}

// The arc covers the full width of its ellipse but half its height. The new 160 x 40 rectangle
// therefore gives rx = 160 / 2 = 80 and ry = 40, with the centre at x = -40 + 80 = 40.
TEST_F(ArcModel, WideningAnArcThatSpansItsEllipseRefitsTheEllipse) {
  CArcOb* arc = Arc();
  arc->m_dEndAngle = -180;
  arc->Update(true, 0);
  ASSERT_EQ(RectOf(*arc), (LarkRect{-40, 0, 40, 40}));
  arc->SetRect({-40, 0, 120, 40});
  arc->RecalcBounds();
  EXPECT_EQ(arc->m_nRx, 80);
  EXPECT_EQ(arc->m_nRy, 40);
  EXPECT_EQ(arc->m_ptCentre, (LarkPoint{40, 40})) << "the centre stays on the bottom edge";
  EXPECT_EQ(RectOf(*arc), (LarkRect{-40, 0, 120, 40}));
}

// Both end points are 40,40, which GDI's Arc draws as a full ellipse, so the rectangle takes two
// radii each way.
TEST_F(ArcModel, EqualAnglesAreTheWholeEllipse) {
  CArcOb* arc = Arc();
  arc->m_dEndAngle = 0;
  arc->Update(true, 0);
  EXPECT_EQ(RectOf(*arc), (LarkRect{-40, 0, 40, 80}));
  EXPECT_EQ(DrawCall(*arc), "Arc -40,0,40,80 40,40 40,40");
}

// The rectangle keeps the drag's direction, from the point pressed to the point released. The
// centre takes x from the first and y from the second, 50 and 30 in the second case, while the
// stored rectangle is put in order.
TEST_F(ArcModel, ANewArcIsTheQuarterOppositeTheDragsCorner) {
  struct Case {
    LarkRect dragged;
    double start, end;
    LarkPoint centre;
  };
  const Case cases[] = {{{10, 10, 50, 30}, 0, -90, {10, 30}},
                        {{50, 10, 10, 30}, -90, 180, {50, 30}},
                        {{10, 30, 50, 10}, 90, 0, {10, 10}},
                        {{50, 30, 10, 10}, 180, 90, {50, 10}}};
  for (const Case& c : cases) {
    CArcOb* arc = Drawn(c.dragged);
    EXPECT_EQ(arc->m_dStartAngle, c.start) << LarkRectText(c.dragged);
    EXPECT_EQ(arc->m_dEndAngle, c.end) << LarkRectText(c.dragged);
    EXPECT_EQ(arc->m_ptCentre, c.centre) << LarkRectText(c.dragged);
    EXPECT_EQ(arc->m_nRx, 40);
    EXPECT_EQ(arc->m_nRy, 20);
    EXPECT_EQ(RectOf(*arc), (LarkRect{10, 10, 50, 30})) << LarkRectText(c.dragged);
  }
}

TEST_F(ArcModel, MovingMovesTheCentreAndANegativeScaleMirrors) {
  CArcOb* arc = Arc();
  arc->SetRect({100, 50, 140, 90});
  arc->RecalcBounds();
  EXPECT_EQ(arc->m_ptCentre, (LarkPoint{100, 90}));
  EXPECT_EQ(arc->m_nRx, 40);
  // The right edge dragged across the left one: the arc turns to the upper left quarter.
  arc->SetRect({100, 50, 60, 90});
  // The width goes from 40 to -40, a scale of -1. Mirroring turns an angle a into 180 - a: 0
  // becomes 180, and -90 becomes 270, which is -90. The two are exchanged so that the arc still
  // runs the same way round.
  arc->RecalcBounds();
  EXPECT_EQ(arc->m_dStartAngle, -90) << "180 - 0 and -180 - -90 exchanged";
  EXPECT_EQ(arc->m_dEndAngle, 180);
  EXPECT_EQ(arc->m_ptCentre, (LarkPoint{100, 90})) << "the centre stays on the fixed edge";
  EXPECT_EQ(RectOf(*arc), (LarkRect{60, 50, 100, 90}));
  // Doubling the height scales the ellipse.
  arc->SetRect({60, 10, 100, 90});
  arc->RecalcBounds();
  EXPECT_EQ(arc->m_nRy, 80);
  EXPECT_EQ(RectOf(*arc), (LarkRect{60, 10, 100, 90}));
}

TEST_F(ArcModel, TransparentIsAnArcFilledAChord) {
  CArcOb* arc = Arc();
  ASSERT_TRUE(arc->IsClear());
  EXPECT_TRUE(DrawCall(*arc).starts_with("Arc "));
  arc->m_clrBack = 0x00FF00;
  EXPECT_TRUE(DrawCall(*arc).starts_with("Chord "));
  // Seen from the centre 0,40 this point is 38 right and 38 up: 2888 against the squared radius,
  // 1600. The point 10,30 is inside the ellipse but on the wrong side of the chord from 40,40 to
  // 0,0. The point 25,15 gives 1250 on the arc's side, a hit.
  EXPECT_EQ(arc->HitTest({38, 2}), -1) << "a filled arc's corner outside the chord";
  EXPECT_EQ(arc->HitTest({10, 30}), -1) << "beyond the chord, towards the centre";
  EXPECT_EQ(arc->HitTest({25, 15}), 8);
  arc->m_clrBack = -1;
  EXPECT_EQ(arc->HitTest({38, 2}), 8) << "a transparent arc anywhere in its rectangle";
}

TEST_F(ArcModel, AVersionZeroRecordTakesItsQuarterCode) {
  CArcOb* arc = Arc();
  arc->SetRect({20, 20, 60, 50});
  arc->RecalcBounds();
  CSLArchiveWriter writer;
  arc->CLarkDrawOb::Serialize(writer);
  // Builds a version 0 section by hand: four 32-bit values, then the 16-bit quarter code. Code 2
  // is the lower right quarter, from 90 to 0, so the radii are the frame's full 40 x 30.
  CLarkSectionTag(writer, "CArcOb", 0).WriteTag();
  for (PVUInt32 value : {0xFFFFFFFFu, 0u, 1u, 0u}) writer.WriteUInt32(value);
  writer.WriteUInt16(2);
  auto* old = static_cast<CArcOb*>(CArcOb::CreateObject());
  old->SetView(&view_);
  CSLArchiveReader reader(writer.Bytes());
  old->Serialize(reader);
  EXPECT_EQ(old->m_dStartAngle, 90);
  EXPECT_EQ(old->m_dEndAngle, 0);
  EXPECT_EQ(old->m_ptCentre, (LarkPoint{20, 20})) << "the frame's top-left corner";
  EXPECT_EQ(old->m_nRx, 40);
  EXPECT_EQ(old->m_nRy, 30);
  // With the flag clear, the next RecalcBounds would treat the loaded arc as newly dragged and
  // replace its angles.
  EXPECT_TRUE(old->m_bInitialised);
  delete old;
}

TEST_F(ArcModel, TheRecordKeepsTheEllipseAndAngles) {
  CArcOb* arc = Arc();
  arc->m_dStartAngle = 30;
  arc->m_dEndAngle = -120;
  arc->m_nWedge = 1;
  arc->Update(true, 0);
  auto* copy = static_cast<CArcOb*>(CArcOb::CreateObject());
  ASSERT_TRUE(LoadRecord(*copy, StoredRecord(*arc)));
  EXPECT_EQ(copy->m_dStartAngle, 30);
  EXPECT_EQ(copy->m_dEndAngle, -120);
  EXPECT_EQ(copy->m_nWedge, 1);
  EXPECT_EQ(copy->m_ptCentre, arc->m_ptCentre);
  EXPECT_EQ(copy->m_nRx, arc->m_nRx);
  EXPECT_EQ(copy->GetGeometry()->m_rect, RectOf(*arc));
  delete copy;

  // The record ends with rx, ry and the centre's offset; values far past a form's coordinates are damage.
  const std::vector<PVUInt8> stored = StoredRecord(*arc);
  ASSERT_GE(stored.size(), 16u);
  for (std::size_t field = 0; field < 4; ++field)
    for (PVUInt32 damaged : {0x80000000u, 0x01000001u, 0xFEFFFFFFu}) {
      std::vector<PVUInt8> bytes = stored;
      // Writes the number over one of the four 32-bit fields in the last 16 bytes, low byte first.
      // 0x01000001 and 0xFEFFFFFF lie one unit past 2^24 on the positive and the negative side;
      // 0x80000000 is the lowest 32-bit integer.
      for (std::size_t i = 0; i < 4; ++i) bytes[bytes.size() - 16 + field * 4 + i] = PVUInt8(damaged >> (8 * i));
      auto* read = static_cast<CArcOb*>(CArcOb::CreateObject());
      EXPECT_EQ(ioFailureOf([&] { LoadRecord(*read, bytes); }), PVIOFailure::kDamagedData) << field << " " << damaged;
      delete read;
    }
  std::vector<PVUInt8> wide = stored;
  wide[wide.size() - 16 + 2] = 0x01;  // rx 65536 + 40
  auto* read = static_cast<CArcOb*>(CArcOb::CreateObject());
  EXPECT_TRUE(LoadRecord(*read, wide));
  EXPECT_EQ(read->m_nRx, 65536 + 40);
  delete read;
}

TEST_F(ArcModel, PointsAtAnglesAndBigRadii) {
  EXPECT_EQ(LarkEllipsePointAt(40, 20, 0), (LarkPoint{40, 0}));
  EXPECT_EQ(LarkEllipsePointAt(40, 20, 90), (LarkPoint{0, 20}));
  EXPECT_EQ(LarkEllipsePointAt(40, 20, -90), (LarkPoint{0, -20}));
  EXPECT_EQ(LarkEllipsePointAt(40, 20, 180), (LarkPoint{-40, 0}));
  EXPECT_EQ(LarkEllipsePointAt(40, 40, 45), (LarkPoint{28, 28}));
  EXPECT_EQ(LarkEllipsePointAt(40, 40, -135), (LarkPoint{-28, -28}));
  // Radii above 46340 square past 32 bits.
  EXPECT_EQ(LarkEllipsePointAt(50000, 50000, 45), (LarkPoint{35355, 35355}));
  const std::vector<LarkPoint> table = LarkEllipseTable(60000, 30000);
  ASSERT_EQ(table.size(), 360u);
  EXPECT_EQ(table[0], (LarkPoint{60000, 0}));
  // The table runs the other way round from LarkEllipsePointAt: entry 90 is the top, where the
  // function returns the bottom for 90.
  EXPECT_EQ(table[90], (LarkPoint{0, -30000}));
  EXPECT_EQ(LarkEllipseTable(0, 30).size(), 2u) << "a zero radius: the two-point outline";
}

// The point is where a ray at the angle meets the ellipse. With one zero radius the ellipse is a
// line, crossed at the centre unless the ray runs along it. Taking the angle as the ellipse's
// parameter would give 20 x sin 45 = 14 for radii 0 and 20.
TEST_F(ArcModel, ZeroRadiiLeaveThePointsAtTheCentre) {
  for (const auto& [rx, ry] : {std::pair{0, 0}, std::pair{0, 20}, std::pair{30, 0}}) {
    EXPECT_EQ(LarkEllipsePointAt(rx, ry, 45), (LarkPoint{0, 0})) << rx << "x" << ry;
    EXPECT_EQ(LarkEllipsePointAt(rx, ry, -150), (LarkPoint{0, 0})) << rx << "x" << ry;
  }
  EXPECT_EQ(LarkEllipsePointAt(0, 20, 90), (LarkPoint{0, 20})) << "on an axis: the radius";
  // A whole ellipse refitted into a single unit has no radius left in either direction.
  CArcOb* arc = Arc();
  arc->m_dStartAngle = 30;
  arc->m_dEndAngle = 30;
  arc->Update(true, 0);
  arc->SetRect({100, 100, 101, 101});
  // Equal angles mean the whole ellipse, so each radius is half of 1, cut to 0.
  arc->RecalcBounds();
  ASSERT_EQ(arc->m_nRx, 0);
  ASSERT_EQ(arc->m_nRy, 0);
  EXPECT_EQ(DrawCall(*arc), "Arc 100,100,100,100 100,100 100,100") << "both ends at the centre";
}

TEST_F(ArcModel, ScriptsCannotSetAnAngleThatIsNotANumber) {
  CArcOb* arc = Arc();
  EXPECT_EQ(PutAngle(*arc, 1330, 45.0), S_OK);
  EXPECT_EQ(arc->m_dStartAngle, 45);
  // The refusal comes before the member is written: the start angle, 1330, keeps 45, and the end
  // angle, 1331, keeps -90 after the infinity.
  EXPECT_EQ(PutAngle(*arc, 1330, std::numeric_limits<double>::quiet_NaN()), E_INVALIDARG);
  EXPECT_EQ(PutAngle(*arc, 1331, std::numeric_limits<double>::infinity()), E_INVALIDARG);
  EXPECT_EQ(arc->m_dStartAngle, 45);
  EXPECT_EQ(arc->m_dEndAngle, -90);
}

}  // namespace

// The border kind: its frame styles on the screen and on paper, shadows,
// the hit band of a transparent border, its least size and its records.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/larkborder.h"
#include "forms/kinds/tests/kindtestsupport.h"

namespace {

class BorderModel : public KindTest {
protected:
  // The border is adopted by the view but, unlike with Place, not registered. The default
  // rectangle is 100 wide and 80 high, and the expected coordinates below are worked out from it.
  CBorderOb* Border(const LarkRect& rect = {100, 100, 200, 180}) {
    return static_cast<CBorderOb*>(view_.Adopt(static_cast<CLarkOb*>(CBorderOb::CreateObject()), "Border", rect));
  }
  static std::vector<std::string> Drawn(CBorderOb& border, bool printing) {
    // Each call draws into a fresh recorder, so the calls of two drawings never mix. The flag
    // decides whether the border believes it is on paper.
    LarkRecordingDC dc(printing);
    border.DrawObject(dc);
    return dc.calls;
  }
  static int Count(const std::vector<std::string>& calls, std::string_view prefix) {
    // Only the start of a call is compared, so a test can name a full call with its colour, or
    // just the function to count all its calls.
    return int(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(prefix); }));
  }
};

TEST_F(BorderModel, ATransparentBorderIsPickedOnlyNearItsEdge) {
  CBorderOb* border = Border();
  // Both settings are needed for a transparent border: no background colour and no hatch.
  border->m_clrBack = -1;
  border->m_nHatchStyle = kLarkHatchNone;
  EXPECT_EQ(border->HitTest({150, 140}), -1) << "the middle";
  EXPECT_EQ(border->HitTest({105, 140}), 8) << "within 10 of the left edge";
  EXPECT_EQ(border->HitTest({150, 175}), 8) << "within 10 of the bottom";
  // This is 11 pixels in from the left edge, just past the band of 10, where a miss gives -1.
  EXPECT_EQ(border->HitTest({111, 140}), -1);
  // 15 pixels from the edge is a miss with a band of 10 and a hit with 20.
  border->m_nHitMargin = 20;
  EXPECT_EQ(border->HitTest({115, 140}), 8) << "a wider margin widens the band";
  border->m_clrBack = 0xFFFFFF;
  EXPECT_EQ(border->HitTest({150, 140}), 8) << "a filled border anywhere";
}

TEST_F(BorderModel, EtchedIsTwoSystemFramesOnTheScreenAndTheImitationOnPaper) {
  CBorderOb* border = Border();
  border->m_nBorderStyle = CBorderOb::kEtched;
  const auto screen = Drawn(*border, false);
  // The two frames are shifted by one pixel: the first stops one short at the right and bottom,
  // the second starts one further in. Colours are recorded as decimal numbers.
  EXPECT_EQ(Count(screen, "FrameRect 100,100,199,179 8421504"), 1) << "the shadow frame";
  EXPECT_EQ(Count(screen, "FrameRect 101,101,200,180 16777215"), 1) << "the highlight frame";
  const auto paper = Drawn(*border, true);
  EXPECT_EQ(Count(paper, "FrameRect 101,101,200,180 12632256"), 1) << "the button-face highlight: " << paper.size();
  EXPECT_EQ(Count(paper, "FrameRect"), 1) << "a pen width of 1 frames once less";
  // On paper the number of frames follows the pen width, so a width of 2 brings the text-colour
  // frame that was missing at 1.
  border->m_nPenWidth = 2;
  EXPECT_EQ(Count(Drawn(*border, true), "FrameRect 100,100,199,179 0"), 1) << "the text-colour frame";
}

TEST_F(BorderModel, ShadowsFillTheLShapeTheObjectDoesNotCover) {
  CBorderOb* border = Border();
  struct Case {
    PVInt32 style;
    std::vector<std::string> fills;
  };
  const Case cases[] = {
      {1, {"FillRect 90,90,100,170", "FillRect 90,90,190,100"}},
      {2, {"FillRect 200,110,210,190", "FillRect 110,180,210,190"}},
      {3, {"FillRect 90,110,100,190", "FillRect 90,180,190,190"}},
      {4, {"FillRect 200,90,210,170", "FillRect 110,90,210,100"}},
  };
  for (const Case& c : cases) {
    border->m_nShadowStyle = c.style;
    LarkRecordingDC dc;
    border->DrawShadow(dc, border->GetDrawRect(nullptr));
    // The size is asserted first because the loop below indexes both calls, the upright strip
    // before the level one.
    ASSERT_EQ(dc.calls.size(), 2u) << c.style;
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(dc.calls[i], c.fills[i] + " 8421504") << c.style;
  }
}

TEST_F(BorderModel, NoFrameStyleDrawsNothingAndThePlainStyleItsOutline) {
  CBorderOb* border = Border();
  // A shadow is set on purpose, to show that the style without a frame drops the shadow too.
  border->m_nShadowStyle = 2;
  border->m_nBorderStyle = CBorderOb::kNoFrame;
  EXPECT_TRUE(Drawn(*border, false).empty());
  border->m_nBorderStyle = CBorderOb::kPlain;
  border->m_clrBack = 0x00FF00;
  const auto plain = Drawn(*border, false);
  // 65280 is 0x00FF00, the background colour set above, written as a decimal number.
  EXPECT_EQ(Count(plain, "FillRect 100,100,200,180 65280"), 1);
  EXPECT_EQ(Count(plain, "Rectangle 100,100,200,180"), 1) << "the outline";
  border->m_nBorderStyle = CBorderOb::kSunken;
  EXPECT_EQ(Count(Drawn(*border, false), "Rectangle"), 0) << "only the plain style has the outline";
}

TEST_F(BorderModel, ANewBorderCarriesAnchorsAtItsSidesMiddlesWhichItsRecordKeeps) {
  CBorderOb* border = Border();
  border->ApplyDefaults();
  CLarkAnchorRef* anchors = border->GetAnchorSet();
  ASSERT_NE(anchors, nullptr);
  std::vector<PVInt32> positions;
  for (const CLarkAnchor& anchor : anchors->GetAnchors().m_entries) positions.push_back(anchor.position);
  EXPECT_EQ(positions, (std::vector<PVInt32>{4, 5, 6, 7}));
  // Applying the defaults a second time must leave four anchors, not eight.
  border->ApplyDefaults();
  EXPECT_EQ(anchors->GetAnchors().m_entries.size(), 4u) << "reset, not added to";
  EXPECT_NE(border->CreatePropItem(CBorderOb::kPropAnchors, false), nullptr);
  // The copy is never adopted by a view, so the test has to delete it itself.
  auto* copy = static_cast<CBorderOb*>(CBorderOb::CreateObject());
  // LoadRecord is true only if the reader took every byte, so a record read too short fails here
  // even when the fields match.
  ASSERT_TRUE(LoadRecord(*copy, StoredRecord(*border)));
  EXPECT_EQ(copy->m_anchors.GetAnchors(), anchors->GetAnchors());
  delete copy;
}

TEST_F(BorderModel, TheLeastSizeFollowsThePenWidth) {
  CBorderOb* border = Border();
  border->m_nPenWidth = 3;
  // The least size is not updated by setting the pen width alone; 7 is twice the pen width of 3,
  // plus 1.
  border->RecalcBounds();
  EXPECT_EQ(border->EnsureGeometry().m_nMinWidth, 7);
  EXPECT_EQ(border->EnsureGeometry().m_nMinHeight, 7);
}

TEST_F(BorderModel, TheRecordRoundTripsAndAVersionZeroTagIsLeftForTheNextSection) {
  CBorderOb* border = Border();
  border->m_nBorderStyle = CBorderOb::kRaised;
  border->m_clrHilite = 0x123456;
  // Hatch, shadow and pen get different numbers, so two fields read in the wrong order would show
  // up.
  border->m_nHatchStyle = 3;
  border->m_nShadowStyle = 4;
  border->m_nPenWidth = 5;
  auto* copy = static_cast<CBorderOb*>(CBorderOb::CreateObject());
  ASSERT_TRUE(LoadRecord(*copy, StoredRecord(*border)));
  EXPECT_EQ(copy->m_nBorderStyle, CBorderOb::kRaised);
  EXPECT_EQ(copy->m_clrHilite, 0x123456);
  EXPECT_EQ(copy->m_nHatchStyle, 3);
  EXPECT_EQ(copy->m_nShadowStyle, 4);
  EXPECT_EQ(copy->m_nPenWidth, 5);
  delete copy;

  // A record that only holds a version-0 tag after the base: the border keeps its defaults and reads nothing.
  auto* older = static_cast<CBorderOb*>(CBorderOb::CreateObject());
  CSLArchiveWriter writer;
  // The qualified call writes the base class's part only, so the record lacks the border's own
  // section.
  older->CLarkDrawOb::Serialize(writer);
  CLarkSectionTag(writer, "CTextOb", 0).WriteTag();
  CSLArchiveReader reader(writer.Bytes());
  older->Serialize(reader);
  // The border has to read the tag to see its version, then step back over it; the 4 bytes left
  // are that tag, ready for whoever reads next.
  EXPECT_EQ(reader.Remaining(), 4u) << "the tag is given back";
  EXPECT_EQ(older->m_clrHilite, -1);
  EXPECT_EQ(older->m_nBorderStyle, 0);
  delete older;
}

}  // namespace

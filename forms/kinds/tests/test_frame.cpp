// The frame: the hit band of a transparent frame, the caption's place and
// colour, the etched edge on the screen, the least size and its records.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/pictures/larkrectob.h"
#include "forms/kinds/tests/kindtestsupport.h"

namespace {

class FrameModel : public KindTest {
protected:
  CRectOb* Frame(const LarkRect& rect = {100, 100, 300, 200}) { return Place<CRectOb>(rect); }
  // Drawing also lays the caption out: m_rcText and m_nHitMargin are read after a call to this.
  // With printing set, the surface records as a printer would be drawn on.
  static LarkRecordingDC Drawn(CRectOb& frame, bool printing = false) {
    LarkRecordingDC dc(printing);
    frame.DrawObject(dc);
    return dc;
  }
};

// The band is 10 wide on a frame from 100 to 300 and 100 to 200. A press at x 109 is 9 from the
// left edge and hits, 111 is 11 away and misses, and y 191 is 9 from the bottom and hits.
TEST_F(FrameModel, ATransparentFrameWithoutCaptionIsPickedNearItsEdgeOnly) {
  CRectOb* frame = Frame();
  frame->m_clrBack = -1;
  Drawn(*frame);
  EXPECT_EQ(frame->HitTest({200, 150}), -1) << "the middle";
  EXPECT_EQ(frame->HitTest({109, 150}), 8) << "within 10 of the left edge";
  EXPECT_EQ(frame->HitTest({111, 150}), -1);
  EXPECT_EQ(frame->HitTest({200, 191}), 8);
  frame->m_clrBack = 0xFFFFFF;
  EXPECT_EQ(frame->HitTest({200, 150}), 8) << "a filled frame anywhere";
}

TEST_F(FrameModel, TheCaptionSitsSevenInsideTheRightOrNineInsideTheLeft) {
  CRectOb* frame = Frame();
  frame->m_strText = "Group";  // 30 wide, 13 high on the recording surface
  frame->m_nAlignment = CRectOb::kRight;
  Drawn(*frame);
  EXPECT_EQ(frame->m_rcText.right, 300 - 7);
  frame->m_nAlignment = CRectOb::kLeft;
  const auto dc = Drawn(*frame);
  EXPECT_EQ(frame->m_rcText.left, 100 + 9);
  // A caption taller than the plain band of 10 widens it, here to 13, so the margin follows the
  // text that was drawn last.
  EXPECT_EQ(frame->m_nHitMargin, 13) << "the caption's height";
  ASSERT_EQ(dc.CallsStartingWith("DrawText").size(), 1u);
  EXPECT_EQ(dc.CallsStartingWith("DrawText")[0], "DrawText " + LarkRectText(frame->m_rcText) + " 0 Group");
  frame->m_nAlignment = CRectOb::kCentred;
  EXPECT_EQ(Drawn(*frame).CallsStartingWith("DrawText")[0].find(" 1 Group") != std::string::npos, true);
  EXPECT_EQ(frame->GetTextAlignment(), kLarkTextCenter);
}

// Widths 1, 2 and 6 all give two rectangles on the screen. On paper the width counts, and 3 gives
// three.
TEST_F(FrameModel, EtchedOnTheScreenIsTwoPixelsWhateverTheWidth) {
  CRectOb* frame = Frame();
  for (PVInt32 width : {1, 2, 6}) {
    frame->m_nBorderWidth = width;
    const auto dc = Drawn(*frame);
    EXPECT_EQ(dc.CallsStartingWith("FrameRect").size(), 2u) << width;
  }
  frame->m_nBorderWidth = 3;
  EXPECT_EQ(Drawn(*frame, true).CallsStartingWith("FrameRect").size(), 3u) << "on paper: two rings and the light frame";
}

TEST_F(FrameModel, BorderColorColoursTheCaptionNotTheBorder) {
  CRectOb* frame = Frame();
  frame->m_strText = "T";
  frame->m_nBorderStyle = CRectOb::kFlat;
  frame->m_clrFore = 0x0000FF;
  const auto dc = Drawn(*frame);
  // The colour 0x0000FF is recorded in decimal, as 255. The pens are then searched for that number
  // to show that the border does not take it.
  EXPECT_EQ(dc.CallsStartingWith("TextColor"), std::vector<std::string>{"TextColor 255"});
  for (const std::string& pen : dc.CallsStartingWith("Pen")) EXPECT_EQ(pen.find("255 "), std::string::npos) << pen;
}

TEST_F(FrameModel, TheLeastSizeIsTwiceTheWidthAndOne) {
  CRectOb* frame = Frame();
  frame->ApplyDefaults();
  EXPECT_EQ(frame->GetGeometry()->m_nMinWidth, 5);
  frame->m_nBorderWidth = 4;
  // The least size is kept in the geometry, so a new width shows there only after this call. Width
  // 4 gives 2 * 4 + 1 = 9, as the default width 2 gives 5.
  frame->RecalcBounds();
  EXPECT_EQ(frame->GetGeometry()->m_nMinHeight, 9);
}

TEST_F(FrameModel, RecordsRoundTripAndAnUntaggedRecordReadsHiliteBehindItsMarker) {
  CRectOb* frame = Frame();
  frame->m_strText = "Caption";
  frame->m_nBorderStyle = CRectOb::kRaised;
  frame->m_nAlignment = CRectOb::kCentred;
  frame->m_clrHilite = 0x123456;
  CRectOb* read = Frame();
  ASSERT_TRUE(LoadRecord(*read, StoredRecord(*frame)));
  EXPECT_EQ(read->m_strText, "Caption");
  EXPECT_EQ(read->m_nBorderStyle, CRectOb::kRaised);
  EXPECT_EQ(read->m_nAlignment, CRectOb::kCentred);
  EXPECT_EQ(read->m_clrHilite, 0x123456);
  for (bool marker : {false, true}) {
    CSLArchiveWriter writer;
    // The old layout is written by hand. The qualified call stores the base record alone, and the
    // frame's fields follow in the order they are read; the third of the four numbers, 3, comes
    // back as the border width.
    frame->QFDataBoundOb::Serialize(writer);
    for (PVUInt32 field : {0xFFFFFFu, 0xFFFFFFFFu, 3u, 2u}) writer.WriteUInt32(field);
    writer.WriteString8("Old");
    writer.WriteUInt32(2);
    writer.WriteUInt32(0);
    CLarkFont().Serialize(writer);
    // Without the marker the record ends after the font. Loading must still succeed, and the
    // highlight colour keeps -1.
    if (marker) {
      writer.WriteUInt32(kLarkArchiveMarker);
      writer.WriteUInt32(0x00FF00);
    }
    CRectOb* old = Frame();
    ASSERT_TRUE(LoadRecord(*old, writer.Bytes())) << marker;
    EXPECT_EQ(old->m_strText, "Old");
    EXPECT_EQ(old->m_nBorderWidth, 3);
    EXPECT_EQ(old->m_clrHilite, marker ? 0x00FF00 : -1);
  }
}

}  // namespace

// The text kind: its alignment, the frameless style, orientation, hits and
// the records of older programs.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/larktextob.h"
#include "forms/kinds/tests/kindtestsupport.h"

namespace {

class TextModel : public KindTest {
protected:
  CTextOb* Text(const LarkRect& rect = {100, 100, 200, 160}) {
    return static_cast<CTextOb*>(view_.Adopt(static_cast<CLarkOb*>(CTextOb::CreateObject()), "Text", rect));
  }
};

TEST_F(TextModel, AlignmentOneCentresEachLineButKeepsTheBlockLeft) {
  CTextOb* text = Text();
  text->m_nPenWidth = 0;
  text->m_strText = "one two";
  struct Case {
    PVInt32 alignment;
    PVUInt32 flag;
  };
  for (const Case c : {Case{0, 0u}, Case{1, kLarkTextCenter}, Case{2, kLarkTextRight}, Case{6, kLarkTextCenter}}) {
    text->m_nAlignment = c.alignment;
    LarkRecordingDC dc;
    text->DrawObject(dc);
    const auto drawn = dc.CallsStartingWith("DrawText");
    ASSERT_EQ(drawn.size(), 2u) << "measured, then drawn";
    const std::string expected = std::to_string(kLarkTextWordBreak | c.flag) + " one two";
    EXPECT_TRUE(drawn[1].ends_with(expected)) << drawn[1];
    if (c.alignment == 1) {
      EXPECT_EQ(text->m_rcFeedback2.left, 101) << "the block stays at the left of the inner area";
    }
  }
}

TEST_F(TextModel, NoFrameDrawsOnlyTheTextAndHidesTheBackColourWithoutOne) {
  CTextOb* text = Text();
  text->m_nBorderStyle = CBorderOb::kNoFrame;
  text->m_nShadowStyle = 2;
  text->m_clrBack = 0x00FF00;
  LarkRecordingDC dc;
  text->DrawObject(dc);
  for (const char* call : {"FillRect", "FrameRect", "Rectangle"}) EXPECT_TRUE(dc.CallsStartingWith(call).empty()) << call;
  EXPECT_EQ(dc.CallsStartingWith("DrawText").size(), 2u);
  EXPECT_NE(text->CreatePropItem(CTextOb::kPropBackColor, false), nullptr);
  text->m_clrBack = -1;
  EXPECT_EQ(text->CreatePropItem(CTextOb::kPropBackColor, false), nullptr);
  text->m_nBorderStyle = CBorderOb::kPlain;
  EXPECT_NE(text->CreatePropItem(CTextOb::kPropBackColor, false), nullptr);
}

TEST_F(TextModel, ATransparentTextIsHitAnywhereInside) {
  CTextOb* text = Text();
  text->m_clrBack = -1;
  EXPECT_EQ(text->HitTest({150, 130}), 8);
}

TEST_F(TextModel, OrientationSurvivesDrawingTurned) {
  CTextOb* text = Text();
  text->m_strText = "turned";
  text->SetOrientation(900);
  text->EnsureGeometry().m_dAngle = 30.0;
  LarkRecordingDC dc;
  text->DrawObject(dc);
  EXPECT_EQ(text->GetOrientation(), 900);
  EXPECT_EQ(dc.CallsStartingWith("TextOut").size(), 1u) << "one line, not wrapped";
  LarkRecordingDC again;
  text->DrawObject(again);
  EXPECT_EQ(text->GetOrientation(), 900);
}

TEST_F(TextModel, AVersionZeroRecordGivesTheBorderDefaults) {
  CTextOb* source = Text();
  CSLArchiveWriter writer;
  source->CLarkDrawOb::Serialize(writer);
  CLarkSectionTag(writer, "CTextOb", 0).WriteTag();
  writer.WriteString8("old text");
  writer.WriteUInt32(2);         // right
  writer.WriteUInt32(0x0000FF);  // fore
  writer.WriteUInt32(0x00FFFF);  // back
  source->m_font.Serialize(writer);
  writer.WriteUInt32(0);
  auto* text = static_cast<CTextOb*>(CTextOb::CreateObject());
  ASSERT_TRUE(LoadRecord(*text, writer.Bytes()));
  EXPECT_EQ(text->m_strText, "old text");
  EXPECT_EQ(text->m_nAlignment, 2);
  EXPECT_EQ(text->m_clrFore, 0x0000FF);
  EXPECT_EQ(text->m_clrBack, 0x00FFFF);
  EXPECT_EQ(text->m_clrHilite, -1);
  EXPECT_EQ(text->m_nBorderStyle, 0);
  delete text;
}

TEST_F(TextModel, TheRecordRoundTripsTextAlignmentAndOrientation) {
  CTextOb* text = Text();
  text->m_strText = "two\r\nlines";
  text->m_nAlignment = CTextOb::kRight;
  text->m_nBorderStyle = CBorderOb::kSunken;
  text->SetOrientation(-900);
  auto* copy = static_cast<CTextOb*>(CTextOb::CreateObject());
  ASSERT_TRUE(LoadRecord(*copy, StoredRecord(*text)));
  EXPECT_EQ(copy->m_strText, "two\r\nlines");
  EXPECT_EQ(copy->m_nAlignment, CTextOb::kRight);
  EXPECT_EQ(copy->m_nBorderStyle, CBorderOb::kSunken);
  EXPECT_EQ(copy->GetOrientation(), -900);
  EXPECT_FALSE(copy->CanRotate()) << "a text of two lines does not turn";
  delete copy;
}

}  // namespace

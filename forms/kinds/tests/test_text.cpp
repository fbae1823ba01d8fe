// The text kind: its alignment, the frameless style, orientation, hits and
// the records of older programs.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/larktextob.h"
#include "forms/kinds/tests/kindtestsupport.h"

namespace {

// Gives each test a text object placed in the fixture's view, whose settings (zoom, drawing
// defaults) the tests change before drawing. Drawing goes to a LarkRecordingDC, and the assertions
// read back the recorded calls as strings, so argument order and exact numbers matter.
class TextModel : public KindTest {
protected:
  // The cast back to CTextOb is valid because the adopted object was created as one just before.
  // Tests do not delete what this returns; objects they create without Adopt they delete
  // themselves.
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
  // 1 and 6 both centre the lines and so give the same flag. The flag cannot tell them apart,
  // which is why the position of the block is checked separately for 1.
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

TEST_F(TextModel, ATextGrowsToItsWrappedLinesOnUpdateAndNeverShrinks) {
  CTextOb* text = Text({100, 100, 180, 120});  // pen 1: 76 inside, 12 characters a line
  text->m_nPenWidth = 1;
  text->m_strText = "one two three four";
  text->Update(true, 0);
  LarkRect rect;
  ASSERT_TRUE(text->GetRect(rect));
  EXPECT_EQ(rect, (LarkRect{100, 100, 180, 130})) << "two lines of 13 below the top inset, and the inset below";
  text->m_strText = "one";
  text->Update(true, 0);
  ASSERT_TRUE(text->GetRect(rect));
  EXPECT_EQ(rect.bottom, 130) << "fewer lines leave the height";
  text->m_nGroupID = 3;
  text->Update(true, 0);
  ASSERT_TRUE(text->GetRect(rect));
  EXPECT_EQ(rect.bottom, 130) << "so does a grouped one";
  text->m_nGroupID = -1;
  text->m_strText = "one\r\ntwo\r\nthree";
  text->Update(true, 0);
  ASSERT_TRUE(text->GetRect(rect));
  EXPECT_EQ(rect.bottom, 143) << "three lines";

  CTextOb* turned = Text({100, 100, 180, 120});
  turned->m_strText = "one";
  turned->EnsureGeometry().m_dAngle = 30.0;
  turned->Update(true, 0);
  LarkRect before;
  // Taken after the first Update, so the later comparison shows only what the longer string
  // changes.
  ASSERT_TRUE(turned->GetRect(before));
  turned->m_strText = "one two three four five six";  // three lines unturned
  turned->Update(true, 0);
  ASSERT_TRUE(turned->GetRect(rect));
  EXPECT_EQ(rect, before) << "a turned text stays on one line";
}

// At zoom 50 the 200 x 80 object is shown as 100 x 40. With no pen the inset is still 1 on each
// side, so the bitmap is 198 x 78 at full size while the target is 1,1,99,39. The inset is not
// halved with the rest, so the shrink is slightly more than half.
TEST_F(TextModel, BelowFullSizeTheTextIsLaidOutAtFullSizeAndShrunk) {
  CTextOb* text = Text({0, 0, 200, 80});
  text->m_nPenWidth = 0;
  text->m_clrBack = LarkRGB(255, 255, 0);
  view_.settings.zoom = 50;
  LarkRecordingDC dc;
  text->Draw(dc);
  EXPECT_EQ(dc.CallsStartingWith("Bitmap"), std::vector<std::string>{"Bitmap 198x78"});
  EXPECT_EQ(dc.CallsStartingWith("TransparentBlit"),
            std::vector<std::string>{"TransparentBlit 1,1,99,39 from 0,0,198,78 16777215"})
      << "shrunk onto the shown area over the fill the border drew";
  EXPECT_EQ(dc.CallsStartingWith("FillRect").size(), 1u) << "the fill, once";
  EXPECT_TRUE(dc.CallsStartingWith("DrawText").empty()) << "the text went into the bitmap";
  EXPECT_EQ(text->m_rcFeedback1, (LarkRect{1, 1, 99, 39})) << "the shown inner area";
  EXPECT_GE(text->m_rcFeedback2.left, 1);
  EXPECT_LE(text->m_rcFeedback2.right, 99) << "the block as shown, not as laid out";
  // The zoom is still 50 here, so it is the printer DC alone that switches the bitmap off.
  LarkRecordingDC printer(true);
  text->Draw(printer);
  EXPECT_TRUE(printer.CallsStartingWith("Bitmap").empty()) << "a printer gets the text itself";

  // Without a frame nothing is filled, at full size or below it.
  text->m_nBorderStyle = CBorderOb::kNoFrame;
  LarkRecordingDC frameless;
  text->Draw(frameless);
  EXPECT_TRUE(frameless.CallsStartingWith("FillRect").empty());
  EXPECT_EQ(frameless.CallsStartingWith("TransparentBlit").size(), 1u) << "the form shows through";
}

// Half the text's length and one line make 9 + 13 = 22 of room on each side: 198 + 44 = 242 and 78
// + 44 = 122. Shown, the room is 10 rather than 11, because the area itself shrinks to 98 of 198,
// just under half. That moves the target from 1,1,99,39 to -9,-9,109,49.
TEST_F(TextModel, BelowFullSizeATurnedTextHasRoomAroundItsArea) {
  CTextOb* text = Text({0, 0, 200, 80});
  text->m_nPenWidth = 0;
  text->m_strText = "one";  // 18 x 13: it may reach half its length and a line out of the area
  text->EnsureGeometry().m_dAngle = 30.0;
  view_.settings.zoom = 50;
  LarkRecordingDC dc;
  text->Draw(dc);
  EXPECT_EQ(dc.CallsStartingWith("Bitmap"), std::vector<std::string>{"Bitmap 242x122"}) << "22 around 198 x 78";
  EXPECT_EQ(dc.CallsStartingWith("TransparentBlit"),
            std::vector<std::string>{"TransparentBlit -9,-9,109,49 from 0,0,242,122 16777215"})
      << "the room shrunk with it around the shown area";
  EXPECT_EQ(text->m_rcFeedback2, LarkRect{}) << "a turned text has no block";
}

TEST_F(TextModel, ADisabledTextWritesInGreyText) {
  CTextOb* text = Text();
  text->m_clrFore = LarkRGB(0, 0, 200);
  LarkRecordingDC enabled;
  text->DrawObject(enabled);
  EXPECT_EQ(enabled.CallsStartingWith("TextColor"), std::vector<std::string>{"TextColor " + std::to_string(LarkRGB(0, 0, 200))});
  // A constant "0" in the enable binding disables the object. Its own colour stays set, so the
  // grey must come from the disabled state, and the expected value is asked of the same DC that
  // drew.
  text->m_bindEnable.SetConstant(0, "0");
  LarkRecordingDC disabled;
  text->DrawObject(disabled);
  EXPECT_EQ(disabled.CallsStartingWith("TextColor"),
            std::vector<std::string>{"TextColor " + std::to_string(disabled.GetSysColor(LarkSysColor::GrayText))});
}

TEST_F(TextModel, ANewTextTakesTheViewsDefaultAlignment) {
  CTextOb* plain = Text();
  plain->ApplyDefaults();
  EXPECT_EQ(plain->m_nAlignment, CTextOb::kCentre) << "without defaults";
  view_.settings.useDrawDefaults = true;
  view_.settings.defaultTextAlignment = CTextOb::kRight;
  // Set only to show that it is ignored: a text takes the alignment from the view's defaults but
  // keeps pen width 0.
  view_.settings.defaultPenWidth = 3;
  CTextOb* text = Text();
  text->ApplyDefaults();
  EXPECT_EQ(text->m_nAlignment, CTextOb::kRight);
  EXPECT_EQ(text->m_nPenWidth, 0) << "no outline from the view's pen";
  LarkRect rect;
  ASSERT_TRUE(text->GetRect(rect));
  // ApplyDefaults also replaces the rectangle the object was placed with, here 100,100,200,160.
  EXPECT_EQ(rect, (LarkRect{0, 0, 100, 20}));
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
  // The back colour item is missing only when both conditions hold: no frame and a colour of -1.
  // The three checks change one of them at a time.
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

// The drawing angle and the stored orientation are separate values. Drawing twice shows that the
// 30 degrees neither replace the 900 nor add up from one draw to the next.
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
  // The qualified call writes just the base class part, so that the text's own section can follow
  // by hand with version 0. The fields after the tag carry no names, so they must be written in
  // exactly the order the loader reads them.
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
  // The record holds neither a highlight colour nor a border style, so these two values come from
  // the loader.
  EXPECT_EQ(text->m_clrHilite, -1);
  EXPECT_EQ(text->m_nBorderStyle, 0);
  delete text;
}

// Stores one object and loads the bytes into a fresh one, so matching values must have travelled
// through the record. The line break and the negative orientation are included because both must
// come back unchanged.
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

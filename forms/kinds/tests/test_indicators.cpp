// The gauge and the pointer: the percentage of the pump step, the gauge's
// split-coloured text, orientation from mirrored rectangles, the pointer's
// triangle and its erase rectangle, values from scripts and old records.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/charts/larkupdown.h"
#include "forms/kinds/pictures/larkrectob.h"
#include "forms/kinds/tests/kindtestsupport.h"

namespace {

// The tests set bindings as constant texts and pump them, or set m_nPercent directly when only the
// drawing matters. Gauge and pointer share the percentage, the orientation and the record layout,
// so a rule tested on one of them often concerns both.
class Indicators : public KindTest {
protected:
  static void Constant(CLarkBinding& binding, const char* text) { binding.SetConstant(CLarkBinding::kConstant, text); }
};

TEST_F(Indicators, ThePercentageIsRoundedHalfUpAndHeldToTheRange) {
  struct Case {
    const char* value;
    PVUInt16 percent;
  };
  CGaugeRt* gauge = Place<CGaugeRt>({0, 0, 102, 20});
  // The range is 0 to 100 here, so value and percentage match before rounding: 24.5 goes up to 25
  // and 99.4 down to 99. Holding to the range must come before the store, as m_nPercent is
  // unsigned and -3 would wrap to 65533.
  for (const Case& c : {Case{"25", 25}, Case{"24.5", 25}, Case{"-3", 0}, Case{"150", 100}, Case{"0.6", 1}, Case{"99.4", 99}}) {
    Constant(gauge->m_bindValue, c.value);
    gauge->PumpData(true);
    EXPECT_EQ(gauge->m_nPercent, c.percent) << c.value;
  }
  // The binding still says 99.4, which gives 99 again; a redraw is asked for only when the
  // percentage changes.
  EXPECT_FALSE(gauge->PumpData(true)) << "unchanged: no redraw";
  // Equal bounds leave a range of width 0 to divide by. The percentage becomes 0 instead, and the
  // step reports the change from 99.
  Constant(gauge->m_bindMaximum, "0");
  Constant(gauge->m_bindMinimum, "0");
  EXPECT_TRUE(gauge->PumpData(true));
  EXPECT_EQ(gauge->m_nPercent, 0) << "equal bounds";
}

TEST_F(Indicators, AGaugeAtFiftyShowsItsTextInBothColours) {
  // One pixel of border on each side leaves 100 pixels, from 1 to 101, so 50 percent ends exactly
  // at x 51.
  CGaugeRt* gauge = Place<CGaugeRt>({0, 0, 102, 30});
  gauge->m_nPercent = 50;
  gauge->m_clrBack = 0xFFFFFF;
  gauge->m_clrFore = 0xFF0000;
  LarkRecordingDC dc;
  gauge->DrawObject(dc);
  EXPECT_EQ(gauge->m_strPercent, " 50%");
  const auto texts = dc.CallsStartingWith("TextOut");
  ASSERT_EQ(texts.size(), 2u);
  // The same text is written twice at the same place, each time clipped to one part, so a digit
  // crossing the bar's edge changes colour there. The first blank before 50 separates the record's
  // fields, the second belongs to " 50%".
  EXPECT_EQ(texts[0], "TextOut 37,8 6 51,1,101,29  50%") << "the empty part, right of the bar";
  EXPECT_EQ(texts[1], "TextOut 37,8 6 1,1,51,29  50%") << "the filled left half";
  // 16711680 is 0xFF0000, the fore colour, used on the empty part; 16777215 is 0xFFFFFF, the back
  // colour, used on the bar.
  EXPECT_EQ(dc.CallsStartingWith("TextColor"), (std::vector<std::string>{"TextColor 16711680", "TextColor 16777215"}));
  gauge->SetRect({0, 0, 102, 14});
  LarkRecordingDC low;
  gauge->DrawObject(low);
  EXPECT_TRUE(low.CallsStartingWith("TextOut").empty()) << "too low for its text: two fills";
}

TEST_F(Indicators, MirroredRectanglesTurnTheOrientation) {
  // Orientations 0 and 1 are the horizontal pair, 2 and 3 the vertical one. The shape picks the
  // pair and a mirrored side flips within it: from 0, a tall rectangle gives 3, and the same one
  // mirrored gives 2.
  EXPECT_EQ(LarkOrientationFor({100, 0, 40, 20}, 0), 1) << "right edge dragged past the left";
  EXPECT_EQ(LarkOrientationFor({100, 0, 40, 20}, 1), 0);
  EXPECT_EQ(LarkOrientationFor({0, 0, 20, 100}, 0), 3) << "taller than wide";
  EXPECT_EQ(LarkOrientationFor({0, 100, 20, 0}, 0), 2) << "taller, mirrored vertically";
  EXPECT_EQ(LarkOrientationFor({0, 100, 20, 0}, 3), 2);
  EXPECT_EQ(LarkOrientationFor({0, 0, 20, 100}, 2), 2);
  // The resize tracker's rectangle as the object takes it, set and updated as the designer does.
  const auto handOver = [](CLarkOb& object, const LarkRect& tracked) {
    object.SetRect(object.TrackedRectFor(tracked));
    object.Update(true, 0);
  };
  CGaugeRt* gauge = Place<CGaugeRt>({40, 0, 100, 20});
  EXPECT_EQ(gauge->TrackedRectFor({100, 0, 40, 20}), (LarkRect{100, 0, 40, 20})) << "a gauge takes it mirrored";
  handOver(*gauge, {100, 0, 40, 20});
  EXPECT_EQ(gauge->m_nOrientation, 1) << "the right edge dragged past the left";
  // Mirroring is a message for the orientation only; what is drawn has left below right again.
  EXPECT_EQ(gauge->GetDrawRect(nullptr), (LarkRect{40, 0, 100, 20})) << "the rectangle made normal";
  handOver(*gauge, {40, 0, 60, 100});
  EXPECT_EQ(gauge->m_nOrientation, 3) << "taller than wide";
  // A kind without the mirroring flag is handed the normal rectangle and keeps what it shows.
  CRectOb* frame = Place<CRectOb>({40, 0, 100, 20});
  handOver(*frame, {100, 0, 40, 20});
  EXPECT_EQ(frame->GetDrawRect(nullptr), (LarkRect{40, 0, 100, 20}));
}

TEST_F(Indicators, TheSquarePointerKeepsItsTipInTheMiddleAndErasesItsLastTriangle) {
  for (PVInt32 percent : {0, 50, 100}) {
    // The tip travels the length less the height. In a square nothing is left to travel, so it
    // stays at 20 for every percentage.
    const auto corners = CPointerRt::Triangle({0, 0, 40, 40}, 0, percent);
    EXPECT_EQ(corners[0], (LarkPoint{20, 0})) << percent;
  }
  // Here 100 - 20 leaves 80 pixels of travel beginning at 10, half the height, so 100 percent ends
  // at 90.
  EXPECT_EQ(CPointerRt::Triangle({0, 0, 100, 20}, 0, 100)[0], (LarkPoint{90, 0}));
  EXPECT_EQ(CPointerRt::Triangle({0, 0, 20, 100}, 2, 0)[0], (LarkPoint{0, 89})) << "starts at the bottom";
  CPointerRt* pointer = Place<CPointerRt>({0, 0, 100, 20});
  LarkRecordingDC first;
  pointer->DrawObject(first);
  EXPECT_TRUE(first.CallsStartingWith("FillRect").empty());
  EXPECT_FALSE(pointer->m_rcErase.IsEmpty());
  // Copied before the second draw, because drawing sets m_rcErase and the fill must be compared
  // with the rectangle the first draw left.
  const LarkRect erase = pointer->m_rcErase;
  LarkRecordingDC second;
  pointer->DrawObject(second);
  ASSERT_EQ(second.CallsStartingWith("FillRect").size(), 1u);
  EXPECT_EQ(second.CallsStartingWith("FillRect")[0], "FillRect " + LarkRectText(erase) + " 16777215");
  // The pointer offers no property item for the extra display, and callers get null for it.
  EXPECT_EQ(pointer->CreatePropItem(CUpDownOb::kPropShowExtra, true), nullptr);
}

TEST_F(Indicators, AScriptValueShowsOnlyWhileTheBindingIsAConstant) {
  CGaugeRt* gauge = Place<CGaugeRt>();
  Constant(gauge->m_bindValue, "10");
  // The value shows at once, without a pump step in between.
  gauge->SetConstantValue(gauge->m_bindValue, 70);
  EXPECT_EQ(gauge->m_nPercent, 70);
  gauge->m_bindValue.SetConstant(26625, "$");
  gauge->PumpData(true);
  // The percentage after the pump is recorded rather than assumed, since the test is only about
  // the script value not replacing it.
  const PVUInt16 shown = gauge->m_nPercent;
  gauge->SetConstantValue(gauge->m_bindValue, 30);
  EXPECT_EQ(gauge->m_nPercent, shown) << "the variable's value stays";
}

TEST_F(Indicators, RecordsRoundTripAndTheOldLayoutReadsItsTexts) {
  CPointerRt* pointer = Place<CPointerRt>();
  pointer->m_nOrientation = 3;
  pointer->m_nPercent = 42;
  Constant(pointer->m_bindMaximum, "250");
  CPointerRt* read = Place<CPointerRt>();
  ASSERT_TRUE(LoadRecord(*read, StoredRecord(*pointer)));
  EXPECT_EQ(read->m_nOrientation, 3);
  EXPECT_EQ(read->m_nPercent, 42);
  EXPECT_EQ(read->m_bindMaximum.m_strText, "250");

  // Version 0: three kinds, then the texts of minimum, maximum and value.
  CGaugeRt* bare = Place<CGaugeRt>();
  CSLArchiveWriter writer;
  bare->CUpDownOb::Serialize(writer);
  CLarkSectionTag(writer, "CUpDownRt", 0).WriteTag();
  // Two doubles stand before the kinds and must be read past even though the texts supply the
  // bounds: they say 0 and 100, the texts 5 and 15.
  writer.WriteDouble(0);
  writer.WriteDouble(100);
  for (PVUInt32 kind : {0u, 0u, 0u}) writer.WriteUInt32(kind);
  // Three different texts make a wrong reading order visible, as the value comes last and not
  // between the bounds.
  for (const char* text : {"5", "15", "10"}) writer.WriteString8(text);
  CGaugeRt* old = Place<CGaugeRt>();
  ASSERT_TRUE(LoadRecord(*old, writer.Bytes()));
  EXPECT_EQ(old->m_bindMinimum.m_strText, "5");
  EXPECT_EQ(old->m_bindMaximum.m_strText, "15");
  EXPECT_EQ(old->m_bindValue.m_strText, "10");
}

}  // namespace

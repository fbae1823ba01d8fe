// Push buttons on a view with in-memory controls: where the bitmap and the
// caption go, the pressed look, the records, and what a click does by the
// button's type and the form's recording mode.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larksettings.h"
#include "forms/kinds/larkbutton.h"
#include "forms/kinds/larkslider.h"
#include "forms/kinds/larkspinner.h"
#include "forms/kinds/tests/kindtestsupport.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvscriptengines.h"

#include <unistd.h>

#include <optional>

namespace {

// The helper returns void because ASSERT_TRUE leaves the function it stands in by a plain return;
// a failure ends the helper and not the calling test.
void holdButtonPicture(CExtDib& dib, PVInt32 width, PVInt32 height) {
  LarkPixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.colors.assign(std::size_t(width * height), LarkRGB(10, 120, 10));
  ASSERT_TRUE(dib.CreateFromPixels(pixels));
  dib.m_nKind = CExtDib::kPasted;
}

// The first recorded call of the kind, by its position ("x,y" or "l,t,r,b").
std::string firstPlace(const LarkRecordingDC& dc, std::string_view call) {
  // The place is the text between the first and the second space, so "Blit 17,17,33,33 ..." gives
  // "17,17,33,33". Without a second space the length is far too large and substr cuts it at the
  // end of the call. "none" stands for no such call, which makes a failed comparison readable.
  const std::vector<std::string> calls = dc.CallsStartingWith(call);
  if (calls.empty()) return "none";
  const std::string& first = calls.front();
  const std::size_t at = first.find(' ') + 1;
  return first.substr(at, first.find(' ', at) - at);
}

class PushButtons : public KindTest {
protected:
  // Type and handler are set before ReleaseBindings(false), because the state of the window the
  // tests read afterwards depends on them. The view numbers objects in the order of adoption, so
  // the first button is Ob1 and its handler has to be named Ob1_OnClick.
  CBtnRteOb* Button(PVInt32 type, const char* onClick = nullptr) {
    auto* button = static_cast<CBtnRteOb*>(view_.Adopt(static_cast<CLarkOb*>(CBtnRteOb::CreateObject()), "Ob", {10, 10, 110, 40}));
    button->m_nButtonType = type;
    if (onClick) button->m_bindOnClick.SetCode(onClick);
    button->ReleaseBindings(false);
    button->ResolveBindings();
    return button;
  }
  void Click(CBtnRteOb& button) { WindowOf(button).UserClick(); }
  // Other messages to the form are skipped; the wParam kept is the form's result, 1 from an OK
  // button and 2 from a Cancel button.
  std::vector<PVUInt32> FormEnds() const {
    std::vector<PVUInt32> results;
    for (const LarkFormMessage& message : view_.formMessages)
      if (message.message == kLarkMsgEndForm) results.push_back(message.wParam);
    return results;
  }
};

TEST_F(PushButtons, ANewButtonIsAQuestionMarkCentredOnAStandardFrame) {
  // This button is never put on a view, so its rectangle is the default 100 by 30 at the origin
  // and no window is involved.
  auto button = std::unique_ptr<CBtnRteOb>(static_cast<CBtnRteOb*>(CBtnRteOb::CreateObject()));
  button->ApplyDefaults();
  EXPECT_EQ(button->m_strText, "?");
  EXPECT_FALSE(button->HasBitmap());
  EXPECT_EQ(button->m_nLayout, kLarkBitmapCentred);
  EXPECT_EQ(button->m_nAlignment, kLarkCaptionCentre);
  EXPECT_EQ(button->m_nButtonShape, 0);
  EXPECT_EQ(button->m_nButtonType, CBtnRteOb::kPlain);
  EXPECT_TRUE(button->m_bindOnClick.IsEmpty());
  EXPECT_EQ(button->GetDrawRect(nullptr), (LarkRect{0, 0, 100, 30}));
  // The mask keeps the four low bits, which hold the button type in a Win32 style, so other style
  // bits do not disturb the comparison.
  EXPECT_EQ(button->GetWindowStyle() & 0x0F, 0x0Bu) << "always owner-drawn";
  EXPECT_FALSE(button->IsDefaultButton());
  button->m_nDefault = 1;
  EXPECT_TRUE(button->IsDefaultButton());
  EXPECT_NE(button->GetWindowStyle() & 1, 0u);
  EXPECT_FALSE(button->WantsReturnKey());
}

TEST_F(PushButtons, BitmapAndCaptionArePlacedByTheLayout) {
  struct Case {
    const char* what;
    LarkRect area;
    PVInt32 layout, alignment;
    LarkSize bitmap, caption;
    LarkPoint p, q;
  };
  // Centred, the bitmap lies at (100 - 16) / 2 = 42 and (30 - 16) / 2 = 7. On the left, the area
  // is 22 high, so the margin is (22 - 16) / 2 = 3 on both sides and the caption starts at 7 + 16
  // + 5 = 28. Above, 60 - 16 - 14 leaves 30, split into a margin of 10 and a gap of 10, so the
  // caption is at 10 + 16 + 10 = 36. On the right, 100 - 7 - 16 = 77 and 77 - 5 - 20 = 52.
  const Case cases[] = {
      {"centred: both in the middle, the caption over the bitmap", {0, 0, 100, 30}, 6, 6, {16, 16}, {8, 15}, {42, 7}, {46, 7}},
      {"left of a left caption: margins equal, caption 5 after", {4, 4, 96, 26}, 0, 0, {16, 16}, {20, 15}, {7, 7}, {28, 7}},
      {"above in a 60-unit face: f 30, m 10, g 10", {0, 0, 100, 60}, 24, 6, {16, 16}, {20, 14}, {42, 10}, {40, 36}},
      {"below: the caption at the top margin", {0, 0, 100, 60}, 8, 6, {16, 16}, {20, 14}, {42, 34}, {40, 10}},
      {"right of a right caption: the caption against the bitmap", {0, 0, 100, 30}, 2, 2, {16, 16}, {20, 15}, {77, 7}, {52, 7}},
  };
  for (const Case& c : cases) {
    const LarkButtonPlacement placed = LarkLayoutBitmapAndCaption(c.area, c.layout, c.bitmap, c.caption, c.alignment, 5);
    EXPECT_EQ(placed.bitmap, c.p) << c.what;
    EXPECT_EQ(placed.caption, c.q) << c.what;
  }
  // The bitmap is optional, and without one the layout value has nothing to place: the caption
  // stands 5 in from the left and (30 - 15) / 2 = 7 down.
  const LarkButtonPlacement alone = LarkLayoutBitmapAndCaption({0, 0, 100, 30}, 0, std::nullopt, LarkSize{8, 15}, 0, 5);
  EXPECT_EQ(alone.caption, (LarkPoint{5, 7})) << "without a bitmap the caption keeps its alignment";
}

TEST_F(PushButtons, CaptionsAreMeasuredWithoutMnemonicsAndBrokenOnlyWhereTyped) {
  LarkRecordingDC dc;
  EXPECT_EQ(LarkMeasureCaptionLines(dc, "&Save"), (LarkSize{24, 13}));
  EXPECT_EQ(LarkMeasureCaptionLines(dc, "Fish && Chips"), (LarkSize{72, 13}));
  EXPECT_EQ(LarkMeasureCaptionLines(dc, "Two\nlines here"), (LarkSize{60, 26}));
}

TEST_F(PushButtons, ACaptionIsDrawnLineByLineAlignedWithItsMnemonicUnderlined) {
  struct Case {
    PVInt32 alignment;
    std::vector<std::string> lines;  // "x,y text" of each line
    const char* underline;
  };
  // Two lines of 48 units in a 100-unit rectangle, 1 unit in from its edges; the recording surface's letters are 6 wide.
  const Case cases[] = {
      {kLarkCaptionRight, {"51,1 Line one", "51,14 line two"}, "MoveTo 81,13"},
      {kLarkCaptionLeft, {"1,1 Line one", "1,14 line two"}, "MoveTo 31,13"},
      {kLarkCaptionCentre, {"26,1 Line one", "26,14 line two"}, "MoveTo 56,13"},
  };
  // On the right a line starts at 100 - 1 - 48 = 51, centred at (100 - 48) / 2 = 26. Five
  // characters stand before the o, so its underline starts 5 * 6 = 30 further on, at 81 and 56.
  // The second line is 13 lower.
  for (const Case& c : cases) {
    LarkRecordingDC dc;
    LarkDrawCaptionLines(dc, {0, 0, 100, 30}, "Line &one\nline two", c.alignment);
    std::vector<std::string> lines;
    for (const std::string& call : dc.CallsStartingWith("TextOut ")) {
      // Two fields between the position and the text are skipped by the nested searches; the text
      // keeps its leading space, which then separates it from the position.
      const std::size_t at = call.find(' ') + 1, options = call.find(' ', at);
      lines.push_back(call.substr(at, options - at) + call.substr(call.find(' ', call.find(' ', options + 1) + 1)));
    }
    EXPECT_EQ(lines, c.lines) << c.alignment;
    // Comparing the whole list also shows that one underline is drawn, and none for the second
    // line, which has no mnemonic.
    EXPECT_EQ(dc.CallsStartingWith("MoveTo"), std::vector<std::string>{c.underline}) << "under the o, " << c.alignment;
  }
}

TEST_F(PushButtons, PressingMovesBitmapAndCaptionByOnePixel) {
  CBtnRteOb* button = Button(CBtnRteOb::kPlain);
  holdButtonPicture(button->m_bitmap, 16, 16);
  button->m_nLayout = kLarkBitmapLeft;
  button->m_nAlignment = kLarkCaptionLeft;
  button->m_strText = "Go";
  // Drawing takes the pressed state from the current control id and item state, so both are set
  // for the button's own id around Draw; the id goes back to -1 so that no later drawing takes the
  // state for a current one.
  const auto paint = [&](PVUInt32 state) {
    button->Update(true, 0);
    button->m_nCurrentControlId = button->GetDlgCtrlID();
    button->m_nCurrentItemState = state;
    LarkRecordingDC dc;
    button->Draw(dc);
    button->m_nCurrentControlId = -1;
    return std::pair{firstPlace(dc, "Blit"), firstPlace(dc, "TextOut")};
  };
  // The face starts at 10, and a 16-high bitmap in 30 leaves 7 above, hence 17. The caption starts
  // at 17 + 16 + 5 + 1 = 39. Pressed, both places move by 1 to the right and down.
  const auto [upBitmap, upCaption] = paint(0);
  const auto [downBitmap, downCaption] = paint(kLarkItemSelected);
  EXPECT_EQ(upBitmap, "17,17,33,33") << "the bitmap's left margin equals its top margin";
  EXPECT_EQ(downBitmap, "18,18,34,34");
  EXPECT_EQ(upCaption, "39,18") << "5 after the bitmap, 1 into the caption's rectangle";
  EXPECT_EQ(downCaption, "40,19");
}

TEST_F(PushButtons, AFocusedButtonDrawsItsFocusRectangleUnlessTheSettingsSayNot) {
  CBtnRteOb* button = Button(CBtnRteOb::kPlain);
  const auto focusRectangles = [&] {
    button->m_nCurrentControlId = button->GetDlgCtrlID();
    button->m_nCurrentItemState = kLarkItemFocus;
    LarkRecordingDC dc;
    button->Draw(dc);
    button->m_nCurrentControlId = -1;
    return dc.CallsStartingWith("Rectangle ");
  };
  EXPECT_EQ(focusRectangles(), std::vector<std::string>{"Rectangle 14,14,106,36"}) << "4 pixels inside the button";
  // The settings object is shared by everything in the test program, so the flag has to be put
  // back below or later tests would draw without focus rectangles.
  LarkGetSettings()->m_bNoFocusRects = 1;
  EXPECT_TRUE(focusRectangles().empty());
  LarkGetSettings()->m_bNoFocusRects = 0;
}

TEST_F(PushButtons, ABitmapLargerThanTheFaceIsCroppedToTheFaceLessTwoPixels) {
  CBtnRteOb* button = Button(CBtnRteOb::kPlain);  // 100 x 30 at (10, 10)
  // The picture is 40 wide in a face of 100, so its left and right edges stay at 40 and 80; its 40
  // rows do not fit in 30, so the cropping concerns the height.
  holdButtonPicture(button->m_bitmap, 40, 40);
  button->Update(true, 0);
  LarkRecordingDC dc;
  button->Draw(dc);
  // Centred at (40, 5) in the face: the top moves to the face's edge less 2, the height ends 2 above its bottom.
  EXPECT_EQ(firstPlace(dc, "Blit"), "40,12,80,36");
}

TEST_F(PushButtons, ADisabledButtonIsNotClicked) {
  // In mode 0 an OK button starts disabled and a changed value enables it. The mode is set before
  // the button is created, which is when the first state is decided.
  view_.autoRecord = 0;
  CBtnRteOb* ok = Button(CBtnRteOb::kOK);
  ASSERT_FALSE(WindowOf(*ok).IsEnabled()) << "nothing changed yet";
  Click(*ok);
  EXPECT_EQ(view_.recordings, 0);
  EXPECT_TRUE(FormEnds().empty());
  view_.ChangeValue();
  // The same button now answers, so it was the disabled window that stopped the first click and
  // not a missing handler or type.
  Click(*ok);
  EXPECT_EQ(FormEnds(), std::vector<PVUInt32>{1});
}

TEST_F(PushButtons, RecordsKeepEveryFieldAndOlderOnesTheConstructorsValues) {
  auto written = std::unique_ptr<CBtnRteOb>(static_cast<CBtnRteOb*>(CBtnRteOb::CreateObject()));
  // Layout, shape, alignment, spacer and type all differ from what a new button has, so a field
  // left out of the record would come back as its default and fail below.
  written->m_strText = "Line &one\nline two";
  written->m_nLayout = kLarkBitmapAbove;
  written->m_nDefault = 1;
  written->m_nButtonShape = 2;
  written->m_nAlignment = kLarkCaptionRight;
  written->m_nSpacerWidth = 9;
  written->m_nButtonType = CBtnRteOb::kCancel;
  written->m_strFilePath = "c:\\forms\\x.qft";
  written->m_bindOnClick.SetCode("Sub Ob1_OnClick()\nEnd Sub");
  auto read = std::unique_ptr<CBtnRteOb>(static_cast<CBtnRteOb*>(CBtnRteOb::CreateObject()));
  ASSERT_TRUE(LoadRecord(*read, StoredRecord(*written)));
  EXPECT_EQ(read->m_strText, written->m_strText);
  EXPECT_EQ(read->m_nLayout, kLarkBitmapAbove);
  EXPECT_EQ(read->m_nDefault, 1);
  EXPECT_EQ(read->m_nButtonShape, 2);
  EXPECT_EQ(read->m_nAlignment, kLarkCaptionRight);
  EXPECT_EQ(read->m_nSpacerWidth, 9);
  EXPECT_EQ(read->m_nButtonType, CBtnRteOb::kCancel);
  EXPECT_EQ(read->m_strFilePath, written->m_strFilePath);
  EXPECT_EQ(read->m_bindOnClick.m_strText, written->m_bindOnClick.m_strText);

  // Version 0 of the look, with the disabled bit in the Default word.
  auto base = std::unique_ptr<CBtnCtrlOb>(static_cast<CBtnCtrlOb*>(CBtnCtrlOb::CreateObject()));
  CSLArchiveWriter old;
  // The qualified call writes the CLarkCtrl part and no more; the rest of the record is then
  // written by hand in the reader's order: tag, text, font, default word, two more words, bitmap,
  // layout, shape.
  base->CLarkCtrl::Serialize(old);
  CLarkSectionTag(old, "CBtnCtrlOb", 0).WriteTag();
  old.WriteString8("Old");
  base->m_font.Serialize(old);
  old.WriteUInt32(kLarkWsDisabled | 1);
  old.WriteUInt32(PVUInt32(-1));
  old.WriteUInt32(PVUInt32(-1));
  base->m_bitmap.Serialize(old);
  old.WriteUInt32(kLarkBitmapRight);
  // The record ends with the shape. Alignment and spacer are not in it, so the loaded button must
  // keep the centred alignment and the 5 its constructor gave it.
  old.WriteUInt32(1);
  auto version0 = std::unique_ptr<CBtnCtrlOb>(static_cast<CBtnCtrlOb*>(CBtnCtrlOb::CreateObject()));
  ASSERT_TRUE(LoadRecord(*version0, old.Bytes()));
  EXPECT_EQ(version0->m_nDefault, 1) << "0x08000000 is cleared on reading";
  EXPECT_EQ(version0->m_nButtonShape, 1);
  EXPECT_EQ(version0->m_nAlignment, kLarkCaptionCentre);
  EXPECT_EQ(version0->m_nSpacerWidth, 5);

  // No tag: the shape only after the marker.
  for (bool marked : {false, true}) {
    // This record has the text directly after the CLarkCtrl part, where a tagged one has its tag,
    // so the reader has to recognise the missing tag and go on with the text intact.
    CSLArchiveWriter untagged;
    base->CLarkCtrl::Serialize(untagged);
    untagged.WriteString8("Untagged");
    base->m_font.Serialize(untagged);
    for (PVUInt32 value : {0u, PVUInt32(-1), PVUInt32(-1)}) untagged.WriteUInt32(value);
    base->m_bitmap.Serialize(untagged);
    untagged.WriteUInt32(kLarkBitmapLeft);
    // The comma joins both writes under the one condition: either the marker and the shape follow,
    // or the record stops after the layout and the shape stays 0.
    if (marked) untagged.WriteUInt32(kLarkArchiveMarker), untagged.WriteUInt32(2);
    auto plain = std::unique_ptr<CBtnCtrlOb>(static_cast<CBtnCtrlOb*>(CBtnCtrlOb::CreateObject()));
    ASSERT_TRUE(LoadRecord(*plain, untagged.Bytes())) << marked;
    EXPECT_EQ(plain->m_strText, "Untagged");
    EXPECT_EQ(plain->m_nButtonShape, marked ? 2 : 0);
  }
}

TEST_F(PushButtons, OlderActionRecordsTurnCommandsIntoBindingsAndUnknownTypesIntoPlainButtons) {
  auto look = std::unique_ptr<CBtnCtrlOb>(static_cast<CBtnCtrlOb*>(CBtnCtrlOb::CreateObject()));
  CSLArchiveWriter version2;
  // Serializing a CBtnCtrlOb writes the look without an action part, so a version 2 action section
  // can be put behind it by hand.
  look->Serialize(version2);
  CLarkSectionTag(version2, "CBtnRteOb", 2).WriteTag();
  version2.WriteUInt32(CBtnRteOb::kOK);
  version2.WriteString8("");
  CLarkBinding().Serialize(version2);
  version2.WriteUInt32(5);   // the command
  version2.WriteUInt32(77);  // the help context
  auto read = std::unique_ptr<CBtnRteOb>(static_cast<CBtnRteOb*>(CBtnRteOb::CreateObject()));
  ASSERT_TRUE(LoadRecord(*read, version2.Bytes()));
  // The old command number ends up in the low half of the binding's kind, under 0xFFFE: command 5
  // gives 0xFFFE0005. Such a binding has no script text and still must not count as empty.
  EXPECT_EQ(PVUInt32(read->m_bindOnClick.m_nKind), 0xFFFE0005u);
  EXPECT_FALSE(read->m_bindOnClick.IsEmpty());
  EXPECT_EQ(read->m_nHelpContext, 77);
  EXPECT_EQ(read->m_nButtonType, CBtnRteOb::kOK);

  // These types can be set on a button in memory but do not survive a record: the three named ones
  // are treated on reading just like 42, which is no type at all.
  for (PVInt32 type : {CBtnRteOb::kRecord, CBtnRteOb::kFile, CBtnRteOb::kHelp, 42}) {
    auto scripted = std::unique_ptr<CBtnRteOb>(static_cast<CBtnRteOb*>(CBtnRteOb::CreateObject()));
    scripted->m_nButtonType = type;
    auto back = std::unique_ptr<CBtnRteOb>(static_cast<CBtnRteOb*>(CBtnRteOb::CreateObject()));
    ASSERT_TRUE(LoadRecord(*back, StoredRecord(*scripted)));
    EXPECT_EQ(back->m_nButtonType, CBtnRteOb::kPlain) << type;
  }
}

// The buttons with the script library's language engines, in a registry of the test's own.
class PushButtonScripts : public PushButtons {
protected:
  // The registry has to be in place first, since registering the engines writes their classes into
  // it.
  void SetUp() override {
    pvSetClassRegistry(&registry_);
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
  }
  // The order mirrors the set-up: the script stops while its engine is still registered, the
  // engines are revoked while the registry is still set, and the pointer is cleared before the
  // registry_ member it points to is destroyed.
  void TearDown() override {
    view_.StopScript();
    pvRevokeScriptEngines();
    pvSetClassRegistry(nullptr);
    std::remove(registry_.GetPath().c_str());
  }
  // The registry keeps its data in a file, and the process id in the name gives each running test
  // program its own.
  PVRegistry registry_{::testing::TempDir() + "qn-button-registry-" + std::to_string(::getpid()) + ".dat"};
};

TEST_F(PushButtonScripts, CancelRunsItsClickAndClosesWithTwoWithoutRecording) {
  // The handler runs before the form is told to end, and its name joins the object's name on the
  // view with the event.
  CBtnRteOb* cancel = Button(CBtnRteOb::kCancel, "Sub Ob1_OnClick()\nEnd Sub");
  ASSERT_TRUE(view_.StartScript(u"VBScript", u"Sub Main()\nEnd Sub"));
  Click(*cancel);
  EXPECT_EQ(view_.handlersRun, std::vector<std::string>{"Ob1_OnClick"});
  EXPECT_EQ(view_.recordings, 0);
  EXPECT_EQ(FormEnds(), std::vector<PVUInt32>{2});
}

TEST_F(PushButtonScripts, OKRecordsFirstAndAFailedRecordingEndsTheClick) {
  CBtnRteOb* ok = Button(CBtnRteOb::kOK, "Sub Ob1_OnClick()\nEnd Sub");
  ASSERT_TRUE(view_.StartScript(u"VBScript", u"Sub Main()\nEnd Sub"));
  // A click on OK goes through recording, OnClick and closing, in that order, and each stage can
  // end it. The first click stops at the recording, the second at the document's refusal, and the
  // third gets through with result 1.
  view_.recordSucceeds = false;
  Click(*ok);
  // The view counts attempts, so a recording that fails still adds one.
  EXPECT_EQ(view_.recordings, 1);
  EXPECT_TRUE(view_.handlersRun.empty()) << "OnClick does not run";
  EXPECT_TRUE(FormEnds().empty()) << "the form stays open";
  view_.recordSucceeds = true;
  view_.mayClose = false;
  Click(*ok);
  EXPECT_EQ(view_.handlersRun.size(), 1u);
  EXPECT_TRUE(FormEnds().empty()) << "the document refused to close";
  view_.mayClose = true;
  Click(*ok);
  EXPECT_EQ(FormEnds(), std::vector<PVUInt32>{1});
}

TEST_F(PushButtonScripts, ScriptsSetCaptionsTypesRangesAndValues) {
  CBtnRteOb* button = Button(CBtnRteOb::kPlain);  // Ob1
  // Adoption order decides the names the script uses: the button is Ob1, the spinner Ob2 and the
  // slider Ob3.
  auto* spinner = static_cast<CSpinnerRt*>(view_.Adopt(static_cast<CLarkOb*>(CSpinnerRt::CreateObject()), "Ob", {10, 50, 23, 72}));
  spinner->ReleaseBindings(false);  // Ob2
  auto* slider = static_cast<CSliderRt*>(view_.Adopt(static_cast<CLarkOb*>(CSliderRt::CreateObject()), "Ob", {30, 50, 130, 80}));
  slider->ReleaseBindings(false);  // Ob3
  // The slider's limits are set before its value, which is placed between them: 12.34 lies 2.34
  // above 10 in a range of 10, so the thumb goes to position 23 and the value reads back as 12.3.
  ASSERT_TRUE(view_.StartScript(u"VBScript",
                                u"Function Main()\n"
                                u"  Ob1.Text = \"&Again\"\n  Ob1.ButtonType = 6\n  Ob1.Layout = 24\n"
                                u"  Ob2.Orientation = 64\n  Ob2.MaximumEq = 300\n  Ob2.DecimalBase = 16\n  Ob2.IncrAccelerator = 3\n"
                                u"  Ob3.MinimumEq = 10\n  Ob3.MaximumEq = 20\n  Ob3.Value = 12.34\n"
                                u"  Ob2.Accelerator = 83\n  Ob3.Accelerator = 84\n  Ob3.Accelerator = 85\n"
                                u"  Main = Ob1.Bitmap & \"|\" & Ob2.MaximumEq & \"|\" & Ob3.Value\n"
                                u"End Function"));
  VARIANT answer;
  // The variant must be initialised before the call writes to it. The string in it is freed by
  // VariantClear, so the view on it is compared before that.
  VariantInit(&answer);
  ASSERT_EQ(view_.Call("Main", &answer), S_OK);
  ASSERT_EQ(answer.vt, VT_BSTR);
  EXPECT_EQ(pvBstrView(answer.bstrVal), u"|300|12.3");
  VariantClear(&answer);
  EXPECT_EQ(WindowOf(*button).text, "&Again");
  // The script's layout 24 is the same value as kLarkBitmapAbove, which shows that scripts use the
  // stored numbers directly.
  EXPECT_EQ(button->m_nLayout, kLarkBitmapAbove);
  Click(*button);
  EXPECT_EQ(view_.recordings, 1) << "a script's type 6 records";
  EXPECT_TRUE(FormEnds().empty()) << "and does not close";
  EXPECT_NE(WindowOf(*spinner).style & kLarkUdsHorz, 0u) << "the live control is re-styled at once";
  EXPECT_EQ(WindowOf(*spinner).upDown.state.GetBase(), 16);
  EXPECT_EQ(WindowOf(*spinner).upDown.state.IncrementAfter(0), 3u);
  EXPECT_EQ(WindowOf(*slider).trackbar.position, 23);
  EXPECT_EQ(view_.valueChanges[slider], 1) << "setting the value tells the view";
  // The codes 83, 84 and 85 are the letters S, T and U. The slider is given T and then U, and may
  // hold just the last one.
  EXPECT_EQ(view_.accelerators['S'], spinner);
  EXPECT_EQ(view_.accelerators['T'], nullptr) << "the slider's old character is freed";
  EXPECT_EQ(view_.accelerators['U'], slider);
}

TEST_F(PushButtons, PlainAndScriptOnlyTypesNeverCloseTheForm) {
  CBtnRteOb* plain = Button(CBtnRteOb::kPlain);
  Click(*plain);
  CBtnRteOb* recorder = Button(CBtnRteOb::kRecord);
  Click(*recorder);
  // Both buttons have been clicked by now, so a count of 1 also shows that the plain one recorded
  // nothing.
  EXPECT_EQ(view_.recordings, 1) << "type 6 records";
  EXPECT_TRUE(view_.formMessages.empty());
  view_.designMode = true;
  // A Cancel button is used because it would end the form at once if the click got through.
  CBtnRteOb* designed = Button(CBtnRteOb::kCancel);
  Click(*designed);
  EXPECT_TRUE(view_.formMessages.empty()) << "no click while the form is designed";
}

TEST_F(PushButtons, OKFollowsTheRecordingMode) {
  struct Case {
    PVInt32 mode;
    bool atStart, afterChange;
  };
  // Recording every change leaves the button as the object's enabling says until an exchange.
  for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, true}}) {
    // All passes share one view, so the mode and the modified flag are set anew before the buttons
    // are created; otherwise the change made in one pass would carry over into the next.
    view_.autoRecord = c.mode;
    view_.modified = false;
    CBtnRteOb* ok = Button(CBtnRteOb::kOK);
    CBtnRteOb* cancel = Button(CBtnRteOb::kCancel);
    EXPECT_EQ(WindowOf(*ok).IsEnabled(), c.atStart) << "mode " << c.mode;
    view_.ChangeValue();
    EXPECT_EQ(WindowOf(*ok).IsEnabled(), c.afterChange) << "mode " << c.mode;
    EXPECT_TRUE(WindowOf(*cancel).IsEnabled()) << "mode " << c.mode;
    // The exchange puts the button back to what the mode asks for, although a value has changed:
    // modes 0 and 1 disable OK and mode 2 leaves it enabled.
    int save = 1;
    ok->ResolveIfUnset(&save);
    EXPECT_EQ(WindowOf(*ok).IsEnabled(), c.mode == 2) << "the exchange, mode " << c.mode;
  }
}

TEST_F(PushButtons, TheCaptionComesBackFromTheWindowAndTheMnemonicIsTheAccelerator) {
  CBtnRteOb* button = Button(CBtnRteOb::kPlain);
  button->SetCaption("&Apply");
  // The window's text has to be read before ReleaseBindings(true), which copies it into m_strText
  // and leaves the button without a window. The accelerator is the letter after the ampersand.
  EXPECT_EQ(WindowOf(*button).text, "&Apply");
  EXPECT_EQ(button->GetAccelerator(), 'A');
  button->ReleaseBindings(true);
  EXPECT_EQ(button->m_strText, "&Apply");
  EXPECT_EQ(button->GetChildWindow(), nullptr);
}

TEST_F(PushButtons, ABitmapFileThatCannotBeReadChangesOnlyTheName) {
  auto button = std::unique_ptr<CBtnCtrlOb>(static_cast<CBtnCtrlOb*>(CBtnCtrlOb::CreateObject()));
  // The path is kept in the picture even though loading failed, while GetBitmapName answers with
  // an empty string as long as no picture is loaded.
  button->SetBitmapFile("/nonexistent/Pic.BMP");
  EXPECT_EQ(button->m_bitmap.m_nKind, CExtDib::kNoPicture);
  EXPECT_EQ(button->m_bitmap.m_strFileName, "/nonexistent/Pic.BMP");
  EXPECT_EQ(button->GetBitmapName(), "");

  CDib picture;
  LarkPixels pixels;
  pixels.width = pixels.height = 4;
  pixels.colors.assign(16, LarkRGB(1, 2, 3));
  ASSERT_TRUE(picture.CreateFromPixels(pixels));
  const std::string path = ::testing::TempDir() + "/Button Pic.BMP";
  ASSERT_TRUE(picture.WriteFile(path));
  // The same button is used again, so a failed load does not stand in the way of a later one. The
  // name it reports is the last part of the path in lower case.
  button->SetBitmapFile(path);
  EXPECT_EQ(button->m_bitmap.m_nKind, CExtDib::kLinked);
  EXPECT_EQ(button->GetBitmapName(), "button pic.bmp");
  EXPECT_EQ(button->m_bitmap.GetDimensions(), (LarkSize{4, 4}));
}

}  // namespace

namespace {

// Returns the ids of the last items in list order. The minimum keeps the start inside the vector:
// asking for 9 of 5 gives all 5 and not an iterator before the beginning.
std::vector<PVUInt32> listedIds(CLarkOb& object, std::size_t last) {
  CPropList list;
  object.BuildPropList(list, false);
  std::vector<PVUInt32> ids;
  for (const auto& item : list) ids.push_back(item->m_nPropId);
  return std::vector<PVUInt32>(ids.end() - std::ptrdiff_t(std::min(last, ids.size())), ids.end());
}

TEST_F(PushButtons, PropertyListsEndWithTheKindsOwnItemsInOrder) {
  CBtnRteOb* button = Button(CBtnRteOb::kPlain);
  // The tail is compared, so items that base classes put in front may change without breaking this
  // test, while the order of the nine at the end is fixed.
  EXPECT_EQ(listedIds(*button, 9), (std::vector<PVUInt32>{27208, 27212, 27157, 27264, 27265, 27160, 27211, 27248, 27257}));
  CPropList all;
  button->BuildPropList(all, false);
  // The whole list is searched here, because an unwanted item could stand before the last nine.
  for (const auto& item : all) EXPECT_NE(item->m_nPropId, 27258u) << "no change event for a button";
  std::unique_ptr<CPropOb> spacer = button->CreatePropItem(27211, false);
  auto* number = dynamic_cast<CPropInt*>(spacer.get());
  // The cast gives null if the item is of another class, so it is asserted before the limit is
  // read; for a width of 100 the limit is 100 / 2 - 1 = 49.
  ASSERT_TRUE(number);
  EXPECT_EQ(number->m_max, 49) << "up to half the button's width less 1";
}

}  // namespace

namespace {

TEST_F(PushButtons, AFileButtonIsEnabledOnlyWhenItsFileExists) {
  const std::string path = ::testing::TempDir() + "/file-button.txt";
  // The file is opened for writing just to create it; it stays empty, since its existence is what
  // decides.
  std::FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_TRUE(file);
  std::fclose(file);
  struct Case {
    std::string path;
    bool enabled;
  };
  // The toolkit's folder holds the file by the last part of a path written with backslashes, in lower case.
  const std::string toolkit = LarkGetSettings()->m_strToolkitPath;
  // The toolkit folder is part of the shared settings. It is saved above and put back after the
  // loop, which the EXPECT checks inside do not leave early.
  LarkGetSettings()->m_strToolkitPath = ::testing::TempDir();
  // An existing path counts as it stands. "C:\Forms\File-Button.TXT" does not exist as such, but
  // its last part in lower case, file-button.txt, is in the toolkit folder; the other name is
  // found in neither place, and an empty path disables the button.
  for (const Case& c : {Case{"", false}, Case{"/nonexistent/none.txt", false}, Case{path, true},
                        Case{"C:\\Forms\\File-Button.TXT", true}, Case{"C:\\Forms\\Other.txt", false}}) {
    auto* button = static_cast<CBtnRteOb*>(view_.Adopt(static_cast<CLarkOb*>(CBtnRteOb::CreateObject()), "Ob", {10, 10, 110, 40}));
    button->m_nButtonType = CBtnRteOb::kFile;
    // The path has to be in place before ReleaseBindings(false), as the window's enabled state is
    // read straight after it.
    button->m_strFilePath = c.path;
    button->ReleaseBindings(false);
    EXPECT_EQ(WindowOf(*button).IsEnabled(), c.enabled) << "'" << c.path << "'";
  }
  LarkGetSettings()->m_strToolkitPath = toolkit;
  std::remove(path.c_str());
}

}  // namespace

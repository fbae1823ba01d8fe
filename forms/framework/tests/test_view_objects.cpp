// "TheView" and "TheFrame": the form's and its window's script objects,
// driven from the form's JScript and VBScript.
#include "forms/framework/larksettings.h"
#include "forms/framework/tests/larkrecordsupport.h"
#include "forms/framework/tests/larkscriptfixture.h"
#include "forms/framework/tests/larktestframewnd.h"
#include "forms/framework/tests/larktestsupport.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Views listed as open run views for as long as the object lives.
class OpenViews {
public:
  explicit OpenViews(std::initializer_list<ILarkView*> views) : views_(views) {
    for (ILarkView* view : views_) LarkGetSettings()->m_runViews.push_back(view);
  }
  ~OpenViews() {
    for (ILarkView* view : views_) std::erase(LarkGetSettings()->m_runViews, view);
  }
  OpenViews(const OpenViews&) = delete;
  OpenViews& operator=(const OpenViews&) = delete;

private:
  std::vector<ILarkView*> views_;
};

class ViewObjects : public LarkScriptTest {
protected:
  void SetUp() override {
    LarkScriptTest::SetUp();
    view_.parentFrame = &frame_;
    view_.CreateScriptObjects();
  }
  CLarkViewOb& theView() { return *view_.viewOb; }
  CLarkFrameOb& theFrame() { return *view_.FrameObject(); }
  void Start(const char16_t* language, std::u16string_view text) {
    ASSERT_TRUE(view_.StartScript(language, text));
  }
  void Run(std::string_view procedure) { EXPECT_EQ(view_.Call(procedure), S_OK) << procedure; }

  LarkTestFrameWnd frame_;
};

TEST_F(ViewObjects, TheirNamesAndKinds) {
  EXPECT_EQ(theView().m_strName, "TheView");
  EXPECT_EQ(theFrame().m_strName, "TheFrame");
  EXPECT_EQ(theView().GetObjectKind(), 1);
  EXPECT_EQ(theFrame().GetObjectKind(), 2);
  EXPECT_EQ(theFrame().GetFrameWnd(), &frame_);
  ASSERT_NE(theView().GetLayerList(), nullptr);
  EXPECT_EQ(theView().GetLayerList()->GetCount(), 1u) << "a default layer";
}

TEST_F(ViewObjects, FormFindMatchesAnyCaseAndSkipsFormsInTheDesigner) {
  LarkTestView designed, running;
  for (LarkTestView* other : {&designed, &running}) {
    other->CreateScriptObjects();
    other->viewOb->m_strFormName = "Main";
  }
  designed.designMode = true;
  designed.viewOb->m_nScrollWidth = 111;
  running.viewOb->m_nScrollWidth = 222;
  OpenViews open{&designed, &running};

  Start(u"JScript",
        u"function find() { Host.Log(TheView.FormFind('MAIN').ScrollWidth); Host.Log(TheView.IsFormOpen('Other')); "
        u"Host.Log(TheView.FormFind('Other') == null); }");
  Run("find");
  EXPECT_EQ(log_, (std::vector<std::string>{"222", "False", "True"}));

  log_.clear();
  view_.StopScript();
  Start(u"VBScript", u"Sub Find()\n Host.Log TheView.FormFind(\"main\").ScrollWidth\n"
                     u" Host.Log TheView.IsFormOpen(\"Main\")\nEnd Sub");
  Run("Find");
  EXPECT_EQ(log_, (std::vector<std::string>{"222", "True"}));

  running.hasWindow = false;
  EXPECT_EQ(theView().FormFind("Main"), nullptr) << "a view without its window is not open";
}

// A view with the layer "Back" (id 1) and an object on it whose click is bound.
struct BackLayer {
  explicit BackLayer(LarkTestView& view) {
    CLayerFmt& layers = *view.viewOb->GetLayerList();
    CLarkLayerItem& back = layers.m_items.emplace_back();
    back.m_nID = 1;
    back.m_strName = "Back";
    const LarkRect rect{0, 0, 20, 20};
    onBack = view.Add("Text", &rect);
    onBack->m_nLayerID = 1;
    onBack->m_bindClick.SetCode("Sub Text1_OnClick()\nEnd Sub");
    onBack->m_bindInitialize.SetCode("Sub Text1_OnInitialize()\n Host.Log \"init\"\nEnd Sub");
    onFront = view.Add("Text", &rect);
  }
  CLarkOb* onBack;
  CLarkOb* onFront;
};

TEST_F(ViewObjects, HidingALayerReleasesItsObjectsAndShowingItRunsTheirInitialize) {
  BackLayer form(view_);
  Start(u"VBScript", u"Sub Hide()\n TheView.Layer(\"Back\") = 0\n Host.Log TheView.Layer(\"Back\")\nEnd Sub\n"
                     u"Sub Show()\n TheView.Layer(\"Back\") = 1\nEnd Sub\n"
                     u"Sub Unknown()\n TheView.Layer(\"back\") = 0\n Host.Log TheView.Layer(\"back\")\nEnd Sub");
  ASSERT_EQ(form.onBack->m_bindClick.m_pOwner, form.onBack);
  view_.changes.clear();
  Run("Hide");
  EXPECT_FALSE(form.onBack->IsVisible());
  EXPECT_EQ(form.onBack->m_bindClick.m_pOwner, nullptr) << "bindings released";
  EXPECT_GE(view_.changes[form.onBack], 1) << "redrawn";
  EXPECT_EQ(view_.changes[form.onFront], 0);
  EXPECT_FALSE(view_.IsUpdateLocked());
  EXPECT_EQ(log_, (std::vector<std::string>{"False"}));

  Run("Show");
  EXPECT_TRUE(form.onBack->IsVisible());
  EXPECT_EQ(form.onBack->m_bindClick.m_pOwner, form.onBack) << "resolved again";
  EXPECT_EQ(log_, (std::vector<std::string>{"False", "init"}));

  Run("Unknown");  // names are compared exactly
  EXPECT_TRUE(form.onBack->IsVisible());
  EXPECT_EQ(log_.back(), "False");
}

TEST_F(ViewObjects, ALayerPutWithTheFlagBitOrItsOwnValueTouchesNoObject) {
  BackLayer form(view_);
  form.onBack->ResolveBindings();
  view_.changes.clear();
  theView().PutLayer("Back", 1);
  EXPECT_TRUE(view_.changes.empty()) << "already shown";

  theView().PutLayer("Back", CLarkViewOb::kLayerFlagOnly | 0);
  EXPECT_FALSE(theView().GetLayer("Back"));
  EXPECT_EQ(form.onBack->m_bindClick.m_pOwner, form.onBack) << "bindings kept";
  EXPECT_TRUE(view_.changes.empty());

  view_.designMode = true;
  theView().PutLayer("Back", 1);
  EXPECT_EQ(view_.wholeRefreshes, 1) << "the designer redraws everything";
  EXPECT_EQ(form.onBack->m_bindClick.m_pOwner, form.onBack);
}

TEST_F(ViewObjects, TheViewsEventsRunWithTheirArguments) {
  EXPECT_EQ(theView().FireClick(), 0) << "no script";
  theView().m_bindings[CLarkViewOb::kMouseDown].SetCode(
      "Sub TheView_OnMouseDown(Button, Shift, X, Y)\n Host.Log Button & \" \" & Shift & \" \" & X & \",\" & Y\nEnd Sub");
  theView().m_bindings[CLarkViewOb::kDragOver].SetCode(
      "Sub TheView_OnDragOver(Data, Effect, Button, Shift, X, Y)\n Host.Log \"over \" & Effect\nEnd Sub");
  theView().m_bindings[CLarkViewOb::kPutXmlValue].SetCode(
      "Sub TheView_OnQftPutXmlValue(XmlValue)\n Host.Log \"value \" & XmlValue\nEnd Sub");
  theView().m_bindings[CLarkViewOb::kClick].SetCode("Sub TheView_OnClick()\n Host.Log \"click\"\nEnd Sub");
  Start(u"VBScript", u"");
  constexpr int kShiftAndControl = 0x0004 | 0x0008;
  EXPECT_EQ(theView().FireMouseDown(1, kShiftAndControl, {30, 40}), 1);
  EXPECT_FALSE(theView().FireDragOver(nullptr, 0, {0, 0})) << "no text: no effect";
  VARIANT value;
  value.vt = VT_I4;
  value.lVal = 7;
  theView().FirePutXmlValue(value);
  EXPECT_EQ(theView().FireClick(), 1);
  EXPECT_FALSE(theView().FireDragDrop(nullptr, 0, {0, 0})) << "no handler";
  EXPECT_EQ(log_, (std::vector<std::string>{"1 3 30,40", "over 0", "value 7", "click"}));
}

TEST_F(ViewObjects, MappingEnabledReadInsideItsHandlerGivesTheStoredValue) {
  theView().m_bindings[CLarkViewOb::kGetMappingEnabled].SetCode(
      "Sub TheView_OnQftGetMappingEnabled()\n Host.Log TheView.MappingEnabled\n TheView.MappingEnabled = 0\nEnd Sub");
  Start(u"VBScript", u"Sub Ask()\n Host.Log TheView.MappingEnabled\nEnd Sub");
  Run("Ask");
  EXPECT_EQ(log_, (std::vector<std::string>{"-1", "0"}));
  EXPECT_FALSE(theView().m_bInGetMappingEnabled);
}

TEST_F(ViewObjects, OkAndCancelEndTheFormOnlyWhenItsDocumentMayClose) {
  Start(u"JScript", u"function ok() { TheView.Ok(); } function cancel() { TheView.Cancel(); }"
                    u"function open() { TheView.OpenDoc('/forms/Next.xml'); }");
  view_.mayClose = false;
  Run("ok");
  EXPECT_TRUE(view_.formMessages.empty());
  EXPECT_TRUE(view_.framePositions.empty());

  view_.mayClose = true;
  Run("ok");
  Run("cancel");
  ASSERT_EQ(view_.formMessages.size(), 2u);
  EXPECT_EQ(view_.formMessages[0].message, kLarkMsgEndForm);
  EXPECT_EQ(view_.formMessages[0].wParam, 1u);
  EXPECT_EQ(view_.formMessages[0].lParam, 1);
  EXPECT_EQ(view_.formMessages[1].wParam, 2u);
  EXPECT_EQ(view_.framePositions, (std::vector<bool>{false, false}));

  Run("open");
  ASSERT_EQ(view_.formMessages.size(), 3u);
  EXPECT_EQ(view_.formMessages[2].message, kLarkMsgOpenDocument);
  EXPECT_EQ(view_.formMessages[2].path, "/forms/Next.xml");
}

TEST_F(ViewObjects, TheTagKeepsATextAndAScriptsValue) {
  Start(u"JScript", u"function text() { Host.Log(typeof TheView.Tag); } function number() { TheView.Tag = 42; "
                    u"Host.Log(typeof TheView.Tag); Host.Log(TheView.Tag + 1); }");
  theView().m_strTag = "from the list";
  Run("text");
  Run("number");
  EXPECT_EQ(log_, (std::vector<std::string>{"string", "number", "43"}));
  EXPECT_EQ(theView().m_strTag, "from the list") << "the saved text stays";
}

TEST_F(ViewObjects, ScriptReferencesOutliveTheViewWithoutUsingIt) {
  Start(u"JScript", u"var kept; function keep() { kept = TheView; } function use() { try { kept.ScrollWidth; "
                    u"Host.Log('used'); } catch (e) { Host.Log('gone'); } }");
  Run("keep");
  view_.DiscardViewOb();
  Run("use");
  EXPECT_EQ(log_, (std::vector<std::string>{"gone"}));
}

TEST_F(ViewObjects, MinimizeBoxOffInEitherFormRemovesTheBox) {
  Start(u"JScript", u"function off(v) { TheFrame.MinimizeBox = v; } function zero() { off(0); } "
                    u"function complement() { off(0xFFFDFFFF | 0); } function on() { off(0x20000); }");
  Run("zero");
  EXPECT_EQ(frame_.style & kLarkStyleMinimizeBox, 0u);
  Run("on");
  EXPECT_NE(frame_.style & kLarkStyleMinimizeBox, 0u);
  Run("complement");
  EXPECT_EQ(frame_.style & kLarkStyleMinimizeBox, 0u);

  // The complement never equals the window's bit: every update changes the style again.
  theFrame().m_nWhatsThisHelp = 0;
  const int before = frame_.styleChanges;
  theFrame().ApplyStyle(0);
  EXPECT_EQ(frame_.styleChanges, before + 1);
  EXPECT_NE(frame_.sizeFlags.back() & kLarkPosFrameChanged, 0u);
  theFrame().m_nMinimizeBox = 0;
  theFrame().ApplyStyle(0);
  theFrame().ApplyStyle(0);
  EXPECT_EQ(frame_.styleChanges, before + 1) << "0 agrees with a window without the box";
  EXPECT_EQ(frame_.sizeFlags.back() & kLarkPosFrameChanged, 0u);
}

TEST_F(ViewObjects, TheFrameSizesItsClientAreaAndTakesItsTitle) {
  Start(u"VBScript", u"Sub Size()\n TheFrame.Width = 320\n TheFrame.Height = 180\n TheFrame.Title = \"Order\"\nEnd Sub");
  Run("Size");
  EXPECT_EQ(frame_.client, (LarkSize{320, 180}));
  EXPECT_EQ(frame_.windowText, "Order");
  EXPECT_NE(frame_.sizeFlags.back() & kLarkPosNoMove, 0u);

  frame_.hasDocument = true;
  theFrame().m_strTitle = "Document";
  frame_.style |= kLarkStyleMaximize;
  theFrame().m_nWidth = 500;
  theFrame().Update(true, 0);
  EXPECT_EQ(frame_.documentTitle, "Document");
  EXPECT_EQ(frame_.client, (LarkSize{320, 180})) << "a maximised window keeps its size";
  EXPECT_EQ(view_.hints.back(), 0) << "in run mode the view is updated";

  view_.designMode = true;
  view_.settings.pendingChange = true;
  theFrame().Update(false, 0);
  EXPECT_EQ(view_.documentChanges, 1) << "the designer's pending change marks the document";
}

TEST_F(ViewObjects, TheViewsUpdateFollowsTheDesignersLayers) {
  view_.designMode = true;
  view_.settings.currentLayerIndex = 5;
  view_.settings.layerCount = 2;
  theView().Update(true, 7);
  EXPECT_EQ(view_.selectedLayers, (std::vector<PVInt32>{2}));
  EXPECT_EQ(view_.layerBarRefreshes, 1);
  EXPECT_EQ(view_.windowInvalidations, (std::vector<bool>{true}));
  EXPECT_EQ(view_.hints, (std::vector<int>{7}));
}

TEST_F(ViewObjects, PropertyListsInTheirOrder) {
  auto ids = [](CLarkBaseOb& object) {
    CPropList list;
    object.BuildPropList(list, true);
    std::vector<PVUInt32> out;
    for (const auto& item : list) out.push_back(item->m_nPropId);
    return out;
  };
  EXPECT_EQ(ids(theView()), (std::vector<PVUInt32>{26685, 27295, 27282, 27283, 27284, 27152, 27262, 27263, 27257,
                                                   27286, 27382, 27158, 27381, 27454, 27433, 27432, 27434, 27436,
                                                   27438, 27466, 27468, 27470, 60812, 60810, 60815}));
  EXPECT_EQ(ids(theFrame()), (std::vector<PVUInt32>{27144, 27140, 27141, 27243, 27244, 27245, 27285}));
  view_.designMode = true;
  frame_.style |= kLarkStyleMaximize;
  EXPECT_EQ(ids(theFrame()), (std::vector<PVUInt32>{27144, 27243, 27244, 27245, 27285, 27279}));

  auto border = theFrame().CreatePropItem(27245, true);
  auto* combo = dynamic_cast<CPropCombo*>(border.get());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->m_choices, (CLarkChoiceArray{{"Fixed", PVInt32(~0x40000u)}, {"Sizable", 0x40000}}));
}

TEST(ViewObjectRecord, RoundTripsAndKeepsTheLow16BitsOfTheScrollSize) {
  LarkTestView view;
  view.CreateScriptObjects();
  CLarkViewOb& original = *view.viewOb;
  original.m_nScrollWidth = 70000;
  original.m_clrBack = -1;
  original.m_strFormName = "Orders";
  original.m_strTag = "t";
  original.m_nMappingEnabled = 0;
  original.m_bindings[CLarkViewOb::kDragEnter].SetCode("Sub TheView_OnDragEnter()\nEnd Sub");
  original.m_font.FromText("-13,0,0,0,700,1,0,0,0,1,2,1,34,Sans");
  original.GetLayerList()->m_items.push_back({});
  original.GetLayerList()->m_items.back().m_strName = "Back";

  auto read = larkMake<CLarkViewOb>();
  EXPECT_TRUE(larkLoad(*read, larkStored(original)));
  EXPECT_EQ(read->m_nScrollWidth, 4464);
  EXPECT_EQ(read->m_clrBack, -1) << "saved as -1, not the colour";
  EXPECT_EQ(read->m_strFormName, "Orders");
  EXPECT_EQ(read->m_strTag, "t");
  EXPECT_EQ(read->m_nMappingEnabled, 0);
  EXPECT_TRUE(read->m_bindings[CLarkViewOb::kDragEnter].IsEqual(original.m_bindings[CLarkViewOb::kDragEnter]));
  EXPECT_EQ(read->m_font.m_logFont.lfWeight, 700);
  EXPECT_EQ(read->m_font.m_logFont.lfFaceName, "Sans");
  EXPECT_EQ(*read->GetLayerList(), *original.GetLayerList());

  original.GetLayerList()->m_items.clear();
  EXPECT_TRUE(larkLoad(*read, larkStored(original)));
  EXPECT_EQ(read->GetLayerList()->GetCount(), 1u) << "a list saved empty comes back with a default layer";

  auto copy = LarkHeld<CLarkViewOb>(original.Clone());
  EXPECT_EQ(copy->m_strFormName, "Orders");
  EXPECT_EQ(copy->GetView(), &view);
}

TEST(ViewObjectRecord, TheUntaggedLayoutReadsWhatItsMarkersAnnounce) {
  CSLArchiveWriter old;
  old.WriteUInt32(0x00FF00FF);  // Color
  old.WriteUInt32(0x22222222);
  old.WriteUInt32(1);  // ReportLock
  old.WriteDouble(2.5);
  old.WriteUInt32(0x44444444);
  old.WriteUInt32(0);  // flat
  auto read = larkMake<CLarkViewOb>();
  EXPECT_TRUE(larkLoad(*read, old.Bytes()));
  EXPECT_EQ(read->m_clrBack, 0x00FF00FF);
  EXPECT_EQ(read->m_nAutoRecord, 2) << "no marker: the default";
  EXPECT_EQ(read->m_nReportLock, 1);
  EXPECT_EQ(read->m_dPrintScale, 2.5);
  EXPECT_EQ(read->m_n3D, 0);
}

TEST(ViewObjectRecord, EveryTruncationEndsInTheArchivesFailure) {
  LarkTestView view;
  view.CreateScriptObjects();
  view.FrameObject()->m_locals.m_items.push_back({0, 1, "A", "1", true});
  for (CLarkBaseOb* object : {static_cast<CLarkBaseOb*>(view.viewOb), view.frameOb}) {
    const std::vector<PVUInt8> whole = larkStored(*object);
    for (std::size_t size = 0; size < whole.size(); ++size) {
      const std::vector<PVUInt8> cut(whole.begin(), whole.begin() + std::ptrdiff_t(size));
      auto read = larkMake<CLarkViewOb>();
      auto readFrame = larkMake<CLarkFrameOb>();
      CLarkBaseOb& target = object == view.viewOb ? static_cast<CLarkBaseOb&>(*read) : *readFrame;
      const PVInt32 detail = ioFailureOf([&] { larkLoad(target, cut); });
      EXPECT_TRUE(detail == PVIOFailure::kEndOfData || detail == PVIOFailure::kDamagedData) << size;
    }
  }
}

TEST(FrameObjectRecord, RoundTripsAndReadsTheLegacyValueOfOlderVersions) {
  auto original = larkMake<CLarkFrameOb>();
  original->m_strTitle = "Order";
  original->m_nWidth = 70000;
  original->m_nMinimizeBox = 0;
  original->m_nWhatsThisHelp = 0x400;
  original->m_locals.m_items.push_back({0, 1, "A", "1", true});
  auto read = larkMake<CLarkFrameOb>();
  EXPECT_TRUE(larkLoad(*read, larkStored(*original)));
  EXPECT_EQ(read->m_strTitle, "Order");
  EXPECT_EQ(read->m_nWidth, 4464);
  EXPECT_EQ(read->m_nMinimizeBox, 0);
  EXPECT_EQ(read->m_nWhatsThisHelp, 0x400);
  EXPECT_EQ(read->m_locals, original->m_locals);
  EXPECT_FALSE(read->m_pLegacyBinding);

  // Version 1: the locals, a legacy value and a binding record in place of WhatsThisHelp.
  CSLArchiveWriter v1;
  v1.WriteUInt32(CLarkSectionTag::kMark | 1);
  v1.WriteString8("Old");
  v1.WriteUInt16(200);
  v1.WriteUInt16(100);
  for (PVUInt32 style : {0x20000u, 0x10000u, 0x40000u}) v1.WriteUInt32(style);
  v1.WriteUInt16(0);  // no locals
  v1.WriteUInt32(5);
  CLarkBinding stored;
  stored.SetCode("Sub Old()\nEnd Sub");
  stored.Serialize(v1);
  auto old = larkMake<CLarkFrameOb>();
  EXPECT_TRUE(larkLoad(*old, v1.Bytes()));
  ASSERT_TRUE(old->m_pLegacyBinding);
  EXPECT_EQ(PVUInt32(old->m_pLegacyBinding->m_nKind), 0xFFFE0005u);
  EXPECT_EQ(old->m_pLegacyBinding->m_strText, "Sub Old()\nEnd Sub");
  EXPECT_EQ(old->m_nWhatsThisHelp, PVInt32(0xFFFFFBFF)) << "the default";

  auto again = larkMake<CLarkFrameOb>();
  EXPECT_TRUE(larkLoad(*again, larkStored(*old)));
  EXPECT_FALSE(again->m_pLegacyBinding) << "the legacy binding is never stored";
  EXPECT_EQ(again->m_strTitle, "Old");
}

TEST(FrameObjectRecord, TheUntaggedLayoutWithItsMarkers) {
  CSLArchiveWriter old;
  old.WriteString8("Untagged");
  old.WriteUInt16(10);
  old.WriteUInt16(20);
  for (PVUInt32 style : {0u, 0u, 0u}) old.WriteUInt32(style);
  old.WriteUInt32(0x33333333);
  old.WriteUInt32(0x12);
  auto read = larkMake<CLarkFrameOb>();
  EXPECT_TRUE(larkLoad(*read, old.Bytes()));
  EXPECT_EQ(read->m_strTitle, "Untagged");
  ASSERT_TRUE(read->m_pLegacyBinding);
  EXPECT_EQ(PVUInt32(read->m_pLegacyBinding->m_nKind), 0xFFFE0012u);
}

}  // namespace

// The property window of the view that holds embedded objects: the
// embedded object's row, alone and in a multi-selection, its properties
// dialog with a new scale and the geometry rows that follow it, and the
// other rows as in the plain window.
#include "forms/designer/tests/larkpropertywindowface.h"
#include "forms/framework/ole/larkoleob.h"
#include "forms/framework/ole/larkpropole.h"
#include "forms/runtime/hosted/ole/larkolepropertydlg.h"
#include "forms/runtime/hosted/tests/larkoletestview.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"

#include <algorithm>

namespace {

// Each test starts with two embedded objects at known places: Chart 100 wide and 60 high, Sheet 50
// by 30. The expected rectangles are worked out from these.
class OleProperties : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    LarkRegisterFrameworkClasses();
    LarkRegisterTestKinds();
    pvSetUserInterface(&ui_);
    view_.CreateViewOb();
    view_.SetDesignFrame(&frame_);
    view_.SetDesignWindow(&window_);
    view_.RegisterObjectKinds();
    // The tests go on working with the property window after ShowProperties has returned, so it
    // must not run as a modal one.
    LarkGetSettings()->m_bModalProperties = 0;
    chart_ = Add("Chart", {20, 20, 120, 80});
    sheet_ = Add("Sheet", {20, 100, 70, 130});
  }
  void TearDown() override {
    view_.Shutdown();
    // The runners set by the tests capture local variables by reference, so none may be left in
    // place once its test has ended.
    LarkSetOlePropertiesRunner(nullptr);
    pvSetUserInterface(nullptr);
  }
  CLarkOleOb* Add(const char* name, LarkRect rect) {
    CLarkOleOb* object = view_.CreateOleObject();
    object->m_strName = name;
    view_.AddObject(object);
    object->SetRect(rect);
    return object;
  }
  void Select(std::vector<CLarkOb*> objects) {
    view_.BeginSelectionChange(false);
    view_.ClearSelection(false);
    // The first object of the list is added with true and the others with false, so the order in
    // which a test names them counts.
    for (std::size_t i = 0; i < objects.size(); ++i) view_.AddToSelection(*objects[i], i == 0);
    view_.EndSelectionChange();
  }
  static std::string ValueOf(CLarkPropertyDlg& window, PVUInt32 propId) {
    for (const auto& item : *window.GetList())
      if (item->m_nPropId == propId) return item->GetValueText();
    // A missing row gives a text that no expected value equals, so the check fails with a readable
    // message.
    return "(none)";
  }

  PVHeadlessUserInterface ui_{false};
  LarkTestDesignFrame frame_;
  LarkOleTestView view_;
  // The order of these three members matters: owner_ is built on view_, and window_ on owner_.
  QueuedOwner owner_{view_};
  PropertyDesignWindow window_{owner_};
  CLarkOleOb* chart_ = nullptr;
  CLarkOleOb* sheet_ = nullptr;
};

TEST_F(OleProperties, TheEmbeddedObjectsRowShowsForOneObjectOnly) {
  Select({chart_});
  CPropList alone;
  // The list is built straight from the object, with no window open; true and the present
  // selection decide which rows come.
  chart_->BuildPropList(alone, true);
  auto ole = std::find_if(alone.begin(), alone.end(), [](const auto& item) { return item->m_nPropId == CLarkOleOb::kPropOle; });
  ASSERT_NE(ole, alone.end());
  EXPECT_EQ((*ole)->m_nKind, kLarkPropOle);
  EXPECT_EQ((*ole)->m_nControlId, kLarkEditButton);
  EXPECT_EQ((*ole)->GetValueText(), "(Properties...)");
  EXPECT_EQ(static_cast<CPropOle&>(**ole).GetItem(), chart_->GetItem()) << "the object's current item";
  EXPECT_TRUE(std::any_of(alone.begin(), alone.end(), [](const auto& item) { return item->m_nPropId == CLarkOleOb::kPropDoVerbs; }));

  // Sheet joins the selection, but Chart is asked again. The difference in its list therefore
  // comes from the selection alone: the properties row goes and the verbs row stays.
  Select({chart_, sheet_});
  CPropList inSelection;
  chart_->BuildPropList(inSelection, true);
  EXPECT_TRUE(std::none_of(inSelection.begin(), inSelection.end(),
                           [](const auto& item) { return item->m_nPropId == CLarkOleOb::kPropOle; }));
  EXPECT_TRUE(std::any_of(inSelection.begin(), inSelection.end(),
                          [](const auto& item) { return item->m_nPropId == CLarkOleOb::kPropDoVerbs; }));
}

TEST_F(OleProperties, ANewScaleShowsTheNewRectangleInTheGeometryRowsAtOnce) {
  std::string askedFor;
  // Takes the place of the dialog. The returned number is the new scale in percent, and an empty
  // optional would mean that the dialog was cancelled.
  LarkSetOlePropertiesRunner([&](const std::string& typeName) -> std::optional<int> {
    askedFor = typeName;
    return 200;
  });
  Select({chart_});
  view_.ShowProperties();
  ASSERT_EQ(window_.made, 1);
  auto* window = dynamic_cast<CLarkOlePropertyDlg*>(&window_.last->Dialog());
  ASSERT_NE(window, nullptr) << "the view's own property window";
  window->SetKeepOpen(true);
  const int row = LarkPropertyRowOf(*window, CLarkOleOb::kPropOle);
  ASSERT_GE(row, 0);
  // OnRowSelected is not told which row it is, so the row has to be set in the controls first.
  window_.last->controls.row = row;
  window->OnRowSelected(false);  // a click in the value opens the object's properties
  EXPECT_EQ(window->GetOleItem(), window->GetCurrentItem());
  EXPECT_FALSE(askedFor.empty());
  // At 200 percent the 100 by 60 object becomes 200 by 120. Its top left corner stays at 20, 20,
  // so right is 20 + 200 = 220 and bottom 20 + 120 = 140.
  EXPECT_EQ(LarkRectOf(chart_), (LarkRect{20, 20, 220, 140}));
  // The four ids are read in the order left, right, top, bottom. They are read before
  // owner_.Deliver, so the rows must have changed without waiting for the queued messages.
  EXPECT_EQ(ValueOf(*window, 27136), "20");
  EXPECT_EQ(ValueOf(*window, 27137), "220");
  EXPECT_EQ(ValueOf(*window, 27138), "20");
  EXPECT_EQ(ValueOf(*window, 27139), "140");
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoProperty);
  owner_.Deliver();

  view_.Undo();
  owner_.Deliver();
  // Read through the view and not through chart_, so the check holds whichever object the undo
  // leaves in first place.
  EXPECT_EQ(LarkRectOf(view_.Objects()[0]), (LarkRect{20, 20, 120, 80}));
}

TEST_F(OleProperties, OtherRowsAndACancelledDialogBehaveAsInThePlainWindow) {
  int asked = 0;
  LarkSetOlePropertiesRunner([&](const std::string&) -> std::optional<int> {
    ++asked;
    return std::nullopt;
  });
  Select({chart_});
  view_.ShowProperties();
  auto& window = *window_.last;
  window.Dialog().SetKeepOpen(true);
  // An ordinary row takes the typed text directly: left goes from 20 to 30 and the runner is not
  // called.
  LarkTypeIntoPropertyRow(window.Dialog(), window.controls, 27136, "30");
  EXPECT_EQ(LarkRectOf(chart_).left, 30);
  EXPECT_EQ(asked, 0) << "only the embedded object's row opens its dialog";

  window.controls.row = LarkPropertyRowOf(window.Dialog(), CLarkOleOb::kPropOle);
  window.Dialog().OnRowSelected(false);
  EXPECT_EQ(asked, 1);
  // The left edge is still the 30 typed above and the other three edges are as set up, so the
  // object is 90 wide. The cancelled dialog added nothing to that.
  EXPECT_EQ(LarkRectOf(chart_), (LarkRect{30, 20, 120, 80})) << "cancelled: the object stays";
  owner_.Deliver();
}

}  // namespace

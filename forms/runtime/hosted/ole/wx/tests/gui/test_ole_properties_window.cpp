// The property window of a form view with an embedded object, with the
// real mouse and keyboard: a click on the object's row opens its
// properties, a scale of 200 % typed there doubles the object, and the
// Left, Right, Top and Bottom rows show the new rectangle at once.
#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/wx/larkwxdesignwindow.h"
#include "forms/designer/wx/properties/larkwxpropertydialog.h"
#include "forms/designer/wx/properties/larkwxpropertypanel.h"
#include "forms/designer/wx/properties/larkwxproplist.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/ole/larkoleob.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/runtime/hosted/ole/larkolepropertydlg.h"
#include "forms/runtime/hosted/ole/wx/larkwxolepropertiesdialog.h"
#include "forms/runtime/hosted/ole/wx/larkwxolewindow.h"
#include "forms/runtime/hosted/tests/larkoletestview.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/timer.h>

#include <cstdlib>

namespace {

bool xdo(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

// The first shown top-level window of the type, or null while there is none, so that callers can
// poll it with WaitUntil.
template <class Dialog>
Dialog* shownDialog() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsShown()) return dialog;
  return nullptr;
}

// A missing property gives "(none)", which fails the comparison in the test instead of ending it
// with a bad access.
std::string valueOf(CLarkPropertyDlg& window, PVUInt32 propId) {
  for (const auto& item : *window.GetList())
    if (item->m_nPropId == propId) return item->GetValueText();
  return "(none)";
}

class OlePropertiesWindow : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    LarkRegisterFrameworkClasses();
    LarkRegisterKindClasses();
    LarkRegisterTestKinds();
    pvSetUserInterface(&ui_);
    // The test goes on working after ShowProperties, so the property window must not be modal.
    LarkGetSettings()->m_bModalProperties = 0;
    LarkGetSettings()->m_ptPropertyWindow = {400, 40};
    view_.CreateViewOb();
    view_.RegisterObjectKinds();
    top_ = new wxFrame(nullptr, wxID_ANY, "Embedded object", wxPoint(20, 40), wxSize(360, 260));
    auto* window = new LarkWxFormWindow(top_, view_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window, 1, wxEXPAND);
    top_->SetSizer(sizer);
    top_->Show();
    design_ = std::make_unique<LarkWxDesignWindow>(*window, view_);
    exchange_ = std::make_unique<LarkWxOleWindow>(*window, view_);
    object_ = view_.CreateOleObject();
    object_->m_strName = "Chart";
    view_.AddObject(object_);
    object_->SetRect({20, 20, 100, 60});
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*top_));
  }
  // The transfer and design faces hold references to the window and the view, so they go before
  // the frame is destroyed. Destroy only schedules the deletion of a frame; pumping the events
  // carries it out.
  void TearDown() override {
    view_.Shutdown();
    exchange_.reset();
    design_.reset();
    top_->Destroy();
    pvguitest::PumpEvents();
    LarkSetOlePropertiesRunner(nullptr);
    LarkGetSettings()->m_ptPropertyWindow = {-1, 1};
    pvSetUserInterface(nullptr);
    LarkSetKeyStateReader(nullptr);
  }

  PVHeadlessUserInterface ui_{false};
  LarkOleTestView view_;
  wxFrame* top_ = nullptr;
  std::unique_ptr<LarkWxDesignWindow> design_;
  std::unique_ptr<LarkWxOleWindow> exchange_;
  CLarkOleOb* object_ = nullptr;
};

TEST_F(OlePropertiesWindow, AScaleOf200PercentDoublesTheObjectAndTheGeometryRowsFollow) {
  view_.BeginSelectionChange(false);
  view_.AddToSelection(*object_, true);
  view_.EndSelectionChange();
  view_.ShowProperties();
  CLarkWxPropertyDialog* properties = nullptr;
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return (properties = shownDialog<CLarkWxPropertyDialog>()) != nullptr; }));
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*properties));
  CLarkPropertyDlg& window = properties->Dialog();
  ASSERT_NE(dynamic_cast<CLarkOlePropertyDlg*>(&window), nullptr);
  // The rows are read again after the scale dialog has closed, so this window has to outlast it.
  window.SetKeepOpen(true);
  // Rows on show and items of the list are numbered separately; RowToItem leads from one to the
  // other. -1 stands for no such row.
  int row = -1;
  for (std::size_t r = 0; r < window.GetRows().size(); ++r)
    if ((*window.GetList())[std::size_t(window.RowToItem(int(r)))]->m_nPropId == CLarkOleOb::kPropOle) row = int(r);
  ASSERT_GE(row, 0);

  CLarkPropList& list = properties->Panel().List();
  // The click goes to real screen coordinates, so the row must be scrolled into view, and the
  // scrolling done, before its rectangle is taken.
  list.ScrollToRow(std::size_t(row));
  pvguitest::PumpEvents();
  const wxRect rect = list.GetItemRect(std::size_t(row));
  // 30 pixels right of the splitter lies in the value column, and half the height down is the
  // row's middle: a row at y 40 that is 18 high is clicked at y 49.
  const wxPoint at = list.ClientToScreen(wxPoint(window.ListModel().GetSplitter() + 30, rect.y + rect.height / 2));
  ASSERT_TRUE(xdo("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y)));
  // The click opens the modal dialog: a timer of the test works it once it is up.
  bool typed = false;
  wxTimer worker;
  worker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    LarkWxOlePropertiesDialog* scale = shownDialog<LarkWxOlePropertiesDialog>();
    // The timer fires every 50 ms and may come before the dialog is up, or again while the
    // screenshot is taken; both calls do nothing.
    if (!scale || !scale->IsShownOnScreen() || typed) return;
    typed = true;
    worker.Stop();
    pvguitest::SaveScreenshot(*scale, "ole_properties_scale_dialog");
    scale->SetScale(200);
    scale->EndModal(wxID_OK);
  });
  worker.Start(50);
  ASSERT_TRUE(xdo("click 1"));
  // xdotool returns before the click is handled, so the wait pumps the events. Being typed is not
  // enough: the flag is set before the dialog closes.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return typed && !shownDialog<LarkWxOlePropertiesDialog>(); }));
  pvguitest::PumpEvents();
  LarkRect now;
  ASSERT_TRUE(object_->GetRect(now));
  // The object was 80 x 40 at (20, 20). At 200 % it is 160 x 80 with its upper left corner kept,
  // so right is 20 + 160 = 180 and bottom is 20 + 80 = 100.
  EXPECT_EQ(now, (LarkRect{20, 20, 180, 100}));
  EXPECT_EQ(valueOf(window, 27136), "20");
  EXPECT_EQ(valueOf(window, 27137), "180");
  EXPECT_EQ(valueOf(window, 27138), "20");
  EXPECT_EQ(valueOf(window, 27139), "100");
  properties->Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*properties));
  pvguitest::PumpEvents();
  pvguitest::SaveScreenshot(*properties, "ole_properties_after_scale");
}

}  // namespace

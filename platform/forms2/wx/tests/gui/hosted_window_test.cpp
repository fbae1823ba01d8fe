// The toolkit windows of forms controls hosted alone: what the user does in
// a window reaches the control, and what the control is told reaches the
// window, without the window undoing the user's edit on its way back.
#include "platform/forms2/pvfmcontrol.h"
#include "platform/forms2/wx/pvfmwxwindows.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace {

// A frame with a panel that hosts one control's window.
class HostedWindow : public testing::Test {
protected:
  void SetUp() override {
    pvFmInstallWxWindowMaker();
    frame_ = new wxFrame(nullptr, wxID_ANY, "Hosted window", wxPoint(40, 40), wxSize(360, 240));
    panel_ = new wxPanel(frame_);
    frame_->Show();
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  }
  void TearDown() override {
    for (PVComPtr<PVFmControl>& control : controls_) control->DestroyControlWindow();
    controls_.clear();
    frame_->Destroy();
    pvguitest::PumpEvents();
    pvFmSetWindowMaker(nullptr);
  }

  // A control of the kind with the items, its window made on the panel.
  template <class Window>
  Window* host(PVFmKind kind, const std::vector<std::u16string>& items, PVFmControl*& control) {
    controls_.push_back(PVComPtr<PVFmControl>::Share(new PVFmControl(kind)));
    control = controls_.back().Get();
    for (const std::u16string& item : items) control->AddItem(item);
    void* window = nullptr;
    EXPECT_EQ(control->CreateControlWindow(panel_, {20, 20, 200, 120}, &window), S_OK);
    pvguitest::PumpEvents();
    return dynamic_cast<Window*>(static_cast<wxWindow*>(window));
  }

  wxFrame* frame_ = nullptr;
  wxPanel* panel_ = nullptr;
  std::vector<PVComPtr<PVFmControl>> controls_;
};

TEST_F(HostedWindow, TextTypedIntoAComboBoxStaysInItsEntryAndReachesTheControl) {
  PVFmControl* control = nullptr;
  auto* combo = host<wxComboBox>(PVFmKind::ComboBox, {u"North", u"South"}, control);
  ASSERT_NE(combo, nullptr);
  combo->SetFocus();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return wxWindow::FindFocus() == combo; }));
  wxUIActionSimulator simulator;
  simulator.Text("east");
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return combo->GetValue() == "east"; }))
      << combo->GetValue().ToStdString();
  EXPECT_EQ(control->Text(), u"east") << "each key reached the control";
  // The control's own changes reach the window and leave the typed text as it is.
  control->AddItem(u"East");
  EXPECT_EQ(combo->GetCount(), 3u);
  EXPECT_EQ(combo->GetValue().ToStdString(), "east");
  EXPECT_EQ(control->Text(), u"east");
  control->SetBackColor(0x00FFFF00);
  EXPECT_EQ(combo->GetBackgroundColour(), wxColour(0x00, 0xFF, 0xFF));
  EXPECT_EQ(combo->GetValue().ToStdString(), "east");
  control->SetText(u"West");
  EXPECT_EQ(combo->GetValue().ToStdString(), "West");
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "forms2_hosted_combo_box").empty());
}

// The top of the row of the list's item, found by the list's own hit test.
int rowOf(wxListBox& list, int item) {
  for (int y = 0; y < list.GetClientSize().y; ++y)
    if (list.HitTest(wxPoint(10, y)) == item) return y;
  return -1;
}

TEST_F(HostedWindow, AListBoxItemChosenInTheWindowOrByTheControlIsChosenInBoth) {
  struct Case {
    const char* how;
    bool byClick;
    int item;
  };
  const Case cases[] = {{"clicked", true, 1}, {"set by the control", false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    PVFmControl* control = nullptr;
    auto* list = host<wxListBox>(PVFmKind::ListBox, {u"Red", u"Green", u"Blue"}, control);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 3u);
    if (c.byClick) {
      ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
      const int y = rowOf(*list, c.item);
      ASSERT_GE(y, 0) << "the list shows the item";
      wxUIActionSimulator simulator;
      simulator.MouseMove(list->ClientToScreen(wxPoint(10, y + 2)));
      pvguitest::PumpEvents();
      simulator.MouseClick();
      ASSERT_TRUE(pvguitest::WaitUntil([&] { return control->ListIndex() == c.item; })) << control->ListIndex();
    } else {
      control->SetListIndex(c.item);
    }
    EXPECT_EQ(list->GetSelection(), c.item);
    EXPECT_EQ(control->ListIndex(), c.item);
    EXPECT_EQ(control->Text(), control->List()[static_cast<std::size_t>(c.item)]);
    // A new item keeps the chosen one chosen; an empty list chooses none.
    control->AddItem(u"Black");
    EXPECT_EQ(list->GetCount(), 4u);
    EXPECT_EQ(list->GetSelection(), c.item);
    EXPECT_EQ(control->ListIndex(), c.item);
    control->ClearList();
    EXPECT_EQ(list->GetCount(), 0u);
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    control->DestroyControlWindow();
  }
}

}  // namespace

// The colour picker on the X server: its popup opened with the pointer,
// walked with the keys, and torn off into a floating window that goes on
// reporting choices.
#include "forms/framework/wx/controls/coolwxcolourpicker.h"
#include "forms/framework/wx/controls/coolwxdraw.h"
#include "forms/framework/wx/controls/coolwxnotify.h"
#include "forms/framework/wx/controls/coolwxpopup.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

namespace {

std::string At(const wxPoint& p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// Each test has its own frame and picker. The records gather in order of arrival, so Got and
// LastValue look back over everything since the list was last cleared.
struct PickerWindow : ::testing::Test {
  wxFrame* frame = nullptr;
  CoolWxColourPicker* picker = nullptr;
  std::vector<NMCOOLCOMBO> received;

  void SetUp() override {
    // A skip here still runs TearDown, with frame null, which is why TearDown tests it.
    if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    frame = new wxFrame(nullptr, wxID_ANY, "Colour picker", wxPoint(60, 60), wxSize(320, 160));
    picker = new CoolWxColourPicker(frame, 4711, wxPoint(20, 20), wxSize(100, 21));
    frame->Bind(QN_EVT_COOL_NOTIFY, [this](CoolNotifyEvent& event) { received.push_back(event.Record()); });
    frame->Show();
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  }
  void TearDown() override {
    if (frame) frame->Destroy();
    // Destroy only queues a top-level window for deletion; pumping the events lets it go before
    // the next test.
    pvguitest::PumpEvents();
  }
  bool Got(int code) const {
    for (const NMCOOLCOMBO& record : received)
      if (record.code == code) return true;
    return false;
  }
  // Searches from the newest record back. -12345 means that no record with this code has come in.
  PVInt32 LastValue(int code) const {
    for (auto it = received.rbegin(); it != received.rend(); ++it)
      if (it->code == code) return it->value;
    return -12345;
  }
  CoolWxPopup* OpenPopup() {
    // A point 5 right and 10 down from the arrow's top left corner, in screen coordinates because
    // xdotool moves the real pointer.
    const wxPoint arrow = picker->ClientToScreen(coolwx::ToWx(picker->Logic().ArrowRect()).GetPosition() + wxPoint(5, 10));
    // Cleared first, so that the wait below ends on the open record of this click and not on an
    // earlier one.
    received.clear();
    EXPECT_TRUE(pvpointer::Run("mousemove " + At(arrow) + " click 1", [this] { return Got(CCN_POPUPOPEN); }));
    pvguitest::PumpEvents();
    CCoolComboPopup* popup = picker->Logic().Popup();
    if (!popup) return nullptr;
    CoolWxPopup* window = CoolWxPopup::Of(*popup);
    if (window) {
      EXPECT_TRUE(pvguitest::WaitUntilPainted(*window->TopWindow()));
    }
    return window;
  }
  wxPoint ScreenOf(CoolWxPopup& window, const LarkRect& rect) {
    return window.Canvas()->ClientToScreen(coolwx::ToWx(rect).GetPosition() +
                                           wxPoint(rect.Width() / 2, rect.Height() / 2));
  }
};

TEST_F(PickerWindow, ArrowKeysAndReturnChooseAColour) {
  CoolWxPopup* window = OpenPopup();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Logic().GetCount(), 40);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*window->TopWindow(), "colour_picker_dropped").empty());
  ASSERT_TRUE(pvpointer::Run("key Down Right Return", [this] { return Got(CCN_SELECT); }));
  EXPECT_EQ(LastValue(CCN_SELECT), PVInt32(CoolRGB(165, 42, 0)));
  EXPECT_EQ(picker->Picker().GetColour(), CoolRGB(165, 42, 0));
  // The run above waited only for CCN_SELECT; the closing is waited for separately.
  EXPECT_TRUE(pvguitest::WaitUntil([this] { return picker->Logic().Popup() == nullptr; }));
  EXPECT_TRUE(Got(CCN_POPUPCLOSE));
}

TEST_F(PickerWindow, ATornOffPopupFloatsAndReportsASecondChoice) {
  CoolWxPopup* window = OpenPopup();
  ASSERT_NE(window, nullptr);
  const LarkRect bar = window->Logic().TearBar();
  const wxPoint press = window->Canvas()->ClientToScreen(wxPoint(bar.left + 10, bar.top + bar.Height() / 2));
  // Taken before the drag, as the place the floating window's position is compared with.
  const wxPoint dropped = window->TopWindow()->GetScreenPosition();
  ASSERT_TRUE(pvpointer::Drag(press, press + wxPoint(160, 120), [this] { return Got(CCN_TEAROFF); }));
  CCoolComboPopup* popup = picker->Logic().Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsTornOff());
  // Looked up again through the logic, because tearing off puts the popup into another top window.
  window = CoolWxPopup::Of(*popup);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*window->TopWindow()));
  // The hand tears the popup off on its way down, then moves 81 pixels to the right.
  const wxPoint floating = window->TopWindow()->GetScreenPosition();
  // With 81 pixels expected, the bound of 60 leaves 21 for how the window is placed.
  EXPECT_GE(floating.x - dropped.x, 60) << "the floating window went on with the pointer";
  EXPECT_FALSE(pvguitest::SaveScreenshot(*window->TopWindow(), "colour_picker_torn_off").empty());
  // Two choices one after the other: the first must leave the popup open for the second. Cell 13
  // comes last, so its colour is the one the picker must hold at the end.
  for (const int cell : {16, 13}) {
    const wxPoint at = ScreenOf(*window, *popup->GetItemRect(cell));
    const PVInt32 colour = PVInt32(static_cast<CColourPickerPopup*>(popup)->ColourOf(cell));
    // The one-pixel move after the pause gives the canvas another motion inside the cell before
    // the click. LastValue reads the newest record, so the choice of cell 16 does not end the wait
    // for cell 13 while their colours differ.
    ASSERT_TRUE(pvpointer::Run("mousemove " + At(at) + " sleep 0.2 mousemove_relative 1 0 click 1",
                               [&] { return LastValue(CCN_SELECT) == colour; }))
        << cell;
    EXPECT_TRUE(window->TopWindow()->IsShown());
    EXPECT_EQ(picker->Logic().Popup(), popup);
  }
  EXPECT_EQ(picker->Picker().GetColour(), CoolRGB(0, 0, 255));
  // Covers the whole time since OpenPopup cleared the records, the tearing off included.
  EXPECT_FALSE(Got(CCN_POPUPCLOSE));
}

}  // namespace

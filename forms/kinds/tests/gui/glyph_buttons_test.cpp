// The glyph buttons as live controls of a form window: a bound radio group
// drawn by the object with its state bitmaps, an owner-drawn and a system
// check button; clicked and spaced by the X server's pointer and keyboard,
// their values in the variables after the data exchange.
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/framework/wx/larkwxctrlbutton.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkcheck.h"
#include "forms/kinds/larkdataexchange.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larkradio.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <map>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/sizer.h>

namespace glyph_controls {

// Counts notifications per object before passing them on to the base view, so a test can tell one
// change from several or from none.
class CountingView : public LarkTestView {
public:
  void NotifyObjectChanged(CLarkOb& object) override {
    ++changes[&object];
    LarkTestView::NotifyObjectChanged(object);
  }
  // Each call gives a fresh number, 0x6F00, then 0x6F01 and so on. The ids must stay distinct
  // because controlOf finds a button's window by its id alone.
  PVInt32 AllocControlId(CLarkOb&) override { return nextId++; }
  std::map<const CLarkOb*, int> changes;
  PVInt32 nextId = 0x6F00;
};

// A picture held in the form: a 16-pixel square in one colour with a frame.
void holdSquare(CExtDib& dib, LarkColor fill) {
  LarkPixels pixels;
  pixels.width = pixels.height = 16;
  // 256 is 16 times 16, one colour per pixel, stored row by row.
  pixels.colors.assign(256, fill);
  // Each turn blackens one pixel on each of the four sides: top row, bottom row, left column,
  // right column. For i = 3 these are indexes 3, 243, 48 and 63. The corners are simply written
  // twice.
  for (int i = 0; i < 16; ++i)
    for (int at : {i, 240 + i, i * 16, i * 16 + 15}) pixels.colors[std::size_t(at)] = LarkRGB(0, 0, 0);
  // A failed assertion leaves only this helper, not the test that called it, and the picture's
  // kind is then not set.
  ASSERT_TRUE(dib.CreateFromPixels(pixels));
  dib.m_nKind = CExtDib::kPasted;
}

class GlyphControls : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.SetServer(&server_);
    // Variable 1 is a long for the radio group, 2 and 3 are booleans for the check buttons. Their
    // groups are the single bits 1, 2 and 4, so the sum returned by the exchange names the
    // variables involved. The cast gives both arms of the conditional one pointer type.
    for (PVInt32 id : {1, 2, 3}) server_.AddVariable(id == 1 ? static_cast<CVarSet*>(new CVarLong) : new CVarBool, id, 1 << (id - 1), -1,
                                                     [](CLarkServer&) { return 1; });
    frame_ = new wxFrame(nullptr, wxID_ANY, "Glyph buttons", wxDefaultPosition, wxSize(360, 240));
    window_ = new LarkWxFormWindow(frame_, view_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window_, 1, wxEXPAND);
    frame_->SetSizer(sizer);
    radio_ = place<CRadioRt>({20, 20, 200, 92}, 1);
    // The second number of each item is the value the group takes, not its row: picking the third
    // button gives 30.
    radio_->m_items.m_items = {{"&Small", 10}, {"&Medium", 20}, {"&Large", 30}};
    holdSquare(radio_->m_stateBitmaps[CBmpBtnOb::kOn], LarkRGB(0, 160, 0));
    holdSquare(radio_->m_stateBitmaps[CBmpBtnOb::kOff], LarkRGB(230, 230, 230));
    drawn_ = place<CCheckRt>({20, 110, 200, 134}, 2);
    drawn_->m_strText = "Owner-drawn";
    system_ = place<CCheckRt>({20, 150, 200, 174}, 3);
    system_->m_strText = "System";
    // Only this button is switched to system drawing. The other keeps its default, and the tests
    // expect a CLarkCtrlButton for it and a wxCheckBox here.
    system_->m_nDrawMode = CBmpBtnOb::kSystemDrawn;
    frame_->Show();
  }
  // The windows go first, with the events pumped so that the deletion really happens, and only
  // then are the variables their objects were bound to removed. Each id added in SetUp is removed
  // here.
  void TearDown() override {
    if (frame_) frame_->Destroy();
    pvguitest::PumpEvents();
    for (PVInt32 id : {1, 2, 3}) server_.RemoveVariable(id);
    pvSetUserInterface(nullptr);
  }
  // T must be the class that its CreateObject makes, since the cast back is unchecked. Setting the
  // value id only names the variable; the value is read in run().
  template <class T>
  T* place(const LarkRect& rect, PVInt32 valueId) {
    auto* made = static_cast<T*>(view_.Adopt(static_cast<CLarkOb*>(T::CreateObject()), "Ob", rect));
    made->m_nValueID = valueId;
    return made;
  }
  void run() {
    // All objects are released before the first one is resolved. Tests set the variables' values
    // before run() and look up the controls after it.
    for (std::size_t i = 0; i < view_.GetObjectCount(); ++i) view_.GetObjectAt(i)->ReleaseBindings(false);
    for (std::size_t i = 0; i < view_.GetObjectCount(); ++i) view_.GetObjectAt(i)->ResolveBindings();
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  }
  // The owner-drawn button of a control id (its window id).
  wxWindow* controlOf(PVInt32 id) const { return window_->FindWindow(id); }
  // The form's one check box of the toolkit.
  wxCheckBox* systemCheckBox() const {
    // The owner-drawn buttons are no wxCheckBox, so the cast passes over them and finds the
    // system-drawn one. The result is null if no such child exists.
    for (wxWindow* window : window_->GetChildren())
      if (auto* box = dynamic_cast<wxCheckBox*>(window)) return box;
    return nullptr;
  }
  // A click at the middle of the control, on the screen.
  bool clickOn(wxWindow& control, const std::function<bool()>& done) {
    // The point lies 8 pixels in from the left edge and halfway down, so a control 24 high is hit
    // at (8,12). The pointer tool works in screen coordinates, hence the conversion.
    const wxPoint at = control.ClientToScreen(wxPoint(8, control.GetSize().y / 2));
    // With --sync the tool waits for the pointer to arrive before it clicks.
    return pvpointer::Run("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1", done);
  }

  PVHeadlessUserInterface ui_{false};
  // Declared before view_, which is given its address: members are destroyed in reverse order, so
  // the view goes first.
  CLarkServer server_;
  CountingView view_;
  wxFrame* frame_ = nullptr;
  LarkWxFormWindow* window_ = nullptr;
  CRadioRt* radio_ = nullptr;
  CCheckRt* drawn_ = nullptr;
  CCheckRt* system_ = nullptr;
};

TEST_F(GlyphControls, ClicksAndTheSpaceBarReachTheVariablesAfterTheExchange) {
  ASSERT_TRUE(pvpointer::HasXdotool());
  // These values go in before run(), which carries them to the objects: the radio group starts on
  // Medium and the owner-drawn button starts checked.
  static_cast<CVarLong*>(server_.FindVariable(1, 0))->SetValue(20);
  static_cast<CVarBool*>(server_.FindVariable(2, 0))->SetValue(1);
  run();
  EXPECT_EQ(radio_->m_nValue, 20u) << "the variable's value";
  ASSERT_EQ(radio_->ButtonCount(), 3u);
  auto* large = dynamic_cast<CLarkCtrlButton*>(controlOf(radio_->ButtonWindow(2)->GetControlId()));
  auto* drawn = dynamic_cast<CLarkCtrlButton*>(controlOf(drawn_->GetChildWindow()->GetControlId()));
  wxCheckBox* system = systemCheckBox();
  ASSERT_TRUE(large && drawn && system) << "owner-drawn buttons and the toolkit's check box";
  // Binding may have notified too, so the counts start again from the user's first click.
  view_.changes.clear();

  ASSERT_TRUE(clickOn(*large, [&] { return radio_->m_nValue == 30; }));
  EXPECT_EQ(view_.changes[radio_], 1);
  // A click on the button that is already on changes nothing that could be waited for, so its
  // condition is true from the start.
  ASSERT_TRUE(clickOn(*large, [] { return true; }));
  EXPECT_EQ(view_.changes[radio_], 1) << "the button that is on runs nothing";
  EXPECT_EQ(drawn_->m_nState, 1u) << "the variable's state";
  ASSERT_TRUE(clickOn(*drawn, [&] { return drawn_->m_nState == 0; }));
  // The key goes to whichever window has the focus, so the space is sent only once the button
  // really has it. The state has gone from 1 to 0 by the click and returns to 1 by the key.
  drawn->SetFocus();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return drawn->HasFocus(); }));
  ASSERT_TRUE(pvpointer::Run("key space", [&] { return drawn_->m_nState == 1; }));
  ASSERT_TRUE(clickOn(*system, [&] { return system_->m_nState == 1; }));
  EXPECT_TRUE(system->GetValue()) << "the toolkit's box shows the state";
  window_->Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "glyph_buttons_run").empty());

  // The radio group went from 20 to 30 (group 1) and the system button was switched on (group 4),
  // which gives 5. The owner-drawn button ended where it began, so its group 2 is absent.
  EXPECT_EQ(LarkExchangeObjectData(view_, true), 1 | 4) << "the radio group's and the system check button's groups";
  EXPECT_EQ(server_.FindVariable(1, 0)->GetLong(false), 30);
  EXPECT_TRUE(server_.FindVariable(3, 0)->GetBool(false));
  EXPECT_TRUE(server_.FindVariable(2, 0)->GetBool(false)) << "was on and is on again";
}

TEST_F(GlyphControls, TheDisabledLookAndTheFocusRectangleAreDrawn) {
  run();
  radio_->GetChildWindow()->SetFocus();
  drawn_->GetChildWindow()->Enable(false);
  // Only the middle button is disabled, so one picture shows both looks side by side within the
  // group.
  for (std::size_t i = 0; i < radio_->ButtonCount(); ++i) radio_->ButtonWindow(i)->Enable(i != 1);
  window_->Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "glyph_buttons_disabled").empty());
}

}  // namespace glyph_controls

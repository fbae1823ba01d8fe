// Push buttons, a spinner with its edit and a slider as live controls of a
// form window: the X server's pointer and keyboard step the spinner, move
// the slider and click the buttons; Enter clicks the default button, and
// OK records the values into the variables before the form ends with 1.
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/framework/wx/larkwxrangecontrols.h"
#include "forms/kinds/larkbutton.h"
#include "forms/kinds/larkdataexchange.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larkslider.h"
#include "forms/kinds/larkspinner.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace button_controls {

// The run view's part the buttons need: recording is the data exchange, the
// form's end is kept, and Enter clicks the focused button or else the first
// default button unless the focused control takes Enter itself.
class ButtonView : public LarkTestView {
public:
  // Each call hands out the next number from nextId, so no two controls of a test share an id and
  // buttonOf can find a button's window by it.
  PVInt32 AllocControlId(CLarkOb&) override { return nextId++; }
  void NotifyObjectChanged(CLarkOb& object) override {
    // The first report of an object creates its entry at 0, so the count is right without any
    // setup; the base class still gets the call.
    ++changes[&object];
    LarkTestView::NotifyObjectChanged(object);
  }
  bool RecordValues(bool) override {
    // The attempt is counted before the exchange runs, so a failed recording counts too; a result
    // of -1 from the exchange is what makes this return false.
    ++recordings;
    return LarkExchangeObjectData(*this, true) != -1;
  }
  bool CloseForm(bool close, PVUInt32 result) override {
    // Each call is kept, also one with close false, so a plain button's click leaves a trace here
    // although it ends nothing. Whether the form really ended is read from formEnds instead.
    closes.emplace_back(close, result);
    return LarkTestView::CloseForm(close, result);
  }
  void OnObjectFocus(CLarkOb& object, bool got) override {
    // A loss of focus clears the pointer only while it still names the object that lost it. If the
    // next control reports its gain first, the late loss of the old one must not wipe it out.
    if (got) focused = &object;
    else if (focused == &object) focused = nullptr;
  }
  // True when Enter clicked a button.
  bool PressEnter() {
    // With nothing focused the cast yields null, both tests on the focused control fall through,
    // and the search for a default button decides.
    auto* ctrl = dynamic_cast<CLarkCtrl*>(focused);
    CLarkCtrl* target = dynamic_cast<CBtnCtrlOb*>(ctrl) ? ctrl : nullptr;
    // A focused control that is no button but wants Enter ends the search here. The false result
    // makes the key hook in run() pass the key on to that control.
    if (!target && ctrl && ctrl->WantsReturnKey()) return false;
    // The loop ends as soon as a target is set, so a focused button is never replaced and of
    // several default buttons the lowest index wins.
    for (std::size_t i = 0; !target && i < GetObjectCount(); ++i)
      if (auto* candidate = dynamic_cast<CLarkCtrl*>(GetObjectAt(i)); candidate && candidate->IsDefaultButton()) target = candidate;
    if (target) target->DeliverNotification(kLarkBnClicked);
    return target != nullptr;
  }

  PVInt32 nextId = 0x6F00;
  // Reading with [] gives 0 for an object that never reported, so a test can compare the count
  // without looking for the entry first.
  std::map<const CLarkOb*, int> changes;
  std::vector<std::pair<bool, PVUInt32>> closes;
  int recordings = 0;
  CLarkOb* focused = nullptr;
};

// Fills a 16 by 16 picture with one colour and a black diagonal. The ASSERT leaves only this
// function, so on failure the kind stays unset and SetUp goes on.
void holdPicture(CExtDib& dib, LarkColor fill) {
  LarkPixels pixels;
  pixels.width = pixels.height = 16;
  pixels.colors.assign(256, fill);
  // Pixels are stored row after row, so the diagonal is at i * 16 + i = i * 17; row 3 has its
  // black pixel at index 51, column 3.
  for (int i = 0; i < 16; ++i) pixels.colors[std::size_t(i * 17)] = LarkRGB(0, 0, 0);
  ASSERT_TRUE(dib.CreateFromPixels(pixels));
  dib.m_nKind = CExtDib::kPasted;
}

// SetUp only places the objects and sets their properties. Registering and resolving them is left
// to run(), so a test changes properties and start values before it calls run() and looks for the
// child windows after it.
class ButtonControls : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterKindClasses();
    // The global interface points at a member of the fixture, so TearDown has to set it back to
    // null before the fixture is destroyed.
    pvSetUserInterface(&ui_);
    view_.SetServer(&server_);
    count_ = new CVarLong;
    level_ = new CVarDouble;
    // The ids 1 and 2 are the ones the spinner and the slider name in m_nValueID below, and
    // TearDown removes the variables by the same ids. The callback's 1 lets the form's controls
    // change the variable.
    server_.AddVariable(count_, 1, 1, -1, [](CLarkServer&) { return 1; });
    server_.AddVariable(level_, 2, 2, -1, [](CLarkServer&) { return 1; });
    count_->SetValue(7);
    level_->SetValue(2.5);
    frame_ = new wxFrame(nullptr, wxID_ANY, "Push buttons", wxDefaultPosition, wxSize(420, 300));
    // The frame is the window's parent and deletes it, and the sizer as well, so neither is
    // deleted by the fixture.
    window_ = new LarkWxFormWindow(frame_, view_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window_, 1, wxEXPAND);
    frame_->SetSizer(sizer);

    // The edit is placed just before the spinner. In run()'s normal order it therefore exists when
    // the spinner looks for its buddy; run(true) turns that order round.
    edit_ = place<CEditCtrlOb>({20, 20, 90, 46});
    spinner_ = place<CSpinnerRt>({90, 20, 106, 46});
    spinner_->m_nValueID = 1;
    spinner_->m_nEditBuddy = CSpinnerOb::kBuddy;
    spinner_->m_bindMaximumEq.SetConstant(CLarkBinding::kConstant, "50");
    slider_ = place<CSliderRt>({130, 14, 400, 54});
    slider_->m_nValueID = 2;
    slider_->m_nAutoTicks = CSliderOb::kTicksShown;
    // The slider's positions run from 0 to 100 over this range of 0 to 10, so one position is
    // worth 0.1 and the start value 2.5 stands at 25.
    slider_->m_bindMaximumEq.SetConstant(CLarkBinding::kConstant, "10");
    beside_ = button("Bitmap &left", {20, 80, 180, 120}, CBtnRteOb::kPlain);
    beside_->m_nLayout = kLarkBitmapLeft;
    beside_->m_nAlignment = kLarkCaptionLeft;
    holdPicture(beside_->m_bitmap, LarkRGB(0, 150, 220));
    above_ = button("Above", {200, 70, 300, 140}, CBtnRteOb::kPlain);
    above_->m_nLayout = kLarkBitmapAbove;
    holdPicture(above_->m_bitmap, LarkRGB(230, 120, 0));
    ok_ = button("OK", {20, 200, 120, 230}, CBtnRteOb::kOK);
    // This is the button PressEnter finds when the focus is on something other than a button.
    ok_->m_nDefault = 1;
    cancel_ = button("Cancel", {140, 200, 240, 230}, CBtnRteOb::kCancel);
    frame_->Show();
  }
  void TearDown() override {
    // Destroying a frame only schedules its deletion. Pumping the events carries it out while the
    // view and the variables that its window works with still exist.
    if (frame_) frame_->Destroy();
    pvguitest::PumpEvents();
    for (PVInt32 id : {1, 2}) server_.RemoveVariable(id);
    pvSetUserInterface(nullptr);
  }
  template <class T>
  T* place(const LarkRect& rect) {
    // The static_cast is right only if T::CreateObject really makes a T; nothing checks it at run
    // time.
    return static_cast<T*>(view_.Adopt(static_cast<CLarkOb*>(T::CreateObject()), "Ob", rect));
  }
  CBtnRteOb* button(const char* caption, const LarkRect& rect, PVInt32 type) {
    auto* made = place<CBtnRteOb>(rect);
    made->m_strText = caption;
    made->m_nButtonType = type;
    return made;
  }
  // The objects registered and resolved first to last, or last first as a running form does.
  void run(bool lastFirst = false) {
    const std::size_t n = view_.GetObjectCount();
    // With the seven objects of SetUp and lastFirst set, step 0 takes object 6 and step 6 takes
    // object 0, the edit.
    const auto at = [&](std::size_t i) { return view_.GetObjectAt(lastFirst ? n - 1 - i : i); };
    for (std::size_t i = 0; i < n; ++i) at(i)->ReleaseBindings(false);
    // Resolving is a second pass, so that each object has been registered before the first one
    // resolves its bindings.
    for (std::size_t i = 0; i < n; ++i) at(i)->ResolveBindings();
    // The frame sees a key through this hook before the focused control does. Without Skip the key
    // is used up, so Enter stops here only when it clicked a button; other keys never reach
    // PressEnter and travel on.
    frame_->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
      if (event.GetKeyCode() != WXK_RETURN || !view_.PressEnter()) event.Skip();
    });
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  }
  template <class W>
  W* childOf() const {
    // The first child of the wanted type is returned, which is enough because the tests have one
    // edit, one spinner and one slider; null means there is none.
    for (wxWindow* window : window_->GetChildren())
      if (auto* found = dynamic_cast<W*>(window)) return found;
    return nullptr;
  }
  wxWindow* buttonOf(CBtnCtrlOb& object) const { return window_->FindWindow(object.GetControlID()); }
  bool clickAt(wxWindow& control, wxPoint at, const std::function<bool()>& done) {
    // The point is given relative to the control, but xdotool moves the pointer in screen
    // coordinates.
    const wxPoint screen = control.ClientToScreen(at);
    // The --sync option holds the click back until the pointer has arrived; the done condition
    // then waits for the visible effect.
    return pvpointer::Run("mousemove --sync " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " click 1", done);
  }
  bool focus(wxWindow& control) {
    control.SetFocus();
    // The focus change may arrive later than the call, and keys sent before it would go to another
    // control.
    return pvguitest::WaitUntil([&] { return control.HasFocus(); });
  }
  std::vector<PVUInt32> formEnds() const {
    // Picks the results out of the form messages in the order they were sent and leaves the other
    // messages aside. An empty list means that the form has not ended.
    std::vector<PVUInt32> results;
    for (const LarkFormMessage& message : view_.formMessages)
      if (message.message == kLarkMsgEndForm) results.push_back(message.wParam);
    return results;
  }

  PVHeadlessUserInterface ui_{false};
  // The view keeps a pointer to the server, and members are destroyed in reverse order, so the
  // server has to stay declared before the view.
  CLarkServer server_;
  ButtonView view_;
  CVarLong* count_ = nullptr;
  CVarDouble* level_ = nullptr;
  wxFrame* frame_ = nullptr;
  LarkWxFormWindow* window_ = nullptr;
  CEditCtrlOb* edit_ = nullptr;
  CSpinnerRt* spinner_ = nullptr;
  CSliderRt* slider_ = nullptr;
  CBtnRteOb* beside_ = nullptr;
  CBtnRteOb* above_ = nullptr;
  CBtnRteOb* ok_ = nullptr;
  CBtnRteOb* cancel_ = nullptr;
};

TEST_F(ButtonControls, ArrowsAndKeysMoveTheControlsAndOKRecordsBeforeTheFormEnds) {
  ASSERT_TRUE(pvpointer::HasXdotool());
  run();
  auto* text = childOf<wxTextCtrl>();
  auto* arrows = childOf<LarkWxSpinButton>();
  auto* slider = childOf<wxSlider>();
  ASSERT_TRUE(text && arrows && slider);
  EXPECT_EQ(text->GetValue(), "7") << "the buddy shows the variable's position";
  EXPECT_EQ(slider->GetValue(), 25) << "2.5 of 0..10";

  // The up arrow takes the upper half of the control and the down arrow the lower, so a quarter
  // and three quarters of the height hit the middle of each.
  const wxSize size = arrows->GetSize();
  ASSERT_TRUE(clickAt(*arrows, {size.x / 2, size.y / 4}, [&] { return text->GetValue() == "8"; }));
  ASSERT_TRUE(clickAt(*arrows, {size.x / 2, size.y * 3 / 4}, [&] { return text->GetValue() == "7"; }));
  ASSERT_TRUE(focus(*arrows));
  // Two presses take the 7 left by the two clicks to 9; waiting for the text shows that both have
  // been handled.
  ASSERT_TRUE(pvpointer::Run("key Up Up", [&] { return text->GetValue() == "9"; }));
  EXPECT_EQ(count_->GetLong(false), 7) << "nothing is written before the values are recorded";

  ASSERT_TRUE(focus(*slider));
  // The wait is on the object's own position, not on the toolkit's slider, so it also proves that
  // the move reached the form object. How far one key press moves it is left open.
  ASSERT_TRUE(pvpointer::Run("key Right", [&] { return slider_->m_nPosition != 25; }));
  EXPECT_GE(view_.changes[slider_], 1) << "the view hears of the move";
  // The value is read after the move and kept, because it is what the variable must hold once OK
  // has recorded.
  const double shown = slider_->GetValue();

  // Enter on a plain button clicks it; elsewhere it clicks the default button, OK.
  ASSERT_TRUE(focus(*buttonOf(*beside_)));
  // The focused button is itself the target, so OK is not clicked although it is the default
  // button.
  ASSERT_TRUE(pvpointer::Run("key Return", [&] { return view_.closes.size() == 1; }));
  EXPECT_EQ(view_.closes[0], (std::pair<bool, PVUInt32>{false, 1})) << "a plain button closes nothing";
  EXPECT_TRUE(formEnds().empty());
  window_->Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "push_buttons_run").empty());

  // The slider is no button and leaves Enter alone, so this time PressEnter goes on to the default
  // button.
  ASSERT_TRUE(focus(*slider));
  ASSERT_TRUE(pvpointer::Run("key Return", [&] { return !formEnds().empty(); }));
  // The count covers the whole test, so 1 also shows that the plain button's click recorded
  // nothing.
  EXPECT_EQ(view_.recordings, 1);
  EXPECT_EQ(formEnds(), std::vector<PVUInt32>{1});
  EXPECT_EQ(count_->GetLong(false), 9);
  EXPECT_DOUBLE_EQ(level_->GetDouble(false), shown);
}

TEST_F(ButtonControls, CancelClosesWithTwoWithoutRecording) {
  ASSERT_TRUE(pvpointer::HasXdotool());
  run();
  wxWindow* cancel = buttonOf(*cancel_);
  ASSERT_TRUE(cancel);
  // The form's end is the sign to wait for, and Cancel gives it the result 2 where OK gives 1.
  ASSERT_TRUE(clickAt(*cancel, {10, cancel->GetSize().y / 2}, [&] { return !formEnds().empty(); }));
  EXPECT_EQ(formEnds(), std::vector<PVUInt32>{2});
  EXPECT_EQ(view_.recordings, 0);
  EXPECT_EQ(count_->GetLong(false), 7);
  // Passing true takes the caption back from the window. It must return with its ampersand, which
  // the button shows as an underlined letter and not as a character.
  beside_->ReleaseBindings(true);
  EXPECT_EQ(beside_->m_strText, "Bitmap &left") << "the caption comes back from the window";
}

TEST_F(ButtonControls, AHeldArrowRepeatsByTheAccelerationTableTimesTheFactorOverA32BitRange) {
  ASSERT_TRUE(pvpointer::HasXdotool());
  spinner_->m_nIncrAccelerator = 5;
  spinner_->m_nWrapAround = 0;
  spinner_->m_bindMinimumEq.SetConstant(CLarkBinding::kConstant, "-100000");
  spinner_->m_bindMaximumEq.SetConstant(CLarkBinding::kConstant, "100000");
  // The start lies above 65535 on purpose: cut to 16 bits, 70000 would turn into 70000 - 65536 =
  // 4464.
  count_->SetValue(70000);
  run();
  auto* text = childOf<wxTextCtrl>();
  auto* arrows = childOf<LarkWxSpinButton>();
  ASSERT_TRUE(text && arrows);
  EXPECT_EQ(text->GetValue(), "70000") << "no 16-bit cut";

  // Every step the repeat timer makes while the up arrow is held, as the buddy shows it.
  std::vector<long> shown{70000};
  const auto follow = [&] {
    long value = 0;
    // Text that is no number, as well as an unchanged value, is passed over. Two steps that fall
    // between two looks are stored as one, so 5 and 5 may appear as 10.
    if (text->GetValue().ToLong(&value) && value != shown.back()) shown.push_back(value);
    return shown.back() >= 70300;
  };
  const wxPoint up = arrows->ClientToScreen(wxPoint(arrows->GetSize().x / 2, arrows->GetSize().y / 4));
  // The button is pressed and not released, so the arrow stays held while follow watches the edit.
  ASSERT_TRUE(pvpointer::Run("mousemove --sync " + std::to_string(up.x) + " " + std::to_string(up.y) + " mousedown 1"));
  // The result is only kept here and checked after the release; an ASSERT at this point would
  // leave the mouse button down for the tests that follow.
  const bool reached = pvguitest::WaitUntil(follow);
  // Let go, and off the arrow: a later move to the same spot would wait for a motion that never comes.
  ASSERT_TRUE(pvpointer::Run("mouseup 1 mousemove_relative 0 80", [&] { return arrows->GetPressed() == 0; }));
  ASSERT_TRUE(reached) << "the held arrow kept stepping";
  std::set<long> steps;
  // Reaching 70300 needs at least one change, so the set is not empty, and as it is sorted its
  // first element is the smallest step.
  for (std::size_t i = 1; i < shown.size(); ++i) steps.insert(shown[i] - shown[i - 1]);
  EXPECT_EQ(*steps.begin(), 5) << "1 x 5 at first";
  EXPECT_TRUE(steps.count(25)) << "5 x 5 after two seconds held";
  // Merged steps are still multiples of the factor 5, so this holds however often the edit was
  // looked at.
  for (long step : steps) EXPECT_EQ(step % 5, 0) << step;

  ASSERT_TRUE(focus(*arrows));
  ASSERT_TRUE(pvpointer::Run("key Return", [&] { return !formEnds().empty(); }));
  EXPECT_EQ(count_->GetLong(false), shown.back()) << "OK records the position";
}

TEST_F(ButtonControls, AVerticalSliderShowsItsValueMirroredAndUpRaisesIt) {
  ASSERT_TRUE(pvpointer::HasXdotool());
  // The slider is made taller than wide, 40 by 130, and this must happen before run() like the
  // other property changes.
  slider_->SetRect({340, 60, 380, 190});
  slider_->m_nOrientation = CSliderOb::kVertical;
  slider_->m_nTickStyle = CSliderOb::kTicksTop;
  level_->SetValue(2.0);
  run();
  auto* slider = childOf<wxSlider>();
  ASSERT_TRUE(slider);
  EXPECT_TRUE(slider->HasFlag(wxSL_VERTICAL));
  EXPECT_TRUE(slider->HasFlag(wxSL_AUTOTICKS));
  // On an upright slider the top tick style becomes the left side.
  EXPECT_TRUE(slider->HasFlag(wxSL_LEFT)) << "ticks on the left";
  // The toolkit counts an upright slider from the top while the object counts from the bottom, so
  // position 20 of 100 is shown as 100 - 20 = 80.
  EXPECT_EQ(slider->GetValue(), 80) << "2.0 of 0..10 is position 20, shown from the top";
  ASSERT_TRUE(focus(*slider));
  ASSERT_TRUE(pvpointer::Run("key Up", [&] { return slider_->m_nPosition != 20; }));
  EXPECT_GT(slider_->m_nPosition, 20) << "the thumb moves up, towards the maximum";
  // The mirrored relation must hold after a move as well, whatever distance the key covered.
  EXPECT_EQ(slider->GetValue(), 100 - slider_->m_nPosition);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "push_buttons_vertical_slider").empty());
  ASSERT_TRUE(pvpointer::Run("key Return", [&] { return !formEnds().empty(); }));
  // Position 30, for example, would be recorded as 3.0, which shows that the mirrored number of
  // the toolkit never reaches the variable.
  EXPECT_DOUBLE_EQ(level_->GetDouble(false), slider_->m_nPosition / 10.0);
}

TEST_F(ButtonControls, TheEditMadeAfterTheSpinnerIsItsBuddy) {
  ASSERT_TRUE(pvpointer::HasXdotool());
  // Last first, the spinner at index 1 is registered and resolved before the edit at index 0, so
  // it has to find a buddy that came later.
  run(true);
  auto* text = childOf<wxTextCtrl>();
  auto* arrows = childOf<LarkWxSpinButton>();
  ASSERT_TRUE(text && arrows);
  EXPECT_EQ(text->GetValue(), "7");
  const wxSize size = arrows->GetSize();
  // Stepping from 7 to 6 proves that the late buddy follows the arrows and does not merely show
  // the start value.
  ASSERT_TRUE(clickAt(*arrows, {size.x / 2, size.y * 3 / 4}, [&] { return text->GetValue() == "6"; }));
}

TEST_F(ButtonControls, TheDesignPicturesStandInForTheControls) {
  // Design mode has to be on before run() makes the windows, as the controls are then drawn as
  // pictures and their real windows stay hidden.
  view_.designMode = true;
  slider_->m_nTickStyle = 0;
  cancel_->m_nButtonShape = 1;
  run();
  for (wxWindow* child : window_->GetChildren())
    if (dynamic_cast<LarkWxSpinButton*>(child) || dynamic_cast<wxSlider*>(child)) {
      EXPECT_FALSE(child->IsShown());
    }
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "push_buttons_design").empty());
}

}  // namespace button_controls

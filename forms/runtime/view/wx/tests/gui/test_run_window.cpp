/*
 * Drives a running form on a real display with xdotool and checks what reaches the form's objects,
 * its scripts and the keyboard focus. The fixture builds the view, the frame and the window, then
 * puts the input on top; a test adds its objects and calls Start, which shows the frame and runs
 * the view. Input travels from the X server through the event loop, so the tests wait for a result
 * with WaitUntil before they compare. The counting scripts record the codes that ran, and the test
 * controls record their notifications.
 */
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkcombo.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larkmledit.h"
#include "forms/runtime/view/tests/larkruntestform.h"
#include "forms/runtime/view/wx/larkwxpicture.h"
#include "forms/runtime/view/wx/larkwxrunwindow.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <string>

namespace {

// The arguments pass through a shell, which is why window names with a space stand in single
// quotes. An exit status of 0 counts as success.
bool xdotool(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

// A running form in a frame on the screen: the view's window with its input.
class RunWindow : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterTestKinds();
    view_.CreateViewOb();
    view_.SetFrameOb(static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject()));
    view_.SetModalHost(true);
    auto scripts = std::make_unique<LarkCountingScripts>();
    // The plain pointer has to be taken before the move, which leaves the local unique_ptr empty.
    // The view owns the scripts from then on, and the tests only read them through this pointer.
    scripts_ = scripts.get();
    view_.SetScripts(std::move(scripts));
    frame_ = new wxFrame(nullptr, wxID_ANY, "Running form", wxPoint(40, 40), wxSize(400, 300));
    window_ = new LarkWxFormWindow(frame_, view_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window_, 1, wxEXPAND);
    frame_->SetSizer(sizer);
    // The input is bound to the window and the view by reference, so it is made last, when both
    // exist.
    input_ = std::make_unique<LarkWxRunWindow>(*window_, view_);
  }
  void TearDown() override {
    // The input goes first because it refers to both the window and the view, which are taken down
    // after it.
    input_.reset();
    view_.Shutdown();
    frame_->Destroy();
    // Destroy only queues a top-level window for deletion. Pumping the events lets the frame go
    // while view_, a member of the fixture, still exists.
    pvguitest::PumpEvents();
  }
  template <class Kind = LarkTestBox>
  Kind* Add(const char* name, LarkRect rect) {
    auto* object = static_cast<Kind*>(Kind::CreateObject());
    object->m_strName = name;
    view_.AddObject(object);
    object->SetRect(rect);
    return object;
  }
  // The frame must be on the screen and painted before the view runs, since the tests send real
  // mouse and key input to screen positions. The last pump handles the events that starting the
  // form has queued.
  void Start() {
    frame_->Show();
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
    ASSERT_TRUE(view_.Run(false));
    pvguitest::PumpEvents();
  }
  // The screen position of a point of the view's window.
  std::string At(int x, int y) const {
    // xdotool moves the mouse in screen coordinates, while the tests give points in the
    // coordinates of the form, so the frame's position and borders are added here.
    const wxPoint screen = window_->ClientToScreen(wxPoint(x, y));
    return std::to_string(screen.x) + " " + std::to_string(screen.y);
  }
  CLarkViewOb& Form() { return *view_.GetViewObject(); }
  // Looks through the codes recorded since the list was last cleared, in whatever place they
  // stand. A test that needs the order compares the whole list instead.
  bool Ran(const std::string& code) const {
    return std::find(scripts_->ran.begin(), scripts_->ran.end(), code) != scripts_->ran.end();
  }

  CLarkRunView view_;
  LarkCountingScripts* scripts_ = nullptr;
  wxFrame* frame_ = nullptr;
  LarkWxFormWindow* window_ = nullptr;
  std::unique_ptr<LarkWxRunWindow> input_;
};

TEST_F(RunWindow, ThePressedObjectGetsItsDownTheReleasingOneItsUpAndNobodyAClick) {
  LarkTestBox* a = Add("A", {10, 10, 60, 60});
  LarkTestBox* b = Add("B", {120, 10, 170, 60});
  a->m_bindMouseDown.SetCode("A down");
  a->m_bindClick.SetCode("A click");
  b->m_bindMouseUp.SetCode("B up");
  b->m_bindClick.SetCode("B click");
  Form().m_bindings[CLarkViewOb::kMouseDown].SetCode("form down");
  Form().m_bindings[CLarkViewOb::kMouseUp].SetCode("form up");
  Form().m_bindings[CLarkViewOb::kClick].SetCode("form click");
  Start();
  // The press at (30, 30) lies in A, which spans 10 to 60, and the release at (140, 30) in B,
  // which spans 120 to 170 across. The pauses keep the press, the move and the release apart.
  ASSERT_TRUE(xdotool("mousemove " + At(30, 30) + " mousedown 1 sleep 0.1 mousemove " + At(140, 30) +
                      " sleep 0.1 mouseup 1"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return Ran("B up"); }));
  // The exact list also shows that neither object's click and none of the form's own codes had run
  // by then.
  EXPECT_EQ(scripts_->ran, (std::vector<std::string>{"A down", "B up"}));
  scripts_->ran.clear();
  // The point (300, 200) is outside both objects, so the form itself gets the press, the release
  // and the click, in that order. The list was cleared so that the first half doesn't count here.
  ASSERT_TRUE(xdotool("mousemove " + At(300, 200) + " click 1"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return Ran("form click"); }));
  EXPECT_EQ(scripts_->ran, (std::vector<std::string>{"form down", "form up", "form click"}));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "run_window_mouse").empty());
}

TEST_F(RunWindow, EnterInAnEditClicksTheDefaultButtonAndAltLetterFocusesTheMnemonic) {
  LarkRunTestControl* ok = Add<LarkRunTestControl>("OK", {200, 200, 280, 230});
  ok->kind = LarkChildKind::Button;
  ok->defaultButton = true;
  LarkRunTestControl* name = Add<LarkRunTestControl>("Name", {10, 10, 150, 35});
  LarkRunTestControl* street = Add<LarkRunTestControl>("Street", {10, 50, 150, 75});
  street->mnemonic = 's';
  Start();
  // Without a window manager the X server's focus is the test's to give.
  ASSERT_TRUE(xdotool("search --onlyvisible --name 'Running form' windowfocus --sync"));
  pvguitest::PumpEvents();
  name->SetFocus();
  // The focus moves through toolkit events, so the key may be sent only once the edit really holds
  // it; otherwise Return would go to another control.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return input_->GetFocusId() == name->GetDlgCtrlID(); }));
  ASSERT_TRUE(xdotool("key Return"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return !ok->notified.empty(); }));
  // The button receives the same notification as from a mouse click, although the focus was in the
  // edit when Return was pressed.
  EXPECT_EQ(ok->notified[0].second, kLarkBnClicked);
  ASSERT_TRUE(xdotool("key alt+s"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return input_->GetFocusId() == street->GetDlgCtrlID(); }));
  EXPECT_EQ(input_->GetFocusClass(), "Edit");
}

TEST_F(RunWindow, EnterInAMultiLineEditBreaksItsLineAndLeavesTheDefaultButtonAlone) {
  LarkRegisterKindClasses();
  LarkRunTestControl* ok = Add<LarkRunTestControl>("OK", {200, 200, 280, 230});
  ok->kind = LarkChildKind::Button;
  ok->defaultButton = true;
  auto* notes = static_cast<CMLEditOb*>(CMLEditOb::CreateObject());
  notes->m_strName = "Notes";
  view_.AddObject(notes);
  notes->SetRect({10, 10, 190, 120});
  Start();
  ASSERT_TRUE(xdotool("search --onlyvisible --name 'Running form' windowfocus --sync"));
  notes->SetFocus();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return input_->GetFocusId() == notes->GetDlgCtrlID(); }));
  ASSERT_TRUE(xdotool("type ab") && xdotool("key Return") && xdotool("type cd"));
  // "cd" is typed after Return, so once it shows in the text the Return has been handled too. Only
  // then does the empty notification list below mean that the button was left alone.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return notes->GetChildWindow()->GetText().find("cd") != std::string::npos; }));
  const std::string text = notes->GetChildWindow()->GetText();
  EXPECT_NE(text.find("ab\n"), std::string::npos) << text;
  EXPECT_TRUE(ok->notified.empty()) << "the default button was not clicked";
}

TEST_F(RunWindow, TabMovesTheFocusInTheFormsControlOrderAndWraps) {
  LarkRunTestControl* first = Add<LarkRunTestControl>("First", {10, 10, 150, 35});
  LarkRunTestControl* second = Add<LarkRunTestControl>("Second", {10, 50, 150, 75});
  LarkRunTestControl* button = Add<LarkRunTestControl>("Button", {200, 200, 280, 230});
  button->kind = LarkChildKind::Button;
  Start();
  ASSERT_TRUE(xdotool("search --onlyvisible --name 'Running form' windowfocus --sync"));
  pvguitest::PumpEvents();
  const auto focusIs = [&](LarkRunTestControl* control) {
    return pvguitest::WaitUntil([&] { return input_->GetFocusId() == control->GetDlgCtrlID(); });
  };
  // The starting place matters for the rest: Tab from the last of the three controls already tests
  // the wrap to the first one.
  ASSERT_TRUE(focusIs(button)) << "the form starts on its last control";
  ASSERT_TRUE(xdotool("key Tab"));
  EXPECT_TRUE(focusIs(first)) << "from a button, past the end, to the first";
  ASSERT_TRUE(xdotool("key Tab"));
  EXPECT_TRUE(focusIs(second));
  // Two steps back from Second: the first lands on First, and the second passes the start and ends
  // on Button.
  ASSERT_TRUE(xdotool("key shift+Tab shift+Tab"));
  EXPECT_TRUE(focusIs(button)) << "back past the start";
}

}  // namespace

namespace {

TEST_F(RunWindow, ClearWithoutASelectionDeletesTheCharacterAfterTheCaret) {
  LarkRunTestControl* name = Add<LarkRunTestControl>("Name", {10, 10, 150, 35});
  Start();
  ASSERT_TRUE(xdotool("search --onlyvisible --name 'Running form' windowfocus --sync"));
  name->SetFocus();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return input_->GetFocusId() == name->GetDlgCtrlID(); }));
  ILarkEditWindow* edit = name->GetChildWindow()->GetEdit();
  // An empty selection at 1 puts the caret between "N" and "a", so clearing removes the "a" and
  // leaves "Nme".
  edit->SetSel(1, 1);
  EXPECT_FALSE(view_.IsEditCommandEnabled(CLarkRunView::kCmdEditClear)) << "nothing selected";
  // The command still works while it is reported as disabled: the enabled state follows the
  // selection, but the deletion doesn't need one.
  EXPECT_TRUE(view_.OnEditCommand(CLarkRunView::kCmdEditClear));
  EXPECT_EQ(name->GetChildWindow()->GetText(), "Nme");
  edit->SetSel(0, 2);
  EXPECT_TRUE(view_.IsEditCommandEnabled(CLarkRunView::kCmdEditCut));
  EXPECT_FALSE(view_.OnEditCommand(57600)) << "not an edit command";
}

}  // namespace

namespace {

TEST_F(RunWindow, APictureOfObjectsStatesItsFrameInMillimetres) {
  LarkTestBox* front = Add("Front", {10, 10, 110, 60});
  LarkTestBox* back = Add("Back", {110, 60, 210, 110});
  Start();
  const LarkWxPicture picture = LarkWxDrawObjectsPicture(view_, {front, back});
  const wxSize mm = wxGetDisplaySizeMM(), pixels = wxGetDisplaySize();
  // The two objects together span from (10, 10) to (210, 110), which gives the 200 by 100 pixels
  // passed here. The expected frame is worked out from the display's own size, so the test doesn't
  // depend on one resolution.
  const LarkSize frame = LarkPictureFrame({200, 100}, {mm.x, mm.y}, {pixels.x, pixels.y});
  char width[64], height[64];
  // The frame counts hundredths of a millimetre. A width of 5205 is written as 52.05mm; the
  // two-digit padding keeps the zero after the point.
  std::snprintf(width, sizeof width, "width=\"%d.%02dmm\"", frame.cx / 100, frame.cx % 100);
  std::snprintf(height, sizeof height, "height=\"%d.%02dmm\"", frame.cy / 100, frame.cy % 100);
  EXPECT_NE(picture.svg.find(width), std::string::npos) << picture.svg.substr(0, 400);
  EXPECT_NE(picture.svg.find(height), std::string::npos);
  EXPECT_NE(picture.svg.find("SelectionMeta"), std::string::npos);
  ASSERT_GT(picture.png.size(), 8u);
  // The second byte of a PNG signature is the letter P; the size check above makes reading it
  // valid.
  EXPECT_EQ(picture.png[1], 'P');
  EXPECT_TRUE(LarkWxDrawObjectsPicture(view_, {}).svg.empty());
}

}  // namespace

namespace {

TEST_F(RunWindow, LeavingTheFrameRemembersTheFocusedControlWhichTheViewsWindowGivesItBack) {
  LarkRunTestControl* first = Add<LarkRunTestControl>("First", {10, 10, 150, 35});
  LarkRunTestControl* second = Add<LarkRunTestControl>("Second", {10, 50, 150, 75});
  Start();
  ASSERT_TRUE(xdotool("search --onlyvisible --name 'Running form' windowfocus --sync"));
  second->SetFocus();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return input_->GetFocusId() == second->GetDlgCtrlID(); }));
  // A second top-level frame is needed to take the activation away, as moving the focus within the
  // form would not make the frame inactive.
  auto* other = new wxFrame(nullptr, wxID_ANY, "Another window", wxPoint(480, 40), wxSize(200, 120));
  other->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*other));
  ASSERT_TRUE(xdotool("search --onlyvisible --name 'Another window' windowfocus --sync"));
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return view_.GetSavedFocus() == second->GetDlgCtrlID(); }))
      << "the frame lost the activation";
  other->Destroy();
  ASSERT_TRUE(xdotool("search --onlyvisible --name 'Running form' windowfocus --sync"));
  first->SetFocus();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return input_->GetFocusId() == first->GetDlgCtrlID(); }));
  // The remembered id is set by hand to a control other than the focused one. When the focus then
  // arrives on Second, it can only have come from the remembered id and not from First keeping it.
  view_.SetSavedFocus(second->GetDlgCtrlID());
  window_->SetFocus();
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return input_->GetFocusId() == second->GetDlgCtrlID(); }))
      << "the view's window hands the focus to the remembered control";
}

TEST_F(RunWindow, ASlidersArrowKeyAndATabClickReachTheirObjectsThroughTheView) {
  LarkRunTestControl* slider = Add<LarkRunTestControl>("Slider", {10, 10, 210, 40});
  slider->kind = LarkChildKind::Trackbar;
  LarkRunTestControl* tabs = Add<LarkRunTestControl>("Tabs", {10, 60, 260, 200});
  tabs->kind = LarkChildKind::Static;
  Start();
  // A tab control in the object's place, under an id the object holds.
  constexpr PVInt32 kTabsId = 0x6F40;
  auto* notebook = new wxNotebook(window_, kTabsId, wxPoint(10, 60), wxSize(250, 140));
  notebook->AddPage(new wxPanel(notebook), "First page");
  notebook->AddPage(new wxPanel(notebook), "Second page");
  // The notebook was made outside the object, so the view has to be told that this id belongs to
  // Tabs before a page change can be passed on to it.
  view_.HoldControlId(*tabs, kTabsId);
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  ASSERT_TRUE(xdotool("search --onlyvisible --name 'Running form' windowfocus --sync"));
  slider->SetFocus();
  const PVInt32 sliderId = slider->GetDlgCtrlID();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return input_->GetFocusId() == sliderId; }));
  ASSERT_TRUE(xdotool("key Right"));
  // Searches for the pair of control id and code anywhere in the list, because a control may have
  // received other notifications earlier.
  const auto notified = [](LarkRunTestControl* control, PVInt32 id, PVUInt32 code) {
    const auto& seen = control->notified;
    return std::find(seen.begin(), seen.end(), std::pair<PVUInt32, PVUInt32>(PVUInt32(id), code)) != seen.end();
  };
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return notified(slider, sliderId, 1); })) << "one line down";
  // The second tab: the first point of the strip that hits it.
  wxPoint onSecond(-1, -1);
  // The width of a tab depends on the theme and font, so the strip is searched in steps of 4 by 2
  // pixels. HitTest gives the page index, 1 for the second tab, and setting onSecond ends both
  // loops.
  for (int x = 4; x < 250 && onSecond.x < 0; x += 4)
    for (int y = 2; y < 40 && onSecond.x < 0; y += 2)
      if (notebook->HitTest(wxPoint(x, y)) == 1) onSecond = wxPoint(x, y);
  ASSERT_GE(onSecond.x, 0) << "the tab strip shows the second tab";
  const wxPoint screen = notebook->ClientToScreen(onSecond);
  ASSERT_TRUE(xdotool("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " click 1"));
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return notified(tabs, kTabsId, 0); }));
  // The toolkit must have changed the page itself as well: passing the click to the object doesn't
  // take it away from the notebook.
  EXPECT_EQ(notebook->GetSelection(), 1);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "run_window_tabs").empty());
}

// The kinds on the toolkit in a running form: Alt and an accelerator go to
// the kind's control, what the user types and picks reaches the objects by
// the controls' ids and runs their OnChange.
TEST_F(RunWindow, AltAndAKindsAcceleratorFocusesItsControlAndTheUsersChangesRunOnChange) {
  LarkRegisterKindClasses();
  auto* amount = Add<CEditLongOb>("Amount", {10, 10, 150, 35});
  amount->m_nAccelerator = 'N';
  amount->m_strText = "12";
  amount->m_bindClick.SetCode("amount changed");
  auto* colour = Add<CComboRt>("Colour", {10, 50, 150, 74});
  colour->m_items.m_items = {{"Red", 1}, {"Green", 2}, {"Blue", 3}};
  colour->m_nAccelerator = 'C';
  colour->m_bindClick.SetCode("colour changed");
  auto* empty = Add<CComboRt>("Empty", {10, 90, 150, 114});
  empty->m_nAccelerator = '[';
  view_.SetUpdateMode(2);
  Start();
  ASSERT_TRUE(xdotool("search --onlyvisible --name 'Running form' windowfocus --sync"));
  const PVInt32 amountId = amount->GetChildWindow()->GetControlId();
  const PVInt32 colourId = colour->GetChildWindow()->GetControlId();
  auto* entry = dynamic_cast<wxTextCtrl*>(window_->FindWindow(amountId));
  ASSERT_NE(entry, nullptr);

  // The accelerator was set as a capital N and the key is a small n, so this also covers matching
  // without regard to case.
  ASSERT_TRUE(xdotool("key alt+n"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return input_->GetFocusId() == amountId; }));
  long from = -1, to = -1;
  entry->GetSelection(&from, &to);
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, 2) << "the whole text is selected";
  // Clearing the list keeps a code recorded while the form started or the focus moved from
  // satisfying the wait below.
  scripts_->ran.clear();
  // The accelerator left "12" selected, and typing would replace it. End drops the selection
  // first, so the 3 is appended and the object's text becomes "123".
  ASSERT_TRUE(xdotool("key End") && xdotool("type 3"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return Ran("amount changed"); }));
  EXPECT_EQ(amount->m_strText, "123");
  EXPECT_TRUE(view_.IsModified());

  ASSERT_TRUE(xdotool("key alt+c"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return input_->GetFocusId() == colourId; }));
  // Space opens the list, and Down with Return picks a row from it. The check below asks only that
  // some value is selected, not which row the keys reached.
  ASSERT_TRUE(xdotool("key space"));
  ASSERT_TRUE(xdotool("key Down Return"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return Ran("colour changed"); }));
  EXPECT_NE(colour->m_nSelValue, CComboOb::kNoValue);
  ASSERT_TRUE(xdotool("key alt+bracketleft"));
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return input_->GetFocusId() == empty->GetChildWindow()->GetControlId(); }))
      << "a drop-down list without items takes the focus too, and a sign is an accelerator as a letter is";
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "run_window_kinds").empty());
}

}  // namespace

// The combo and edit kinds as live controls of a form window: typed and
// picked by the X server's keyboard, Tab among them, their values in the
// variables after the data exchange; the notifications the toolkit's
// controls send are those of the in-memory ones; the design pictures.
#include "forms/framework/testkinds/larkmemorywindows.h"
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/framework/wx/larkwxfonts.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkcombo.h"
#include "forms/kinds/larkdataexchange.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larkmledit.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string_view>

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace kind_controls {

// The kinds with the codes their controls sent them.
template <class Kind>
class Recording : public Kind {
public:
  // The tests create objects through this and not through the kind's own CreateObject, so that the
  // object really is a Recording and the casts back to it hold.
  static Recording* Make() { return new Recording; }
  void OnChildNotify(PVUInt32 id, PVUInt32 code) override {
    // The code is noted before the kind handles it, so codes that arise while it is being handled
    // come after it in the list. The id is not kept.
    codes.push_back(code);
    Kind::OnChildNotify(id, code);
  }
  std::vector<PVUInt32> codes;
};

// Counts notifications per object and still lets the base view act on them. A typed character that
// is accepted should show up as exactly one count.
class CountingView : public LarkTestView {
public:
  void NotifyObjectChanged(CLarkOb& object) override {
    ++changes[&object];
    LarkTestView::NotifyObjectChanged(object);
  }
  PVInt32 AllocControlId(CLarkOb&) override { return nextId++; }
  std::map<const CLarkOb*, int> changes;
  PVInt32 nextId = 0x6F00;
};

// Four objects, each bound to a variable of its own type, share one form window. Their controls do
// not exist until a test calls run(), so a test can first change the mode, texts or fonts they
// start with.
class KindControls : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.SetServer(&server_);
    // The last argument is the variable's group: 1, 2, 4 and 8 are separate bits, so the
    // exchange's result shows which of the four took part.
    lend(new CVarDword, 1, 1);
    lend(new CVarLong, 2, 2);
    lend(new CVarDouble, 3, 4);
    lend(new CVarString, 4, 8);
    frame_ = new wxFrame(nullptr, wxID_ANY, "Form kinds", wxDefaultPosition, wxSize(420, 300));
    window_ = new LarkWxFormWindow(frame_, view_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window_, 1, wxEXPAND);
    frame_->SetSizer(sizer);
    // The order of these four calls fixes the indexes used with controlOf: combo 0, integer 1,
    // decimal 2, memo 3. An object placed in between would shift them.
    combo_ = place<Recording<CComboRt>>({20, 20, 200, 46}, 1);
    combo_->m_items.m_items = {{"Red", 1}, {"Green", 2}, {"Blue", 3}};
    number_ = place<Recording<CEditLongOb>>({20, 60, 200, 84}, 2);
    decimal_ = place<Recording<CEditDblOb>>({20, 100, 200, 124}, 3);
    memo_ = place<Recording<CMLEditOb>>({20, 140, 300, 220}, 4);
    frame_->Show();
  }
  // The frame and its controls are really gone after the pump, and only then are the variables
  // removed. The user interface is unset last, as ui_ dies with the fixture.
  void TearDown() override {
    if (frame_) frame_->Destroy();
    pvguitest::PumpEvents();
    for (PVInt32 id : {1, 2, 3, 4}) server_.RemoveVariable(id);
    pvSetUserInterface(nullptr);
  }
  // T must offer Make, which Recording does. The value id ties the object to one of the variables
  // lent in SetUp.
  template <class T>
  T* place(const LarkRect& rect, PVInt32 valueId) {
    auto* made = static_cast<T*>(view_.Adopt(static_cast<CLarkOb*>(T::Make()), "Ob", rect));
    made->m_nValueID = valueId;
    return made;
  }
  // Each id lent here must also be in TearDown's list, which takes the variables out again.
  void lend(CVarSet* variable, PVInt32 id, PVInt32 group) {
    server_.AddVariable(variable, id, group, -1, [](CLarkServer&) { return 1; });
  }
  // Every object registers (its control made) and reads its variable.
  void run() {
    for (std::size_t i = 0; i < view_.GetObjectCount(); ++i) view_.GetObjectAt(i)->ReleaseBindings(false);
    // In design mode the variables are not read, so the texts and the selection a test has put in
    // the objects stay.
    if (!view_.designMode)
      for (std::size_t i = 0; i < view_.GetObjectCount(); ++i) view_.GetObjectAt(i)->ResolveBindings();
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  }
  // The toolkit's control of the object: the form window's children in the order they were made.
  wxWindow* controlOf(std::size_t index) const { return window_->GetChildren()[index]; }

  PVHeadlessUserInterface ui_{false};
  CLarkServer server_;
  CountingView view_;
  wxFrame* frame_ = nullptr;
  LarkWxFormWindow* window_ = nullptr;
  Recording<CComboRt>* combo_ = nullptr;
  Recording<CEditLongOb>* number_ = nullptr;
  Recording<CEditDblOb>* decimal_ = nullptr;
  Recording<CMLEditOb>* memo_ = nullptr;
};

TEST_F(KindControls, TheDesignPicturesStandInForTheControls) {
  // This has to come before run(), which looks at the mode to decide whether to bind.
  view_.designMode = true;
  // The 2 is the value of the item Green, not its row, which would be 1.
  combo_->m_nSelValue = 2;
  number_->m_strText = "42";
  memo_->m_strText = "first line";
  run();
  // The controls are made in design mode as well but stay hidden, so what the picture shows is
  // drawn by the objects.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(controlOf(i)->IsShown()) << i;
  window_->Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "form_kinds_design").empty());
}

TEST_F(KindControls, TypedAndPickedValuesReachTheVariablesAndTabMovesOn) {
  ASSERT_TRUE(pvpointer::HasXdotool());
  run();
  // The casts check the choice of toolkit control as well: a drop-down list becomes a wxChoice,
  // and the three edit kinds become text controls.
  auto* choice = dynamic_cast<wxChoice*>(controlOf(0));
  auto* integer = dynamic_cast<wxTextCtrl*>(controlOf(1));
  auto* real = dynamic_cast<wxTextCtrl*>(controlOf(2));
  auto* memo = dynamic_cast<wxTextCtrl*>(controlOf(3));
  ASSERT_TRUE(choice && integer && real && memo);
  EXPECT_TRUE(memo->IsMultiLine());
  ASSERT_EQ(choice->GetCount(), 3u);
  // The boxes are emptied so that the typed characters are their whole text; otherwise the
  // comparison with "42" could not hold. The list names its type because the three pointers
  // differ.
  for (CLarkCtrl* ctrl : std::initializer_list<CLarkCtrl*>{number_, decimal_, memo_})
    static_cast<CEditCtrlL0*>(ctrl)->SetWindowText("");
  // Must follow the emptying above, since setting a text notifies just as typing does.
  view_.changes.clear();

  integer->SetFocus();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return integer->HasFocus(); }));
  ASSERT_TRUE(pvpointer::Run("type --delay 40 4x2", [&] { return integer->GetValue() == "42"; }))
      << "the integer box refuses the letter";
  // Tab goes through the boxes in the order they were placed, from integer to decimal to memo, and
  // shift+Tab goes back one.
  ASSERT_TRUE(pvpointer::Run({"key Tab"}, [&] { return real->HasFocus(); }));
  ASSERT_TRUE(pvpointer::Run({"type --delay 40 2.5"}, [&] { return real->GetValue() == "2.5"; }));
  ASSERT_TRUE(pvpointer::Run({"key Tab"}, [&] { return memo->HasFocus(); }));
  ASSERT_TRUE(pvpointer::Run({"type --delay 40 ab"}, [&] { return memo->GetValue() == "ab"; }));
  ASSERT_TRUE(pvpointer::Run("key shift+Tab", [&] { return real->HasFocus(); }));
  choice->SetFocus();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return choice->HasFocus(); }));
  // The space opens the list, which changes no value to wait for, so the condition is true at
  // once. The next run moves in the open list and confirms.
  ASSERT_TRUE(pvpointer::Run("key space", [] { return true; }));
  // Any picked row will do. The variable is later compared with whatever value the combo then
  // holds.
  ASSERT_TRUE(pvpointer::Run("key Down Return", [&] { return combo_->m_nSelValue != CComboOb::kNoValue; }));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "form_kinds_run").empty());

  // Typing 4x2 counts twice because the refused letter changes nothing. The text 2.5 counts three
  // times, ab twice, and the pick once.
  EXPECT_EQ(view_.changes[number_], 2) << "once per change the user made";
  EXPECT_EQ(view_.changes[decimal_], 3);
  EXPECT_EQ(view_.changes[memo_], 2);
  EXPECT_EQ(view_.changes[combo_], 1);
  // All four bits are set, 15 in total, as each object's value was changed.
  EXPECT_EQ(LarkExchangeObjectData(view_, true), 1 | 2 | 4 | 8);
  const auto* values = &server_;
  EXPECT_EQ(values->FindVariable(1, 0)->GetDword(false), combo_->m_nSelValue);
  EXPECT_EQ(values->FindVariable(2, 0)->GetLong(false), 42);
  EXPECT_DOUBLE_EQ(values->FindVariable(3, 0)->GetDouble(false), 2.5);
  std::string memoText;
  EXPECT_EQ(values->FindVariable(4, 0)->GetString(memoText, false), "ab");
}

// What the program and the user do to an edit and a combo box, and the
// codes each control sends for it.
std::vector<PVUInt32> programmeCodes(CLarkCtrl& edit, CLarkCtrl& combo) {
  // Both arguments must be Recording objects whose controls are already made. Since only the base
  // pointers come in, the same steps run on toolkit and in-memory controls alike.
  auto* editKind = dynamic_cast<Recording<CEditLongOb>*>(&edit);
  auto* comboKind = dynamic_cast<Recording<CComboRt>*>(&combo);
  // Whatever was sent while the controls were being made is dropped, so only the three steps below
  // count.
  editKind->codes.clear();
  comboKind->codes.clear();
  edit.GetChildWindow()->SetText("17");
  combo.GetChildWindow()->GetList()->SetCurSel(1);
  edit.GetChildWindow()->SetText("18");
  std::vector<PVUInt32> codes = editKind->codes;
  // A marker between the two lists, so that a code sent by the edit box cannot be mistaken for one
  // sent by the combo. With two texts set and a silent selection the result is 0x300, 0x300,
  // 0xFFFF.
  codes.push_back(0xFFFF);
  codes.insert(codes.end(), comboKind->codes.begin(), comboKind->codes.end());
  return codes;
}

TEST_F(KindControls, TheToolkitsControlsNotifyAsTheInMemoryOnes) {
  run();
  const std::vector<PVUInt32> onScreen = programmeCodes(*number_, *combo_);
  std::vector<PVUInt32> inMemory;
  {
    // Nothing passes this factory to the view: while it exists, newly made controls are in-memory
    // ones. The toolkit's codes are therefore taken before this block. The view is declared after
    // it and so is destroyed first.
    LarkMemoryWindowFactory memory;
    CountingView view;
    auto* edit = static_cast<Recording<CEditLongOb>*>(view.Adopt(Recording<CEditLongOb>::Make(), "E", {0, 0, 90, 24}));
    auto* combo = static_cast<Recording<CComboRt>*>(view.Adopt(Recording<CComboRt>::Make(), "C", {0, 30, 90, 54}));
    combo->m_items.m_items = {{"Red", 1}, {"Green", 2}};
    // Releasing is enough to get the controls made. There is no server here, so nothing is
    // resolved.
    edit->ReleaseBindings(false);
    combo->ReleaseBindings(false);
    inMemory = programmeCodes(*edit, *combo);
  }
  EXPECT_EQ(onScreen, inMemory);
  EXPECT_EQ(onScreen, (std::vector<PVUInt32>{0x300, 0x300, 0xFFFF})) << "set texts notify, selections do not";
}

}  // namespace kind_controls

namespace kind_controls {

TEST_F(KindControls, TheControlsWriteInTheObjectsFontAndFollowAChange) {
  LarkLogFont serif;
  // A negative height gives the size of the characters themselves, here 20 pixels, as usual for a
  // logical font.
  serif.lfHeight = -20;
  serif.lfFaceName = "DejaVu Serif";
  // Set before run(), so the controls are created with this font. The decimal box is left out on
  // purpose of comparison, and its index 2 is missing from the loop below.
  for (CLarkOb* object : std::initializer_list<CLarkOb*>{combo_, number_, memo_}) object->m_font.m_logFont = serif;
  run();
  for (std::size_t i : {0u, 1u, 3u}) {
    const wxFont font = controlOf(i)->GetFont();
    EXPECT_EQ(font.GetFaceName(), "DejaVu Serif") << i;
    EXPECT_EQ(font.GetPixelSize(), LarkToWxFont(serif).GetPixelSize()) << i;
  }
  EXPECT_NE(controlOf(2)->GetFont().GetFaceName(), "DejaVu Serif") << "the decimal box keeps the toolkit's font";
  // The control already exists here, so the new height reaches it only through RefreshAppearance.
  memo_->m_font.m_logFont.lfHeight = -26;
  memo_->RefreshAppearance();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  // The memo was placed last, so its control is the form window's last child.
  const auto* memo = dynamic_cast<wxTextCtrl*>(memo_->GetChildWindow() ? window_->GetChildren().back() : nullptr);
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->GetFont().GetPixelSize(), LarkToWxFont(memo_->m_font.m_logFont).GetPixelSize());
  // Checks that the size really grew, from 20 to 26, and not merely that two conversions agree.
  EXPECT_GT(memo->GetFont().GetPixelSize().y, LarkToWxFont(serif).GetPixelSize().y);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "form_kinds_fonts").empty());
}

}  // namespace kind_controls

namespace kind_controls {

// What a user does to the controls, step by step, and the codes each object
// was sent for it: the same on the screen as from the in-memory controls.
TEST_F(KindControls, AUsersTypingFocusAndPicksNotifyAsOnTheInMemoryControls) {
  ASSERT_TRUE(pvpointer::HasXdotool());
  using Codes = std::vector<std::vector<PVUInt32>>;  // per object: integer, decimal, editable combo, drop list
  struct Objects {
    Recording<CEditLongOb>* integer;
    Recording<CEditDblOb>* decimal;
    Recording<CComboRt>* editable;
    Recording<CComboRt>* dropList;
    // Copies the codes and leaves them in place, so it can be asked again and again while waiting.
    Codes Seen() const { return {integer->codes, decimal->codes, editable->codes, dropList->codes}; }
    // Copies and then clears, so that each step starts with empty lists and owns just the codes it
    // caused.
    Codes Take() {
      Codes codes = Seen();
      integer->codes.clear();
      decimal->codes.clear();
      editable->codes.clear();
      dropList->codes.clear();
      return codes;
    }
  };
  using Memory = LarkMemoryChildWindow;
  // One call per character, as keys arrive one by one: "4x7" makes three calls, and the refused
  // letter gets its own.
  const auto typed = [](CLarkCtrl* ctrl, std::string_view text) {
    for (char c : text) static_cast<Memory*>(ctrl->GetChildWindow())->UserType(std::string(1, c));
  };
  // The old control loses the focus before the new one gains it. Both halves are needed, as each
  // may send a code to its own object.
  const auto focus = [](CLarkCtrl* from, CLarkCtrl* to) {
    static_cast<Memory*>(from->GetChildWindow())->UserFocus(false);
    static_cast<Memory*>(to->GetChildWindow())->UserFocus(true);
  };
  struct Step {
    const char* what;
    std::vector<std::string> keys;           // xdotool's arguments, run by run; none: the program moves the focus
    std::function<void(Objects&)> inMemory;  // the same done to the in-memory controls
  };
  // The steps build on one another: each starts with the focus and texts the one before has left.
  // The position of a step also matters, since the loop at the end picks out step 5 by number.
  const std::vector<Step> steps = {
      {"digits and a refused letter", {"type --delay 40 4x7"}, [&](Objects& o) { typed(o.integer, "4x7"); }},
      {"Tab to the decimal box", {"key Tab"}, [&](Objects& o) { focus(o.integer, o.decimal); }},
      {"a decimal number", {"type --delay 40 2.5"}, [&](Objects& o) { typed(o.decimal, "2.5"); }},
      {"to the editable combo", {}, [&](Objects& o) { focus(o.decimal, o.editable); }},
      {"typing in its edit part", {"type --delay 40 ab"}, [&](Objects& o) { typed(o.editable, "ab"); }},
      {"to the drop-down list", {}, [&](Objects& o) { focus(o.editable, o.dropList); }},
      {"a row picked", {"key space", "key Down Return"}, [](Objects& o) { static_cast<Memory*>(o.dropList->GetChildWindow())->UserPick(1); }},
      {"back to the editable combo", {}, [&](Objects& o) { focus(o.dropList, o.editable); }},
      {"a row of its list picked", {"key alt+Down", "key Down Return"},
       [](Objects& o) { static_cast<Memory*>(o.editable->GetChildWindow())->UserPick(0); }},
  };
  // Used for both views, so the in-memory and the on-screen editable combo have the same type and
  // rows. Inside this test it hides the fixture's place.
  const auto place = [&](LarkTestView& view) {
    auto* editable = static_cast<Recording<CComboRt>*>(view.Adopt(Recording<CComboRt>::Make(), "Ob", {220, 20, 400, 46}));
    editable->m_nComboType = PVInt32(kLarkCbsDropDown);
    editable->m_items.m_items = {{"One", 1}, {"Two", 2}};
    return editable;
  };

  std::vector<Codes> inMemory;
  // Remembered before the in-memory factory comes into force, and put back after the block so that
  // run() makes real toolkit controls.
  ILarkChildWindowFactory* toolkit = LarkGetChildWindowFactory();
  {
    LarkMemoryWindowFactory memory;
    CountingView view;
    Objects o{static_cast<Recording<CEditLongOb>*>(view.Adopt(Recording<CEditLongOb>::Make(), "Ob", {20, 60, 200, 84})),
              static_cast<Recording<CEditDblOb>*>(view.Adopt(Recording<CEditDblOb>::Make(), "Ob", {20, 100, 200, 124})),
              place(view),
              static_cast<Recording<CComboRt>*>(view.Adopt(Recording<CComboRt>::Make(), "Ob", {20, 20, 200, 46}))};
    // The rows are taken from the fixture's combo, so that picking a row means the same on both
    // sides.
    o.dropList->m_items.m_items = combo_->m_items.m_items;
    for (std::size_t i = 0; i < view.GetObjectCount(); ++i) view.GetObjectAt(i)->ReleaseBindings(false);
    // The first step types into the integer box, so it gets the focus first. The codes from this
    // and from making the controls are then thrown away.
    static_cast<Memory*>(o.integer->GetChildWindow())->UserFocus(true);
    o.Take();
    for (const Step& step : steps) {
      step.inMemory(o);
      // Entry i holds what step i should produce on the screen.
      inMemory.push_back(o.Take());
    }
  }
  LarkSetChildWindowFactory(toolkit);

  // Placed after the fixture's four objects and before run(), so its control is child 4.
  Recording<CComboRt>* editable = place(view_);
  run();
  Objects o{number_, decimal_, editable, combo_};
  // Same order as in Objects: integer, decimal, editable combo, drop-down list. The child indexes
  // differ because the drop-down list was placed first.
  wxWindow* controls[] = {controlOf(1), controlOf(2), controlOf(4), controlOf(0)};
  controls[0]->SetFocus();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return controls[0]->HasFocus(); }));
  // Late focus events are let through before the lists are cleared, or they would be counted in
  // the first step.
  pvguitest::PumpEvents();
  o.Take();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    const auto seen = [&] { return o.Seen() == inMemory[i]; };
    if (step.keys.empty()) {
      // Steps 3, 5 and 7 have no keys. Step 5 goes to the drop-down list and the other two to the
      // editable combo, so inserting a step means changing this number.
      controls[i == 5 ? 3 : 2]->SetFocus();
      EXPECT_TRUE(pvguitest::WaitUntil(seen)) << step.what;
    }
    // Only the last run of a step waits for the full set of codes. After "key space" the list is
    // merely open, and the expected codes are complete only after "key Down Return".
    for (std::size_t run = 0; run < step.keys.size(); ++run)
      EXPECT_TRUE(pvpointer::Run(step.keys[run], run + 1 == step.keys.size() ? std::function<bool()>(seen) : nullptr))
          << step.what;
    // The wait ends as soon as the codes match. Pumping once more lets stragglers in, so a surplus
    // code makes the comparison fail here and does not slip into the next step.
    pvguitest::PumpEvents();
    EXPECT_EQ(o.Take(), inMemory[i]) << step.what;
  }
}

}  // namespace kind_controls

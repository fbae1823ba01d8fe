// Embedded controls in design mode: input aimed at an inactive control's
// window goes to the view, the active control keeps its own, and a single
// click activates a control that asks for it unless the cursor moves 10
// units, a double click or a second press comes, or the button stays down.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/framework/testkinds/larkmemorywindows.h"

namespace {

// A live control that asks to be activated by a click, as component controls do.
class LarkSiteControl : public LarkTestEdit {
public:
  static CLarkVBPSOb* CreateObject() { return new LarkSiteControl; }
  bool ActivatesOnClick() const override { return activatesOnClick; }
  bool IsActiveInPlace() const override { return active; }
  void ActivateInPlace() override {
    active = true;
    // Tests also set the flag by hand to start from an active control, which leaves this count
    // alone, so a count of 1 shows that the view itself called in here, and once.
    ++activations;
  }
  void DeactivateInPlace() override { active = false; }
  bool activatesOnClick = true;
  bool active = false;
  int activations = 0;
};

constexpr PVUInt32 kKeyDown = kLarkMsgKeyFirst, kChar = 0x0102;

class DesignEmbeddedTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    view_.OnSize({400, 300}, false);
    // The two controls lie one above the other with a gap from y 50 to 80, so a press point falls
    // in one of them at most. Apart from place and name they differ only in whether a click
    // activates them.
    site_ = Control("Site", {20, 20, 120, 50});
    plain_ = Control("Plain", {20, 80, 120, 110});
    plain_->activatesOnClick = false;
  }
  void TearDown() override {
    // The routing test switches live controls off in settings that outlast the fixture, so they
    // are put back on for whatever runs next.
    LarkGetSettings()->m_bLiveControls = 1;
    DesignViewTest::TearDown();
  }
  LarkSiteControl* Control(const char* name, LarkRect rect) {
    auto* control = Add<LarkSiteControl>(name, rect);
    if (!control->GetChildWindow()) control->CreateControlWindow();
    // An ASSERT would not compile in a function that returns a value. Chain uses the child window
    // without a null check, so a control has to come through here first.
    EXPECT_NE(control->GetChildWindow(), nullptr);
    return control;
  }
  static std::vector<const void*> Chain(const CLarkCtrl* control) {
    return {control->GetChildWindow()->GetNativeWindow()};
  }
  // A press on the control's window as the window routes it, then the view's own press.
  void PressOn(CLarkCtrl& control, LarkPoint at) {
    // A failed ASSERT leaves this helper alone: the view then gets no press, but the calling test
    // runs on. The caller must pick a point inside the control, as nothing here compares the two.
    ASSERT_TRUE(view_.RouteEmbeddedInput(Chain(&control), kLarkMsgLButtonDown));
    view_.OnLButtonDown(0, at);
  }

  LarkMemoryWindowFactory factory_;
  LarkSiteControl* site_ = nullptr;
  LarkSiteControl* plain_ = nullptr;
};

TEST_F(DesignEmbeddedTest, InputForAnInactiveControlGoesToTheViewAndTheActiveControlKeepsItsOwn) {
  const void* stranger = &factory_;  // a window no control owns
  struct Case {
    const char* what;
    bool design;
    bool siteActive;
    bool liveControls;
    std::vector<const void*> chain;
    PVUInt32 message;
    bool toView;
  } cases[] = {
      {"a key for an inactive control", true, false, true, Chain(plain_), kKeyDown, true},
      {"a typed character", true, false, true, Chain(plain_), kChar, true},
      {"a mouse move", true, false, true, Chain(site_), kLarkMsgMouseMove, true},
      {"a press", true, false, true, Chain(site_), kLarkMsgLButtonDown, true},
      {"a part inside the control's window", true, false, true, {stranger, Chain(plain_)[0]}, kKeyDown, true},
      {"the view's own window", true, false, true, {}, kKeyDown, false},
      {"a window of no control", true, false, true, {stranger}, kKeyDown, false},
      {"not input", true, false, true, Chain(plain_), kLarkMsgSetFocus, false},
      {"a key for the active control", true, true, true, Chain(site_), kKeyDown, false},
      {"another control while one is active", true, true, true, Chain(plain_), kKeyDown, true},
      {"live controls off: none is active", true, true, false, Chain(site_), kKeyDown, true},
      {"a running form", false, false, true, Chain(plain_), kKeyDown, false},
  };
  // Each row sets all three states, because the view, the control and the settings keep what the
  // row before left in them. With live controls off the site is still flagged active and yet its
  // key is expected in the view, so the flag alone is not enough.
  for (const Case& c : cases) {
    view_.SetDesignFlag(c.design);
    site_->active = c.siteActive;
    LarkGetSettings()->m_bLiveControls = c.liveControls;
    EXPECT_EQ(view_.RouteEmbeddedInput(c.chain, c.message), c.toView) << c.what;
  }
}

TEST_F(DesignEmbeddedTest, AClickThatEndsInPlaceActivatesTheControlAfterTheWait) {
  PressOn(*site_, {60, 30});
  ASSERT_TRUE(view_.IsWaitingForClickActivation());
  ASSERT_TRUE(window_.sampler);
  // The sampler takes the cursor, whether the left button is down and the time since the press;
  // true means keep waiting. The test calls it by hand, so no real time passes.
  EXPECT_TRUE(window_.sampler({62, 33}, true, 100)) << "still down: the wait goes on";
  EXPECT_TRUE(window_.sampler({62, 33}, false, 500)) << "released: the wait goes on for a double click";
  // The cursor is now 9 units right of the press and 9 below it. That is still in place although
  // the straight distance is about 12.7, so the limit of ten holds for each axis by itself.
  EXPECT_FALSE(window_.sampler({69, 39}, false, 750)) << "one and a half double-click times";
  EXPECT_EQ(site_->activations, 1);
  EXPECT_FALSE(view_.IsWaitingForClickActivation());
}

TEST_F(DesignEmbeddedTest, AMoveOfTenUnitsADoubleClickASecondPressOrAHeldButtonActivateNothing) {
  struct Case {
    const char* what;
    std::function<void()> during;
    LarkPoint cursor;
    bool leftDown;
  } cases[] = {
      {"ten units right", {}, {70, 30}, false},
      {"ten units up", {}, {60, 20}, false},
      {"a double click", [&] { view_.OnLButtonDblClk(0, {60, 30}); }, {60, 30}, false},
      {"a second press", [&] { PressOn(*site_, {60, 30}); }, {60, 30}, false},
      {"held down to the end", {}, {60, 30}, true},
  };
  for (const Case& c : cases) {
    window_.sampler = {};
    PressOn(*site_, {60, 30});
    ASSERT_TRUE(window_.sampler) << c.what;
    // Copied because a second press may replace the window's sampler, while the row still has to
    // question the first press's wait.
    auto sampler = window_.sampler;
    if (c.during) c.during();
    // At 800 the wait of 750 is over, so a released button and a cursor in place would activate
    // the control here; each row spoils one of these or breaks the wait off earlier. A distance of
    // exactly 10 counts as a move, where 9 did not.
    EXPECT_FALSE(sampler(c.cursor, c.leftDown, 800)) << c.what;
    EXPECT_EQ(site_->activations, 0) << c.what;
    EXPECT_FALSE(view_.IsWaitingForClickActivation()) << c.what;
  }
}

TEST_F(DesignEmbeddedTest, APlainControlDoesNotWaitAndAPressOutsideTheActiveControlDeactivatesIt) {
  PressOn(*plain_, {60, 90});
  EXPECT_FALSE(view_.IsWaitingForClickActivation());
  EXPECT_FALSE(window_.sampler);

  site_->active = true;
  view_.OnLButtonDown(0, {60, 30});
  EXPECT_TRUE(site_->active) << "a press inside the active control keeps it active";
  view_.OnLButtonDown(0, {300, 250});
  EXPECT_FALSE(site_->active);
}

TEST_F(DesignEmbeddedTest, TheActiveControlEndsWhenTheViewIsDeactivatedUnlessTheFormIsLoading) {
  site_->active = true;
  view_.SetLoading(true);
  view_.OnActivateView(false);
  EXPECT_TRUE(site_->active) << "while the form is read";
  view_.SetLoading(false);
  view_.OnActivateView(false);
  EXPECT_FALSE(site_->active);
}

TEST_F(DesignEmbeddedTest, AControlDeletedWhileItsClickWaitsIsNotActivated) {
  PressOn(*site_, {60, 30});
  // Copied before the deletion, so that it can still be called if the deletion takes it out of the
  // window.
  auto sampler = window_.sampler;
  ASSERT_TRUE(sampler);
  ASSERT_TRUE(view_.DeleteObjectAt(IndexOf(site_)));
  site_ = nullptr;
  // Activating the deleted control would be a use after free, which the sanitizer reports.
  EXPECT_FALSE(sampler({60, 30}, false, 800)) << "the wait ends";
  EXPECT_FALSE(view_.IsWaitingForClickActivation());
}

}  // namespace

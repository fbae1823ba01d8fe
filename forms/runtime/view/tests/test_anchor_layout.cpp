/*
 * Checks how an anchor layout moves and stretches objects when the size of their form changes. The
 * fixture puts boxes into a run view, gives their edge factors to a layout, applies new sizes and
 * compares the resulting rectangles. Most cases drive a layout directly; the last goes through the
 * view, which makes and drops its own.
 */
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/runtime/view/larkanchorlayout.h"
#include "forms/runtime/view/larkrunview.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Windows the test names: a combo box's list is dropped to its height.
class TestControls : public ILarkLayoutControls {
public:
  std::string WindowClassOf(const CLarkOb& object) const override {
    return classes.contains(&object) ? classes.at(&object) : std::string();
  }
  // Taller than the test boxes, so using it shows in the result.
  PVInt32 DroppedHeightOf(const CLarkOb& /*object*/) const override { return 120; }
  std::map<const CLarkOb*, std::string> classes;
};

class AnchorLayout : public ::testing::Test {
protected:
  void SetUp() override { LarkRegisterTestKinds(); }
  LarkTestBox* Add(const LarkRect& rect) {
    auto* box = static_cast<LarkTestBox*>(LarkTestBox::CreateObject());
    view_.AddObject(box);
    box->SetRect(rect);
    return box;
  }
  static LarkRect RectOf(CLarkOb& object) {
    LarkRect rect;
    object.GetRect(rect);
    return rect;
  }

  CLarkRunView view_;
  TestControls controls_;
};

TEST_F(AnchorLayout, EdgesFollowTheFormByTheirFactors) {
  struct Case {
    const char* what;
    LarkResizeRule horizontal;
    LarkResizeRule vertical;
    bool allowShrink;
    LarkSize size;
    LarkRect expected;
  };
  const LarkRect start{10, 20, 60, 50};
  // Each rule holds the factors of the near and the far edge, and an edge moves by its factor
  // times the change in size. Centred: 100 more in width at 0.5 moves left 10 to 60 and right 60
  // to 110. Shrinking by 50 brings the right edge from 60 to 10, level with the left, so the width
  // becomes 0.
  const Case cases[] = {
      {"wider, right edge anchored", {0, 1}, {0, 0}, true, {500, 300}, {10, 20, 160, 50}},
      {"wider, centred", {0.5f, 0.5f}, {0, 0}, true, {500, 300}, {60, 20, 110, 50}},
      {"taller, moved down", {0, 0}, {1, 1}, true, {400, 340}, {10, 60, 60, 90}},
      {"smaller, not shrinking", {0, 1}, {0, 1}, false, {300, 200}, start},
      {"smaller, shrinking", {0, 1}, {0, 1}, true, {350, 280}, {10, 20, 10, 30}},
      {"unchanged", {1, 1}, {1, 1}, true, {400, 300}, start},
  };
  for (const Case& c : cases) {
    LarkTestBox* box = Add(start);
    CLarkAnchorLayout layout(c.allowShrink);
    layout.SetBaseSize(400, 300);
    layout.Add(*box, c.horizontal, c.vertical);
    layout.Apply(c.size.cx, c.size.cy);
    // Nothing called Capture here, so Apply has captured the start positions itself.
    EXPECT_TRUE(layout.IsCaptured()) << c.what;
    EXPECT_EQ(RectOf(*box), c.expected) << c.what;
  }
}

TEST_F(AnchorLayout, WithoutABaseSizeTheFirstSizeIsTheBase) {
  LarkTestBox* box = Add({0, 0, 40, 40});
  CLarkAnchorLayout layout(true);
  layout.Add(*box, {1, 1}, {0, 0});
  // The first size only sets the base and moves nothing; the next is 30 wider, and factors of 1 on
  // both edges shift the box by 30.
  layout.Apply(200, 100);
  EXPECT_EQ(layout.GetBaseSize(), (LarkSize{200, 100}));
  EXPECT_EQ(RectOf(*box), (LarkRect{0, 0, 40, 40}));
  layout.Apply(230, 100);
  EXPECT_EQ(RectOf(*box), (LarkRect{30, 0, 70, 40}));
}

TEST_F(AnchorLayout, AComboBoxIsLaidOutWithItsDroppedDownList) {
  LarkTestBox* combo = Add({10, 10, 110, 32});
  LarkTestBox* plain = Add({10, 50, 110, 72});
  controls_.classes[combo] = "combobox";
  CLarkAnchorLayout layout(true, &controls_);
  layout.SetBaseSize(300, 200);
  layout.Add(*combo, {0, 0}, {1, 1});
  layout.Add(*plain, {0, 0}, {1, 1});
  // The combo box is captured as 120 high instead of 22, so its bottom counts as 130. The form
  // then grows by 10: top 10 becomes 20 and bottom 130 becomes 140, while the plain box keeps its
  // height of 22.
  ASSERT_TRUE(layout.Capture());
  layout.Apply(300, 210);
  EXPECT_EQ(RectOf(*combo), (LarkRect{10, 20, 110, 140}));
  EXPECT_EQ(RectOf(*plain), (LarkRect{10, 60, 110, 82}));
}

TEST_F(AnchorLayout, TheRunViewMakesItsLayoutAtTheFirstAnchoredObject) {
  EXPECT_EQ(view_.GetAnchorLayout(), nullptr);
  LarkTestBox* box = Add({0, 0, 20, 20});
  view_.RegisterResizeRules(*box, {0, 1}, {0, 0});
  ASSERT_NE(view_.GetAnchorLayout(), nullptr);
  EXPECT_EQ(view_.GetAnchorLayout()->GetCount(), 1u);
  // A layout made by this path does not shrink, whereas the one PrepareRun builds does.
  EXPECT_FALSE(view_.GetAnchorLayout()->AllowsShrink());
  // Sets the base size; the second call is 50 wider, which takes the right edge from 20 to 70.
  view_.ApplyAnchorLayout({100, 100});
  view_.ApplyAnchorLayout({150, 100});
  EXPECT_EQ(RectOf(*box), (LarkRect{0, 0, 70, 20}));
  view_.Shutdown();
  EXPECT_EQ(view_.GetAnchorLayout(), nullptr);
}

}  // namespace

// Tag tips on a fake clock: delays, cool-down, dismissal, wrapping, placing.
#include <gtest/gtest.h>

#include "layout/display/pvtagtips.h"
#include "layout/display/pvtagtiptext.h"

#include <map>

namespace {

// Timers on a clock that the test moves; the mouse rests over `under`.
class FakeTipHost : public PVTagTipHost {
public:
  bool ShowsTagTips() const override { return tipsOn; }
  PVHoverRecord HitTestForTip() override { return under; }
  void ShowTipFor(const PVHoverRecord& hover) override { shown = hover.object; }
  void HideTip() override { shown = nullptr; }
  // One entry per timer id, so starting a running timer again replaces its due time.
  void StartTimer(int timer, int ms) override { due[timer] = now + ms; }
  void KillTimer(int timer) override { due.erase(timer); }

  // Moves the clock, firing timers in the order they fall due.
  void Advance(PVTagTips& tips, int ms) {
    // A fired timer stays in `due`, so OnTimer has to kill it or start it again for a later time;
    // otherwise this loop would pick it forever.
    const int end = now + ms;
    for (;;) {
      auto next = due.end();
      for (auto it = due.begin(); it != due.end(); ++it) {
        if (it->second <= end && (next == due.end() || it->second < next->second)) next = it;
      }
      if (next == due.end()) break;
      // The clock stands at the due time during the call, so a timer started inside OnTimer counts
      // from there and may still fire before `end`.
      now = next->second;
      tips.OnTimer(next->first);
    }
    now = end;
  }
  void MoveTo(PVTagTips& tips, const void* object) {
    under = object ? PVHoverRecord{PVHoverRecord::kNode, object} : PVHoverRecord{};
    tips.OnMouseMove();
  }

  bool tipsOn = true;
  PVHoverRecord under;
  const void* shown = nullptr;
  std::map<int, int> due;
  int now = 0;
};

// Only their addresses matter: three distinct objects to hover over.
const int a = 0, b = 0, c = 0;

class TagTipsTest : public testing::Test {
protected:
  // The enabled switch is static and outlives a test, so it is turned on again even after a failed
  // one.
  void TearDown() override { PVTagTips::SetEnabled(true); }
  // Declared before `tips`, which is built on it, and so destroyed after it.
  FakeTipHost host;
  PVTagTips tips{host};
};

// The first tip needs 800 ms of rest (not yet at 799); moving straight from a shown tip to another
// object needs only 200.
TEST_F(TagTipsTest, FirstTipAfterRestThenQuickerTipsWhileMoving) {
  host.MoveTo(tips, &a);
  host.Advance(tips, 799);
  EXPECT_EQ(host.shown, nullptr);
  host.Advance(tips, 1);
  EXPECT_EQ(host.shown, &a);
  host.MoveTo(tips, &b);
  EXPECT_EQ(host.shown, nullptr);
  host.Advance(tips, 199);
  EXPECT_EQ(host.shown, nullptr);
  host.Advance(tips, 1);
  EXPECT_EQ(host.shown, &b);
}

TEST_F(TagTipsTest, CoolDownAfterLeavingThenTheLongDelayAgain) {
  host.MoveTo(tips, &a);
  host.Advance(tips, 800);
  host.MoveTo(tips, nullptr);
  host.Advance(tips, 100);
  EXPECT_EQ(host.shown, nullptr);
  // 100 + 300 = 400 ms since leaving still counts as cool-down, so the next tip takes 200 ms;
  // after 2000 ms away it takes 800 again.
  host.Advance(tips, 300);
  host.MoveTo(tips, &b);  // within the cool-down
  host.Advance(tips, 200);
  EXPECT_EQ(host.shown, &b);

  host.MoveTo(tips, nullptr);
  host.Advance(tips, 2000);
  host.MoveTo(tips, &c);
  host.Advance(tips, 799);
  EXPECT_EQ(host.shown, nullptr);
  host.Advance(tips, 1);
  EXPECT_EQ(host.shown, &c);
}

TEST_F(TagTipsTest, AKeyDismissesTheTipUntilAnotherObjectIsReached) {
  host.MoveTo(tips, &a);
  host.Advance(tips, 800);
  tips.OnDismiss(true);
  EXPECT_EQ(host.shown, nullptr);
  host.MoveTo(tips, &a);
  // Resting on the same object brings nothing back, however long; only reaching another object
  // does.
  host.Advance(tips, 3000);
  EXPECT_EQ(host.shown, nullptr);
  host.MoveTo(tips, &b);
  host.Advance(tips, 800);
  EXPECT_EQ(host.shown, &b);
}

TEST_F(TagTipsTest, NoTipWhileTipsAreOffOrDisabled) {
  host.tipsOn = false;
  host.MoveTo(tips, &a);
  host.Advance(tips, 5000);
  EXPECT_EQ(host.shown, nullptr);
  // The host's switch goes back on, so that the class-wide one alone holds the tip back.
  host.tipsOn = true;
  PVTagTips::SetEnabled(false);
  host.MoveTo(tips, &a);
  host.Advance(tips, 5000);
  EXPECT_EQ(host.shown, nullptr);
}

TEST(TipTextTest, LongRunsWrapAtBlanksWithAnIndent) {
  std::u16string run;
  while (run.size() < 150) run += u"word ";
  run.resize(150);
  const std::u16string wrapped = pvTipWrapText(u"label\f" + run);
  const std::size_t indent = wrapped.find(u"\n    ");
  ASSERT_NE(indent, std::u16string::npos);
  EXPECT_EQ(wrapped.find(u"\n    ", indent + 1), std::u16string::npos);
  EXPECT_EQ(wrapped.substr(indent, 6), u"\n     ");  // the cut blank begins the next line
  // The 6 units of "label\f" come off, since the limit of 100 applies to the run and not to the
  // whole text.
  EXPECT_LE(indent - 6, 100u);
  EXPECT_EQ(pvTipWrapText(u"short\ftext"), u"short\ftext");
  const std::u16string solid(130, u'x');
  // Without a blank the run is cut at exactly 100 units, leaving 30 for the indented line.
  EXPECT_EQ(pvTipWrapText(solid), solid.substr(0, 100) + u"\n    " + solid.substr(100));
}

TEST(TipPlacementTest, NearTheBottomRightCornerTheTipGoesAboveAndLeft) {
  const PVTipPlacement middle = pvPlaceTip(100, 100, 80, 40, 1279, 1023);
  EXPECT_EQ(middle.x, 100);
  EXPECT_EQ(middle.y, 120);
  // Right of the point the tip would reach 1250 + 80 = 1330, past 1279, so x becomes 1279 - 80 =
  // 1199. Below it would reach 1000 + 20 + 40 = 1060, past 1023, so y becomes 1000 - 20 - 40 =
  // 940.
  const PVTipPlacement corner = pvPlaceTip(1250, 1000, 80, 40, 1279, 1023);
  EXPECT_EQ(corner.x, 1199);
  EXPECT_EQ(corner.y, 940);
}

}  // namespace

TEST(TagTipText, RunsTakeTheHeadingThenTheGreyThenTheTipColour) {
  const std::vector<PVTipRun> runs = pvTipRuns(u"para\fsecurity=\"x\"\n\fid=\"a\"\nrole=\"b\"");
  // The separators cut the text into five pieces; the empty one between "\n" and "\f" is dropped.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, u"para");
  EXPECT_EQ(runs[0].style, PVTipRun::kHeading);
  EXPECT_EQ(runs[1].style, PVTipRun::kGrey);
  EXPECT_EQ(runs[2].text, u"id=\"a\"");
  EXPECT_EQ(runs[2].style, PVTipRun::kNormal);
  EXPECT_EQ(runs[3].style, PVTipRun::kNormal);
  // Empty runs between separators are not lines of the tip.
  EXPECT_TRUE(pvTipRuns(u"\n\f\f\n").empty());
}

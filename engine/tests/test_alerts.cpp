/*
 * Checks how the alert functions turn a request into a box, notice or beep, and how the answer
 * comes back to the caller. A fake listener is installed as the user interface; it records what it
 * is asked to show and returns preset answers. The tests call the free functions, then compare
 * both the return value and the listener's record. Quiet mode, display alerts, the message caption
 * and the installed interface outlive a single call, so the fixture sets up what it needs and puts
 * all four back after each test.
 */
#include "base/core/pvmessages.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Shows everything and answers No to boxes, the last button to notices and
// refuses confirmations.
class AnsweringListener : public PVUserInterface {
public:
  // Answers No even to a box that has only an OK button, so a caller that gets No back shows that
  // the listener's answer was passed through and not made up on the way.
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    texts.emplace_back(text);
    captions.emplace_back(caption);
    styles.push_back(style);
    return pvid::kNo;
  }
  int ShowNotice(std::u16string_view caption, std::u16string_view text,
                 const std::vector<std::u16string>& labels) override {
    texts.emplace_back(text);
    captions.emplace_back(caption);
    // Replaced by each notice, while texts and captions grow, so a test sees the labels of the
    // latest notice only.
    buttons = labels;
    return noticeAnswer < 0 ? static_cast<int>(labels.size()) - 1 : noticeAnswer;
  }
  bool Confirm(std::u16string_view question, std::u16string_view, std::u16string_view) override {
    texts.emplace_back(question);
    return false;
  }
  std::optional<std::u16string> ChooseFile(std::u16string_view, std::u16string_view) override { return {}; }
  void Beep() override { ++beeps; }
  void ShowStatusText(std::u16string_view text) override { status = text; }

  // Grows with each box, notice, confirmation or beep. Status text is left out, so showing it does
  // not count as an alert.
  int Shown() const { return static_cast<int>(texts.size()) + beeps; }

  std::vector<std::u16string> texts, captions, buttons;
  std::vector<unsigned> styles;
  int beeps = 0;
  int noticeAnswer = -1;  // the 0-based button pressed; -1 the last
  std::u16string status;
};

// The listener is a member of the fixture, so TearDown has to take it out of the global interface
// before it is destroyed.
class AlertsTest : public ::testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&listener);
    pvSetMessageCaption(u"Quenta");
  }
  void TearDown() override {
    pvSetUserInterface(nullptr);
    pvSetQuietMode(false);
    pvSetDisplayAlerts(true);
    pvSetMessageCaption(u"");
  }
  AnsweringListener listener;
};

enum Kind { kError, kInfo, kAppYesNo, kAppOk, kNotice, kConfirmRefused, kConfirmContinue, kBeep };

// Puts one request of the given kind and brings its answer to an int, so that a single table can
// cover all kinds. A beep has no answer and gives -1; the -2 after the switch matches no expected
// answer, so a kind without a case would fail the test.
int ask(Kind kind) {
  switch (kind) {
    case kError: return pvErrorBox(u"e");
    case kInfo: return pvInfoBox(u"i");
    case kAppYesNo: return pvAppMessageBox(u"a", u"", pvmb::kYesNo);
    case kAppOk: return pvAppMessageBox(u"a", u"", pvmb::kOk);
    case kNotice: return pvNoticeBox(u"n", u"Go", nullptr, u"Stop");
    case kConfirmRefused: return pvConfirmRefused(u"c", u"Continue", nullptr);
    case kConfirmContinue: return pvConfirmContinue(u"c");
    case kBeep: pvBeep(); return -1;
  }
  return -2;
}

struct AlertCase {
  bool quiet;
  bool alerts;
  Kind kind;
  int answer;
  bool shown;
};

// Display alerts off outweighs quiet mode: an error box answers 1 when only quiet mode is on, but
// 0 once alerts are off, whether quiet or not.
TEST_F(AlertsTest, QuietModeAndDisplayAlertsDecideWhatIsShownAndAnswered) {
  const AlertCase cases[] = {
      // Shown, with the listener's answers (No; the last notice button is 3).
      {false, true, kError, pvid::kNo, true},
      {false, true, kInfo, pvid::kNo, true},
      {false, true, kAppYesNo, pvid::kNo, true},
      {false, true, kAppOk, pvid::kNo, true},
      {false, true, kNotice, 3, true},
      {false, true, kConfirmRefused, 1, true},
      {false, true, kConfirmContinue, 1, true},
      {false, true, kBeep, -1, true},
      // Quiet mode: no error or information box, no question; the program's boxes still show.
      {true, true, kError, 1, false},
      {true, true, kInfo, 1, false},
      {true, true, kAppYesNo, pvid::kNo, true},
      {true, true, kAppOk, pvid::kNo, true},
      {true, true, kNotice, 3, true},
      {true, true, kConfirmRefused, 0, false},
      {true, true, kConfirmContinue, 0, false},
      {true, true, kBeep, -1, true},
      // Display alerts off: nothing shows; boxes answer their first button.
      {false, false, kError, 0, false},
      {false, false, kInfo, 0, false},
      {false, false, kAppYesNo, pvid::kYes, false},
      {false, false, kAppOk, pvid::kOk, false},
      {false, false, kNotice, 1, false},
      {false, false, kConfirmRefused, 0, false},
      {false, false, kConfirmContinue, 0, false},
      {false, false, kBeep, -1, false},
      {true, false, kError, 0, false},
      {true, false, kAppYesNo, pvid::kYes, false},
      {true, false, kNotice, 1, false},
      {true, false, kConfirmContinue, 0, false},
  };
  for (const AlertCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "quiet " << c.quiet << " alerts " << c.alerts << " kind " << c.kind);
    pvSetQuietMode(c.quiet);
    pvSetDisplayAlerts(c.alerts);
    // The listener keeps its record from case to case, so what counts is whether the total grew
    // during this call, not its value.
    const int before = listener.Shown();
    EXPECT_EQ(ask(c.kind), c.answer);
    EXPECT_EQ(listener.Shown() > before, c.shown);
  }
}

// A null caption falls back to the message caption, while a given one such as Macro is kept.
TEST_F(AlertsTest, ProgramBoxesAndNoticesTakeTheMessageCaption) {
  pvAppMessageBox(u"a", nullptr, pvmb::kOk);
  pvAppMessageBox(u"b", u"Macro", pvmb::kOk);
  pvAppNoticeBox(u"c", u"1", nullptr, u"3", u"");
  EXPECT_EQ(listener.captions, (std::vector<std::u16string>{u"Quenta", u"Macro", u"Quenta"}));
}

// The answer is the button's place among the three parameters, not among the buttons shown. With
// the middle one null, the listener's index 1 is the second label but the third parameter, hence
// 3.
TEST_F(AlertsTest, NoticesCarryTheirButtonTextsAndAnswerOneToThree) {
  listener.noticeAnswer = 1;
  EXPECT_EQ(pvNoticeBox(u"t", u"Yes", u"Maybe", u"No"), 2);
  EXPECT_EQ(listener.buttons, (std::vector<std::u16string>{u"Yes", u"Maybe", u"No"}));
  EXPECT_EQ(pvNoticeBox(u"t", u"Yes", nullptr, u"No"), 3);  // the second of two is the last
  EXPECT_EQ(listener.buttons.size(), 2u);
}

// The style is recorded for message boxes only, so reading it also shows that the error arrives as
// a box and not as a notice.
TEST_F(AlertsTest, ANoticeWithoutTextShowsTheNoTextErrorAndAnswersZero) {
  EXPECT_EQ(pvNoticeBox(nullptr, u"a", nullptr, u"b"), 0);
  ASSERT_EQ(listener.texts.size(), 1u);
  EXPECT_EQ(listener.texts[0], pvU16View(pvLoadMessage(3708)));
  EXPECT_EQ(listener.styles[0], pvmb::kSystemModal | pvmb::kIconStop);
}

TEST_F(AlertsTest, AnErrorBoxWithoutTextShowsTheNoTextError) {
  pvErrorBox(nullptr);
  ASSERT_EQ(listener.texts.size(), 1u);
  EXPECT_EQ(listener.texts[0], pvU16View(pvLoadMessage(3708)));
  EXPECT_EQ(listener.styles[0], pvmb::kSystemModal | pvmb::kIconStop);
}

// Unlike pvNoticeBox, the answers count from 0. When the flag leaves only two buttons, index 1
// still answers 2, so the last button means the same in both forms.
TEST_F(AlertsTest, TheThreeWayQuestionMapsItsButtons) {
  for (const auto& [pressed, expected] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}) {
    listener.noticeAnswer = pressed;
    EXPECT_EQ(pvAskThreeWay(u"report.xml", false), expected);
  }
  EXPECT_EQ(listener.buttons, (std::vector<std::u16string>{pvU16View(pvLoadMessage(3713)).data(),
                                                           pvU16View(pvLoadMessage(3714)).data(),
                                                           pvU16View(pvLoadMessage(3715)).data()}));
  EXPECT_NE(listener.texts.back().find(u"report.xml"), std::u16string::npos);
  listener.noticeAnswer = 1;  // the last of two buttons
  EXPECT_EQ(pvAskThreeWay(u"x", true), 2);
  EXPECT_EQ(listener.buttons.size(), 2u);
}

// A null pointer ends the array, and the line break stands only between lines. The confirmations
// follow noticeAnswer: button 0 means agreed, so the refused variant is false and pvConfirm is
// true. The texts are compared before pvConfirm, which would add a third one.
TEST_F(AlertsTest, LineVariantsJoinTheirLines) {
  const PVWChar* lines[] = {u"a", u"b", nullptr};
  pvErrorBoxLines(lines);
  listener.noticeAnswer = 0;
  EXPECT_FALSE(pvConfirmLinesRefused(lines, u"Yes", u"No"));
  EXPECT_EQ(listener.texts, (std::vector<std::u16string>{u"a\nb", u"a\nb"}));
  EXPECT_TRUE(pvConfirm(u"q", u"Yes", u"No"));
}

// Without a caption the separator goes too.
TEST_F(AlertsTest, WindowTitlesJoinCaptionAndText) {
  EXPECT_EQ(pvMakeWindowTitle(u"Report"), u"Quenta - Report");
  pvSetMessageCaption(u"");
  EXPECT_EQ(pvMakeWindowTitle(u"Report"), u"Report");
}

TEST_F(AlertsTest, BoxesKeepTheModelessWindowsDisabledWhileUp) {
  class Engine : public PVEngineBase {
  public:
    using PVEngineBase::PVEngineBase;
  } engine(nullptr);
  class Observer : public AnsweringListener {
  public:
    int ShowMessageBox(std::u16string_view t, std::u16string_view c, unsigned s) override {
      // Read during the call, since the depth is back at 0 by the time the box function returns.
      // The initial -1 tells a box that was never shown from one shown at depth 0.
      depthWhileShown = gEngine->GetModelessDisableDepth();
      return AnsweringListener::ShowMessageBox(t, c, s);
    }
    int depthWhileShown = -1;
  } observer;
  pvSetUserInterface(&observer);
  pvAppMessageBox(u"a", u"", pvmb::kOk);
  EXPECT_EQ(observer.depthWhileShown, 1);
  EXPECT_EQ(engine.GetModelessDisableDepth(), 0);
}

// Here the first listener would press the last button, giving 3, and the second presses the first,
// giving 1; the result 1 shows whose answer wins.
TEST_F(AlertsTest, EveryListenerHearsTheRequestInOrder) {
  AnsweringListener second;
  second.noticeAnswer = 0;
  pvAddUIListener(&second);
  EXPECT_EQ(pvNoticeBox(u"t", u"a", nullptr, u"b"), 1);  // the last listener's answer
  EXPECT_EQ(listener.texts.size(), 1u);
  pvShowStatusText(u"Ready");
  EXPECT_EQ(listener.status, u"Ready");
  EXPECT_EQ(second.status, u"Ready");
  // The second listener is local to this test, so it must be removed before it goes out of scope.
  pvRemoveUIListener(&second);
  pvRemoveUIListener(&listener);
  EXPECT_EQ(pvMessageBox(u"none", pvmb::kOk, nullptr), pvid::kOk);  // no listener: nothing shown, OK
  EXPECT_EQ(listener.texts.size(), 1u);
}

}  // namespace

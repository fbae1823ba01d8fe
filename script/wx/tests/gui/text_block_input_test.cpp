// The text-block control driven through the X server's own pointer and
// keyboard events (xdotool), as a user drives it.
#include "script/wx/srtextblockctrlbase.h"

#include "platform/guitest/pvguitest.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>

#include <string>

namespace {

// Sends real clicks and keystrokes to a text block holding three short lines and checks the
// resulting anchor, active position and text. The helpers turn a column and line into a point
// inside the control, then into screen coordinates for the pointer. Expected positions count both
// characters of a line break, so the lines start at 0, 12 and 19.
class TextBlockInput : public ::testing::Test {
protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp but TearDown still runs, so frame starts null and is tested
    // there.
    if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    frame = new wxFrame(nullptr, wxID_ANY, "input", wxPoint(40, 40), wxSize(400, 200));
    ctrl = new CSRTextBlockCtrlBase(frame, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(ctrl, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    frame->Raise();
    frame->Layout();
    ctrl->Logic().BeginUpdate();
    ctrl->Logic().TextBlock().Insert(0, u"alpha beta\r\ngamma\r\ndelta");
    ctrl->Logic().EndUpdate();
    settle();
  }
  void TearDown() override {
    if (frame) frame->Destroy();
    pvguitest::PumpEvents();
  }

  // The frame painted, and the input sent before handled.
  void settle() { pvguitest::WaitUntilPainted(*frame); }

  // A document point of the text block on the screen.
  std::string screenPoint(int x, int y) const {
    const wxPoint at = ctrl->ClientToScreen(wxPoint(x, y));
    return std::to_string(at.x) + " " + std::to_string(at.y);
  }

  void xdotool(const std::string& args) {
    // A failed ASSERT here leaves only this helper; the calling test runs on to its own checks.
    ASSERT_TRUE(pvpointer::Run(args));
  }

  // x of the middle of cell `column` of the line at `line`.
  int cellMiddle(int column) const { return column * block().CharWidth() + block().CharWidth() / 2 + 1; }
  int lineMiddle(int line) const { return line * block().Typing().m_nHeight + block().Typing().m_nHeight / 2; }
  CSRTextBlockEdit& block() const { return ctrl->Logic().TextBlock(); }

  wxFrame* frame = nullptr;
  CSRTextBlockCtrlBase* ctrl = nullptr;
};

TEST_F(TextBlockInput, ClicksSelectPositionsWordsAndParagraphs) {
  // Column 7 is the e. The extra pixel in cellMiddle puts the click past the centre: with a cell 8
  // wide, x is 56 + 4 + 1 = 61 in a cell from 56 to 64.
  const std::string onBeta = screenPoint(cellMiddle(7), lineMiddle(0));
  xdotool("mousemove " + onBeta + " click 1");
  EXPECT_EQ(block().Active(), 8) << "right half of the 'e' of beta: after it";
  EXPECT_FALSE(block().HasSelection());

  // Shift is released in the same command, or it would stay down for the later clicks. Column 2 of
  // the second line is index 14, and its right half gives 15.
  xdotool("mousemove " + screenPoint(cellMiddle(2), lineMiddle(1)) + " keydown shift click 1 keyup shift");
  EXPECT_EQ(block().Anchor(), 8);
  EXPECT_EQ(block().Active(), 15);

  // Each sequence starts well after the last click, so that none joins it.
  xdotool("sleep 0.7 mousemove " + onBeta + " click --repeat 2 --delay 80 1");
  EXPECT_EQ(block().Anchor(), 6);
  EXPECT_EQ(block().Active(), 10) << "a double click selects the word";

  xdotool("sleep 0.7 click --repeat 3 --delay 80 1");
  EXPECT_EQ(block().Anchor(), 0);
  EXPECT_EQ(block().Active(), 12) << "a third click selects the paragraph with its break";

  xdotool("sleep 0.7 click --repeat 4 --delay 80 1");
  EXPECT_FALSE(block().HasSelection()) << "a fourth is a plain click";
  EXPECT_EQ(block().Active(), 8);
}

TEST_F(TextBlockInput, KeysMoveTheCaret) {
  xdotool("mousemove " + screenPoint(cellMiddle(2), lineMiddle(0)) + " click 1");
  ASSERT_EQ(block().Active(), 3);
  struct Case {
    const char* keys;
    int active;
  };
  // The cases run in order, each from the position the last one left. Up on the first line goes to
  // its start; Down from 10 is cut to the end of gamma, 12 + 5 = 17; Down on the last line goes to
  // its end, 24.
  const Case cases[] = {
      {"Up", 0},        {"End", 10},  {"Down", 17},      {"Down", 24},
      {"Home", 19},     {"Down", 24}, {"ctrl+Home", 0},   {"shift+End", 10},
  };
  for (const Case& c : cases) {
    xdotool(std::string("key ") + c.keys);
    EXPECT_EQ(block().Active(), c.active) << c.keys;
  }
  EXPECT_EQ(block().Anchor(), 0);
  // The selection from 0 to 10 left by shift+End is replaced by the typed letter, while the break
  // after it stays.
  xdotool("type X");
  EXPECT_EQ(block().Text().substr(0, 3), u"X\r\n");
}

}  // namespace

/*
 * Checks how the selection state sets, reads and clears a selection and when it tells its host.
 * The caret belongs to the caller and is passed in: setting a selection moves it, and reading
 * falls back on it when nothing is selected. Notifications can be held back by nested holds, which
 * the host double makes visible by counting calls.
 */
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srceditselection.h"
#include "sourceview/core/tests/srceditsampletext.h"

#include <gtest/gtest.h>

namespace {

struct CountingHost : SrcEditNotifications {
  void CaretChanged() override { ++caret; }
  void SelectionChanged() override { ++selection; }
  int caret = 0;
  int selection = 0;
};

// The caret goes to the end given second, even when that is the upper one, while reading returns
// the ends in text order. So {3, 4, 1, 2} leaves the caret at (1, 2) and reads back as {1, 2, 3,
// 4}. With equal ends nothing is active.
TEST(SrcEditSelectionState, SetAndGetSelection) {
  const SrcEditSampleText sample(u"first\r\nsecond\r\nthird");
  struct Case {
    const char* what;
    SrcEditRange set;
    bool active;
    SrcEditRange got;
    PVInt32 caretLine, caretOffset;
  } cases[] = {
      {"top to bottom", {1, 2, 3, 4}, true, {1, 2, 3, 4}, 3, 4},
      {"bottom to top reads the top end first", {3, 4, 1, 2}, true, {1, 2, 3, 4}, 1, 2},
      {"equal ends select nothing", {2, 3, 2, 3}, false, {2, 3, 2, 3}, 2, 3},
      {"a line beyond the end is the last line", {2, 0, 9, 1}, true, {2, 0, 3, 1}, 3, 1},
      {"within one line, backwards", {2, 5, 2, 1}, true, {2, 1, 2, 5}, 2, 1},
  };
  for (const Case& c : cases) {
    SrcEditSelectionState state;
    SrcEditPos caret = sample.At(1, 0);
    state.SetSelection(sample.buffer, c.set, caret);
    EXPECT_EQ(state.IsActive(), c.active) << c.what;
    EXPECT_EQ(state.GetSelection(sample.buffer, caret), c.got) << c.what;
    EXPECT_EQ(caret, sample.At(c.caretLine, c.caretOffset)) << c.what;
    EXPECT_EQ(state.Current().mode, SrcEditSelection::kStream) << c.what;
  }
}

TEST(SrcEditSelectionState, ClearingKeepsTheOldRecordForRepainting) {
  const SrcEditSampleText sample(u"first\r\nsecond");
  SrcEditSelectionState state;
  SrcEditPos caret;
  state.SetSelection(sample.buffer, {1, 1, 2, 2}, caret);
  state.Clear(caret);
  EXPECT_FALSE(state.IsActive());
  EXPECT_TRUE(state.Current().IsEmpty());
  EXPECT_EQ(state.Previous().anchor, sample.At(1, 1));
  EXPECT_EQ(state.Previous().end, sample.At(2, 2));
  // With no selection the range is the caret twice. Clearing left the caret at (2, 2), where
  // setting had put it.
  EXPECT_EQ(state.GetSelection(sample.buffer, caret), (SrcEditRange{2, 2, 2, 2}));
}

TEST(SrcEditSelectionState, HoldsKeepNotificationsBack) {
  const SrcEditSampleText sample(u"first\r\nsecond");
  CountingHost host;
  SrcEditSelectionState state(&host);
  SrcEditPos caret;

  state.SetNotify(true);  // no hold open: the count stays 0 and the host still hears of it
  EXPECT_EQ(state.HoldCount(), 0);
  EXPECT_EQ(host.caret, 1);

  // Holds nest: two are opened, so the first release sends nothing and only the second tells the
  // host of the caret.
  state.SetNotify(false);
  state.SetNotify(false);
  state.SetSelection(sample.buffer, {1, 0, 2, 1}, caret);
  EXPECT_EQ(host.selection, 0);
  state.SetNotify(true);
  EXPECT_EQ(host.caret, 1);
  state.SetNotify(true);
  EXPECT_EQ(host.caret, 2);

  state.Clear(caret);  // the selection ends with no hold open
  // The count is 1, not 2: the selection message held back above was dropped, not sent late on
  // release.
  EXPECT_EQ(host.selection, 1);
  state.SetSelection(sample.buffer, {1, 0, 1, 3}, caret);
  state.SetSelection(sample.buffer, {1, 0, 1, 4}, caret);  // already active: no second message
  // A message goes out when the selection starts or ends, not when an active one merely changes
  // its end.
  EXPECT_EQ(host.selection, 2);
}

TEST(SrcEditSelection, BlockSelectionsKeepTheirEnd) {
  const SrcEditSampleText sample(u"first\r\nsecond");
  SrcEditSelection stream{SrcEditSelection::kStream, sample.At(1, 0), sample.At(1, 0)};
  SrcEditSelection block{SrcEditSelection::kBlock, sample.At(1, 0), sample.At(1, 0)};
  EXPECT_EQ(stream.SetStreamEnd(sample.At(2, 3)), 0);
  // A block selection also returns 0, so the result does not tell a caller that its end was left
  // where it was.
  EXPECT_EQ(block.SetStreamEnd(sample.At(2, 3)), 0);
  EXPECT_EQ(stream.end, sample.At(2, 3));
  EXPECT_EQ(block.end, sample.At(1, 0));
}

}  // namespace

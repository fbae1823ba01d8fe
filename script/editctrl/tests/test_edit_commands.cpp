/*
 * Tests copy, cut, paste and clear in a text block control, and the format runs that go with the
 * text. A copy puts plain text and a serialized block of runs on the clipboard; a paste parses
 * that block and applies it only if it fits the text. The tests read the block back, paste it, or
 * build broken ones by hand. Parsing is also tested alone, with short and damaged blocks.
 */
#include "editctrl_fixture.h"
#include "script/editctrl/sreditcommands.h"
#include "script/editctrl/srtextblockctrl.h"
#include "script/textblock/srformatruns.h"
#include "script/textblock/srtextattr.h"

#include <gtest/gtest.h>

namespace {

// Colours keep red in the lowest byte and blue in the third, the reverse of the usual RRGGBB
// notation.
constexpr SRColorRef kRed = 0x0000FF;
constexpr SRColorRef kBlue = 0xFF0000;

struct EditCommands : ::testing::Test {
  EditCommands() {
    ctrl.SetClipboard(&clipboard);
    UseEightUnitCells(ctrl.TextBlock());
  }
  // "ab" red, "cd" blue.
  void loadRedBlue() {
    // Writes straight to the text block, so the setup needs neither typing nor the clipboard.
    ctrl.TextBlock().Insert(0, u"abcd");
    ctrl.TextBlock().SetCharFormat(0, 2, ColourFormat(kRed));
    ctrl.TextBlock().SetCharFormat(2, 2, ColourFormat(kBlue));
  }
  // Call it only after a copy that put attributes there. ASSERT cannot be used in a function that
  // returns a value, so a failed EXPECT does not stop the lines after it.
  SRFORMATRUNS clipboardRuns() {
    SRFORMATRUNS runs;
    EXPECT_TRUE(clipboard.attributes.has_value());
    EXPECT_EQ(runs.Parse(clipboard.attributes->data(), static_cast<int>(clipboard.attributes->size())), 0);
    return runs;
  }
  std::u16string text() { return std::u16string(ctrl.TextBlock().Text()); }
  // `pos` must be the index of an existing character; the end of the text has none.
  SRColorRef colourAt(int pos) { return ctrl.TextBlock().Chars()[pos].attr->m_cf.crTextColor; }

  FakeView view;
  MemoryClipboard clipboard;
  CSRTextBlockCtrl ctrl{view};
};

TEST_F(EditCommands, CopyPutsTheTextAndItsRuns) {
  loadRedBlue();
  ctrl.SetSel(0, 4);
  ctrl.Copy();
  EXPECT_EQ(clipboard.text, u"abcd");
  const SRFORMATRUNS runs = clipboardRuns();
  ASSERT_EQ(runs.charFormats.size(), 2u);
  EXPECT_EQ(runs.charFormats[0].crTextColor, kRed);
  EXPECT_EQ(runs.charFormats[1].crTextColor, kBlue);
  EXPECT_EQ(runs.runFormats, (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(runs.runLengths, (std::vector<std::int32_t>{2, 2}));
  EXPECT_EQ(runs.paraRunFormats, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(runs.paraRunLengths, (std::vector<std::int32_t>{4}));
  // Two character formats of 92 bytes, two runs with an index and a length of 4 bytes each, one
  // paragraph format of 156 and its single run: 24 + 184 + 16 + 156 + 8 = 388 bytes.
  EXPECT_EQ(clipboard.attributes->size(), 24u + 92 * 2 + 4 * 4 + 156 + 4 * 2);
}

TEST_F(EditCommands, ACopyInsideARunCountsFromTheRangeStart) {
  loadRedBlue();
  ctrl.SetSel(1, 3);
  ctrl.Copy();
  const SRFORMATRUNS runs = clipboardRuns();
  // The range "bc" takes one unit from each run of two. Lengths counted from the start of the run
  // would give 2 for the red part.
  EXPECT_EQ(runs.runLengths, (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(runs.paraRunLengths, (std::vector<std::int32_t>{2}));
}

TEST_F(EditCommands, ParagraphRunsCoverTheRangeAcrossLines) {
  ctrl.TextBlock().Insert(0, u"ab\r\ncd\r\nef");
  SRFORMATRUNS runs;
  ASSERT_TRUE(ctrl.TextBlock().GetFormats(runs, 3, 6));
  // Units 3 to 8 begin inside the first line break and touch three lines. Their paragraph formats
  // are equal, so one run of 6 covers them, partial lines included.
  EXPECT_EQ(runs.paraRunLengths, (std::vector<std::int32_t>{6}));
  EXPECT_EQ(runs.paraFormats[0].dwMask, 63u);
  // The text is 10 units long, so position 10 is its end and has no format to return.
  EXPECT_FALSE(ctrl.TextBlock().GetFormats(runs, 10, 1));
}

TEST_F(EditCommands, PasteRestoresTheRuns) {
  loadRedBlue();
  ctrl.SetSel(0, 4);
  ctrl.Copy();
  ctrl.SetSel(4, 4);
  ctrl.OnEditPaste();
  EXPECT_EQ(text(), u"abcdabcd");
  // The copy lies at 4 to 7, so 4 is its first red unit and 7 its last blue one.
  EXPECT_EQ(colourAt(4), kRed);
  EXPECT_EQ(colourAt(7), kBlue);
  EXPECT_EQ(ctrl.TextBlock().Active(), 8);
}

TEST_F(EditCommands, TextOfAnotherProgramTakesTheTypingAttribute) {
  ctrl.TextBlock().SetDefaultCharFormat(ColourFormat(kBlue));
  // Sets only the text, so there are no runs to apply and the default format decides the colour.
  clipboard.text = u"xy";
  ctrl.OnEditPaste();
  EXPECT_EQ(text(), u"xy");
  EXPECT_EQ(colourAt(0), kBlue);
  EXPECT_EQ(colourAt(1), kBlue);
}

TEST_F(EditCommands, PastedRunsOfAnotherSizeChangeCellsAndLines) {
  CSRTextBlockCtrl other{view};
  other.SetClipboard(&clipboard);
  CHARFORMATW big = SRMakeCharFormat();
  big.dwMask = CFM_SIZE;
  // Heights are in twentieths of a point: 480 is 24 points, or 32 pixels at 96 dots per inch, the
  // height expected below.
  big.yHeight = 480;
  other.TextBlock().SetDefaultCharFormat(big);
  other.TextBlock().Insert(0, u"Q");
  other.SetSel(0, 1);
  other.Copy();
  const int cellBefore = ctrl.TextBlock().CharWidth();
  ctrl.OnEditPaste();
  // The cell width belongs to the whole block, so one larger character pasted in widens it. The
  // typing attribute takes the pasted size as well.
  EXPECT_EQ(ctrl.TextBlock().CharWidth(), 2 * cellBefore);
  EXPECT_EQ(ctrl.TextBlock().Typing().m_nHeight, 32);
}

TEST_F(EditCommands, EmptySelectionLeavesClipboardAndText) {
  loadRedBlue();
  // Set directly and not through Put, so `puts` stays 0 and would show even a call that wrote the
  // same text.
  clipboard.text = u"kept";
  ctrl.SetSel(2, 2);
  ctrl.Copy();
  ctrl.OnEditCut();
  ctrl.OnEditClear();
  EXPECT_EQ(clipboard.puts, 0);
  EXPECT_EQ(clipboard.text, u"kept");
  EXPECT_EQ(text(), u"abcd");
  // Copy needs a selection, while Paste needs only text on the clipboard.
  EXPECT_FALSE(ctrl.IsCommandEnabled(srcmd::kEditCopy));
  EXPECT_TRUE(ctrl.IsCommandEnabled(srcmd::kEditPaste));
}

TEST_F(EditCommands, CutWithABusyClipboardStillDeletes) {
  loadRedBlue();
  // Put now returns false, and the cut still deletes: removing the selection does not wait for the
  // copy to succeed.
  clipboard.open = false;
  ctrl.SetSel(0, 2);
  EXPECT_TRUE(ctrl.OnCommand(srcmd::kEditCut));
  EXPECT_EQ(text(), u"cd");
  ctrl.OnCommand(srcmd::kEditSelectAll);
  EXPECT_EQ(ctrl.TextBlock().Active(), 2);
  EXPECT_FALSE(ctrl.OnCommand(srcmd::kEditUndo));
}

TEST(FormatRunsParse, ShortAndTruncatedBlocks) {
  SRFORMATRUNS runs;
  const std::uint8_t three[3] = {0, 0, 0};
  // Three bytes cannot hold even one 4-byte count.
  EXPECT_EQ(runs.Parse(three, 3), -1);
  EXPECT_TRUE(runs.charFormats.empty() && runs.runFormats.empty() && runs.paraRunLengths.empty());

  // One format, one run, one paragraph format and run, then N6 = 0 at the end.
  SRFORMATRUNS full;
  // paraRunLengths is left empty, which makes the last table of the block one without entries.
  full.charFormats = {SRMakeCharFormat()};
  full.runFormats = {0};
  full.runLengths = {1};
  full.paraFormats = {PARAFORMAT{}};
  full.paraRunFormats = {0};
  // Called with null, Serialize only returns the size needed; the second call fills the buffer.
  // The block must be sized this way again after any table changes.
  std::vector<std::uint8_t> block(static_cast<std::size_t>(full.Serialize(nullptr, 0)));
  ASSERT_EQ(full.Serialize(block.data(), static_cast<int>(block.size())), static_cast<int>(block.size()));
  EXPECT_EQ(runs.Parse(block.data(), static_cast<int>(block.size())), -1);
  // A failed parse keeps the tables it has already read, so callers must go by the return value
  // and not by whether the tables are filled. paraRunFormats comes back empty although the block
  // has an entry for it.
  EXPECT_EQ(runs.charFormats.size(), 1u);
  EXPECT_EQ(runs.runFormats.size(), 1u);
  EXPECT_EQ(runs.runLengths.size(), 1u);
  EXPECT_EQ(runs.paraFormats.size(), 1u);
  EXPECT_TRUE(runs.paraRunFormats.empty());

  // The one missing entry makes the same block valid.
  full.paraRunLengths = {1};
  block.resize(static_cast<std::size_t>(full.Serialize(nullptr, 0)));
  full.Serialize(block.data(), static_cast<int>(block.size()));
  EXPECT_EQ(runs.Parse(block.data(), static_cast<int>(block.size())), 0);
  EXPECT_EQ(runs.paraRunLengths, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(runs.Serialize(nullptr, 0), static_cast<int>(block.size()));
  // A negative count is refused.
  block[0] = 0xFF;
  // The first count is stored with its lowest byte first, so 0xFF in its fourth byte sets the sign
  // bit and makes it negative.
  block[3] = 0xFF;
  EXPECT_EQ(runs.Parse(block.data(), static_cast<int>(block.size())), -1);
}

// Another program may offer "TextBlock Attributes": runs that point outside
// their tables or beyond the text are not applied; the text goes in plain.
TEST_F(EditCommands, ForeignRunsThatDoNotFitPasteThePlainText) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> runFormats;
    std::vector<std::int32_t> runLengths;
    std::vector<std::int32_t> paraRunFormats;
  };
  // Each case breaks one table against the two units of "xy" and a single entry in each format
  // table: index 5 or -1 has no format, and 40 runs past the text.
  const Case cases[] = {
      {"format index beyond the table", {5}, {2}, {0}},
      {"negative format index", {-1}, {2}, {0}},
      {"runs longer than the text", {0}, {40}, {0}},
      {"negative run length", {0}, {-2}, {0}},
      {"unpaired arrays", {0, 0}, {2}, {0}},
      {"paragraph format index beyond its table", {0}, {2}, {3}},
  };
  // Blue can come only from the default and red only from the block, so the colour tells whether
  // the runs were applied.
  ctrl.TextBlock().SetDefaultCharFormat(ColourFormat(kBlue));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SRFORMATRUNS runs;
    runs.charFormats = {ColourFormat(kRed)};
    runs.runFormats = c.runFormats;
    runs.runLengths = c.runLengths;
    runs.paraFormats = {PARAFORMAT{}};
    runs.paraRunFormats = c.paraRunFormats;
    // Fits the two units of "xy", so only the fault named in the case can stop the block from
    // being applied.
    runs.paraRunLengths = {2};
    std::vector<std::uint8_t> block(static_cast<std::size_t>(runs.Serialize(nullptr, 0)));
    runs.Serialize(block.data(), static_cast<int>(block.size()));
    clipboard.text = u"xy";
    clipboard.attributes = block;
    // A length of -1 deletes to the end, so that each case starts with an empty text.
    ctrl.TextBlock().Delete(0, -1);
    ctrl.SetSel(0, 0);
    ctrl.OnEditPaste();
    EXPECT_EQ(text(), u"xy");
    EXPECT_EQ(colourAt(0), kBlue);
  }
  // A block cut short is not parsed either.
  clipboard.attributes->resize(30);
  // The clipboard still has "xy" and the block of the last case, now 30 bytes long and too short
  // for even one character format.
  ctrl.TextBlock().Delete(0, -1);
  ctrl.SetSel(0, 0);
  ctrl.OnEditPaste();
  EXPECT_EQ(colourAt(1), kBlue);
}

}  // namespace

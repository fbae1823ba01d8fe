/*
 * Checks the rich edit control that the script editors build on: searching, notices to its owner,
 * line queries, guarded edits, character formats and printing of a range. The owner here records
 * what it is told and can refuse edits. Which notices it gets depends on the control's event mask,
 * so a test sets the mask before the call it wants to observe. Text positions count UTF-16 units,
 * and a CR LF break counts as two.
 */
#include "editctrl_fixture.h"
#include "script/editctrl/srricheditctrl.h"

#include "platform/win/pvvirtualkeys.h"

#include <gtest/gtest.h>

namespace {

struct RecordingOwner : ISRRichEditOwner {
  void OnSelChange(const SELCHANGE& notice) override { selChanges.push_back(notice); }
  void OnChange(int id) override { changes.push_back(id); }
  // A non-zero answer refuses the edit.
  long OnProtected(const ENPROTECTED& notice) override {
    asked.push_back(notice);
    return refuse ? 1 : 0;
  }
  std::vector<SELCHANGE> selChanges;
  std::vector<int> changes;
  std::vector<ENPROTECTED> asked;
  bool refuse = false;
};

struct RichEdit : ::testing::Test {
  RichEdit() {
    UseEightUnitCells(ctrl.TextBlock());
    ctrl.SetOwner(&owner);
  }
  // Writes straight to the text block and not through the control's SetText. Tests set the event
  // mask after it, so only later calls are recorded.
  void load(std::u16string_view text) { ctrl.TextBlock().Insert(0, text); }
  int find(std::u16string_view pattern, CHARRANGE range, unsigned flags = FR_MATCHCASE) {
    FINDTEXTEXW ft{range, pattern, {}};
    return ctrl.FindTextEx(flags, ft);
  }

  FakeView view;
  RecordingOwner owner;
  CSRRichEditCtrl ctrl{view, 7};
};

TEST_F(RichEdit, FindTextEx) {
  struct Case {
    std::u16string_view text;
    std::u16string_view pattern;
    CHARRANGE range;
    unsigned flags;
    int found;
  };
  // A match must lie wholly inside the range: in "abab" the range 1 to 3 cuts off the match at 2,
  // so nothing is found. With whole words asked for, a pattern that contains a space finds nothing
  // even where the text holds it.
  const Case cases[] = {
      {u"abab", u"ab", {2, 4}, FR_MATCHCASE, 2},
      {u"abab", u"ab", {0, 2}, FR_MATCHCASE, 0},
      {u"abab", u"ab", {1, 3}, FR_MATCHCASE, -1},
      {u"AB", u"Ab", {0, 2}, FR_MATCHCASE, -1},
      {u"AB", u"Ab", {0, 2}, 0, 0},
      {u"xAb", u"a", {0, 3}, 0, 1},
      {u"x ab y", u"ab", {0, 6}, FR_WHOLEWORD, 2},
      {u"xab y", u"ab", {0, 5}, FR_WHOLEWORD, -1},
      {u"x ab y", u"ab y", {0, 6}, FR_WHOLEWORD, -1},
      {u"xab", u"ab", {1, 3}, FR_WHOLEWORD, 1},  // the range's edges are word boundaries
  };
  for (const Case& c : cases) {
    ctrl.TextBlock().Delete(0, -1);
    load(c.text);
    FINDTEXTEXW ft{c.range, c.pattern, {}};
    EXPECT_EQ(ctrl.FindTextEx(c.flags, ft), c.found) << std::string(c.text.begin(), c.text.end());
    if (c.found >= 0) {
      EXPECT_EQ(ft.chrgText, (CHARRANGE{c.found, c.found + int(c.pattern.size())}));
    }
  }
}

TEST_F(RichEdit, SetTextResetsSelectionAndScrollAndNotifiesAsMasked) {
  load(u"one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix");
  ctrl.SetSel(8, 8);
  ctrl.ScrollTo(0, 32);
  ctrl.m_dwEventMask = ENM_CHANGE | ENM_SELCHANGE;
  ctrl.SetText(u"new");
  EXPECT_EQ(ctrl.GetScrollPos(), (SRPoint{0, 0}));
  EXPECT_EQ(ctrl.TextBlock().Anchor(), 0);
  // One SetText gives one selection notice and one change notice, the latter with the control's id
  // 7. Each depends on its own mask bit, as the calls below show.
  ASSERT_EQ(owner.selChanges.size(), 1u);
  EXPECT_EQ(owner.selChanges[0].chrg, (CHARRANGE{0, 0}));
  EXPECT_EQ(owner.selChanges[0].seltyp, SEL_EMPTY);
  EXPECT_EQ(owner.selChanges[0].nmhdr.code, EN_SELCHANGE);
  EXPECT_EQ(owner.changes, (std::vector<int>{7}));

  ctrl.m_dwEventMask = ENM_CHANGE;
  ctrl.SetText(u"other");
  EXPECT_EQ(owner.selChanges.size(), 1u);
  EXPECT_EQ(owner.changes.size(), 2u);
  ctrl.m_dwEventMask = 0;
  ctrl.SetText(u"x");
  EXPECT_EQ(owner.changes.size(), 2u);
}

TEST_F(RichEdit, SelectionNoticeCarriesAnchorThenActiveEnd) {
  load(u"abcdef");
  ctrl.m_dwEventMask = ENM_SELCHANGE;
  ctrl.SetSel(4, 1);
  ASSERT_EQ(owner.selChanges.size(), 1u);
  // The range keeps its direction, so code that reads it must not take the first value for the
  // smaller.
  EXPECT_EQ(owner.selChanges[0].chrg, (CHARRANGE{4, 1}));
  EXPECT_EQ(owner.selChanges[0].seltyp, SEL_TEXT);
}

TEST_F(RichEdit, LineQueries) {
  load(u"x\r\nabc");
  char16_t buf[10] = {};
  // The last line has no break in the text, yet GetLine hands one out, which makes 5.
  // GetTextLength does not count it and stays at 6.
  EXPECT_EQ(ctrl.GetLine(1, buf, 10), 5);
  EXPECT_EQ(std::u16string(buf, 5), u"abc\r\n");
  std::fill(std::begin(buf), std::end(buf), u'#');
  // Four units are written, the CR among them, but 3 are reported. The # left in place shows that
  // nothing goes past the given size.
  EXPECT_EQ(ctrl.GetLine(1, buf, 4), 3);
  EXPECT_EQ(std::u16string(buf, 5), u"abc\r#");
  EXPECT_EQ(ctrl.GetLine(1, buf, 0), 0);
  EXPECT_EQ(ctrl.LineLength(0), 1);
  EXPECT_EQ(ctrl.LineIndex(1), 3);
  EXPECT_EQ(ctrl.LineFromChar(4), 1);
  EXPECT_EQ(ctrl.GetTextLength(), 6);
  ctrl.TextBlock().Insert(6, u"\r\n");
  EXPECT_EQ(ctrl.GetLineCount(), 3);
  EXPECT_EQ(ctrl.LineLength(8), 0);
  ctrl.SetSel(1, 4);
  EXPECT_EQ(ctrl.GetSelText(), u"\r\na");
  EXPECT_EQ(ctrl.LineFromChar(-1), 0);
}

TEST_F(RichEdit, BackspaceAtTheStartAsksAboutTheEmptyRange) {
  load(u"ab");
  ctrl.m_dwEventMask = ENM_PROTECTED;
  ctrl.SetSel(0, 0);
  ctrl.OnKeyDown(pvvk::kBack, false, false);
  ASSERT_EQ(owner.asked.size(), 1u);
  EXPECT_EQ(owner.asked[0].msg, WM_KEYDOWN);
  EXPECT_EQ(owner.asked[0].wParam, pvvk::kBack);
  EXPECT_EQ(owner.asked[0].chrg, (CHARRANGE{0, 0}));
  ctrl.SetSel(2, 2);
  ctrl.OnKeyDown(pvvk::kBack, false, false);
  // The owner is asked about the character the key would remove, not about the caret: 1 to 2 for
  // Backspace at 2, and 0 to 1 for Delete at 0.
  EXPECT_EQ(owner.asked[1].chrg, (CHARRANGE{1, 2}));
  ctrl.SetSel(0, 0);
  ctrl.OnKeyDown(pvvk::kDelete, false, false);
  EXPECT_EQ(owner.asked[2].chrg, (CHARRANGE{0, 1}));
  EXPECT_EQ(std::u16string(ctrl.TextBlock().Text()), u"");
}

TEST_F(RichEdit, ARefusalLeavesTheText) {
  load(u"ab");
  ctrl.m_dwEventMask = ENM_PROTECTED;
  owner.refuse = true;
  ctrl.SetSel(0, 2);
  ctrl.OnChar(u'x');
  // A refusal is reported as 0 and leaves the selection alone, so the later ReplaceSel still
  // replaces both characters.
  EXPECT_EQ(ctrl.ReplaceSel(u"zz", true), 0);
  ctrl.OnEditClear();
  EXPECT_EQ(std::u16string(ctrl.TextBlock().Text()), u"ab");
  EXPECT_EQ(owner.asked[0].msg, WM_CHAR);
  EXPECT_EQ(owner.asked[1].msg, EM_REPLACESEL);
  EXPECT_EQ(owner.asked[2].msg, WM_CLEAR);
  owner.refuse = false;
  EXPECT_EQ(ctrl.ReplaceSel(u"zz", false), 1);
  EXPECT_EQ(std::u16string(ctrl.TextBlock().Text()), u"zz");
  EXPECT_EQ(ctrl.TextBlock().Active(), 2);
}

TEST_F(RichEdit, CharFormatOfAllKeepsTheDefault) {
  load(u"abc");
  CHARFORMATW cf = ColourFormat(0x123456);
  // Formatting everything also sets the format for text typed later, while formatting the
  // selection below changes only the first character.
  EXPECT_TRUE(ctrl.SetCharFormat(SCF_ALL, cf));
  EXPECT_EQ(ctrl.TextBlock().Chars()[1].attr->m_cf.crTextColor, 0x123456u);
  EXPECT_EQ(ctrl.TextBlock().Typing().m_cf.crTextColor, 0x123456u);
  ctrl.SetSel(0, 1);
  EXPECT_TRUE(ctrl.SetCharFormat(SCF_SELECTION, ColourFormat(0xFF)));
  EXPECT_EQ(ctrl.TextBlock().Chars()[0].attr->m_cf.crTextColor, 0xFFu);
  EXPECT_EQ(ctrl.TextBlock().Chars()[1].attr->m_cf.crTextColor, 0x123456u);
}

struct RecordingDevice : ISRPrintDevice {
  int LogPixelsX() const override { return 96; }
  int LogPixelsY() const override { return 96; }
  void PaintTextBlock(const CSRTextBlock&, const SRRect& rect, SRPoint at) override {
    painted = rect;
    origin = at;
  }
  SRRect painted;
  SRPoint origin;
};

TEST_F(RichEdit, FormatRangePrintsTheLinesThatFit) {
  load(u"one\r\ntwo\r\nthree\r\nfour");
  RecordingDevice device;
  FORMATRANGE fr;
  fr.hdc = fr.hdcTarget = &device;
  fr.chrg = {0, -1};
  // 15 twips a unit: a page 40 units high holds two lines of 16.
  fr.rcPage = {0, 0, 12240, 15840};
  fr.rc = {150, 150, 150 + 15 * 100, 150 + 15 * 40};
  // Two lines take 32 of the 40 units and a third would need 48, so printing stops at 10, where
  // "three" starts and the next page goes on. The painted bottom is 32 - 1, and the origin is the
  // negated page offset, 150 / 15.
  EXPECT_EQ(ctrl.FormatRange(&fr, true), 10);
  EXPECT_EQ(device.painted, (SRRect{0, 0, 100, 31}));
  EXPECT_EQ(device.origin, (SRPoint{-10, -10}));
  fr.chrg = {10, -1};
  EXPECT_EQ(ctrl.FormatRange(&fr, true), 21);
  fr.chrg = {17, -1};
  EXPECT_EQ(ctrl.FormatRange(&fr, true), 21);
  // A page shorter than a line prints nothing and stays at that line.
  fr.rc = {0, 0, 1500, 15 * 10};
  fr.chrg = {5, -1};
  // The result equals the start, so a caller that loops over pages must stop when it makes no
  // progress.
  EXPECT_EQ(ctrl.FormatRange(&fr, true), 5);
  EXPECT_LT(device.painted.bottom, device.painted.top);
  EXPECT_EQ(ctrl.FormatRange(nullptr, true), 0);
}

}  // namespace

namespace {

// A handler's text: the header and footer are read-only, the body between them is not.
TEST_F(RichEdit, TheProtectedHeaderAndFooterRefuseEdits) {
  const std::u16string header = u"Sub A()\r\n";
  const std::u16string footer = u"End Sub\r\n";
  ctrl.SetText(header + u"x = 1\r\n" + footer);
  ctrl.SetProtectedLengths(int(header.size()), int(footer.size()));
  int h = 0, f = 0;
  ctrl.GetProtectedLengths(h, f);
  EXPECT_EQ(h, int(header.size()));
  EXPECT_EQ(f, int(footer.size()));
  const int bodyStart = int(header.size());
  // The break that ends the body is guarded as well. The text is 25 long, so the body runs from 9
  // to 25 - 9 - 2 = 14, and a selection up to 15 is refused because it takes the CR.
  const int bodyEnd = ctrl.GetTextLength() - int(footer.size()) - 2;
  struct Case {
    int a, b;
    bool allowed;
  };
  for (const Case& c : {Case{0, 0, false}, Case{bodyStart - 1, bodyStart - 1, false}, Case{bodyStart, bodyStart, true},
                        Case{bodyStart, bodyEnd, true}, Case{bodyEnd, bodyEnd + 1, false},
                        Case{bodyEnd + 2, bodyEnd + 2, false}, Case{0, ctrl.GetTextLength(), false}}) {
    ctrl.SetSel(c.a, c.b);
    EXPECT_EQ(ctrl.CanEdit(SREditKind::Char, 'y'), c.allowed) << c.a << "-" << c.b;
  }
  // Backspace at the body's start would take the header's line break.
  ctrl.SetSel(bodyStart, bodyStart);
  EXPECT_FALSE(ctrl.CanEdit(SREditKind::Key, pvvk::kBack));
  EXPECT_EQ(ctrl.ReplaceSel(u"y", false), 1);
  ctrl.SetSel(0, 0);
  EXPECT_EQ(ctrl.ReplaceSel(u"y", false), 0);
  // Colouring changes formats everywhere.
  EXPECT_TRUE(ctrl.CanEdit(SREditKind::CharFormat, 0));
}

}  // namespace

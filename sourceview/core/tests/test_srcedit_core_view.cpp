/*
 * Checks what the editor core shows: scrolling, the scroll bars, the line number margin, painting,
 * searches within bounds and the reporting of error codes. The scrolling tests attach a recording
 * window and compare the pixels scrolled and the bar values with the top row. The painting test
 * keeps the drawing calls and picks them out by kind, text and colour. Rows are numbered from 1 in
 * the core's answers but from 0 in scroll bar positions.
 */
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "sourcesettings/srceditcolourtable.h"
#include "sourceview/colour/srceditmarkupbuffer.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/core/srceditfindsettings.h"
#include "sourceview/core/srceditreport.h"
#include "sourceview/core/srceditrowpainter.h"
#include "sourceview/core/srceditsearch.h"
#include "sourceview/core/tests/srceditcorefixture.h"
#include "sourceview/core/tests/srceditrecordingsurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string numberedLines(int count) {
  std::u16string text;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) text += u"\r\n";
    text += u"line " + std::u16string(1, char16_t(u'0' + i % 10));
  }
  return text;
}

// Scrolling changes the top row only, so the caret may be left outside the view. Line steps are
// refused at either end, and page steps go three rows with a page of four: from 2 to 5 and back.
TEST_F(EditorCore, ScrollingMovesTheTopAndLeavesTheCaret) {
  Open(numberedLines(10), 4);
  RecordingWindow window;
  core_->SetWindowHost(&window);
  EXPECT_EQ(core_->ScrollLineUp(), 25008);
  EXPECT_EQ(core_->ScrollLineDown(), 0);
  EXPECT_EQ(core_->TopRowNumber(), 2);
  // One row down moves the picture up by its height, hence the negative distance.
  EXPECT_EQ(window.pixelScrolls, std::vector<PVInt32>{-kLineHeight});
  EXPECT_EQ(core_->ScrollPageDown(), 0);
  EXPECT_EQ(core_->TopRowNumber(), 5);
  EXPECT_EQ(core_->ScrollPageUp(), 0);
  EXPECT_EQ(core_->TopRowNumber(), 2);
  // Limited to the last row, which may stand at the top with empty room below it.
  core_->ScrollToRow(100);
  EXPECT_EQ(core_->TopRowNumber(), 10);
  EXPECT_EQ(core_->ScrollLineDown(), 25005);
  EXPECT_EQ(window.verticalBar, std::make_tuple(9, 4, 9));
  EXPECT_EQ(Caret(), std::make_pair(1, 0));
  EXPECT_EQ(core_->CaretRowNumber(), 1);
}

TEST_F(EditorCore, WheelAndScrollBarMessages) {
  Open(numberedLines(20), 4);
  RecordingWindow window;
  core_->SetWindowHost(&window);
  core_->OnWheel(-120, 3);  // one notch towards the user: three rows down
  EXPECT_EQ(core_->TopRowNumber(), 4);
  EXPECT_EQ(window.pixelScrolls.back(), -3 * kLineHeight);
  core_->OnWheel(120, 3);
  EXPECT_EQ(core_->TopRowNumber(), 1);
  // With -1 for the rows, a notch moves by a page step, here 4 - 1 = 3 rows.
  core_->OnWheel(-120, -1);  // the system scrolls by pages
  EXPECT_EQ(core_->TopRowNumber(), 4);
  // The thumb's position counts from 0, so 11 is row 12.
  core_->OnVScroll(SrcEditScrollCode::kThumbTrack, 11);
  EXPECT_EQ(core_->TopRowNumber(), 12);
  core_->OnVScroll(SrcEditScrollCode::kLineUp, 0);
  EXPECT_EQ(core_->TopRowNumber(), 11);
  EXPECT_EQ(window.verticalBar, std::make_tuple(19, 4, 10));
}

// The widest line sets the extent: 2000 characters of 6 pixels. A thumb position beyond it is cut
// to 12000, and placing the caret scrolls sideways until it can be seen.
TEST_F(EditorCore, TheHorizontalExtentIsTheWidestLineBeyondAnyFixedLimit) {
  const std::u16string wide(2000, u'x');  // 12000 pixels
  Open(u"short\r\n" + wide + u"\r\nend");
  RecordingWindow window;
  core_->SetWindowHost(&window);
  EXPECT_EQ(core_->HorizontalExtent(), 2000 * kCharWidth);

  core_->OnHScroll(SrcEditScrollCode::kLineDown, 0);
  EXPECT_EQ(core_->ScrollX(), kCharWidth);
  core_->OnHScroll(SrcEditScrollCode::kThumbPosition, 1 << 20);
  EXPECT_EQ(core_->ScrollX(), 12000);
  core_->OnHScroll(SrcEditScrollCode::kPageUp, 0);
  EXPECT_EQ(core_->ScrollX(), 12000 - 140);  // half of the 280 pixels of text
  EXPECT_EQ(window.horizontalBar, std::make_tuple(12000, 280, 12000 - 140));

  PutCaret(2, 0);
  EXPECT_EQ(core_->ScrollX(), 0);
  EXPECT_EQ(core_->MoveEnd(), 0);
  EXPECT_EQ(core_->CaretX(), 12000);
  EXPECT_GE(core_->CaretX(), core_->ScrollX());
  EXPECT_LE(core_->CaretX(), core_->ScrollX() + 280);
  EXPECT_EQ(core_->MoveRight(), 0) << "the end of a line past 10240 pixels is reachable";
  EXPECT_EQ(Caret(), std::make_pair(3, 0));
  EXPECT_EQ(core_->ScrollX(), 0);
}

TEST_F(EditorCore, TheLineNumberMarginFollowsTheDigitsAndLaysEverythingOut) {
  buffer_ = std::make_unique<SrcEditBuffer>();
  buffer_->SetWrapMode(1);
  buffer_->SetLineNumbering(true);
  const std::u16string text = numberedLines(8) + u"\r\n" + std::u16string(47, u'w');
  buffer_->SetText(text.data(), text.size());
  core_ = std::make_unique<SrcEditCore>(*buffer_, measurer_);
  core_->SetLineHeight(kLineHeight);
  core_->SetClientSize(300, 20 * kLineHeight);
  EXPECT_EQ(core_->TextOrigin(), 3 * kCharWidth);  // 9 lines: one digit and two
  EXPECT_EQ(core_->RowCount(), 9) << "47 characters fit the 282 pixels";

  PutCaret(9, 47);
  ASSERT_EQ(core_->InsertLineBreak(false), 0);
  EXPECT_EQ(core_->TextOrigin(), 4 * kCharWidth);
  EXPECT_EQ(core_->RowCount(), 11) << "line 9 no longer fits the 276 pixels and wraps";
}

// Handed to Paint as the selection's colours, so that its calls can be told from the others.
constexpr SrcEditColour kHighlight = 0x123456, kHighlightText = 0xFEDCBA;

TEST_F(EditorCore, PaintingRowsSelectionAndTheRoomBelowTheText) {
  pvBuildSourceColourTable({});
  auto buffer = std::make_unique<SrcEditMarkupBuffer>();
  buffer->SetWrapMode(0);
  buffer->SetLineNumbering(false);
  buffer->RebuildColourTable();
  const std::u16string text = u"<article>\r\n<para>one</para>\r\n<para>two &amp; x</para>\r\n<!-- three -->\r\n"
                              u"<para>four</para>\r\n</article>";
  buffer->SetText(text.data(), text.size());
  buffer->Recolour();
  core_ = std::make_unique<SrcEditCore>(*buffer, measurer_);
  core_->SetLineHeight(kLineHeight);
  core_->SetClientSize(300, 8 * kLineHeight);
  core_->SetSelection({2, 2, 5, 3});
  // The whole rows between share one rectangle here, while painting fills them row by row and so
  // makes four fills.
  EXPECT_EQ(core_->SelectionRects().size(), 3u) << "first row, the rows between, last row";

  RecordingSurface surface;
  SrcEditPaintColours colours;
  colours.highlight = kHighlight;
  colours.highlightText = kHighlightText;
  core_->Paint(surface, {0, 0, 300, 8 * kLineHeight}, colours);

  std::vector<SrcEditRect> highlighted;
  std::vector<std::u16string> highlightedText;
  SrcEditColour tag = 0, plain = 0, comment = 0;
  int backgroundRows = 0;
  for (const Call& call : surface.calls) {
    if (call.kind == "fill" && call.colour == kHighlight) highlighted.push_back(call.rect);
    if (call.kind == "text" && call.colour == kHighlightText) highlightedText.push_back(call.text);
    if (call.kind == "text" && call.text == u"<article>") tag = call.colour;
    if (call.kind == "text" && call.text == u"one") plain = call.colour;
    if (call.kind == "text" && call.text == u"<!-- three -->" && call.colour != kHighlightText) comment = call.colour;
    // Six lines end at y 84; fills from there on belong to the empty rows.
    if (call.kind == "fill" && call.rect.top >= 6 * kLineHeight) ++backgroundRows;
  }
  EXPECT_NE(tag, plain);
  EXPECT_NE(comment, plain);
  const PVInt32 x0 = 20;
  // The selection starts two characters in, at x 32, and ends three characters in, at x 38.
  const std::vector<SrcEditRect> expected{{x0 + 2 * kCharWidth, 1 * kLineHeight, 300, 2 * kLineHeight},
                                          {x0, 2 * kLineHeight, 300, 3 * kLineHeight},
                                          {x0, 3 * kLineHeight, 300, 4 * kLineHeight},
                                          {x0, 4 * kLineHeight, x0 + 3 * kCharWidth, 5 * kLineHeight}};
  EXPECT_EQ(highlighted, expected);
  EXPECT_FALSE(highlightedText.empty());
  EXPECT_EQ(backgroundRows, 2) << "rows 7 and 8 below the text";
  EXPECT_EQ(surface.calls.back().kind, "fill");

  // With showSelection off the same selection is still set but not one call may use the highlight
  // colour.
  RecordingSurface unfocused;
  colours.showSelection = false;
  core_->Paint(unfocused, {0, 0, 300, 8 * kLineHeight}, colours);
  for (const Call& call : unfocused.calls) EXPECT_NE(call.colour, kHighlight);
}

TEST_F(EditorCore, FindTextKeepsToItsBounds) {
  Open(u"a key\r\nno\r\nkey two");
  SrcEditFindSettings settings;
  settings.findText = u"key";
  SrcEditFound found;
  const SrcEditRange firstTwoLines{1, 0, 2, 2};
  EXPECT_TRUE(core_->FindText(settings, true, found, &firstTwoLines));
  EXPECT_EQ(core_->GetSelection(), (SrcEditRange{1, 2, 1, 5}));
  EXPECT_FALSE(core_->FindText(settings, false, found, &firstTwoLines)) << "the next match lies past the bounds";
  EXPECT_EQ(core_->GetSelection(), (SrcEditRange{1, 2, 1, 5}));
  EXPECT_TRUE(core_->FindText(settings, false, found));
  EXPECT_EQ(core_->GetSelection(), (SrcEditRange{3, 0, 3, 3}));
}

// The code is returned whether or not a message is shown, so a caller can report and return in one
// step.
TEST(SrcEditReportError, ShowsTheCodesTextOrSaysItIsUndefined) {
  PVHeadlessUserInterface ui{false};
  pvSetUserInterface(&ui);
  EXPECT_EQ(srcEditReportError(25009, false), 25009);
  EXPECT_TRUE(ui.shown().empty());
  EXPECT_EQ(srcEditReportError(25009, true), 25009);
  EXPECT_EQ(srcEditReportError(25999, true), 25999);
  // Unset before the checks: ui is local, and a failing ASSERT leaves the test at once, which
  // would keep a pointer to a destroyed object.
  pvSetUserInterface(nullptr);
  ASSERT_EQ(ui.shown().size(), 2u);
  EXPECT_EQ(ui.shown()[0].text, u"Nothing is selected.");
  EXPECT_EQ(ui.shown()[0].style & pvmb::kIconMask, pvmb::kIconWarning);
  EXPECT_EQ(ui.shown()[1].text, u"Undefined error 25999");
}

}  // namespace

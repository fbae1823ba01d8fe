/*
 * Draws small pictures of a table cell that show what an alignment choice does to its text. The
 * control kind decides whether the choice is read as horizontal or vertical; the choice number is
 * then turned into an enum value, and that into line positions. A choice without a picture of its
 * own becomes a question mark.
 */
#include "panes/wx/pvwxalignmentpicture.h"

#include <wx/dcmemory.h>
#include <wx/pen.h>

namespace {

using K = PVTableControlKind;

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr int kMargin = 4;
constexpr int kLineGap = 4;
// The lengths of the three text lines, as parts of the cell's inner width.
constexpr double kLineLengths[] = {1.0, 0.55, 0.8};

enum class Horizontal { kLeft, kCenter, kRight, kJustify, kCharacter, kOther };
enum class Vertical { kTop, kMiddle, kBottom, kOther };

Horizontal horizontal(int choice) {
  switch (choice) {
    case 0: return Horizontal::kLeft;
    case 1: return Horizontal::kCenter;
    case 2: return Horizontal::kRight;
    default: return Horizontal::kOther;
  }
}

// Adds the two choices that only the CALS list has; in the HTML list 3 falls through to the
// question mark.
Horizontal calsHorizontal(int choice) {
  if (choice == 3) return Horizontal::kJustify;
  if (choice == 4) return Horizontal::kCharacter;
  return horizontal(choice);
}

Vertical vertical(int choice) {
  switch (choice) {
    case 0: return Vertical::kTop;
    case 1: return Vertical::kMiddle;
    case 2: return Vertical::kBottom;
    default: return Vertical::kOther;
  }
}

// The cell's text as three lines, the lines placed as the choice says.
void drawLines(wxDC& dc, Horizontal across, int top) {
  const int inner = kWidth - 2 * kMargin;
  for (int i = 0; i < 3; ++i) {
    const int y = top + i * kLineGap;
    // The inner width is 40 - 8 = 32, so the lines are 32, 17 and 25 long, fractions being cut.
    // Justified lines all take the full 32.
    const int length = across == Horizontal::kJustify ? inner : int(inner * kLineLengths[i]);
    int x = kMargin;
    // For the second line, 17 long, centring gives x = 4 + 15 / 2 = 11 and right alignment gives
    // 40 - 4 - 17 = 19.
    if (across == Horizontal::kCenter) x = kMargin + (inner - length) / 2;
    if (across == Horizontal::kRight) x = kWidth - kMargin - length;
    if (across == Horizontal::kCharacter) x = kMargin + inner / 2 - int(length * 0.6);
    dc.DrawLine(x, y, x + length, y);
  }
  if (across == Horizontal::kCharacter) {
    // The character the lines line up on, as a mark down the middle.
    dc.SetPen(wxPen(*wxRED, 1, wxPENSTYLE_DOT));
    dc.DrawLine(kWidth / 2, kMargin, kWidth / 2, kHeight - kMargin);
  }
}

// A value of the author's own: a question mark in the cell.
void drawOther(wxDC& dc) {
  dc.SetTextForeground(*wxBLACK);
  const wxSize size = dc.GetTextExtent("?");
  dc.DrawText("?", (kWidth - size.x) / 2, (kHeight - size.y) / 2);
}

}  // namespace

bool pvIsAlignmentKind(PVTableControlKind kind) {
  return kind == K::kCalsAlign || kind == K::kCalsVAlign || kind == K::kHtmlAlign || kind == K::kHtmlVAlign;
}

// A kind that is not an alignment is drawn as a horizontal HTML one, so callers should ask
// pvIsAlignmentKind first.
wxBitmap pvAlignmentPicture(PVTableControlKind kind, int choice) {
  wxBitmap bitmap(kWidth, kHeight);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(*wxGREY_PEN);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(0, 0, kWidth, kHeight);
  dc.SetPen(wxPen(*wxBLACK, 2));
  const bool isVertical = kind == K::kCalsVAlign || kind == K::kHtmlVAlign;
  // Three lines have two gaps between them, a height of 8. The first line is thus at 4 for top, 11
  // for middle and 18 for bottom.
  const int block = 2 * kLineGap;
  if (isVertical) {
    const Vertical down = vertical(choice);
    if (down == Vertical::kOther) {
      drawOther(dc);
    } else {
      const int top = down == Vertical::kTop      ? kMargin
                      : down == Vertical::kMiddle ? (kHeight - block) / 2
                                                  : kHeight - kMargin - block;
      drawLines(dc, Horizontal::kLeft, top);
    }
  } else {
    const Horizontal across = kind == K::kCalsAlign ? calsHorizontal(choice) : horizontal(choice);
    if (across == Horizontal::kOther)
      drawOther(dc);
    else
      drawLines(dc, across, (kHeight - block) / 2);
  }
  // The bitmap must be released from the drawing context before it is handed out for use
  // elsewhere.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

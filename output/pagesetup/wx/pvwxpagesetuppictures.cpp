/*
 * Draws the list pictures into memory bitmaps: a filled rectangle with a black edge for a colour,
 * and a black bar for a rule's thickness.
 */
#include "output/pagesetup/wx/pvwxpagesetuppictures.h"

#include "output/pagesetup/dialog/pvcolortable.h"
#include "output/pagesetup/dialog/pvleaderdlg.h"
#include "output/pagesetup/pvpagelengths.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSwatchWidth = 15;
constexpr int kSwatchHeight = 17;
constexpr int kRuleWidth = 140;
constexpr int kRuleHeight = 17;
constexpr double kPixelsPerPoint = 96.0 / 72.0;

wxColour tableColour(int index) {
  // A negative table value becomes 0 and is drawn black.
  const long rgb = std::max(CColorTable::ColorAt(index), 0L);
  return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

wxBitmap colorSwatch(int index) {
  wxBitmap bitmap(kSwatchWidth, kSwatchHeight);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(wxBrush(tableColour(index)));
  dc.DrawRectangle(1, 2, kSwatchWidth - 2, kSwatchHeight - 4);
  // The bitmap is taken out of the DC before it is handed on, as wx requires.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

wxBitmap rulePicture(int entry) {
  wxBitmap bitmap(kRuleWidth, kRuleHeight);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  const double points = leadingNumber(CLeaderDlg::Thicknesses()[entry]).value_or(1);
  // 3 points give 4 pixels; 0.25 points round to 0 and are raised to 1. The upper bound of 15
  // leaves a white line above and below the bar.
  const int pixels = std::clamp(int(std::lround(points * kPixelsPerPoint)), 1, kRuleHeight - 2);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(*wxBLACK_BRUSH);
  dc.DrawRectangle(4, (kRuleHeight - pixels) / 2, kRuleWidth - 8, pixels);
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

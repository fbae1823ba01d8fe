/*
 * Divides a client width among named tabs, turns clicks into a current page and paints the row.
 * The user fills m_names and then calls Reset, which fixes the number of pages that hit testing,
 * layout and painting use. Painting takes the cells from GetCells and draws each frame from the
 * lines LarkTabFrameLines computes.
 */
#include "forms/framework/util/larkpagestrip.h"

#include <algorithm>

void CLarkPageStrip::Reset() {
  m_nShown = int(m_names.size());
  m_nCurrent = 0;
}

int CLarkPageStrip::HitTest(PVInt32 x, PVInt32 clientWidth) {
  if (m_nShown <= 0 || clientWidth <= 0) return -1;
  // The page comes from proportion, not from a search of the cells: with 3 pages in 100 pixels, x
  // = 50 gives 150 / 100, page 1. A negative x is held at page 0.
  m_nCurrent = std::clamp(int(x * m_nShown / clientWidth), 0, m_nShown);
  return m_nCurrent;
}

std::vector<LarkRect> CLarkPageStrip::GetCells(PVInt32 clientWidth, PVInt32 clientHeight) const {
  std::vector<LarkRect> cells;
  if (m_nShown <= 0) return cells;
  const PVInt32 cell = clientWidth / m_nShown;
  // The leftover pixels go to the first cells, so the last one ends exactly at the client width:
  // 100 pixels for 3 pages give 34, 33 and 33.
  PVInt32 extra = clientWidth - m_nShown * cell;
  PVInt32 left = 0;
  for (int page = 0; page < m_nShown; ++page) {
    const PVInt32 width = extra > 0 ? cell + 1 : cell;
    if (extra > 0) --extra;
    cells.push_back({left, 0, left + width, clientHeight});
    left += width;
  }
  return cells;
}

std::vector<LarkTabLine> LarkTabFrameLines(const LarkRect& cell, bool selected) {
  std::vector<LarkTabLine> lines;
  LarkRect r = cell;
  if (!selected) {
    lines.push_back({LarkTabLine::Light, {r.left, r.bottom - 1}, {r.right, r.bottom - 1}});
    const PVInt32 shrink = std::min<PVInt32>((r.right - r.left) / 40, 2);
    // An unselected cell 100 wide and 20 high shrinks to x 2 to 98 and y 2 to 18, which keeps its
    // sides clear of the base line at y 19.
    r = {r.left + shrink, r.top + 2, r.right - shrink, r.bottom - 2};
  }
  // The light lines run up the left side, across the corner and along the top. Each starts at the
  // point the one before leaves undrawn, so their order and direction close the gaps.
  lines.push_back({LarkTabLine::Light, {r.left, r.bottom - 1}, {r.left, r.top + 2}});
  lines.push_back({LarkTabLine::Light, {r.left, r.top + 2}, {r.left + 2, r.top}});
  lines.push_back({LarkTabLine::Light, {r.left + 2, r.top}, {r.right - 2, r.top}});
  lines.push_back({LarkTabLine::Shadow, {r.right - 2, r.top}, {r.right - 2, r.bottom}});
  lines.push_back({LarkTabLine::Dark, {r.right - 1, r.top + 2}, {r.right - 1, r.bottom}});
  return lines;
}

void LarkDrawTabFrame(ILarkDC& dc, const LarkRect& cell, bool selected) {
  const LarkPen previous = dc.GetPen();
  const auto colourOf = [&dc](LarkTabLine::Pen pen) {
    switch (pen) {
      case LarkTabLine::Light: return dc.GetSysColor(LarkSysColor::ButtonHighlight);
      case LarkTabLine::Shadow: return dc.GetSysColor(LarkSysColor::ButtonShadow);
      case LarkTabLine::Dark: break;
    }
    return dc.GetSysColor(LarkSysColor::ButtonText);
  };
  for (const LarkTabLine& line : LarkTabFrameLines(cell, selected)) {
    dc.SetPen({LarkPenStyle::Solid, 1, colourOf(line.pen)});
    dc.MoveTo(line.from);
    dc.LineTo(line.to);
  }
  dc.SetPen(previous);
}

void LarkPaintPageStrip(ILarkDC& dc, const CLarkPageStrip& strip, LarkSize client) {
  dc.FillRect({0, 0, client.cx, client.cy}, dc.GetSysColor(LarkSysColor::ButtonFace));
  if (strip.m_nShown <= 0) return;
  dc.SetBackground(false, kLarkNoColor);
  dc.SetTextColor(dc.GetSysColor(LarkSysColor::ButtonText));
  const std::vector<LarkRect> cells = strip.GetCells(client.cx, client.cy);
  for (std::size_t page = 0; page < cells.size(); ++page) {
    LarkDrawTabFrame(dc, cells[page], int(page) == strip.m_nCurrent);
    LarkRect text = cells[page];
    text.top += 6;
    // Names may have been removed since Reset; such a cell gets its frame but no text.
    if (page < strip.m_names.size()) dc.DrawText(text, strip.m_names[page], kLarkTextCenter | kLarkTextBottom);
  }
}

/*
 * Computes the layout and appearance of the property list without drawing it: the column split,
 * cell rectangles, row order, displayed texts and button glyphs. The splitter position and the
 * sort order are function-local statics, so all models in the process share them. SetClientWidth
 * has to run before the geometry is used, as it supplies the width and places the splitter. The
 * free functions keep no state and work only from their arguments.
 */
#include "forms/designer/properties/larkproplistmodel.h"

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksettings.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr PVUInt32 kColourDialogTitle = 27151;
constexpr int kTabStop = 8;

// An item counts as a colour row either by its colour combo or by the title of the dialog it
// opens.
bool isColourRow(const CPropOb& item) {
  return item.m_nControlId == kLarkColorCombo || item.m_nTitleId == PVInt32(kColourDialogTitle);
}

}  // namespace

// Zero means that the splitter has not been placed yet, which InitSplitter tests for.
PVInt32& CLarkPropListModel::SplitterPosition() {
  static PVInt32 position = 0;
  return position;
}

bool& CLarkPropListModel::SortByName() {
  static bool byName = false;
  return byName;
}

void CLarkPropListModel::SetClientWidth(PVInt32 width) {
  m_nClientWidth = width;
  InitSplitter(-1);
}

// The first placement gives the names two fifths of the width: 200 gives 80. A position already
// set is kept, though SetSplitter may pull it in for a narrower list. The result tells whether it
// moved.
bool CLarkPropListModel::InitSplitter(PVInt32 width) {
  if (width == -1) width = GetColumnsWidth();
  const PVInt32 before = SplitterPosition();
  SetSplitter(before != 0 ? before : width * 2 / 5, m_nMargin);
  return SplitterPosition() != before;
}

void CLarkPropListModel::SetSplitter(PVInt32 position, PVInt32 margin) {
  // Leaves room for the button to the right of the splitter, even when the list shrinks.
  position = std::min(position, GetColumnsWidth() - kButtonWidth);
  if (SplitterPosition() == 0) {
    PVInt32 minimum = kMinimumSplitter;
    if (m_bDragging) minimum -= kDragAllowance;
    if (LarkGetSettings()->m_bDockingBar) minimum -= kDockedAllowance;
    position = std::max(position, minimum);
  }
  SplitterPosition() = position;
  m_nMargin = margin;
}

bool CLarkPropListModel::HitsSplitter(PVInt32 clientX) const {
  return clientX >= 0 && clientX <= m_nClientWidth && std::abs(clientX - GetSplitter()) <= kHitDistance;
}

bool CLarkPropListModel::DragTo(PVInt32 clientX) {
  const PVInt32 before = SplitterPosition();
  SetSplitter(clientX, m_nMargin);
  return SplitterPosition() != before;
}

// For a row {0, 0, 200, 16}, splitter 80 and margin 1, the name cell is {0, 0, 79, 15} and the
// value cell {81, 0, 200, 15}, or without those deductions when entire is set. The inner cells are
// {1, 1, 78, 14} and {81, 1, 199, 14} in both cases.
CLarkPropListModel::Cells CLarkPropListModel::GetCells(const LarkRect& row, bool entire) const {
  const PVInt32 split = row.left + GetSplitter();
  Cells cells;
  cells.name = {row.left, row.top, split, row.bottom};
  cells.value = {split, row.top, row.right, row.bottom};
  if (!entire) {
    cells.name.right -= 1, cells.name.bottom -= 1;
    cells.value.left += 1, cells.value.bottom -= 1;
  }
  // Inside the grid lines (the bottom line and the line left of the splitter), inset by the margin.
  const LarkRect nameInside{row.left, row.top, split - 1, row.bottom - 1};
  const LarkRect valueInside{split, row.top, row.right, row.bottom - 1};
  auto inset = [this](const LarkRect& r) {
    return LarkRect{r.left + m_nMargin, r.top + m_nMargin, r.right - m_nMargin, r.bottom - m_nMargin};
  };
  cells.innerName = inset(nameInside);
  cells.innerValue = inset(valueInside);
  return cells;
}

LarkRect CLarkPropListModel::ReadOnlyFrame(const LarkRect& innerValue) {
  return {innerValue.left - 3, innerValue.top - 2, innerValue.right + 1, innerValue.bottom + 2};
}

// Undoes the inset of GetCells before taking the rightmost kButtonWidth, so the margin must not
// change in between: {81, 1, 199, 14} with margin 1 becomes {80, 0, 200, 15} again.
LarkRect CLarkPropListModel::ButtonFace(const LarkRect& innerValue) const {
  const LarkRect cell{innerValue.left - m_nMargin, innerValue.top - m_nMargin, innerValue.right + m_nMargin,
                      innerValue.bottom + m_nMargin};
  return {cell.right - kButtonWidth, cell.top, cell.right, cell.bottom};
}

// The swatch is 8 narrower than the combo: with inner left 81 and combo width 40 it runs from 85
// to 117.
LarkRect CLarkPropListModel::SwatchRect(const LarkRect& innerValue, PVInt32 comboWidth) {
  const PVInt32 left = innerValue.left + 2;
  return {left + 2, innerValue.top + 2, left + comboWidth - 4 - 2, innerValue.bottom - 2};
}

// By name, case is ignored and a label that is the start of another comes first, so "Color"
// precedes "colorful". Labels that differ only in case fall back to the item number, which keeps
// the order strict, as std::stable_sort requires.
bool LarkPropRowBefore(int itemA, std::string_view labelA, int itemB, std::string_view labelB, bool byName) {
  if (byName) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const auto mismatch = std::mismatch(labelA.begin(), labelA.end(), labelB.begin(), labelB.end(),
                                        [&](char a, char b) { return lower(a) == lower(b); });
    if (mismatch.first != labelA.end() || mismatch.second != labelB.end()) {
      if (mismatch.first == labelA.end()) return true;
      if (mismatch.second == labelB.end()) return false;
      return lower(*mismatch.first) < lower(*mismatch.second);
    }
  }
  return itemA < itemB;
}

LarkPropRowLook LarkDescribeRow(const CPropOb& item, bool undetermined, bool selected, bool editorRow) {
  LarkPropRowLook look;
  look.readOnly = item.m_bReadOnly;
  look.colourRow = isColourRow(item);
  // No swatch for an undetermined value or under an open editor. The colour may be held as a long
  // or an int, so both getters are tried.
  if (look.colourRow && !editorRow && !undetermined) {
    PVInt32 colour = 0;
    if (item.GetLong(colour) || item.GetInt(colour)) {
      look.drawSwatch = true;
      look.colour = colour;
      look.hatchedSwatch = colour == -1;
    }
  }
  // An undetermined row keeps an empty value text, so that one object's value is not shown for the
  // whole selection.
  if (!undetermined) {
    if (const auto* basic = dynamic_cast<const CPropBasic*>(&item)) look.boundEvent = !basic->m_value.IsEmpty();
    look.value = LarkValueCellText(item.GetValueText());
  }
  look.drawValue = !editorRow || look.colourRow;
  // An edit box row has no button unless it is undetermined. An open editor hides the button,
  // except on colour rows.
  const bool buttonShown = selected && !look.readOnly && (item.m_nControlId != kLarkEditBox || undetermined) &&
                           (!editorRow || look.colourRow);
  if (buttonShown) {
    // Tested first, so an undetermined row shows the text glyph whatever its editor is.
    if (undetermined)
      look.button = LarkPropGlyph::kText;
    else if (item.m_nControlId == kLarkDropList || item.m_nControlId == kLarkEditCombo ||
             item.m_nControlId == kLarkColorCombo)
      look.button = LarkPropGlyph::kList;
    else if (item.m_nControlId == kLarkEditButton)
      look.button = LarkPropGlyph::kEllipsis;
    else
      look.button = LarkPropGlyph::kOther;
  }
  return look;
}

// Removes the & marks and notes where the first marked character lands in the shown text. "Save
// &As" gives "Save As" with underline 5, and "A&&B" gives "A&B" with no underline. A lone & at the
// end stays.
LarkPrefixedText LarkApplyPrefix(std::string_view label) {
  LarkPrefixedText shown;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '&' && i + 1 < label.size()) {
      ++i;
      if (label[i] != '&' && shown.underline < 0) shown.underline = int(shown.text.size());
    }
    shown.text += label[i];
  }
  return shown;
}

std::string LarkValueCellText(std::string_view value) {
  // Only the first line is shown. Without a line break the search gives npos, and substr then
  // keeps the whole value.
  value = value.substr(0, value.find_first_of("\r\n"));
  std::string shown;
  for (char c : value) {
    if (c == '\t')
      shown.append(std::size_t(kTabStop - int(shown.size()) % kTabStop), ' ');
    else
      shown += c;
  }
  return shown;
}

// The system colours are read from the device context on every call, so a changed colour scheme
// shows up in the next table. A glyph without a case of its own gets an empty table.
std::vector<PVInt32> LarkPropGlyphTable(LarkPropGlyph glyph, const ILarkDC& dc) {
  const PVInt32 text = PVInt32(dc.GetSysColor(LarkSysColor::ButtonText));
  switch (glyph) {
    case LarkPropGlyph::kList: {
      std::vector<PVInt32> table{1,  1,  -1, text, 7, 0, 10, 0, 8, 1, 9, 1, 0, 3, 10, 3, 10, 3, 10, 10,
                                 0,  3,  0,  10,   0, 9, 11, 9, -1, PVInt32(dc.GetSysColor(LarkSysColor::Window))};
      for (PVInt32 y = 4; y <= 8; ++y) table.insert(table.end(), {1, y, 10, y});
      table.insert(table.end(), {-1, text, 2, 5, 9, 5, 2, 7, 9, 7, -1, -1});
      return table;
    }
    case LarkPropGlyph::kEllipsis:
      return {3, 8, -1, text, 0, 0, 2, 0, 0, 1, 1, 1, 3, 0, 5, 0, 3, 1, 4, 1, 6, 0, 8, 0, 6, 1, 7, 1, -1, -1};
    case LarkPropGlyph::kText: {
      std::vector<PVInt32> table{2, 1, -1, text};
      for (PVInt32 y : {2, 4, 6, 8}) table.insert(table.end(), {0, y, 5, y});
      table.insert(table.end(), {-1, PVInt32(dc.GetSysColor(LarkSysColor::ButtonShadow)), 6, 8, 9, 8, -1,
                                 PVInt32(dc.GetSysColor(LarkSysColor::Highlight)), 7, 0, 7, 10, 6, 7, 9, 7, -1, -1});
      return table;
    }
    default:
      return {};
  }
}

#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/larkgeometry.h"

#include <string>
#include <string_view>
#include <vector>

class CPropOb;
class ILarkDC;

// The layout of the property list's rows, free of the toolkit: the row
// height, the splitter between the name and the value column (one
// position for every list of the process) with its drag, and the cells of
// a row.
class CLarkPropListModel {
public:
  static constexpr PVInt32 kMinimumSplitter = 120;
  static constexpr PVInt32 kDragAllowance = 50;
  static constexpr PVInt32 kDockedAllowance = 30;
  static constexpr PVInt32 kHitDistance = 3;
  static constexpr PVInt32 kButtonWidth = 16;

  explicit CLarkPropListModel(PVInt32 margin = 1) : m_nMargin(margin) {}

  // The process-wide splitter position (0: not set yet) and row order.
  static PVInt32& SplitterPosition();
  static bool& SortByName();

  PVInt32 GetMargin() const { return m_nMargin; }
  static PVInt32 RowHeight(PVInt32 textHeight, PVInt32 margin) { return textHeight + 2 * margin + 1; }
  PVInt32 GetRowHeight(PVInt32 textHeight) const { return RowHeight(textHeight, m_nMargin); }

  // The list's client width; the splitter follows it.
  void SetClientWidth(PVInt32 width);
  PVInt32 GetColumnsWidth() const { return m_nClientWidth - 4; }
  // Width -1: the columns width. True when the stored position changed.
  bool InitSplitter(PVInt32 width = -1);
  void SetSplitter(PVInt32 position, PVInt32 margin);
  PVInt32 GetSplitter() const { return SplitterPosition(); }

  // The splitter drag: the sizing cursor within 3 pixels of the splitter.
  bool HitsSplitter(PVInt32 clientX) const;
  void BeginDrag() { m_bDragging = true; }
  // True when the position changed and the list must be repainted.
  bool DragTo(PVInt32 clientX);
  void EndDrag() { m_bDragging = false; }
  bool IsDragging() const { return m_bDragging; }
  // A press at or left of this x is in the name column: it selects without editing.
  bool IsInNameColumn(PVInt32 clientX) const { return clientX <= GetSplitter() - m_nMargin - 2; }

  struct Cells {
    LarkRect name, value;            // filled
    LarkRect innerName, innerValue;  // where the texts go
  };
  // The cells of a row; a partial redraw keeps the grid lines.
  Cells GetCells(const LarkRect& row, bool entire) const;
  // The grey frame of a read-only value.
  static LarkRect ReadOnlyFrame(const LarkRect& innerValue);
  // The push-button face at the right end of the value cell, and the glyph area inside it.
  LarkRect ButtonFace(const LarkRect& innerValue) const;
  static LarkRect GlyphArea(const LarkRect& face) { return {face.left + 1, face.top + 1, face.right - 1, face.bottom - 1}; }
  // The swatch of a colour row, given the colour combo box's client width.
  static LarkRect SwatchRect(const LarkRect& innerValue, PVInt32 comboWidth);

private:
  PVInt32 m_nMargin;
  PVInt32 m_nClientWidth = 0;
  bool m_bDragging = false;
};

// Row order: by item index, or, with sort-by-name, by label without regard to case.
bool LarkPropRowBefore(int itemA, std::string_view labelA, int itemB, std::string_view labelB, bool byName);

// What a row draws, from its item and the dialog's state.
enum class LarkPropGlyph { kNone, kText, kList, kEllipsis, kOther };
struct LarkPropRowLook {
  bool readOnly = false;      // button-face background, grey text and frame, no button
  bool colourRow = false;
  bool drawSwatch = false;
  bool hatchedSwatch = false;  // the automatic colour
  PVInt32 colour = 0;
  bool boundEvent = false;     // blue label unless selected
  std::string value;           // the value text, empty when undetermined
  bool drawValue = true;
  LarkPropGlyph button = LarkPropGlyph::kNone;
};
// selected: the list's selected row; editorRow: the in-place editor is over the row.
LarkPropRowLook LarkDescribeRow(const CPropOb& item, bool undetermined, bool selected, bool editorRow);

// A label as prefix processing shows it: "&x" underlines x, "&&" shows "&".
struct LarkPrefixedText {
  std::string text;
  int underline = -1;  // byte offset of the underlined character; -1 none
};
LarkPrefixedText LarkApplyPrefix(std::string_view label);
// A value as its cell shows it: the first line, tabs expanded, "&" as itself.
std::string LarkValueCellText(std::string_view value);

// The glyph table of the row's button in the surface's system colours, for
// LarkDrawGlyph; empty for kNone and kOther.
std::vector<PVInt32> LarkPropGlyphTable(LarkPropGlyph glyph, const ILarkDC& dc);

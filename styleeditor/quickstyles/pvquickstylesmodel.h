#pragma once

#include "style/pvsheetmodel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVDocType;

// The quick styles editor without its window: one row per element type of
// a document type with the sheet's text-align, display, font-weight,
// font-style and font-size for it; edits to the selected rows are merged
// into the sheet, which Apply, Save and OK write and Cancel puts back.
class PVQuickStylesModel {
public:
  enum Column : int { kElement = 0, kAlign, kBlock, kBold, kItalic, kSize, kColumnCount };
  // The property a column 1 to 5 shows (mask bit 1 << (column - 1)).
  static std::u16string_view PropertyOf(int column);
  static constexpr int kAllColumns = 31;

  struct Row {
    std::array<std::u16string, kColumnCount> cells;
    // The cells differ from the sheet and are merged at the next merge.
    bool edited = false;
  };

  // Reads the sheet (".css" added to a name without extension) and keeps
  // its bytes to put back on Cancel; a missing file starts an empty sheet.
  // False for an empty path.
  bool Open(std::u16string_view sheetPath);
  const std::u16string& GetSheetPath() const { return sheetPath_; }
  const PVCssSheetDoc& GetSheet() const { return sheet_; }

  // One row per element type (dots escaped, each name once); the row of the
  // named element, -1 when it has none.
  int FillRows(const PVDocType* docType, std::u16string_view selectedName);
  int RowCount() const { return int(rows_.size()); }
  const Row& GetRow(int row) const { return rows_[std::size_t(row)]; }
  const std::u16string& Cell(int row, int column) const { return GetRow(row).cells[std::size_t(column)]; }

  void Select(std::vector<int> rows) { selected_ = std::move(rows); }
  const std::vector<int>& GetSelection() const { return selected_; }
  // The text every selected row has in the column (compared without case),
  // in lower case; none when two differ or no row is selected.
  std::optional<std::u16string> GetCommonValue(int column) const;

  // Sets the column of every selected row to the text and marks it edited;
  // without a text the sheet's value comes back and the mark goes.
  void SetColumnForSelection(int column, const std::u16string* text);
  // The Block, Bold or Italic cell between empty and its keyword; whether
  // the cell is now set. False for any other column.
  bool ToggleCell(int row, int column);

  // The rule a row stands for: its element as selector, one declaration per
  // property, a valueless one for an empty cell.
  PVCssRuleItem BuildRuleFromRow(int row) const;
  // Merges the edited rows into the sheet and normalises the whole sheet.
  void MergeEditsIntoSheet();
  // The same when rows were edited since the last merge.
  void MergePendingEdits() {
    if (pendingMerge_) MergeEditsIntoSheet();
  }

  // Apply: writes the sheet when anything changed; Cancel then puts the
  // file back. Save: the same, after which Cancel keeps the file. False
  // when the file could not be written: the marks and the unsaved state stay.
  bool Apply();
  bool Save();
  // Cancel: puts back the file as it was at the start when Apply wrote it
  // (removes it when there was none); whether the file changed.
  bool RestoreOnCancel();
  bool IsSaved() const { return saved_; }
  bool WasApplied() const { return applied_; }

  // Sorts by the column: ascending, or flipped on the column sorted last.
  void SortBy(int column);

private:
  void ShowRowValues(Row& row, int mask) const;
  bool Write();

  std::u16string sheetPath_;
  PVCssSheetDoc sheet_;
  std::optional<std::string> startingBytes_;
  bool startedMissing_ = false;
  std::vector<Row> rows_;
  std::vector<int> selected_;
  bool pendingMerge_ = false;
  bool saved_ = true;
  bool applied_ = false;
  int sortColumn_ = 0;
  bool descending_ = true;
};

// Compares two cells for sorting without case, an empty one after any text.
int compareQuickStyleCells(std::u16string_view a, std::u16string_view b, bool descending);

#pragma once

#include "panes/dialogkit/pvdynitem.h"

#include <string>
#include <vector>

// A multi-column list (kind 34): rows are tab-separated cells, sorted by a
// column, with an optional header whose columns follow the tab stops.
// The list starts with the control's content as its rows; ClearRows makes
// the item keep the rows itself.
class PVDynList : public PVDynItem {
public:
  static constexpr std::size_t kMaxRowLength = 180;
  static constexpr int kSelChange = 1;
  static constexpr int kDoubleClick = 2;
  static constexpr int kHeaderEndTrack = -321;
  static constexpr int kHeaderItemClick = -322;

  // keepSelectionArg 0: a single-select list never has no selection.
  PVDynList(const PVWChar* label, const PVDynPoint* position, const PVDynSize* size, int columnCount,
            const int* columnWidths, PVUInt16 id, PVDynDialog* dialog, bool closesDialog, PVInt32 commandId,
            PVCmdTarget* commandTarget, bool singleSelect, int keepSelectionArg, int visibleRows);

  // Appends the cells (null = empty) as one row, cut at 180 characters.
  void AddRow(const PVWChar* const* cells, int count);
  void AddRowWithData(const PVWChar* const* cells, int count, void* data);
  void* GetRowData(int row) const;
  void ClearRows();
  void Refill();
  int RowCount() const;
  // The cell's text without trailing blanks (column -1: the whole row); null outside the rows or columns.
  const PVWChar* GetCell(int row, int column);
  const PVWChar* GetEntryText(int row) override { return GetCell(row, 0); }
  void Select(int row, bool on);
  // Selects the first row whose first cell is the text, else row 0.
  void SelectString(const PVWChar* text, bool on);
  PVInt32 GetInt(PVUInt16 id = kNoId) override;
  PVInt32 SetInt(PVInt32 value, PVUInt16 id = kNoId) override;
  const PVWChar* GetString(PVUInt16 id = kNoId) override;
  void SetColumnWidth(int column, int width);
  // Re-sorts the kept rows by the 1-based column; false outside 1..columns or without kept rows.
  bool Sort(int column);
  int GetSortColumn() const { return sortColumn_; }

  void SetColumnTitles(const PVWChar* titles) { columnTitles_ = titles ? titles : u""; }
  void SetHeaderId(PVUInt16 id) { headerId_ = id; }
  PVUInt16 GetHeaderId() const { return headerId_; }
  const std::vector<int>& GetHeaderWidths() const { return headerWidths_; }
  std::vector<int> TabStops() const;
  // A header notification: the end of a column drag (with its new width) or a click.
  int OnHeaderNotify(int code, int column, int width);

  void WriteTemplateItem(PVDynTemplate& dialogTemplate) override;
  void Attach() override;
  int OnCommand(int code, int flag, PVInt32 value) override;
  // A list only tells the dialog's hooks; it dispatches no command itself.
  int Notify(int flag, PVInt32 value) override;

private:
  struct Row {
    std::u16string text;
    bool selected = false;
    void* data = nullptr;  // not owned
  };

  void InsertRow(Row row);
  std::u16string SortKey(const std::u16string& text) const;
  std::u16string RowText(int row) const;
  void MarkRow(int row);
  int ActivateFromList(int flag, PVInt32 selection, PVInt32& a, PVInt32& b, int code);

  bool activating_ = false;
  int columnCount_;
  std::u16string columnTitles_;
  PVUInt16 headerId_ = kNoId;
  std::vector<int> headerWidths_;  // pixels, once the header is attached
  std::u16string cellBuffer_;
  std::vector<Row> rows_;
  int totalWidth_ = 0;               // characters
  std::vector<int> columnStarts_;    // characters, the first 0
  bool singleSelect_;
  bool keepSelection_;
  int sortColumn_ = 1;
  bool rowsKept_ = false;
};

PVDynList* NewDynList(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, int columnCount, const int* widths,
                      int rows, int keepSelectionArg, bool singleSelect);
PVDynList* NewDynList(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, int columnCount, const int* widths,
                      int rows, int keepSelectionArg, bool singleSelect, PVDynWindow* vRef, PVDynWindow* hRef);

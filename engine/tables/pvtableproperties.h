#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The attributes of a table and of the row, column and cell at the
// selection as one record of texts: the Edit Table panes fill one from the
// document and collect another from their property sheet, and the table
// properties command applies their differences. Every text is a copy: a
// record must outlive the edits and undos that run before it is applied.
// An empty text means no value.
struct PVTableProperties {
  enum Field : std::size_t {
    kCellBgColor = 0,
    kCellWidth = 1,
    kCellWidthUnit = 2,
    kCellHeight = 3,
    kCellVAlign = 5,
    kCellAlign = 6,
    kCellType = 7,  // "TD" or "TH"
    kColumnBgColor = 8,
    kColumnWidth = 9,
    kColumnWidthUnit = 10,
    kColumnVAlign = 11,
    kColumnAlign = 12,
    kColumnCellType = 13,
    kRowBgColor = 14,
    kRowHeight = 15,
    kRowVAlign = 17,
    kRowAlign = 18,
    kRowCellType = 19,
    kRowSection = 20,  // "thead", "tbody" or "tfoot"
    kTableBgColor = 21,
    kTableWidth = 22,
    kTableWidthUnit = 23,
    kTableBorder = 24,
    kCaptionVAlign = 25,  // shown only
    kCellPadding = 26,
    kCellSpacing = 27,
    kCellColSep = 28,
    kCellRowSep = 29,
    kColumnColSep = 30,
    kColumnRowSep = 31,
    kColumnName = 32,
    kRowRowSep = 33,
    kTableColSep = 34,
    kTableRowSep = 35,
    kTableAlign = 37,
    kTableFrame = 38,
    kFieldCount = 40  // 4, 16, 36 and 39 stay empty
  };
  enum Flag : std::size_t {
    kTableFound,
    kShowColumnPage,
    kShowRowPage,
    kShowCellPage,
    kShowSecondCellPage,
    kMayBecomeHeadRow,
    kMayBecomeBodyRow,
    kMayBecomeFootRow,
    kFlagCount
  };

  std::array<std::u16string, kFieldCount> fields;
  std::array<bool, kFlagCount> flags{};
  // The values the document type allows for "frame"; none when the
  // attribute is no enumeration.
  std::optional<std::vector<std::u16string>> frameValues;

  const std::u16string& operator[](Field field) const { return fields[field]; }
  std::u16string& operator[](Field field) { return fields[field]; }
};

// What the table properties command carries as its pointer: the pane with
// the record read from the document and the one its sheet collected.
class PVTablePropsRecords {
public:
  virtual const PVTableProperties* ShownRecord() const = 0;
  virtual const PVTableProperties* AppliedRecord() const = 0;

protected:
  ~PVTablePropsRecords() = default;
};

#pragma once

#include "forms/framework/larkvariant.h"

#include <memory>
#include <string>
#include <vector>

class ILarkListWindow;
class QFDataBoundOb;
class QFDataSourceOb;

// The row ids of a bound list's entries: each entry's data points to one
// record of the list (an empty one for the free entry). Data that is no
// record of the list (the author's own entry values) has no row id.
class QFRowIdList {
public:
  // A new record holding a copy of the row id (empty when null).
  void* Add(const VARIANT* rowId);
  // The record the entry's data points to; null when it is none of the list's.
  const LarkVariant* Find(void* data) const;
  const LarkVariant* At(std::size_t index) const { return index < records_.size() ? records_[index].get() : nullptr; }
  std::size_t Size() const { return records_.size(); }
  void Clear() { records_.clear(); }

private:
  std::vector<std::unique_ptr<LarkVariant>> records_;
};

// A value of a column as one entry: line breaks inside it become blanks,
// so that it cannot split into two entries.
std::string QFEntryText(std::string_view value);

// The free entry: unless entry 0 has no row id or an empty one, the text
// goes in as a new entry 0 with an empty record.
void QFInsertFreeEntry(ILarkListWindow& list, QFRowIdList& rows, const std::string& text);
// The entry picked becomes the source's current row, the object the sender.
void QFMoveSourceRow(QFDataBoundOb& object, ILarkListWindow& list, const QFRowIdList& rows);
// Selects the entry of the source's current row; with no row, entry 0 when it is the object's own value text.
void QFSelectCurrentRow(ILarkListWindow& list, const QFRowIdList& rows, QFDataSourceOb& source,
                        const std::string& dataValue);

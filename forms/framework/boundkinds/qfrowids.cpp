/*
 * Ties list entries to the rows of a data source. Item data holds the address of a record owned by
 * QFRowIdList; the free functions turn that address back into a row id to move the source, or
 * search the entries for the source's current row.
 */
#include "forms/framework/boundkinds/qfrowids.h"

#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/objects/larkchildwindow.h"

#include <algorithm>

void* QFRowIdList::Add(const VARIANT* rowId) {
  // Each record is allocated by itself, so its address stays the same when the vector grows.
  auto record = std::make_unique<LarkVariant>();
  if (rowId) VariantCopy(record->Put(), rowId);
  records_.push_back(std::move(record));
  return records_.back().get();
}

// The address is only compared, not followed, so foreign item data or a pointer to a cleared
// record gives null.
const LarkVariant* QFRowIdList::Find(void* data) const {
  if (!data) return nullptr;
  const auto found = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.get() == data; });
  return found == records_.end() ? nullptr : found->get();
}

std::string QFEntryText(std::string_view value) {
  std::string text(value);
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

void QFInsertFreeEntry(ILarkListWindow& list, QFRowIdList& rows, const std::string& text) {
  const LarkVariant* first = list.GetCount() > 0 ? rows.Find(list.GetItemData(0)) : nullptr;
  // A free entry has an empty record, so a second call stops here and does not add another.
  if (list.GetCount() > 0 && (!first || first->IsEmpty())) return;
  const int index = list.InsertString(0, text);
  list.SetItemData(index, rows.Add(nullptr));
}

void QFMoveSourceRow(QFDataBoundOb& object, ILarkListWindow& list, const QFRowIdList& rows) {
  const int selection = list.GetCurSel();
  if (selection < 0 || !object.GetView()) return;
  const LarkVariant* record = rows.Find(list.GetItemData(selection));
  // With no record the id stays empty, and the source is given an empty row id.
  LarkVariant rowId;
  if (record) rowId = *record;
  if (QFDataSourceOb* source = QFFindDataSourceOb(*object.GetView(), object.GetDataSourceName()))
    source->SetCurrentRow(&rowId.Get(), &object);
}

// When nothing matches, the selection is left as it was.
void QFSelectCurrentRow(ILarkListWindow& list, const QFRowIdList& rows, QFDataSourceOb& source,
                        const std::string& dataValue) {
  const LarkVariant current = source.GetCurrentRowID();
  if (current.IsEmpty()) {
    if (list.GetCount() > 0 && list.GetString(0) == dataValue) list.SetCurSel(0);
    return;
  }
  for (int i = 0; i < list.GetCount(); ++i) {
    const LarkVariant* record = rows.Find(list.GetItemData(i));
    if (record && source.IsSameRow(record->Get(), current.Get())) {
      list.SetCurSel(i);
      return;
    }
  }
}

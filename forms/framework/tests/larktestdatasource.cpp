/*
 * Implements an in-memory data source that tests open by table name, together with its column
 * readers and the class object that creates it. Tests fill LarkTestTables; a data source stores
 * just a table name and looks the table up whenever it needs it. Readers and name lists are handed
 * out as separate COM objects with their own copies of the data. Row ids count from 1 while vector
 * positions count from 0, so the code converts between them wherever the two meet.
 */
#include "forms/framework/tests/larktestdatasource.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"

#include <string_view>

namespace {

// Walks a snapshot of one column, so later changes to the table do not reach it. next_ is the
// position of the value that Next will return.
class ColumnReader final : public PVComObject<LarkNoDispatch<IQFDSColumnReader>, IID_IQFDSColumnReader> {
public:
  explicit ColumnReader(std::vector<std::u16string> values) : values_(std::move(values)) {}
  HRESULT HasNext(VARIANT_BOOL* more) override {
    *more = next_ < values_.size() ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  HRESULT get_CurrentRowID(VARIANT* rowId) override {
    VariantInit(rowId);
    rowId->vt = VT_I4;
    // This is the id of the row about to be read: 1 on a fresh reader, 2 after one call of Next.
    rowId->lVal = LONG(next_ + 1);
    return S_OK;
  }
  HRESULT Next(VARIANT* value) override {
    if (next_ >= values_.size()) return E_FAIL;
    VariantInit(value);
    value->vt = VT_BSTR;
    value->bstrVal = pvAllocBstr(values_[next_++]);
    return S_OK;
  }
  HRESULT MoveToAbsoluteRow(LONG row) override {
    // Positions count from 0 here, unlike ids: moving to 2 makes the row with id 3 the next one. A
    // position outside the rows is refused and the reader stays where it was.
    if (row < 0 || std::size_t(row) >= values_.size()) return E_INVALIDARG;
    next_ = std::size_t(row);
    return S_OK;
  }
  // The offset counts from the row about to be read: with next_ at 3, an offset of -2 leads to
  // position 1, the row with id 2.
  HRESULT MoveToRelativeRow(LONG offset) override { return MoveToAbsoluteRow(LONG(next_) + offset); }
  HRESULT get_RowCount(LONG* rows) override { return *rows = LONG(values_.size()), S_OK; }
  HRESULT get_ColumnName(BSTR* name) override { return *name = nullptr, S_OK; }
  HRESULT get_TableName(BSTR* name) override { return *name = nullptr, S_OK; }

private:
  std::vector<std::u16string> values_;
  std::size_t next_ = 0;
};

class ColumnNames final : public PVComObject<LarkNoDispatch<IQFDSColumnNames>, IID_IQFDSColumnNames> {
public:
  explicit ColumnNames(std::vector<std::u16string> names) : names_(std::move(names)) {}
  HRESULT HasNext(VARIANT_BOOL* more) override {
    *more = next_ < names_.size() ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  HRESULT Next(BSTR* name) override {
    if (next_ >= names_.size()) return E_FAIL;
    *name = pvAllocBstr(names_[next_++]);
    return S_OK;
  }

private:
  std::vector<std::u16string> names_;
  std::size_t next_ = 0;
};

// An id of another type, including an empty variant, becomes 0, the value for no current row. The
// empty id from get_CurrentRowID can therefore be put back unchanged.
LONG rowOf(const VARIANT& id) { return id.vt == VT_I4 ? id.lVal : 0; }

// Hands a new object with a count of 0 to the caller. The temporary reference keeps it alive
// during the query; afterwards the caller's is the only one left, or the object is deleted if the
// query failed.
template <class T>
HRESULT give(T* object, REFIID riid, void** out) {
  object->AddRef();
  const HRESULT hr = object->QueryInterface(riid, out);
  object->Release();
  return hr;
}

}  // namespace

std::map<std::u16string, LarkTestTable>& LarkTestTables() {
  // Created on first use and shared by the whole process, so tables stay for later tests until
  // they are removed.
  static std::map<std::u16string, LarkTestTable> tables;
  return tables;
}

HRESULT LarkTestDataSource::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (riid == IID_IUnknown || riid == IID_IQFDataSource)
    *object = static_cast<IQFDataSource*>(this);
  else if (riid == IID_IPersistStreamInit || riid == IID_IPersist)
    *object = static_cast<IPersistStreamInit*>(this);
  else
    return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG LarkTestDataSource::Release() {
  // The count is copied first because the member no longer exists once the object is deleted.
  const ULONG left = --count_;
  if (left == 0) delete this;
  return left;
}

// The name is not checked here; an unknown table shows up later, when Table returns null. The
// current row is left as it was.
void LarkTestDataSource::Open(std::u16string table) {
  table_ = std::move(table);
  dirty_ = true;
}

const LarkTestTable* LarkTestDataSource::Table() const {
  // Looking up on each call lets a table be added or changed after Open. The pointer holds until
  // that entry is erased from the map.
  const auto found = LarkTestTables().find(table_);
  return found == LarkTestTables().end() ? nullptr : &found->second;
}

int LarkTestDataSource::ColumnIndex(BSTR column) const {
  const LarkTestTable* table = Table();
  // Yields -1 for a missing table, a null name or an unknown column. The comparison is exact, and
  // the first of two equal names wins.
  if (!table || !column) return -1;
  for (std::size_t i = 0; i < table->columns.size(); ++i)
    if (table->columns[i] == pvBstrView(column)) return int(i);
  return -1;
}

HRESULT LarkTestDataSource::get_CurrentRowID(VARIANT* rowId) {
  VariantInit(rowId);
  // With no current row the variant stays empty, and the call still succeeds.
  if (currentRow == 0) return S_OK;
  rowId->vt = VT_I4;
  rowId->lVal = currentRow;
  return S_OK;
}

HRESULT LarkTestDataSource::put_CurrentRowID(VARIANT rowId) {
  // A test sets failRowChanges to have the move rejected with the current row kept. Otherwise an
  // id is accepted even if no such row exists.
  if (FAILED(failRowChanges)) return failRowChanges;
  currentRow = rowOf(rowId);
  return S_OK;
}

HRESULT LarkTestDataSource::get_CurrentValue(BSTR column, VARIANT* value) {
  VariantInit(value);
  value->vt = VT_BSTR;
  const LarkTestTable* table = Table();
  const int index = ColumnIndex(column);
  // With two rows, a current row of 2 reads rows[1], while 0 or 3 gives an empty string and still
  // S_OK. The column is checked against the table's column list, so each row must have as many
  // cells as there are columns.
  const bool found = table && index >= 0 && currentRow >= 1 && std::size_t(currentRow) <= table->rows.size();
  value->bstrVal = pvAllocBstr(found ? table->rows[std::size_t(currentRow - 1)][std::size_t(index)] : u"");
  return S_OK;
}

HRESULT LarkTestDataSource::get_ColumnReader(BSTR column, IQFDSColumnReader** reader) {
  const LarkTestTable* table = Table();
  const int index = ColumnIndex(column);
  if (!table || index < 0) return E_INVALIDARG;
  std::vector<std::u16string> values;
  for (const auto& row : table->rows) values.push_back(row[std::size_t(index)]);
  return give(new ColumnReader(std::move(values)), IID_IQFDSColumnReader, reinterpret_cast<void**>(reader));
}

HRESULT LarkTestDataSource::get_ColumnNames(IQFDSColumnNames** names) {
  const LarkTestTable* table = Table();
  if (!table) return E_FAIL;
  return give(new ColumnNames(table->columns), IID_IQFDSColumnNames, reinterpret_cast<void**>(names));
}

HRESULT LarkTestDataSource::get_TableName(BSTR* name) {
  *name = pvAllocBstr(table_);
  return S_OK;
}

HRESULT LarkTestDataSource::get_Description(BSTR* text) {
  *text = pvAllocBstr(u"Table " + table_);
  return S_OK;
}

// Tells only equal (0) from different (1), not which row comes first. Two ids that are not VT_I4
// compare as equal.
HRESULT LarkTestDataSource::CompareRowID(VARIANT first, VARIANT second, LONG* result) {
  *result = rowOf(first) == rowOf(second) ? 0 : 1;
  return S_OK;
}

HRESULT LarkTestDataSource::GetClassID(CLSID* clsid) {
  *clsid = CLSID_QFDataSource;
  return S_OK;
}

HRESULT LarkTestDataSource::Load(IStream* stream) {
  STATSTG stat;
  stream->Stat(&stat, STATFLAG_NONAME);
  // The name fills the whole stream as two-byte characters without a length, so 10 bytes make 5
  // characters and nothing else may be stored there.
  std::u16string name(std::size_t(stat.cbSize.QuadPart / 2), u'\0');
  ULONG read = 0;
  const HRESULT hr = stream->Read(name.data(), ULONG(name.size() * 2), &read);
  if (FAILED(hr)) return hr;
  // Replaced only after a successful read, so a failed one keeps the old table name.
  table_ = std::move(name);
  return S_OK;
}

HRESULT LarkTestDataSource::Save(IStream* stream, BOOL clearDirty) {
  const HRESULT hr = stream->Write(table_.data(), ULONG(table_.size() * 2), nullptr);
  // The object stays dirty if the write fails or the caller is saving a copy and does not ask for
  // the flag to be cleared.
  if (SUCCEEDED(hr) && clearDirty) dirty_ = false;
  return hr;
}

HRESULT LarkTestDataSource::GetSizeMax(ULARGE_INTEGER* size) {
  // Matches exactly what Save writes: a name of 6 characters takes 12 bytes.
  size->QuadPart = table_.size() * 2;
  return S_OK;
}

LarkTestDataSourceClass::LarkTestDataSourceClass() {
  // Registers this very object. Its AddRef and Release return fixed numbers and never delete it,
  // so its owner must keep it alive for as long as the class is in use.
  CoRegisterClassObject(CLSID_QFDataSource, this, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
}

LarkTestDataSourceClass::~LarkTestDataSourceClass() { CoRevokeClassObject(cookie_); }

HRESULT LarkTestDataSourceClass::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (riid != IID_IUnknown && riid != IID_IClassFactory) return E_NOINTERFACE;
  *object = static_cast<IClassFactory*>(this);
  return S_OK;
}

HRESULT LarkTestDataSourceClass::CreateInstance(IUnknown* outer, REFIID riid, void** object) {
  if (outer) return CLASS_E_NOAGGREGATION;
  // Counts attempts that get past the aggregation check, including those whose requested interface
  // turns out to be unsupported.
  ++made;
  return give(new LarkTestDataSource, riid, object);
}

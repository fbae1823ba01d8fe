#include "formsdata/datasource/server/pvcolumniterators.h"

#include "formsdata/datasource/server/pvdatasourceclasses.h"
#include "formsdata/datasource/server/pvdatasourcetypelib.h"
#include "formsdata/datasource/server/pvqfdatasource.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvdispatchobject.h"

#include <new>
#include <span>

namespace {

VARIANT_BOOL truth(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

// The texts of a list, handed out one at a time from a cursor.
struct Cursor {
  std::vector<std::u16string> texts;
  std::size_t at = 0;

  bool HasNext() const { return at < texts.size(); }
  std::u16string Next() { return HasNext() ? texts[at++] : (++at, std::u16string()); }
};

class ColumnReader final : public PVDispatchObject<ColumnReader, pvDataSourceTypeInfo> {
public:
  static constexpr IID kInterface = IID_IQFDSColumnReader;
  static std::span<const PVMember<ColumnReader>> Members();

  ColumnReader(std::vector<std::u16string> texts, std::u16string table, std::u16string column)
      : rows_{std::move(texts)}, table_(std::move(table)), column_(std::move(column)) {
    pvCountDataSourceObject(1);
  }
  ~ColumnReader() override { pvCountDataSourceObject(-1); }

  static HRESULT HasNext(ColumnReader& self, PVInvokeArgs& args) { return args.GiveBool(S_OK, truth(self.rows_.HasNext())); }
  static HRESULT Next(ColumnReader& self, PVInvokeArgs& args) {
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = pvAllocBstr(self.rows_.Next());
    return args.GiveVariant(S_OK, text);
  }
  static HRESULT MoveToAbsoluteRow(ColumnReader& self, PVInvokeArgs& args) { return self.MoveTo(args.Long(0)); }
  static HRESULT MoveToRelativeRow(ColumnReader& self, PVInvokeArgs& args) {
    return self.MoveTo(LONG(self.rows_.at) + args.Long(0));
  }
  static HRESULT CurrentRowId(ColumnReader& self, PVInvokeArgs& args) {
    VARIANT id = pvVariantLong(LONG(self.rows_.at));
    return args.GiveVariant(S_OK, id);
  }
  static HRESULT RowCount(ColumnReader& self, PVInvokeArgs& args) { return args.GiveLong(S_OK, LONG(self.rows_.texts.size())); }
  static HRESULT ColumnName(ColumnReader& self, PVInvokeArgs& args) { return args.GiveString(S_OK, pvAllocBstr(self.column_)); }
  static HRESULT TableName(ColumnReader& self, PVInvokeArgs& args) { return args.GiveString(S_OK, pvAllocBstr(self.table_)); }

private:
  HRESULT MoveTo(LONG row) {
    if (row < 0 || std::size_t(row) >= rows_.texts.size()) return E_INVALIDARG;
    rows_.at = std::size_t(row);
    return S_OK;
  }

  Cursor rows_;
  std::u16string table_;
  std::u16string column_;
};

constexpr PVMember<ColumnReader> kReaderMembers[] = {
    {1, INVOKE_PROPERTYGET, ColumnReader::HasNext},           {2, INVOKE_PROPERTYGET, ColumnReader::Next},
    {3, INVOKE_FUNC, ColumnReader::MoveToAbsoluteRow},        {4, INVOKE_FUNC, ColumnReader::MoveToRelativeRow},
    {5, INVOKE_PROPERTYGET, ColumnReader::CurrentRowId},      {6, INVOKE_PROPERTYGET, ColumnReader::RowCount},
    {7, INVOKE_PROPERTYGET, ColumnReader::ColumnName},        {8, INVOKE_PROPERTYGET, ColumnReader::TableName},
};

std::span<const PVMember<ColumnReader>> ColumnReader::Members() { return kReaderMembers; }

class ColumnNames final : public PVDispatchObject<ColumnNames, pvDataSourceTypeInfo> {
public:
  static constexpr IID kInterface = IID_IQFDSColumnNames;
  static std::span<const PVMember<ColumnNames>> Members();

  explicit ColumnNames(std::vector<std::u16string> names) : names_{std::move(names)} {
    pvCountDataSourceObject(1);
  }
  ~ColumnNames() override { pvCountDataSourceObject(-1); }

  static HRESULT HasNext(ColumnNames& self, PVInvokeArgs& args) { return args.GiveBool(S_OK, truth(self.names_.HasNext())); }
  static HRESULT Next(ColumnNames& self, PVInvokeArgs& args) { return args.GiveString(S_OK, pvAllocBstr(self.names_.Next())); }

private:
  Cursor names_;
};

constexpr PVMember<ColumnNames> kNamesMembers[] = {
    {1, INVOKE_PROPERTYGET, ColumnNames::HasNext},
    {2, INVOKE_PROPERTYGET, ColumnNames::Next},
};

std::span<const PVMember<ColumnNames>> ColumnNames::Members() { return kNamesMembers; }

template <class Made, class... Args>
IDispatch* make(Args&&... args) {
  auto* made = new (std::nothrow) Made(std::forward<Args>(args)...);
  if (!made) return nullptr;
  made->AddRef();
  return static_cast<IDispatch*>(made);
}

}  // namespace

IDispatch* pvMakeColumnReader(std::vector<std::u16string> texts, std::u16string tableName, std::u16string columnName) {
  return make<ColumnReader>(std::move(texts), std::move(tableName), std::move(columnName));
}

IDispatch* pvMakeColumnNames(std::vector<std::u16string> names) {
  return make<ColumnNames>(std::move(names));
}

/*
 * Implements the two cursor objects that a data source hands to its users, one over the row texts
 * of a column and one over a list of field names. Both keep their texts in the same Cursor
 * template and differ in what they offer around it. Automation calls arrive through the member
 * tables, whose thunks call the same methods that vtable callers use. Both classes enter
 * themselves in the server's count of live objects, and the factory functions at the end return
 * them holding one reference.
 */
#include "formsdata/datasource/server/pvcolumniterators.h"

#include "formsdata/datasource/server/pvdatasourcetypelib.h"
#include "formsdata/datasource/server/pvqfdatasource.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvdualobject.h"

#include <new>
#include <span>
#include <type_traits>

namespace {

// Automation's true is -1 with all bits set, so a C++ bool cannot be stored as it is.
VARIANT_BOOL truth(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

// The texts of a list, handed out one at a time from a cursor; empty past
// the end.
template <class Texts>
struct Cursor {
  Texts texts;
  // Index of the text that the next call of Next hands out, not of the one handed out last.
  std::size_t at = 0;

  std::size_t Size() const {
    if constexpr (std::is_same_v<Texts, PVTextColumn>) return texts.Size();
    else return texts.size();
  }
  bool HasNext() const { return at < Size(); }
  std::u16string_view Next() {
    // The cursor counts on even past the end. With 3 texts, the fourth call returns an empty view
    // and leaves `at` at 4. An empty result alone does not tell the end from an empty text;
    // HasNext does.
    if (!HasNext()) return ++at, std::u16string_view();
    if constexpr (std::is_same_v<Texts, PVTextColumn>) return texts.At(at++);
    else return texts[at++];
  }
};

// The thunks of a member without arguments that answers through an out
// pointer, by its kind of answer.
template <class T, HRESULT (T::*get)(VARIANT_BOOL*)>
HRESULT giveBool(T& self, PVInvokeArgs& args) {
  // This thunk and those below start from a defined value, so GiveBool and its siblings get one
  // even if the getter fails without writing. The getter is a template argument, which makes each
  // thunk a plain function that a constexpr table can hold.
  VARIANT_BOOL value = VARIANT_FALSE;
  const HRESULT hr = (self.*get)(&value);
  return args.GiveBool(hr, value);
}
template <class T, HRESULT (T::*get)(BSTR*)>
HRESULT giveString(T& self, PVInvokeArgs& args) {
  BSTR value = nullptr;
  const HRESULT hr = (self.*get)(&value);
  return args.GiveString(hr, value);
}
template <class T, HRESULT (T::*get)(VARIANT*)>
HRESULT giveVariant(T& self, PVInvokeArgs& args) {
  VARIANT value;
  VariantInit(&value);
  const HRESULT hr = (self.*get)(&value);
  return args.GiveVariant(hr, value);
}
template <class T, HRESULT (T::*get)(LONG*)>
HRESULT giveLong(T& self, PVInvokeArgs& args) {
  LONG value = 0;
  const HRESULT hr = (self.*get)(&value);
  return args.GiveLong(hr, value);
}
template <class T, HRESULT (T::*move)(LONG)>
HRESULT takeLong(T& self, PVInvokeArgs& args) {
  return (self.*move)(args.Long(0));
}

class ColumnReader final : public PVDualObject<ColumnReader, IQFDSColumnReader, pvDataSourceTypeInfo> {
public:
  static constexpr IID kInterface = IID_IQFDSColumnReader;
  static std::span<const PVMember<ColumnReader>> Members();

  ColumnReader(PVTextColumn texts, std::u16string table, std::u16string column)
      : rows_{std::move(texts)}, table_(std::move(table)), column_(std::move(column)) {
    // Paired with the destructor. While the count is above zero, DllCanUnloadNow answers S_FALSE,
    // so the server's code stays loaded as long as a reader lives.
    pvCountDataSourceObject(1);
  }
  ~ColumnReader() override { pvCountDataSourceObject(-1); }

  HRESULT HasNext(VARIANT_BOOL* more) override {
    if (!more) return E_POINTER;
    *more = truth(rows_.HasNext());
    return S_OK;
  }
  HRESULT Next(VARIANT* value) override {
    if (!value) return E_POINTER;
    // VariantInit overwrites without freeing, so the caller must not pass a variant that still
    // owns something. The result is a VT_BSTR in every case, also past the end.
    VariantInit(value);
    value->vt = VT_BSTR;
    value->bstrVal = pvAllocBstr(rows_.Next());
    return S_OK;
  }
  HRESULT MoveToAbsoluteRow(LONG row) override {
    // Rows count from 0: with 3 rows, 0 to 2 are accepted. A refused move leaves the cursor where
    // it was, and an empty column refuses every row.
    if (row < 0 || std::size_t(row) >= rows_.Size()) return E_INVALIDARG;
    rows_.at = std::size_t(row);
    return S_OK;
  }
  // The offset counts from the row to be read next. After row 0 has been read the cursor is at 1,
  // so -1 reads row 0 again and 0 stays put. After reading beyond the end of 3 rows the cursor may
  // be at 4, and then -2 is needed to reach the last row.
  HRESULT MoveToRelativeRow(LONG offset) override { return MoveToAbsoluteRow(LONG(rows_.at) + offset); }
  HRESULT get_CurrentRowID(VARIANT* id) override {
    // The ID is the cursor's index, so it names the row that Next will return and equals the row
    // count once all rows have been read.
    if (!id) return E_POINTER;
    *id = pvVariantLong(LONG(rows_.at));
    return S_OK;
  }
  HRESULT get_RowCount(LONG* rows) override {
    if (!rows) return E_POINTER;
    *rows = LONG(rows_.Size());
    return S_OK;
  }
  HRESULT get_ColumnName(BSTR* name) override { return give(column_, name); }
  HRESULT get_TableName(BSTR* name) override { return give(table_, name); }

private:
  static HRESULT give(const std::u16string& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = pvAllocBstr(text);
    return S_OK;
  }

  Cursor<PVTextColumn> rows_;
  std::u16string table_;
  std::u16string column_;
};

// The numbers and call kinds must agree with kReaderDeclarations in the type library, since
// clients bind by what is declared there. Next is a property get although reading it moves the
// cursor.
constexpr PVMember<ColumnReader> kReaderMembers[] = {
    {1, INVOKE_PROPERTYGET, giveBool<ColumnReader, &ColumnReader::HasNext>},
    {2, INVOKE_PROPERTYGET, giveVariant<ColumnReader, &ColumnReader::Next>},
    {3, INVOKE_FUNC, takeLong<ColumnReader, &ColumnReader::MoveToAbsoluteRow>},
    {4, INVOKE_FUNC, takeLong<ColumnReader, &ColumnReader::MoveToRelativeRow>},
    {5, INVOKE_PROPERTYGET, giveVariant<ColumnReader, &ColumnReader::get_CurrentRowID>},
    {6, INVOKE_PROPERTYGET, giveLong<ColumnReader, &ColumnReader::get_RowCount>},
    {7, INVOKE_PROPERTYGET, giveString<ColumnReader, &ColumnReader::get_ColumnName>},
    {8, INVOKE_PROPERTYGET, giveString<ColumnReader, &ColumnReader::get_TableName>},
};

std::span<const PVMember<ColumnReader>> ColumnReader::Members() { return kReaderMembers; }

class ColumnNames final : public PVDualObject<ColumnNames, IQFDSColumnNames, pvDataSourceTypeInfo> {
public:
  static constexpr IID kInterface = IID_IQFDSColumnNames;
  static std::span<const PVMember<ColumnNames>> Members();

  explicit ColumnNames(std::vector<std::u16string> names) : names_{std::move(names)} {
    pvCountDataSourceObject(1);
  }
  ~ColumnNames() override { pvCountDataSourceObject(-1); }

  HRESULT HasNext(VARIANT_BOOL* more) override {
    if (!more) return E_POINTER;
    *more = truth(names_.HasNext());
    return S_OK;
  }
  HRESULT Next(BSTR* name) override {
    if (!name) return E_POINTER;
    *name = pvAllocBstr(names_.Next());
    return S_OK;
  }

private:
  Cursor<std::vector<std::u16string>> names_;
};

// Must stay in step with kNamesDeclarations, as the reader's table must with its own declarations.
constexpr PVMember<ColumnNames> kNamesMembers[] = {
    {1, INVOKE_PROPERTYGET, giveBool<ColumnNames, &ColumnNames::HasNext>},
    {2, INVOKE_PROPERTYGET, giveString<ColumnNames, &ColumnNames::Next>},
};

std::span<const PVMember<ColumnNames>> ColumnNames::Members() { return kNamesMembers; }

// A new object with one reference, by its vtable face; null without memory.
template <class Made, class Face, class... Args>
Face* make(Args&&... args) {
  // The arguments are moved from only when the object is constructed, and a failed allocation
  // becomes a null pointer that get_ColumnReader and get_ColumnNames turn into E_OUTOFMEMORY.
  auto* made = new (std::nothrow) Made(std::forward<Args>(args)...);
  if (!made) return nullptr;
  made->AddRef();
  return made;
}

}  // namespace

IQFDSColumnReader* pvMakeColumnReader(PVTextColumn texts, std::u16string tableName,
                                      std::u16string columnName) {
  return make<ColumnReader, IQFDSColumnReader>(std::move(texts), std::move(tableName), std::move(columnName));
}

IQFDSColumnNames* pvMakeColumnNames(std::vector<std::u16string> names) {
  return make<ColumnNames, IQFDSColumnNames>(std::move(names));
}

#pragma once

#include "forms/framework/databound/qfdatasourceapi.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvstream.h"

#include <map>
#include <string>
#include <vector>

// IDispatch's slots of a test object that has no type information.
template <class Interface>
class LarkNoDispatch : public Interface {
public:
  HRESULT GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
};

// A data-source component for the tests: tables in memory, rows with the
// ids 1, 2, 3 ..., the table's name as its whole saved state.
struct LarkTestTable {
  std::vector<std::u16string> columns;
  std::vector<std::vector<std::u16string>> rows;
};
// The tables every test component can open, by name.
std::map<std::u16string, LarkTestTable>& LarkTestTables();

class LarkTestDataSource final : public LarkNoDispatch<IQFDataSource>, public IPersistStreamInit {
public:
  LarkTestDataSource() = default;

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override;

  HRESULT get_CurrentRowID(VARIANT* rowId) override;
  HRESULT put_CurrentRowID(VARIANT rowId) override;
  HRESULT get_CurrentValue(BSTR column, VARIANT* value) override;
  HRESULT get_ColumnReader(BSTR column, IQFDSColumnReader** reader) override;
  HRESULT get_ColumnNames(IQFDSColumnNames** names) override;
  HRESULT get_TableName(BSTR* name) override;
  HRESULT get_Description(BSTR* text) override;
  HRESULT CompareRowID(VARIANT first, VARIANT second, LONG* result) override;

  HRESULT GetClassID(CLSID* clsid) override;
  HRESULT IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT Load(IStream* stream) override;
  HRESULT Save(IStream* stream, BOOL clearDirty) override;
  HRESULT GetSizeMax(ULARGE_INTEGER* size) override;
  HRESULT InitNew() override { return S_OK; }

  // Opens the table (one of LarkTestTables) by name.
  void Open(std::u16string table);
  LONG currentRow = 0;  // 0: none
  HRESULT failRowChanges = S_OK;

private:
  ~LarkTestDataSource() = default;
  const LarkTestTable* Table() const;
  int ColumnIndex(BSTR column) const;

  ULONG count_ = 0;
  std::u16string table_;
  bool dirty_ = false;
};

// The test component's class object, registered in this process while it lives.
class LarkTestDataSourceClass final : public IClassFactory {
public:
  LarkTestDataSourceClass();
  ~LarkTestDataSourceClass();
  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override;
  HRESULT LockServer(BOOL) override { return S_OK; }

  int made = 0;

private:
  DWORD cookie_ = 0;
};

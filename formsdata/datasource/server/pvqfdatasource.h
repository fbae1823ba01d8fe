#pragma once

#include "formsdata/datasource/pvdatasource.h"
#include "formsdata/datasource/server/pvdatasourceclasses.h"
#include "formsdata/datasource/server/pvdatasourcetypelib.h"
#include "platform/com/pvconnectionpoint.h"
#include "platform/com/pvdualobject.h"
#include "platform/com/pvstream.h"

#include <span>

// The QFDataSource object: a data source of a running form by its
// description, kept in the form file through IPersistStreamInit (the
// password never), with no connection points. Failures to open leave error
// info with the driver's text and answer E_FAIL. Answers IQFDataSource by
// its vtable and its dispatch half.
class QFDataSource final : public PVDualObject<QFDataSource, IQFDataSource, pvDataSourceTypeInfo>,
                           public IPersistStreamInit,
                           public IConnectionPointContainer {
public:
  static constexpr IID kInterface = IID_IQFDataSource;
  static std::span<const PVMember<QFDataSource>> Members();

  QFDataSource();
  ~QFDataSource() override;

  HRESULT QueryInterface(REFIID riid, void** object) override { return PVDualObject::QueryInterface(riid, object); }
  ULONG AddRef() override { return PVDualObject::AddRef(); }
  ULONG Release() override { return PVDualObject::Release(); }

  HRESULT get_CurrentRowID(VARIANT* id) override;
  HRESULT put_CurrentRowID(VARIANT id) override;
  HRESULT get_CurrentValue(BSTR column, VARIANT* value) override;
  HRESULT get_ColumnReader(BSTR column, IQFDSColumnReader** reader) override;
  HRESULT get_ColumnNames(IQFDSColumnNames** names) override;
  HRESULT get_TableName(BSTR* name) override;
  HRESULT get_Description(BSTR* text) override;
  HRESULT CompareRowID(VARIANT r1, VARIANT r2, LONG* order) override;

  HRESULT GetClassID(CLSID* clsid) override;
  HRESULT IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT Load(IStream* stream) override;
  HRESULT Save(IStream* stream, BOOL clearDirty) override;
  HRESULT GetSizeMax(ULARGE_INTEGER* size) override;
  HRESULT InitNew() override;

  HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
  HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;

  // A source the wizard made: its description, and dirty.
  void TakeDescription(const QFDataSourceDesc& description);
  const QFDataSourceDesc& Description() const { return source_.description; }

private:
  void* QueryOtherInterface(REFIID riid) override;
  // Opens unless open; a failure leaves error info.
  HRESULT Opened();

  PVDataSource source_;
  bool dirty_ = false;
  bool loaded_ = false;
};

// The objects of the server alive in this process, for unloading.
long pvDataSourceObjectsLive();
void pvCountDataSourceObject(int change);

/*
 * Implements the data source object as a thin COM layer over PVDataSource. Members that need the
 * database go through Opened first, which connects on demand and turns a failure into error info,
 * and then hand the work to `source_`. Automation calls reach the same methods through the thunks
 * and the member table. Persistence reads and writes the description, with two flags recording
 * whether it has unsaved changes and whether it was loaded. The count of live objects kept here is
 * shared by all object classes of the server.
 */
#include "formsdata/datasource/server/pvqfdatasource.h"

#include "formsdata/datasource/pvdatasourcestrings.h"
#include "formsdata/datasource/pvdescriptionformat.h"
#include "formsdata/datasource/server/pvcolumniterators.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvenumconnectionpoints.h"
#include "platform/com/pverrorinfo.h"
#include "platform/ui/pvuserinterface.h"

#include <atomic>

namespace {

// Atomic because objects may be made and released on different threads while DllCanUnloadNow reads
// the count.
std::atomic<long> gLive{0};

// Leaves `text` as the calling thread's error object, which script engines and other automation
// clients read after a failed call. If the error object cannot be made, the caller still gets
// E_FAIL, only without the text.
HRESULT failWith(const std::u16string& text) {
  PVComPtr<ICreateErrorInfo> create;
  if (SUCCEEDED(CreateErrorInfo(create.Put()))) {
    create->SetGUID(IID_IQFDataSource);
    create->SetSource(const_cast<LPOLESTR>(u"QFDataSourceLib.QFDataSource.1"));
    create->SetDescription(const_cast<LPOLESTR>(text.c_str()));
    PVComPtr<IErrorInfo> info;
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, info.PutVoid()))) SetErrorInfo(0, info.Get());
  }
  return E_FAIL;
}

// The thunks from here on unpack the arguments, call the vtable method and pass its HRESULT and
// result on to `args`. Out values start empty so that a failed call passes on nothing undefined.
HRESULT getRowId(QFDataSource& self, PVInvokeArgs& args) {
  VARIANT id;
  VariantInit(&id);
  const HRESULT hr = self.get_CurrentRowID(&id);
  return args.GiveVariant(hr, id);
}
HRESULT putRowId(QFDataSource& self, PVInvokeArgs& args) { return self.put_CurrentRowID(args[0]); }
HRESULT getValue(QFDataSource& self, PVInvokeArgs& args) {
  VARIANT value;
  VariantInit(&value);
  const HRESULT hr = self.get_CurrentValue(args.String(0), &value);
  return args.GiveVariant(hr, value);
}
HRESULT getReader(QFDataSource& self, PVInvokeArgs& args) {
  IQFDSColumnReader* reader = nullptr;
  const HRESULT hr = self.get_ColumnReader(args.String(0), &reader);
  return args.GiveDispatch(hr, reader);
}
HRESULT getNames(QFDataSource& self, PVInvokeArgs& args) {
  IQFDSColumnNames* names = nullptr;
  const HRESULT hr = self.get_ColumnNames(&names);
  return args.GiveDispatch(hr, names);
}
template <HRESULT (QFDataSource::*get)(BSTR*)>
HRESULT getText(QFDataSource& self, PVInvokeArgs& args) {
  BSTR text = nullptr;
  const HRESULT hr = (self.*get)(&text);
  return args.GiveString(hr, text);
}
HRESULT compare(QFDataSource& self, PVInvokeArgs& args) {
  LONG order = 0;
  const HRESULT hr = self.CompareRowID(args[0], args[1], &order);
  return args.GiveLong(hr, order);
}

// Number 1 is listed for reading and for writing. CompareRowID is a property get that takes two
// arguments, as the type library declares it.
constexpr PVMember<QFDataSource> kSourceMembers[] = {
    {1, INVOKE_PROPERTYGET, getRowId},
    {1, INVOKE_PROPERTYPUT, putRowId},
    {2, INVOKE_PROPERTYGET, getValue},
    {3, INVOKE_PROPERTYGET, getReader},
    {4, INVOKE_PROPERTYGET, getNames},
    {5, INVOKE_PROPERTYGET, getText<&QFDataSource::get_TableName>},
    {6, INVOKE_PROPERTYGET, getText<&QFDataSource::get_Description>},
    {7, INVOKE_PROPERTYGET, compare},
};

}  // namespace

std::span<const PVMember<QFDataSource>> QFDataSource::Members() { return kSourceMembers; }

long pvDataSourceObjectsLive() { return gLive.load(); }
void pvCountDataSourceObject(int change) { gLive += change; }

QFDataSource::QFDataSource() { pvCountDataSourceObject(1); }
QFDataSource::~QFDataSource() { pvCountDataSourceObject(-1); }

void* QFDataSource::QueryOtherInterface(REFIID riid) {
  // Each base has its own vtable pointer inside the object, so the cast to the exact base must
  // come before the conversion to void*. IPersist is answered by the IPersistStreamInit face,
  // which derives from it.
  if (riid == IID_IPersistStreamInit || riid == IID_IPersist) return static_cast<IPersistStreamInit*>(this);
  if (riid == IID_IConnectionPointContainer) return static_cast<IConnectionPointContainer*>(this);
  return nullptr;
}

HRESULT QFDataSource::Opened() {
  const HRESULT hr = source_.Open();
  // Whatever code the driver layer gave, the caller sees E_FAIL, with the reason in the error
  // info. A success code is passed on unchanged.
  return FAILED(hr) ? failWith(source_.OpenError()) : hr;
}

HRESULT QFDataSource::get_CurrentRowID(VARIANT* id) {
  if (!id) return E_POINTER;
  // Done before opening, so the caller holds an empty variant even when the connection fails.
  VariantInit(id);
  if (HRESULT hr = Opened(); FAILED(hr)) return hr;
  return source_.GetCurrentRowId(*id);
}

HRESULT QFDataSource::put_CurrentRowID(VARIANT id) {
  if (HRESULT hr = Opened(); FAILED(hr)) return hr;
  return source_.PutCurrentRowId(id);
}

HRESULT QFDataSource::get_CurrentValue(BSTR column, VARIANT* value) {
  if (!value) return E_POINTER;
  VariantInit(value);
  if (HRESULT hr = Opened(); FAILED(hr)) return hr;
  return source_.CurrentValue(pvBstrView(column), *value);
}

HRESULT QFDataSource::get_ColumnReader(BSTR column, IQFDSColumnReader** reader) {
  if (!reader) return E_POINTER;
  *reader = nullptr;
  if (HRESULT hr = Opened(); FAILED(hr)) return hr;
  PVTextColumn texts;
  // The texts are fetched before the reader is made, so an unknown or unreadable column fails here
  // and `reader` stays null. The table and column names are copied into the reader, as the BSTR
  // belongs to the caller.
  if (HRESULT hr = source_.ColumnTexts(pvBstrView(column), texts); FAILED(hr)) return hr;
  *reader = pvMakeColumnReader(std::move(texts), source_.description.tableName, std::u16string(pvBstrView(column)));
  return *reader ? S_OK : E_OUTOFMEMORY;
}

HRESULT QFDataSource::get_ColumnNames(IQFDSColumnNames** names) {
  if (!names) return E_POINTER;
  *names = nullptr;
  if (HRESULT hr = Opened(); FAILED(hr)) return hr;
  std::vector<std::u16string> fields;
  if (FAILED(source_.ColumnNames(fields))) {
    // This failure is shown to the user in a message box and sets no error info, unlike a failure
    // to open.
    pvUserInterface().ShowMessageBox(pvDataSourceString(PVDataSourceString::kColumnNamesFailed), u"", 0);
    return E_FAIL;
  }
  *names = pvMakeColumnNames(std::move(fields));
  return *names ? S_OK : E_OUTOFMEMORY;
}

HRESULT QFDataSource::get_TableName(BSTR* name) {
  if (!name) return E_POINTER;
  *name = nullptr;
  // Opens the source although the name comes from the description, so a source that cannot connect
  // gives an error and no name. get_Description, by contrast, answers without a connection.
  if (HRESULT hr = Opened(); FAILED(hr)) return hr;
  *name = pvAllocBstr(source_.description.tableName);
  return S_OK;
}

HRESULT QFDataSource::get_Description(BSTR* text) {
  if (!text) return E_POINTER;
  *text = pvAllocBstr(source_.Description());
  return S_OK;
}

HRESULT QFDataSource::CompareRowID(VARIANT r1, VARIANT r2, LONG* order) {
  if (!order) return E_POINTER;
  // Needs neither a connection nor this object's state; the order depends on the two IDs alone.
  return PVDataSource::CompareRowIds(r1, r2, *order);
}

HRESULT QFDataSource::GetClassID(CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = CLSID_QFDataSource;
  return S_OK;
}

HRESULT QFDataSource::Load(IStream* stream) {
  if (!stream) return E_POINTER;
  // Read into a local first, so a stream that fails halfway leaves the present description
  // untouched.
  PVPersistedSource read;
  HRESULT streamError = S_OK;
  switch (pvReadSourceDescription(*stream, read, &streamError)) {
    case PVSourceRead::kRead:
      break;
    case PVSourceRead::kUnknownVersion:
      pvUserInterface().ShowMessageBox(pvDataSourceString(PVDataSourceString::kNewerVersion), u"", 0);
      return E_FAIL;
    case PVSourceRead::kUnreadable:
      // The stream's own error is passed on if there is one; content that was read but made no
      // sense gives E_FAIL.
      return FAILED(streamError) ? streamError : E_FAIL;
  }
  // A password of an older file is used, never written back.
  source_.description = read.description;
  source_.sourceKind = read.sourceKind;
  // From now on InitNew is refused, as an object is initialised either from a stream or as new.
  loaded_ = true;
  return S_OK;
}

HRESULT QFDataSource::Save(IStream* stream, BOOL clearDirty) {
  if (!stream) return E_POINTER;
  const HRESULT hr = pvWriteSourceDescription(*stream, source_.sourceKind, source_.description);
  // The flag is cleared only after a successful write and only if the caller asks; saving a copy
  // with `clearDirty` false keeps the object dirty.
  if (SUCCEEDED(hr) && clearDirty) dirty_ = false;
  return hr;
}

HRESULT QFDataSource::GetSizeMax(ULARGE_INTEGER* size) {
  if (!size) return E_POINTER;
  size->QuadPart = pvSourceDescriptionSize(source_.description);
  return S_OK;
}

HRESULT QFDataSource::InitNew() {
  if (loaded_) return E_UNEXPECTED;
  source_.sourceKind = 1;
  return S_OK;
}

HRESULT QFDataSource::EnumConnectionPoints(IEnumConnectionPoints** points) {
  // The empty list makes an enumerator without entries, which matches FindConnectionPoint refusing
  // every ID.
  return pvCreateEnumConnectionPoints({}, points);
}

HRESULT QFDataSource::FindConnectionPoint(REFIID, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  return CONNECT_E_NOCONNECTION;
}

void QFDataSource::TakeDescription(const QFDataSourceDesc& description) {
  source_.description = description;
  // The description has not come from a stream, so IsDirty must answer S_OK for the container to
  // know that it needs saving.
  dirty_ = true;
}

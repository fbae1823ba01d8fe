// The script interface of the data server's variables. Each class's table
// holds its base's members, then its own; the typed classes answer Value
// also as the default member (0) and as the unnamed entry 1298.
#include "forms/framework/larkdispargs.h"
#include "forms/framework/variables/larkvariables.h"

#include <initializer_list>
#include <vector>

namespace {

constexpr WORD kGet = DISPATCH_PROPERTYGET;
constexpr WORD kPut = DISPATCH_PROPERTYPUT;

constexpr DISPID kDispValue = 1297;
constexpr DISPID kDispValueDefault = 1298;
constexpr DISPID kDispValueByGUI = 1299;

template <class T>
const T& var(CSLCmdTarget& self) {
  return static_cast<const T&>(self);
}

HRESULT giveBool(VARIANT* result, bool value) {
  if (result) *result = pvVariantBool(value);
  return S_OK;
}

HRESULT getVarID(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveLong(result, var<CVarGet>(self).GetVarID());
}
HRESULT getIsSetWithin(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return giveBool(result, var<CVarGet>(self).IsSetWithin(true));
}
HRESULT getCanSet(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return giveBool(result, var<CVarGet>(self).CanSet());
}
HRESULT getCanUseGUI(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return giveBool(result, var<CVarGet>(self).CanUseGUI());
}
HRESULT getTimeSinceTouch(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveLong(result, var<CVarSet>(self).TimeSinceTouch());
}

// Value of the read-only classes: the class's own read; a put is ignored.
HRESULT ignorePut(CSLCmdTarget&, DISPPARAMS&, VARIANT*) { return S_OK; }
HRESULT getBool(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return giveBool(result, var<CVarGet>(self).GetBool(true));
}
HRESULT getLong(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveLong(result, var<CVarGet>(self).GetLong(true));
}
HRESULT getDword(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveLong(result, LONG(var<CVarGet>(self).GetDword(true)));
}
HRESULT getDouble(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveDouble(result, var<CVarGet>(self).GetDouble(true));
}
HRESULT getDoubleByGUI(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveDouble(result, var<CVarGet>(self).GetDoubleByGUI(true));
}
HRESULT getString(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  std::string text;
  return LarkGiveText(result, var<CVarGet>(self).GetString(text, true));
}

// Value of the writable classes.
HRESULT putBool(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG value = 0;
  const HRESULT hr = LarkTakeLong(params, value);
  if (SUCCEEDED(hr)) static_cast<CVarBool&>(self).SetValue(value != 0);
  return hr;
}
HRESULT putLong(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG value = 0;
  const HRESULT hr = LarkTakeLong(params, value);
  if (SUCCEEDED(hr)) static_cast<CVarLong&>(self).SetValue(value);
  return hr;
}
HRESULT putDword(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  double value = 0;
  const HRESULT hr = LarkToDouble(LarkPutValue(params), value);
  if (SUCCEEDED(hr)) static_cast<CVarDword&>(self).SetValue(PVUInt32(static_cast<long long>(value)));
  return hr;
}
HRESULT putDouble(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  double value = 0;
  const HRESULT hr = LarkToDouble(LarkPutValue(params), value);
  if (SUCCEEDED(hr)) static_cast<CVarDouble&>(self).SetValue(value);
  return hr;
}
HRESULT putDoubleByGUI(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  double value = 0;
  const HRESULT hr = LarkToDouble(LarkPutValue(params), value);
  if (SUCCEEDED(hr)) static_cast<CVarDouble&>(self).SetValueByGUI(value);
  return hr;
}
HRESULT putString(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  std::string value;
  const HRESULT hr = LarkTakeText(params, value);
  if (SUCCEEDED(hr)) static_cast<CVarString&>(self).SetValue(value);
  return hr;
}

using Thunk = HRESULT (*)(CSLCmdTarget&, DISPPARAMS&, VARIANT*);
using Table = std::vector<SLDispatchMember>;

Table join(const Table& base, std::initializer_list<SLDispatchMember> own) {
  Table table = base;
  table.insert(table.end(), own);
  return table;
}

// Value as the named member, the default member and the entry 1298.
Table withValue(const Table& base, Thunk get, Thunk put) {
  return join(base, {{u"Value", kDispValue, kGet, get},
                     {u"Value", kDispValue, kPut, put},
                     {u"Value", DISPID_VALUE, kGet, get},
                     {u"Value", DISPID_VALUE, kPut, put},
                     {u"", kDispValueDefault, kGet, get},
                     {u"", kDispValueDefault, kPut, put}});
}

Table withValueByGUI(const Table& base, Thunk put) {
  return join(base, {{u"ValueByGUI", kDispValueByGUI, kGet, &getDoubleByGUI},
                     {u"ValueByGUI", kDispValueByGUI, kPut, put}});
}

const Table& getTable() {
  static const Table table = {{u"GetVarID", 1281, kGet, &getVarID},
                              {u"IsSetWithin", 1282, kGet, &getIsSetWithin},
                              {u"CanSet", 1283, kGet, &getCanSet},
                              {u"CanUseGUI", 1284, kGet, &getCanUseGUI}};
  return table;
}

const Table& setTable() {
  static const Table table = join(getTable(), {{u"TimeSinceTouch", 1288, kGet, &getTimeSinceTouch}});
  return table;
}

}  // namespace

std::span<const SLDispatchMember> CVarGet::DispatchMap() const { return getTable(); }
std::span<const SLDispatchMember> CVarSet::DispatchMap() const { return setTable(); }

std::span<const SLDispatchMember> CGetBool::DispatchMap() const {
  static const Table table = withValue(getTable(), &getBool, &ignorePut);
  return table;
}
std::span<const SLDispatchMember> CGetDword::DispatchMap() const {
  static const Table table = withValue(getTable(), &getDword, &ignorePut);
  return table;
}
std::span<const SLDispatchMember> CGetLong::DispatchMap() const {
  static const Table table = withValue(getTable(), &getLong, &ignorePut);
  return table;
}
std::span<const SLDispatchMember> CGetDouble::DispatchMap() const {
  static const Table table = withValueByGUI(withValue(getTable(), &getDouble, &ignorePut), &ignorePut);
  return table;
}
std::span<const SLDispatchMember> CGetString::DispatchMap() const {
  static const Table table = withValue(getTable(), &getString, &ignorePut);
  return table;
}
std::span<const SLDispatchMember> CVarBool::DispatchMap() const {
  static const Table table = withValue(setTable(), &getBool, &putBool);
  return table;
}
std::span<const SLDispatchMember> CVarDword::DispatchMap() const {
  static const Table table = withValue(setTable(), &getDword, &putDword);
  return table;
}
std::span<const SLDispatchMember> CVarLong::DispatchMap() const {
  static const Table table = withValue(setTable(), &getLong, &putLong);
  return table;
}
std::span<const SLDispatchMember> CVarDouble::DispatchMap() const {
  static const Table table = withValueByGUI(withValue(setTable(), &getDouble, &putDouble), &putDoubleByGUI);
  return table;
}
std::span<const SLDispatchMember> CVarString::DispatchMap() const {
  static const Table table = withValue(setTable(), &getString, &putString);
  return table;
}

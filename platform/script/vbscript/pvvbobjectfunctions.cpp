#include "platform/script/pvscriptobjects.h"
#include "platform/script/vbscript/pvvbbuiltins.h"
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbfailure.h"
#include "platform/script/vbscript/pvvbfunctionarguments.h"

namespace {

using Args = PVVbFunctionArguments;

PVVbVariant objectOrFail(HRESULT hr, IDispatch* object, long number, const std::u16string& className) {
  if (FAILED(hr)) pvVbFailNamed(number, className);
  PVVbVariant value = pvVbObjectValue(object);
  object->Release();
  return value;
}

// CreateObject(class[, server]): a new object of the program's class
// registry; no other machine is reached.
PVVbVariant createObject(Args& a) {
  const std::u16string className = pvVbTextArgument(a, 0);
  if (!pvVbIsMissing(a, 1) && !pvVbTextArgument(a, 1).empty()) pvVbFailNamed(pvvberr::kCannotCreateObject, className);
  IDispatch* object = nullptr;
  const HRESULT hr = pvScriptCreateObject(className, &object);
  return objectOrFail(hr, object, pvvberr::kCannotCreateObject, className);
}

// GetObject([path][, class]): with no path the running object of the class,
// with an empty one a new object; objects are not found by a file here.
PVVbVariant getObject(Args& a) {
  const bool hasPath = !pvVbIsMissing(a, 0);
  const std::u16string path = hasPath ? pvVbTextArgument(a, 0) : std::u16string();
  if (!path.empty() || pvVbIsMissing(a, 1)) pvVbFailNamed(pvvberr::kFileOrClassNotFound, path);
  const std::u16string className = pvVbTextArgument(a, 1);
  IDispatch* object = nullptr;
  const HRESULT hr = hasPath ? pvScriptCreateObject(className, &object) : pvScriptGetActiveObject(className, &object);
  return objectOrFail(hr, object, pvvberr::kCannotCreateObject, className);
}

// LoadPicture: there are no picture objects.
PVVbVariant loadPicture(Args&) { pvVbFail(pvvberr::kCannotCreateObject); }

constexpr PVVbBuiltin kObjectFunctions[] = {
    {u"CreateObject", 1, 2, false, createObject},
    {u"GetObject", 0, 2, false, getObject},
    {u"LoadPicture", 0, 1, false, loadPicture},
};

}  // namespace

std::span<const PVVbBuiltin> pvVbObjectFunctions() { return kObjectFunctions; }

/*
 * Supplies a form's scripts with their engine and with the editor's objects as named host objects.
 * CollectExternalObjects asks the editor's running server for its Global object, reads each listed
 * property from it and adds those that are objects to the table. Anything that cannot be had is
 * left out and the call still succeeds, so a form also runs without the editor.
 */
#include "forms/runtime/hosted/qft/qftrunscripts.h"

#include "automation/pvautomationids.h"
#include "forms/designer/view/larkdesignview.h"
#include "platform/com/pvclassobjects.h"
#include "platform/text/pvutf.h"

#include <array>
#include <string>

namespace {

constexpr LCID kHostLocale = 2048;
constexpr std::array<const char16_t*, 5> kHostObjects = {u"Application", u"Selection", u"ActiveDocument",
                                                         u"Documents", u"ResourceManager"};

// The property of the editor's Global object, when it names an object.
PVComPtr<IDispatch> readHostObject(IDispatch& globals, const char16_t* name) {
  // A copy, because GetIDsOfNames takes names as writable strings.
  std::u16string member = name;
  LPOLESTR names[] = {member.data()};
  DISPID id = 0;
  if (FAILED(globals.GetIDsOfNames(IID_NULL, names, 1, kHostLocale, &id))) return {};
  DISPPARAMS none{};
  VARIANT value;
  VariantInit(&value);
  PVComPtr<IDispatch> object;
  if (SUCCEEDED(globals.Invoke(id, IID_NULL, kHostLocale, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr)) &&
      value.vt == VT_DISPATCH && value.pdispVal)
    object = PVComPtr<IDispatch>::Share(value.pdispVal);
  // This releases the variant's own reference, so the result must already hold one of its own.
  VariantClear(&value);
  return object;
}

}  // namespace

CQftRunScripts::CQftRunScripts(CLarkView& view)
    : CLarkOleScripts(view, [&view] { return LarkProductEngineClass(view.GetScriptLanguage())(); }) {}

bool CQftRunScripts::CollectExternalObjects(std::vector<LarkExternalObject>& table) {
  PVComPtr<IUnknown> created;
  if (FAILED(CoCreateInstance(CLSID_Global, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, created.PutVoid())) ||
      !created)
    return true;  // the form runs without the editor's objects
  PVComPtr<IDispatch> globals;
  if (FAILED(created->QueryInterface(IID_IDispatch, globals.PutVoid())) || !globals) return true;
  m_editorGlobals = globals;
  for (const char16_t* name : kHostObjects) {
    PVComPtr<IDispatch> object = readHostObject(*globals.Get(), name);
    if (!object) continue;
    LarkExternalObject external;
    external.name = pvToUtf8(name);
    external.dispatch = object.Get();
    external.majorVersion = 1;
    external.minorVersion = 0;
    table.push_back(std::move(external));
    // This reference keeps the object alive after the loop, since the table was given the bare
    // pointer.
    m_hostObjects.push_back(std::move(object));
  }
  return true;
}

void CQftRunScripts::ReleaseScriptObject(IDispatch& object) {
  try {
    object.Release();
  } catch (...) {
    // The object's failure is its own; the form goes on releasing.
  }
}

/*
 * Writes and removes the registry entries by which COM finds the two classes and their type
 * library. qfRegisterServer checks the registry and the path before its first write, then writes
 * the classes, the form's control keys and the type library; a class or library step that fails
 * ends it with that step's code.
 */
#include "forms/runtime/server/qfregistration.h"

#include "forms/runtime/pviqftctrl.h"
#include "forms/runtime/pviqftform.h"
#include "forms/runtime/server/qflib.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvregistrar.h"
#include "platform/registry/pvregistry.h"

#include <string>

namespace {

const PVServerClass kFormClass{CLSID_QFTForm, u"QF.QFTForm.1", u"QF.QFTForm", u"QFTForm Class", {}, true};
const PVServerClass kCtrlClass{CLSID_QFTCtrl, u"QF.QFTCtrl.1", u"QF.QFTCtrl", u"QFTCtrl Class", {}, true};

constexpr char16_t kToolboxBitmap[] = u"102";
// Recompose on resize, can't link inside, inside-out, activate when visible, set client site first.
constexpr char16_t kMiscStatusContent[] = u"131473";

// What a control's class key has besides an automation class's.
void writeControlKeys(PVRegistry& registry, std::u16string_view modulePath) {
  const std::u16string key = pvClassKey(CLSID_QFTForm);
  registry.CreateKey(key + u"\\Control");
  registry.CreateKey(key + u"\\Insertable");
  // The value is the module's path, a comma and the bitmap's resource number: a module at /a/b
  // gives "/a/b, 102".
  registry.SetString(key + u"\\ToolboxBitmap32", u"", std::u16string(modulePath) + u", " + kToolboxBitmap);
  // The plain key holds the status for aspects without a subkey of their own; subkey 1 is the
  // content aspect.
  registry.SetString(key + u"\\MiscStatus", u"", u"0");
  // The number is the sum 1 + 16 + 128 + 256 + 131072, one term for each flag named at its
  // definition, in that order.
  registry.SetString(key + u"\\MiscStatus\\1", u"", kMiscStatusContent);
}

}  // namespace

HRESULT qfRegisterServer(std::u16string_view modulePath) {
  PVRegistry* registry = pvClassRegistry();
  if (!registry) return E_UNEXPECTED;
  // The test for empty has to come first, since front() needs at least one character.
  if (modulePath.empty() || modulePath.front() != u'/') return E_INVALIDARG;
  const PVServerModule module{modulePath, &LIBID_QFLib};
  for (const PVServerClass* serverClass : {&kFormClass, &kCtrlClass}) {
    const HRESULT hr = pvRegisterServerClass(*serverClass, module);
    if (FAILED(hr)) return hr;
    registry->SetString(pvClassKey(serverClass->clsid) + u"\\Version", u"", u"1.0");
  }
  writeControlKeys(*registry, modulePath);
  return qfRegisterTypeLib(modulePath);
}

HRESULT qfUnregisterServer() {
  HRESULT hr = pvUnregisterServerClass(kFormClass);
  if (SUCCEEDED(hr)) hr = pvUnregisterServerClass(kCtrlClass);
  // The type library is removed only after both classes are gone.
  return SUCCEEDED(hr) ? qfUnregisterTypeLib() : hr;
}

/*
 * Writes and removes the server's registry entries from two tables, one of all its classes and one
 * of those marked as safe. Registering goes through the classes, the type library and the two
 * categories in turn; unregistering takes the classes first and the type library last. A class
 * added to kClasses is covered by both directions, but gets its category marks just when it is in
 * kSafeClasses too.
 */
#include "macrodialogs/server/pvextrasregistration.h"

#include "macrodialogs/server/pvextrasclasses.h"
#include "macrodialogs/server/pvextrastypelib.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvregistrar.h"

namespace {

// In the order they are registered.
const PVServerClass kClasses[] = {
    {CLSID_FileDlg, u"PVExtras.FileDlg.1", u"PVExtras.FileDlg", u"FileDlg Class"},
    {CLSID_FolderDlg, u"PVExtras.FolderDlg.1", u"PVExtras.FolderDlg", u"FolderDlg Class"},
    {CLSID_ColorChooser, u"PVExtras.ColorChooser.1", u"PVExtras.ColorChooser", u"ColorChooser Class"},
    {CLSID_Methods, u"PVExtras.Methods.1", u"PVExtras.Methods", u"Methods Class"},
};

// The dialog classes, in the order they are marked.
const CLSID kSafeClasses[] = {CLSID_ColorChooser, CLSID_FolderDlg, CLSID_FileDlg};

constexpr LCID kEnglish = 1033;

HRESULT markSafe(REFGUID category, std::u16string_view description) {
  // COM's category record has room for 128 characters, the closing null included, hence 127. A
  // shorter description is kept whole.
  HRESULT hr = pvRegisterCategory(category, kEnglish, description.substr(0, 127));
  const GUID categories[] = {category};
  // After a failure the loop runs on without further calls, so hr keeps the first error.
  for (const CLSID& clsid : kSafeClasses)
    if (SUCCEEDED(hr)) hr = pvRegisterClassCategories(clsid, categories);
  return hr;
}

}  // namespace

HRESULT pvRegisterExtras(std::u16string_view modulePath) {
  // Refused before anything is written, since the entries would otherwise point to no module.
  if (modulePath.empty()) return E_UNEXPECTED;
  PVServerModule module{modulePath};
  module.threadingModel = u"both";
  module.currentVersion = false;
  for (const PVServerClass& serverClass : kClasses) pvRegisterServerClass(serverClass, module);
  pvRegisterExtrasTypeLib(modulePath);
  HRESULT hr = markSafe(CATID_SafeForInitializing, u"Controls safely initializable from persistent data!");
  if (SUCCEEDED(hr)) hr = markSafe(CATID_SafeForScripting, u"Controls safely scriptable!");
  return hr;
}

// The classes' category marks go with their class keys; the categories stay.
HRESULT pvUnregisterExtras() {
  HRESULT hr = S_OK;
  // The first failure stops the removal and is answered; the type library then stays registered.
  for (const PVServerClass& serverClass : kClasses)
    if (SUCCEEDED(hr)) hr = pvUnregisterServerClass(serverClass);
  return SUCCEEDED(hr) ? pvUnregisterExtrasTypeLib() : hr;
}

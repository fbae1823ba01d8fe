/*
 * Fills a script host with the editor's type library, the start-up objects and two languages, in
 * that order, because loading a language registers only what the host holds by then.
 */
#include "script/host/pvscripthoststartup.h"

#include "automation/pvautomationids.h"
#include "automation/pvstartupobjects.h"
#include "automation/pvtypelibrary.h"
#include "script/host/pvscripthost.h"

#include <utility>

void pvSetUpScriptHost(PVScriptHost& host) {
  // Loadable before the first engine asks for it.
  pvProvideQuentaTypeLib();
  host.AddTypeLib(LIBID_Quenta, kQuentaLibMajor, kQuentaLibMinor, 0);
  const PVStartupObjects& objects = pvStartupObjects();
  const std::pair<const char16_t*, IUnknown*> globals[] = {
      {u"Documents", objects.documents.unknown.Get()},
      {u"ActiveDocument", objects.activeDocument.unknown.Get()},
      {u"Application", objects.application.unknown.Get()},
      {u"Selection", objects.selection.unknown.Get()},
      {u"ResourceManager", objects.resourceManager.unknown.Get()}};
  // AddGlobalObject skips a null object, so one that was not made at start-up needs no test here.
  for (const auto& [name, object] : globals) host.AddGlobalObject(name, object);
  host.LoadLanguage(u"vbscript");
  host.LoadLanguage(u"jscript");
}

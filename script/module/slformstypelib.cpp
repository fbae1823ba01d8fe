/*
 * Finds the library through a registered control class, so the identity and version passed to the
 * engine are those the lookup returned.
 */
#include "script/module/slformstypelib.h"

#include "script/engine/slengine.h"

void slAddFormsTypeLib(CSLEngine* engine) {
  if (!engine) return;
  GUID library{};
  WORD major = 0, minor = 0;
  if (!CSLEngine::LookupTypeLibOfClass(u"Forms.TextBox.1", library, major, minor)) return;
  if (SUCCEEDED(engine->AddTypeLib(library, major, minor, 0))) return;
  CSLEngine::ReportTypeLibNotLoaded(u"Microsoft Forms 2.0");
}

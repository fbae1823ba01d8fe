#pragma once

#include "forms/runtime/hosted/ole/larkolescripts.h"
#include "platform/com/pvunknown.h"

#include <vector>

// The scripts of a form started by the editor: the product's engine for
// the form's language, and the editor's objects ("Application",
// "Selection", "ActiveDocument", "Documents", "ResourceManager") from its
// Global object as host objects. Without the editor's Global object the
// form's scripts run without them.
class CQftRunScripts final : public CLarkOleScripts {
public:
  explicit CQftRunScripts(CLarkView& view);
  bool CollectExternalObjects(std::vector<LarkExternalObject>& table) override;
  // An object that fails while it is released leaves the others to be released.
  void ReleaseScriptObject(IDispatch& object) override;

private:
  PVComPtr<IDispatch> m_editorGlobals;
  std::vector<PVComPtr<IDispatch>> m_hostObjects;
};

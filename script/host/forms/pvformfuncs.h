#pragma once

#include "script/forms/slformfuncs.h"

class PVScriptHost;

// FormFuncs as the forms script host publishes it: a ".hhf" form opens in
// the product's form dialog, whose module sees the host's global objects.
class PVFormFuncs : public CSLFormFuncs {
public:
  explicit PVFormFuncs(PVScriptHost* owner) : owner_(owner) {}

  IDispatch* CreateFormDlg(std::u16string_view path) override;

protected:
  ~PVFormFuncs() override = default;

private:
  PVScriptHost* owner_;  // the host that owns this object
};

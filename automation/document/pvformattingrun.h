#pragma once

#include "engine/macros/pvmacrosource.h"

// The run of every macro, around the script engine's: the levels of display
// freeze that the macro's FormattingUpdating puts took and left taken (a
// macro that fails between its two puts) are given back when it ends, so
// that no display stays frozen.
class PVFormattingReleasingRun final : public PVScriptRunHost {
public:
  explicit PVFormattingReleasingRun(PVScriptRunHost& engine) : engine_(engine) {}
  bool Run(const PVMacroSource& request) override;

private:
  PVScriptRunHost& engine_;
};

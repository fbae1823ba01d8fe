#include "automation/fx/pvfxcommand.h"

namespace {

PVFxRunner* gFxRunner = nullptr;

}  // namespace

void pvSetFxRunner(PVFxRunner* runner) { gFxRunner = runner; }
PVFxRunner* pvFxRunner() { return gFxRunner; }

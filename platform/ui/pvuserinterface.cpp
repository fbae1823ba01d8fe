#include "platform/ui/pvuserinterface.h"

#include "platform/ui/pvheadlessui.h"

namespace {

PVUserInterface* gInstalledUserInterface = nullptr;

PVUserInterface& headless() {
  static PVHeadlessUserInterface ui;
  return ui;
}

}  // namespace

PVUserInterface& pvUserInterface() {
  return gInstalledUserInterface ? *gInstalledUserInterface : headless();
}

void pvSetUserInterface(PVUserInterface* ui) { gInstalledUserInterface = ui; }

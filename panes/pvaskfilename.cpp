#include "panes/pvaskfilename.h"

#include "base/pvfailure.h"
#include "engine/pvenginebase.h"
#include "engine/pvenginehost.h"
#include "panes/dialogkit/pvdynfilechooser.h"
#include "panes/pvpanetable.h"

namespace {
constexpr int kAskFileNamePane = 52;
}

std::u16string pvAskFileName() {
  PVEngineHost* host = gEngine ? gEngine->GetHost() : nullptr;
  if (!host || !host->GetMainWindow()) return {};
  auto* chooser = dynamic_cast<PVDynFileChooser*>(gPaneTable.GetPane(kAskFileNamePane));
  if (!chooser) pvThrowOutOfMemory();
  chooser->Show(true);
  return chooser->GetChosenPath();
}

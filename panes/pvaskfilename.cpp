/*
 * Shows the file chooser pane and returns its path, or an empty one before the pane table is asked
 * when engine, host or main window is missing.
 */
#include "panes/pvaskfilename.h"

#include "base/core/pvfailure.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "panes/dialogkit/pvdynfilechooser.h"
#include "panes/pvpanetable.h"

namespace {
constexpr int kAskFileNamePane = 52;
}

std::u16string pvAskFileName() {
  PVEngineHost* host = gEngine ? gEngine->GetHost() : nullptr;
  if (!host || !host->GetMainWindow()) return {};
  auto* chooser = dynamic_cast<PVDynFileChooser*>(gPaneTable.GetPane(kAskFileNamePane));
  // The cast gives null both for a missing pane and for one of another class.
  if (!chooser) pvThrowOutOfMemory();
  chooser->Show(true);
  return chooser->GetChosenPath();
}

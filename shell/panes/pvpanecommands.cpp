#include "shell/panes/pvpanecommands.h"

#include "shell/pvpanetable.h"

void PVPaneCommands::ShowPane(int pane, bool show) {
  if (show || panes_.HasPane(pane)) panes_.ShowPane(pane, show);
}

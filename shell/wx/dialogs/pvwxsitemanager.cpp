/*
 * Runs the site manager as a modal dialog, sends its help topics to the host's help and returns
 * true only on OK.
 */
#include "engine/host/pvhelprequests.h"
#include "remote/wx/sitemanager/pvwxsitesheet.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"
#include "shell/wx/frame/pvwxui.h"

bool PVWxShellDialogs::RunSiteManager(bool singleSite) {
  SiteTableDlog dialog(pvDialogOwner(), singleSite, [](int topic) { pvShowHelpContext(unsigned(topic)); });
  if (onShown) dialog.CallAfter([this, &dialog] { onShown(dialog); });
  return dialog.ShowModal() == wxID_OK;
}

#include "macrodialogs/wx/pvwxextrasdialogs.h"

#include "macrodialogs/server/pvextrasdialogs.h"
#include "macrodialogs/wx/pvwxcolorchooserdialog.h"
#include "macrodialogs/wx/pvwxfiledialogs.h"

#include <wx/app.h>
#include <wx/window.h>

namespace {

// The dialogs name no owner: the active window of the program serves.
wxWindow* activeWindow() {
  wxWindow* active = wxGetActiveWindow();
  if (!active && wxTheApp) active = wxTheApp->GetTopWindow();
  return active;
}

class WxExtrasDialogs final : public PVExtrasDialogs {
public:
  std::optional<PVFileDialogAnswer> RunFileDialog(const PVFileDialogRequest& request) override {
    return pvRunWxFileDialog(activeWindow(), request);
  }
  std::optional<std::string> RunFolderDialog(PVFolderDialogKind kind, const std::string& title,
                                             const std::string& initDir) override {
    return pvRunWxFolderDialog(activeWindow(), kind, title, initDir);
  }
  std::optional<PVColorEntry> RunColorDialog(const PVColorEntry& initial) override {
    return pvRunWxColorChooser(activeWindow(), initial);
  }
};

}  // namespace

void pvInstallWxExtrasDialogs() {
  static WxExtrasDialogs dialogs;
  if (!pvExtrasDialogs()) pvSetExtrasDialogs(&dialogs);
}

/*
 * Forwards the server's file, folder and colour requests to the wx dialogs, each opened over the
 * window that pvWxDialogOwner() gives at the time of the call.
 */
#include "macrodialogs/wx/pvwxextrasdialogs.h"

#include "macrodialogs/server/pvextrasdialogs.h"
#include "macrodialogs/wx/pvwxcolorchooserdialog.h"
#include "macrodialogs/wx/pvwxfiledialogs.h"
#include "platform/wx/pvwxdialogowner.h"

namespace {

class WxExtrasDialogs final : public PVExtrasDialogs {
public:
  std::optional<PVFileDialogAnswer> RunFileDialog(const PVFileDialogRequest& request) override {
    return pvRunWxFileDialog(pvWxDialogOwner(), request);
  }
  std::optional<std::string> RunFolderDialog(PVFolderDialogKind kind, const std::string& title,
                                             const std::string& initDir) override {
    return pvRunWxFolderDialog(pvWxDialogOwner(), kind, title, initDir);
  }
  std::optional<PVColorEntry> RunColorDialog(const PVColorEntry& initial) override {
    return pvRunWxColorChooser(pvWxDialogOwner(), initial);
  }
};

}  // namespace

void pvInstallWxExtrasDialogs() {
  // Static because its address is handed out and stays in use after this returns; a second call
  // finds dialogs set and changes nothing.
  static WxExtrasDialogs dialogs;
  if (!pvExtrasDialogs()) pvSetExtrasDialogs(&dialogs);
}

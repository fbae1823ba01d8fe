#include "assets/folders/fxfolderdialogs.h"

#include "assets/folders/fxfolderentries.h"
#include "assets/folders/fxfoldermessages.h"
#include "assets/folders/pvassetfilterreader.h"
#include "assets/pvassetmessages.h"
#include "assets/pvfxfolders.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"

#include <algorithm>

namespace {

// Without windows the author cancels every dialog: nothing is made from empty fields.
class CancellingDialogs : public FXFolderDialogs {
public:
  bool ShowNewFolder(PVNewAssetFolderDlg&) override { return false; }
  bool ShowFavorites(PVFavoritesFolderDlg&) override { return false; }
  bool ShowInternet(PVInternetFolderDlg&) override { return false; }
  bool ShowApplyTemplate(PVApplyTemplateDlg&) override { return false; }
};

CancellingDialogs gCancelling;
FXFolderDialogs* gDialogs = nullptr;

}  // namespace

std::vector<std::u16string> FXListAssetTemplates() {
  return FXListFolderEntries(FXGetTemplatesRoot(), FXEntryKind::kFolders);
}

void PVNewAssetFolderDlg::Open() {
  templates_ = {std::u16string(pvU16View(pvLoadMessage(fxfoldermsg::kNoTemplate)))};
  for (std::u16string& name : FXListAssetTemplates()) templates_.push_back(std::move(name));
  selection_ = 0;
}

void PVNewAssetFolderDlg::Select(int index) {
  selection_ = index >= 0 && index < static_cast<int>(templates_.size()) ? index : -1;
}

void PVNewAssetFolderDlg::Ok() {
  templateName = selection_ > 0 ? templates_[selection_] : std::u16string();
}

void PVFavoritesFolderDlg::Browse() {
  const std::u16string chosen = FXBrowseForFolder(pvU16View(pvLoadMessage(fxmsg::kNewAssetsFolder)), u"");
  if (!chosen.empty()) folderPath = chosen;
}

bool PVFavoritesFolderDlg::Ok() const {
  if (FXIsDirectory(folderPath)) return true;
  std::u16string question;
  pvFormatMessageString(question, fxfoldermsg::kCreateMissingFolder, folderPath);
  return pvMessageBox(question.c_str(), pvmb::kYesNo | pvmb::kIconQuestion,
                      pvLoadMessage(fxfoldermsg::kConfirmNewFolderTitle)) == pvid::kYes;
}

void PVApplyTemplateDlg::Open() {
  templates_ = FXListAssetTemplates();
  SelectTemplate(templates_.empty() ? -1 : 0);
}

void PVApplyTemplateDlg::SelectTemplate(int index) {
  templateSelection_ = index >= 0 && index < static_cast<int>(templates_.size()) ? index : -1;
  okEnabled_ = false;
  files_.clear();
  selected_.clear();
  if (templateSelection_ < 0) return;
  const std::u16string filter = PVAssetFilterReader::ReadTemplate(templates_[templateSelection_]);
  if (filter.empty()) return;
  for (std::u16string& name : FXListFolderEntries(folder, FXEntryKind::kFiles))
    if (FXMatchesFilter(filter, name)) files_.push_back(std::move(name));
  selected_.assign(files_.size(), false);
}

void PVApplyTemplateDlg::SetFileSelected(int index, bool selected) {
  selected_.at(index) = selected;
  okEnabled_ = std::find(selected_.begin(), selected_.end(), true) != selected_.end();
}

void PVApplyTemplateDlg::SelectAll() {
  okEnabled_ = !files_.empty();
  selected_.assign(files_.size(), true);
}

void PVApplyTemplateDlg::SelectNone() {
  okEnabled_ = false;
  selected_.assign(files_.size(), false);
}

void PVApplyTemplateDlg::Ok() {
  templateName = templateSelection_ >= 0 ? templates_[templateSelection_] : std::u16string();
  selectedFiles.clear();
  for (std::size_t i = 0; i < files_.size(); ++i)
    if (selected_[i]) selectedFiles.push_back(files_[i]);
}

FXFolderDialogs& FXGetFolderDialogs() { return gDialogs ? *gDialogs : gCancelling; }

FXFolderDialogs* FXSetFolderDialogs(FXFolderDialogs* dialogs) {
  FXFolderDialogs* previous = gDialogs;
  gDialogs = dialogs;
  return previous;
}

std::u16string FXFolderDialogText(FXFolderDialogLabel label) {
  const std::u16string_view all = pvU16View(pvLoadMessage(fxfoldermsg::kDialogLabels));
  std::size_t from = 0;
  for (int i = 0; i < static_cast<int>(label); ++i) {
    from = all.find(u'|', from);
    if (from == std::u16string_view::npos) return {};
    ++from;
  }
  return std::u16string(all.substr(from, all.find(u'|', from) - from));
}

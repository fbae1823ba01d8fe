#pragma once

#include <string>
#include <string_view>
#include <vector>

// The four asset folder dialogs without their windows. The caller sets the
// title (and the apply-template dialog's folder), a presenter shows the
// dialog modally, and after OK the caller reads the fields. The controls
// are known by the numbers below.

// The subfolders of the asset templates folder, each one template, in the
// order the file system lists them; plain files and a missing folder give none.
std::vector<std::u16string> FXListAssetTemplates();

// New asset folder (28018).
class PVNewAssetFolderDlg {
public:
  static constexpr int kResourceId = 28018;
  static constexpr int kTemplatesId = 28221;
  static constexpr int kNameId = 28226;

  std::u16string title;
  std::u16string templateName;  // empty: "<None>", no template
  std::u16string folderName;

  // "<None>" first and selected, then the templates.
  void Open();
  const std::vector<std::u16string>& GetTemplates() const { return templates_; }
  int GetSelection() const { return selection_; }
  void Select(int index);
  // Takes the selected template; the folder name is typed into the field.
  void Ok();

private:
  std::vector<std::u16string> templates_;
  int selection_ = -1;
};

// Favorites folder (28021): a link to an asset folder elsewhere on disk.
class PVFavoritesFolderDlg {
public:
  static constexpr int kResourceId = 28021;
  static constexpr int kNameId = 28226;
  static constexpr int kPathId = 28228;
  static constexpr int kBrowseId = 28225;

  std::u16string title;
  std::u16string folderName;
  std::u16string folderPath;

  // The folder browser; a chosen folder becomes the path.
  void Browse();
  // Whether OK may end the dialog: a path that is no folder yet is asked
  // about ("Confirm New Folder"), and only Yes goes on. Nothing is created here.
  bool Ok() const;
};

// Internet folder (28019): a remote asset folder by its page's URL.
class PVInternetFolderDlg {
public:
  static constexpr int kResourceId = 28019;
  static constexpr int kNameId = 28226;
  static constexpr int kUrlId = 28227;

  std::u16string title;
  std::u16string folderName;
  std::u16string url;
};

// Apply template (28023): the folder's files a template's filter matches,
// to be registered as assets.
class PVApplyTemplateDlg {
public:
  static constexpr int kResourceId = 28023;
  static constexpr int kTemplatesId = 28221;
  static constexpr int kFilesId = 28229;
  static constexpr int kSelectAllId = 28230;
  static constexpr int kSelectNoneId = 28231;

  std::u16string folder;  // set by the caller, with a trailing separator
  std::u16string templateName;
  std::vector<std::u16string> selectedFiles;

  // The templates, the first selected, its files listed.
  void Open();
  const std::vector<std::u16string>& GetTemplates() const { return templates_; }
  int GetTemplateSelection() const { return templateSelection_; }
  void SelectTemplate(int index);

  const std::vector<std::u16string>& GetFiles() const { return files_; }
  bool IsFileSelected(int index) const { return selected_.at(index); }
  // The author selected or deselected a file.
  void SetFileSelected(int index, bool selected);
  void SelectAll();
  void SelectNone();
  bool IsOkEnabled() const { return okEnabled_; }
  // Takes the template and the selected files in list order.
  void Ok();

private:
  std::vector<std::u16string> templates_;
  int templateSelection_ = -1;
  std::vector<std::u16string> files_;
  std::vector<bool> selected_;
  bool okEnabled_ = false;
};

// Who shows the dialogs; each answers whether the author pressed OK.
class FXFolderDialogs {
public:
  virtual ~FXFolderDialogs() = default;
  virtual bool ShowNewFolder(PVNewAssetFolderDlg& dialog) = 0;
  virtual bool ShowFavorites(PVFavoritesFolderDlg& dialog) = 0;
  virtual bool ShowInternet(PVInternetFolderDlg& dialog) = 0;
  virtual bool ShowApplyTemplate(PVApplyTemplateDlg& dialog) = 0;
};

// The dialogs in force; without a window system every dialog is cancelled.
FXFolderDialogs& FXGetFolderDialogs();
// Installs them (not owned; null: none again); the previous ones.
FXFolderDialogs* FXSetFolderDialogs(FXFolderDialogs* dialogs);

// The dialogs' labels and titles (message 63059).
enum class FXFolderDialogLabel {
  kNewFolderTitle, kFavoritesTitle, kInternetTitle, kApplyTemplateTitle,
  kName, kTemplate, kFolder, kUrl, kBrowse, kFiles, kSelectAll, kSelectNone,
};
std::u16string FXFolderDialogText(FXFolderDialogLabel label);

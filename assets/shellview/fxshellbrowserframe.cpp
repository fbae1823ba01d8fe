/*
 * Passes the folder view's requests on to the shell tree, the item launcher or the profile, with
 * one stored view mode shared by all folders of the same FolderKind.
 */
#include "assets/shellview/fxshellbrowserframe.h"

#include "assets/namespace/fxfileoperations.h"
#include "assets/trees/fxshelltree.h"
#include "platform/registry/pvappprofile.h"

bool FXShellBrowserFrame::BrowseObject(const std::u16string& path) { return tree_.BrowseTo(path, 0); }

bool FXShellBrowserFrame::DefaultCommand(const std::u16string& path) {
  // A link to a folder is a folder to the namespace: the tree goes to the link's own path.
  if (space_.Attributes(path, kFXFolder) & kFXFolder) return BrowseObject(path);
  // False is returned even when the item opens: it only says that the tree did not move.
  FXOpenItem(path);
  return false;
}

FXFolderView::Mode FXShellBrowserFrame::GetViewMode(std::u16string_view folder) const {
  const std::int64_t mode =
      profile_ ? profile_->GetInt(kViewStateSection, FXFolderView::FolderKind(folder), 2) : 2;
  // A stored number outside 0 to 2 reads as details, so the cast only yields named modes.
  return mode >= 0 && mode <= 2 ? static_cast<FXFolderView::Mode>(mode) : FXFolderView::Mode::kDetails;
}

void FXShellBrowserFrame::SaveViewMode(std::u16string_view folder, FXFolderView::Mode mode) {
  if (profile_) profile_->WriteInt(kViewStateSection, FXFolderView::FolderKind(folder), static_cast<int>(mode));
}

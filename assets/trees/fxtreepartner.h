#pragma once

#include <string>

// The pane beside a folder tree that shows the chosen folder. Every path
// it is given is its own copy: the tree may delete the item at once.
class FXTreePartner {
public:
  virtual ~FXTreePartner() = default;
  // A folder was chosen.
  virtual void FolderChosen(const std::u16string& path) { (void)path; }
  // The selection started to move with the keyboard; the choice follows when it rests.
  virtual void KeyboardBrowsingStarted(const std::u16string& path) { (void)path; }
  // An item of the tree was renamed.
  virtual void ItemRenamed(const std::u16string& oldPath, const std::u16string& newPath) {
    (void)oldPath, (void)newPath;
  }
  // Around a rename in the file system: hold back refreshes, then go on.
  virtual void SuspendRefresh() {}
  virtual void ResumeRefresh() {}
  // Folders changed outside the tree's own bookkeeping (command 28118).
  virtual void Refresh() {}
  // The asset tree's choice: the page to show and whether the folder takes no new assets.
  virtual void AssetPageChosen(const std::u16string& url, bool readOnly) { (void)url, (void)readOnly; }
};

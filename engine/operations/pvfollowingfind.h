#pragma once

#include <memory>

class PVDocEditor;
class PVFindPaneAccess;
class PVFindSpec;

// The find that follows a replacement: from the selection to the next
// match, which becomes the selection and the editor's last find. The editor
// owns the find once it found something; the find is made again at
// redo while the editor still holds it. Nothing found is no failure: the
// pane reports it while it wants failures reported.
class PVFollowingFind {
public:
  explicit PVFollowingFind(std::unique_ptr<PVFindSpec> spec);
  ~PVFollowingFind();
  PVFollowingFind(const PVFollowingFind&) = delete;
  PVFollowingFind& operator=(const PVFollowingFind&) = delete;

  PVFindSpec* GetSpec() const { return owned_ ? owned_.get() : handedOver_; }
  void FindNext(PVDocEditor& editor, PVFindPaneAccess* pane);

private:
  std::unique_ptr<PVFindSpec> owned_;
  PVFindSpec* handedOver_ = nullptr;  // the editor's since the first match
};

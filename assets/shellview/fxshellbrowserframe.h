#pragma once

#include "assets/shellview/fxfolderview.h"

#include <functional>
#include <string>

class FXShellTree;
class PVAppProfile;

// What the shell tab's folder view asks of its surroundings: the shell
// tree that it follows and steers, the main frame's status line, and the
// view modes kept per folder kind in the user's profile.
class FXShellBrowserFrame {
public:
  // The profile section of the view modes, one integer per folder kind.
  static constexpr char16_t kViewStateSection[] = u"FX Chooser\\View State";

  FXShellBrowserFrame(const FXNamespace& space, FXShellTree& tree, PVAppProfile* profile)
      : space_(space), tree_(tree), profile_(profile) {}

  // The tree selects the folder; false when it is not in the tree.
  bool BrowseObject(const std::u16string& path);
  // Enter or a double click on an entry: a folder, or a link to one, is
  // browsed to in the tree; anything else opens with the desktop's
  // default application. Whether the tree took it.
  bool DefaultCommand(const std::u16string& path);
  FXFolderView::Mode GetViewMode(std::u16string_view folder) const;
  void SaveViewMode(std::u16string_view folder, FXFolderView::Mode mode);
  void SetStatusText(const std::u16string& text) const {
    if (statusSink) statusSink(text);
  }

  std::function<void(const std::u16string&)> statusSink;

private:
  const FXNamespace& space_;
  FXShellTree& tree_;
  PVAppProfile* profile_;
};

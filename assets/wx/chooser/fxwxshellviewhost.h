#pragma once

#include "assets/shellview/fxfolderview.h"
#include "assets/trees/fxtreepartner.h"

#include <wx/panel.h>

class FXShellBrowserFrame;
class wxListCtrl;
class wxListEvent;
class wxToolBar;

// The lower pane of the chooser's shell tab: a toolbar (the view modes, up
// one level, refresh and the view's menu) over the list of the folder the
// shell tree chose. Enter or a double click runs the frame's default command.
class FXWxShellViewHost : public wxPanel, public FXTreePartner {
public:
  // The toolbar's commands.
  static constexpr int kRefreshCommand = 40961;
  static constexpr int kUpOneLevelCommand = 40962;
  static constexpr int kViewMenuCommand = 40963;
  static constexpr int kIconsCommand = 40964;
  static constexpr int kListCommand = 40965;
  static constexpr int kDetailsCommand = 40966;

  FXWxShellViewHost(wxWindow* parent, const FXNamespace& space);

  // The frame the host asks; set once after creation.
  void SetFrame(FXShellBrowserFrame* frame) { frame_ = frame; }
  // What Refresh and Up One Level do in the tree.
  std::function<void(int)> treeCommand;

  // FXTreePartner: the shell tree chose a folder.
  void FolderChosen(const std::u16string& path) override;
  void RefreshView();
  void SetMode(FXFolderView::Mode mode);
  FXFolderView::Mode GetMode() const { return mode_; }
  const FXFolderView& GetView() const { return view_; }
  wxListCtrl* GetList() const { return list_; }
  // The host or a window inside it has the focus.
  bool HasFocusInside() const;

private:
  void Fill();
  void OnActivated(wxListEvent& event);
  void OnSelected(wxListEvent& event);
  void OnTool(wxCommandEvent& event);
  void ShowViewMenu();

  FXFolderView view_;
  FXShellBrowserFrame* frame_ = nullptr;
  FXFolderView::Mode mode_ = FXFolderView::Mode::kDetails;
  wxToolBar* toolbar_ = nullptr;
  wxListCtrl* list_ = nullptr;
};

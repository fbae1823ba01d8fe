#pragma once

#include "assets/chooser/fxchooser.h"
#include "assets/namespace/fxnamespace.h"
#include "assets/trees/fxfolderstree.h"

#include <wx/panel.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FXControlTabs;
class FXShellBrowserFrame;
class FXWxDataViewer;
class FXWxFoldersTree;
class FXWxShellTree;
class FXWxShellViewHost;
class PVAppProfile;
class wxNotebook;
class wxSplitterWindow;

// The asset chooser's window in its docking pane: tabs at the bottom, the
// asset tab (the asset folder tree over the data viewer, only where the web
// engine is there) and the shell tab (the shell tree over the folder
// view), each a splitter whose top row height is kept in the profile with
// the tab shown. Ctrl held while it is made restores the defaults.
class FXWxChooserWnd : public wxPanel, public FXChooser {
public:
  // The chooser's own commands.
  static constexpr int kSwitchPane = 28143;
  static constexpr int kSwitchPaneToo = 28144;
  static constexpr int kNextTab = 28145;
  static constexpr int kPreviousTab = 28146;
  // The profile's section and values of the layout.
  static constexpr char16_t kSection[] = u"FX Chooser";
  static constexpr char16_t kXmlSplitter[] = u"XML Splitter";
  static constexpr char16_t kShellSplitter[] = u"Shell Splitter";
  static constexpr char16_t kActiveTab[] = u"Active Tab";
  static constexpr int kDefaultSplitter = 100;
  // The tabs' images: the asset tab's, the shell tab's, the macros' control tabs'.
  static constexpr int kControlTabImage = 2;

  FXWxChooserWnd(wxWindow* parent, PVAppProfile* profile);
  ~FXWxChooserWnd() override;

  // The first idle: the trees get their roots (restore: their saved selections).
  void ResetTrees(bool restore);
  // The main frame closes: the layout and selections kept, the viewer blanked.
  void SaveState();
  void CloseViewer();

  // The pane's context menu: the asset tree's items, then the viewer's.
  std::vector<FXFoldersTree::MenuEntry> AppendContextMenu();
  // A command routed to the chooser; false when no part of it took it.
  bool HandleCommand(int id);
  std::optional<bool> UpdateCommand(int id) const;
  // The page of the viewer asked for the pane's context menu at a screen point.
  std::function<void(const wxPoint&)> onContextMenu;
  // The shell view's status texts.
  std::function<void(const std::u16string&)> onStatusText;

  void SwitchPane();
  void NextTab();
  void PreviousTab();

  // FXChooser
  bool SelectFolder(const std::u16string& path) override;
  void Refresh() override;
  bool HasDataViewer() const override { return viewer_ != nullptr; }
  std::u16string GetViewerUrl() const override;
  bool NavigateViewer(const std::u16string& url) override;
  void StopViewer() override;
  void RefreshViewer() override;
  bool AddControlTab(const std::u16string& name, const std::u16string& controlClass) override;
  bool SelectControlTab(const std::u16string& name) override;
  bool RemoveControlTab(const std::u16string& name) override;
  bool RemoveAllControlTabs() override;
  IDispatch* GetTabControl(const std::u16string& name) override;

  wxNotebook* GetTabs() const { return tabs_; }
  wxSplitterWindow* GetAssetSplitter() const { return assetSplitter_; }
  wxSplitterWindow* GetShellSplitter() const { return shellSplitter_; }
  FXWxFoldersTree* GetAssetTree() const { return assetTree_; }
  FXWxDataViewer* GetDataViewer() const { return viewer_; }
  FXWxShellTree* GetShellTree() const { return shellTree_; }
  FXWxShellViewHost* GetShellViewHost() const { return shellHost_; }

private:
  class AssetTreePartner;
  class TabDragSwitcher;

  void MakeAssetTab(int height);
  void MakeShellTab(int height);
  bool IsAssetTabShown() const;
  bool IsShellTabShown() const;

  FXNamespace space_;
  PVAppProfile* profile_;
  wxNotebook* tabs_ = nullptr;
  wxSplitterWindow* assetSplitter_ = nullptr;
  wxSplitterWindow* shellSplitter_ = nullptr;
  FXWxFoldersTree* assetTree_ = nullptr;
  FXWxDataViewer* viewer_ = nullptr;
  FXWxShellTree* shellTree_ = nullptr;
  FXWxShellViewHost* shellHost_ = nullptr;
  std::unique_ptr<FXShellBrowserFrame> shellFrame_;
  std::unique_ptr<AssetTreePartner> assetPartner_;
  std::unique_ptr<FXControlTabs> controlTabs_;
};

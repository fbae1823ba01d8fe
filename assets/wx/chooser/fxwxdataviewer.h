#pragma once

#include "assets/viewer/fxxmldataviewer.h"
#include "platform/wx/browser/pvwxwebbrowser.h"

#include <wx/panel.h>

#include <functional>

// The asset data viewer on the toolkit: the web browser host of the asset
// tab. The page's presses and context clicks reach the viewer through a
// script of every page; the page takes no drops itself, so drops on it come
// to this window's drop target.
class FXWxDataViewer : public wxPanel, public FXViewerPage {
public:
  explicit FXWxDataViewer(wxWindow* parent);
  ~FXWxDataViewer() override;

  // False when the web engine could not be made: the window stays empty.
  bool HasBrowser() const { return browser_.HasWindow(); }
  PVWxWebBrowser& GetBrowser() { return browser_; }
  FXXmlDataViewer& GetViewer() { return viewer_; }
  // The page's window has the keyboard focus.
  bool PageHasFocus() const;
  void FocusPage();

  // Where in the page the context menu was last asked for.
  const wxPoint& GetMenuPoint() const { return menuPoint_; }
  // The page's context menu was asked for at a screen point.
  std::function<void(const wxPoint&)> onContextMenu;

  // FXViewerPage
  void ShowPage(bool show) override;
  void Navigate(const std::u16string& url) override;
  void Stop() override { browser_.Stop(); }
  void SetRemotePrefix(const std::u16string& prefix) override { browser_.SetRemotePrefix(prefix); }
  std::u16string DocumentUrl() override { return browser_.GetCurrentUrl(); }
  std::u16string IslandText() override;
  std::u16string FoldersXmlText() override;
  void SetBodyHtml(const std::u16string& html) override;
  void SetNoScroll(bool noScroll) override { noScroll_ = noScroll; }
  std::u16string ElementIdAt(int x, int y) override;
  void SendDeleteKey() override;
  std::u16string GetElementAttribute(std::u16string_view id, int index, std::u16string_view attribute) override;

private:
  class DropTarget;

  void OnLoaded();
  void OnScriptMessage(const std::u16string& message);
  void StartDrag(const FXXmlDataViewer::Press& press);
  // The ids whose presses the viewer takes, told to the page's script.
  void TellTakenIds();
  std::u16string Run(const std::u16string& script);
  void OnCharHook(wxKeyEvent& event);

  PVWxWebBrowser browser_;
  FXXmlDataViewer viewer_{*this};
  bool noScroll_ = false;
  wxPoint menuPoint_;
};

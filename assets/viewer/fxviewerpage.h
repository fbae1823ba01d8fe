#pragma once

#include "assets/pvassetitemsfile.h"
#include "assets/trees/fxloadedpage.h"

#include <string>

// The page of the asset data viewer as the viewer uses it: the hosted web
// browser on the window system, or a stand-in in tests. What the page
// answers about its elements comes through PVAssetPagePort.
class FXViewerPage : public PVAssetPagePort, public FXLoadedPage {
public:
  bool IsPageShown() const { return shown_; }
  virtual void ShowPage(bool show) { shown_ = show; }
  // Loads the address afresh (nothing cached); http and https addresses
  // only under the remote prefix.
  virtual void Navigate(const std::u16string& url) = 0;
  virtual void Stop() = 0;
  // The pages under this folder address (http or https) may be shown; empty: local files only.
  virtual void SetRemotePrefix(const std::u16string& prefix) = 0;
  // The text of the page's "MSXML" data island; empty when it has none.
  virtual std::u16string IslandText() = 0;
  // Scroll bars hidden on this and the next pages.
  virtual void SetNoScroll(bool noScroll) = 0;
  // The ID of the page's element at a point of the page; empty when none.
  virtual std::u16string ElementIdAt(int x, int y) = 0;
  // The page's own field gets the Delete key.
  virtual void SendDeleteKey() = 0;

private:
  bool shown_ = true;
};

// The asset folder tree as the viewer tells it about its page.
class FXViewerPartner {
public:
  virtual ~FXViewerPartner() = default;
  // A folder's page finished loading.
  virtual void PageCompleted() = 0;
  // The page's "XMLConvertToAssets" button was pressed.
  virtual void ConvertPressed() = 0;
};

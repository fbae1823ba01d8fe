#pragma once

#include <string>

// The asset chooser as the rest of the program reaches it: one per
// process, made with the main frame's docking panes.
class FXChooser {
public:
  virtual ~FXChooser() = default;
  // Selects the asset folder of the path in the asset tree; false when it is not there.
  virtual bool SelectFolder(const std::u16string& path) = 0;
  // Command 28118 on the panes shown.
  virtual void Refresh() = 0;
  // Whether the asset tab has its data viewer (the web engine was there).
  virtual bool HasDataViewer() const = 0;
  // The data viewer's page: its address, a new one shown, stopped, shown afresh.
  virtual std::u16string GetViewerUrl() const = 0;
  virtual bool NavigateViewer(const std::u16string& url) = 0;
  virtual void StopViewer() = 0;
  virtual void RefreshViewer() = 0;
};

// The chooser, or null before it is made and after it goes.
FXChooser* FXGetChooserWnd();
// The chooser made or going (null); the previous one.
FXChooser* FXSetChooserWnd(FXChooser* chooser);

#pragma once

#include <cstdint>
#include <string>

class IDispatch;

// The messages of the built-in tabs' labels.
inline constexpr std::uint16_t kFXAssetTabLabel = 7200;
inline constexpr std::uint16_t kFXShellTabLabel = 7201;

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

  // The macros' tabs, each hosting a control made from its class text (a
  // ProgID or a braced class id), and the two built-in tabs, known by their
  // labels (messages 7200 and 7201), which are removed and added back. False
  // when nothing was done; a chooser without tabs of its own does nothing.
  virtual bool AddControlTab(const std::u16string& name, const std::u16string& controlClass) {
    (void)name, (void)controlClass;
    return false;
  }
  virtual bool SelectControlTab(const std::u16string& name) { (void)name; return false; }
  virtual bool RemoveControlTab(const std::u16string& name) { (void)name; return false; }
  virtual bool RemoveAllControlTabs() { return true; }
  // The control of a macro's tab with a reference for the caller; null for none (and for the built-in tabs).
  virtual IDispatch* GetTabControl(const std::u16string& name) { (void)name; return nullptr; }
};

// The chooser, or null before it is made and after it goes.
FXChooser* FXGetChooserWnd();
// The chooser made or going (null); the previous one.
FXChooser* FXSetChooserWnd(FXChooser* chooser);

// The control-tab operations on the chooser in force; false (null) without one.
bool FXAddControlTab(const std::u16string& name, const std::u16string& controlClass);
bool FXSelectControlTab(const std::u16string& name);
bool FXRemoveControlTab(const std::u16string& name);
bool FXRemoveAllControlTabs();
IDispatch* FXGetTabControl(const std::u16string& name);

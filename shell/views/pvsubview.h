#pragma once

class PVViewHost;

// The logic side of one sub-view of a document window: what the view host
// asks of it when the current sub-view changes.
class PVSubView {
public:
  virtual ~PVSubView() = default;

  // One of the view types (pvviewmodes.h).
  virtual int GetViewType() const = 0;
  // The normal, tags-on, plain-text and browse sub-views share the bottom
  // bar and take part in the previous-type rule; the structure one does not.
  virtual bool IsSwitchable() const { return true; }
  // Only the main sub-view keeps a type (tags on or normal).
  virtual void SetViewType(int /*type*/) {}
  virtual void ShowView(bool show) = 0;
  // Became the current sub-view / stops being it.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // The display's own activation when focus moves between sub-views.
  virtual void ActivateDisplay(bool /*active*/) {}
  virtual void LayoutControls() {}

  void SetHost(PVViewHost* host) { host_ = host; }
  PVViewHost* GetHost() const { return host_; }

protected:
  PVViewHost* host_ = nullptr;
};

// The window of the splitter that holds the structure (column 0) and main
// (column 1) sub-views side by side.
class PVSplitterPanes {
public:
  virtual ~PVSplitterPanes() = default;
  virtual int GetColumnWidth(int column) const = 0;
  // 0 collapses the column.
  virtual void SetColumnIdealWidth(int column, int width) = 0;
  virtual void RecalcLayout() = 0;
  virtual void ShowSplitter(bool show) = 0;
};

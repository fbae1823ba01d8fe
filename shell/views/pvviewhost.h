#pragma once

#include "engine/viewmodes/pvviewmodesite.h"
#include "shell/views/pvviewsplitter.h"

#include <memory>

class PVDocEditor;
class PVSplitterPanes;
class PVSubView;

// What a document window's view host asks of the window around it.
class PVViewHostSite {
public:
  virtual ~PVViewHostSite() = default;
  // The application's web-browser test.
  virtual bool IsBrowserAvailable() const = 0;
  // Keyboard focus to the document window's view.
  virtual void FocusHost() = 0;
  // The command as the view would receive it from a menu.
  virtual void SendViewCommand(int id) = 0;
  // The document's macros before its view changes; true lets it change.
  virtual bool AllowViewChange() { return true; }
  // The document shown in the browse view; false when it cannot be.
  virtual bool ShowBrowsePreview() { return false; }
};

// The sub-views of one document window, made by its window; any of them
// may be missing when it could not be made. None is owned by the host.
struct PVSubViews {
  PVSplitterPanes* splitter = nullptr;
  PVSubView* structure = nullptr;
  PVSubView* main = nullptr;
  PVSubView* plainText = nullptr;
  PVSubView* browse = nullptr;
};

// The view host of one document window: which sub-view is current, the
// type before the last switch, and the switch between view modes. It is
// the editor's view-mode site: the engine's view operations switch through
// it, also at their undo and redo.
class PVViewHost : public PVViewModeSite {
public:
  explicit PVViewHost(PVViewHostSite& site) : site_(site) {}
  ~PVViewHost() override;
  PVViewHost(const PVViewHost&) = delete;
  PVViewHost& operator=(const PVViewHost&) = delete;

  bool HasDisplayView() const;
  int GetViewType() const { return GetViewTypeOf(current_); }
  int GetViewTypeOf(const PVSubView* view) const;
  PVDocEditor* GetDocEditor() const { return editor_; }
  // The editor goes: its operations no longer reach this window.
  void DetachEditor();
  PVSubView* GetViewByType(int type) const;
  PVSubView* GetCurrentView() const { return current_; }
  int GetPreviousViewType() const { return previousType_; }
  PVViewSplitter* GetSplitter() const { return splitter_.get(); }

  // Takes the sub-views, gives them this host and makes the one of the
  // first type current: plain text, tags on or normal (the main sub-view
  // keeps normal under a first plain-text view). Without an editor no
  // sub-view becomes current. A missing plain-text sub-view makes the
  // plain-text mode unavailable everywhere.
  void CreateViews(PVDocEditor* editor, const PVSubViews& views, int firstType);

  bool IsMiniContextAllowed() const;
  bool IsStructureViewAllowed() const;
  bool IsViewTypeAvailable(int type) const;
  // Type 6 only: false when the pane is already so, or for other types.
  bool ShowPane(int type);
  bool HidePane(int type);
  // The structure pane shown when hidden, hidden when shown.
  void ToggleStructurePane();
  bool IsStructurePaneShown() const;

  void SetViewType(int type);
  void ActivateView(PVSubView* view);
  // ActivateView, and the displays told which of them now has the caret.
  void SwitchToView(PVSubView* view);
  void FocusHost() { site_.FocusHost(); }
  void SendViewCommand(int id) { site_.SendViewCommand(id); }

  // The editor's view-mode site.
  int GetEditingViewType() const override;
  bool IsPlainTextViewUsable() const override;
  bool AllowViewChange() override { return site_.AllowViewChange(); }
  void ShowViewType(int type) override { SetViewType(type); }
  bool ShowBrowsePreview() override { return site_.ShowBrowsePreview(); }

  PVViewHostSite& GetSite() const { return site_; }

private:
  bool InSplitter(const PVSubView* view) const;

  PVViewHostSite& site_;
  PVDocEditor* editor_ = nullptr;
  PVSubView* current_ = nullptr;
  int previousType_ = 0;
  PVSubViews views_;
  std::unique_ptr<PVViewSplitter> splitter_;
};

// For callers that may have no host.
PVSubView* GetHostCurrentView(const PVViewHost* host);
int GetHostCurrentViewType(const PVViewHost* host);
// The current sub-view, or the main sub-view in place of the structure one.
PVSubView* GetHostEditingView(const PVViewHost* host);
int GetHostEditingViewType(const PVViewHost* host);
bool ShowHostStructurePane(PVViewHost* host);
bool HideHostStructurePane(PVViewHost* host);
bool IsHostStructurePaneShown(const PVViewHost* host);

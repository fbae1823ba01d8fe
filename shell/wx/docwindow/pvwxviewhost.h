#pragma once

#include "shell/views/pvsubview.h"
#include "shell/views/pvviewhost.h"

#include <memory>
#include <string>

#include <wx/window.h>

class PVDocEditor;
class PVStyleSheetSite;
class PVWxBrowseView;
class PVWxDisplayWindow;
class PVWxMainView;
class PVWxSourceView;
class PVWxStructView;
class wxSplitterEvent;
class wxSplitterWindow;
class wxUpdateUIEvent;

// The editing view of a document window: holds the structure | main
// splitter, the plain-text and the browse sub-views, the view host that
// knows which of them is current, and turns the view commands into mode
// switches.
class PVWxViewHost : public wxWindow, public PVViewHostSite {
public:
  explicit PVWxViewHost(wxWindow* parent);
  ~PVWxViewHost() override;

  // Builds the sub-views over the editor with the document type's style
  // sheet and shows the first type (plain text, tags on or normal). Throws
  // what the editor throws when its displays refuse the document.
  void CreateViews(PVDocEditor& editor, const std::u16string& styleSheet, int firstType);
  // Lets go of the editor's displays before the editor goes away.
  void DetachEditor();

  PVViewHost& GetHost() { return host_; }
  PVWxMainView* GetMainView() const { return main_; }
  PVWxStructView* GetStructView() const { return structure_; }
  PVWxSourceView* GetSourceView() const { return source_; }
  PVWxBrowseView* GetBrowseView() const { return browse_; }
  wxSplitterWindow* GetSplitterWindow() const { return splitter_; }
  PVWxDisplayWindow* GetMainDisplayWindow() const;
  // The display window of the current sub-view: what printing prints;
  // null in plain text and browse.
  PVWxDisplayWindow* GetCurrentDisplayWindow() const;

  // Hands a composition pending in the current sub-view to the document;
  // false in the browse view and without a current sub-view.
  bool FlushImeComposition();
  // The mode switch as the author asks for it: a step of the editor's
  // history for the normal, tags-on and plain-text views.
  void SetViewMode(int type);
  // The document window came to the front or went to the back.
  void OnFrameActivate(bool active);
  // The document written as a preview and shown in the browse view; false
  // when no preview could be written or there is no browser.
  bool ShowBrowsePreview() override;
  // A view command as the menu or a mode button gives it; false when the
  // view does not take it.
  bool RunViewCommand(int id);
  // An editor command to the document's editor while the keyboard focus is
  // in this view (or nowhere); true when the editor handled it.
  bool DispatchEditorCommand(int id);
  // The state of a view command; false when the view does not answer it.
  bool UpdateViewCommand(wxUpdateUIEvent& event);

  // The dialogs of the style-sheet commands; null: the toolkit's.
  void SetStyleSheetSite(PVStyleSheetSite* site) { styleSheetSite_ = site; }

  bool IsBrowserAvailable() const override;
  void FocusHost() override;
  bool AllowViewChange() override;
  void SendViewCommand(int id) override { RunViewCommand(id); }

private:
  class Panes;
  void OnSize(wxSizeEvent& event);
  void OnSashChanged(wxSplitterEvent& event);
  // The editor's operation of a mode command (the engine asks the
  // document's macros first).
  void ChangeViewMode(int type);
  bool RunStyleSheetCommand(int id);
  // The style-sheet menu that carries the command, filled with the
  // document's linked sheets.
  void UpdateStyleSheetMenu(wxUpdateUIEvent& event);

  PVViewHost host_{*this};
  std::unique_ptr<Panes> panes_;
  std::u16string styleSheet_;
  wxSplitterWindow* splitter_ = nullptr;
  PVWxStructView* structure_ = nullptr;
  PVWxMainView* main_ = nullptr;
  PVWxSourceView* source_ = nullptr;
  PVWxBrowseView* browse_ = nullptr;
  PVStyleSheetSite* styleSheetSite_ = nullptr;  // not owned
};

// An editor command to the editor shown in the view, of the view type,
// while the keyboard focus is in the view (or nowhere); true when the
// editor handled it.
bool pvWxDispatchEditorCommand(wxWindow& view, PVDocEditor& editor, int viewType, int id);

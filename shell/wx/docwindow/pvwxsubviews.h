#pragma once

#include "shell/views/pvbottombar.h"
#include "shell/views/pvsubview.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include <wx/window.h>

class PVDocDisplay;
class PVDocEditor;
class PVWxContextLine;
class PVWxContextTracker;
class PVWxDisplayWindow;
class PVWxModeButton;
class PVWxSplitBox;
class PVWxWebBrowser;
class wxScrollBar;
class PVSourceController;
class SrcEditWnd;

// A sub-view window of a document window, with the scroll bars and the
// corner filler that a display in it scrolls with. A view that shows no
// display at once (the plain-text and browse views) makes them when first
// asked for them or when they first show.
class PVWxSubView : public wxWindow, public PVSubView {
public:
  static constexpr int kHScrollId = 3006;
  static constexpr int kVScrollId = 3007;

  enum class Scrolls { kAtOnce, kWhenNeeded };
  PVWxSubView(wxWindow* parent, Scrolls scrolls);

  void ShowView(bool show) override;
  void OnActivate() override { FocusContent(); }
  PVDocEditor* GetDocEditor() const;
  // The keyboard focus to what shows the document.
  virtual void FocusContent() {}
  // The document window went to the back (another document's window became
  // active): a blinking caret stops, a selected range stays drawn.
  virtual void OnFrameDeactivate() {}
  wxScrollBar* GetScrollBarCtrl(bool vertical);
  wxWindow* GetCornerFiller();

protected:
  // The bars and the filler where the layout puts them, or all hidden.
  void PlaceScrollControls(const PVBottomBarLayout& layout, bool shown);
  // The height of the bottom bar: that of a horizontal scroll bar.
  static int BarHeight();
  // The box shown while the splitter pane of the other column is collapsed.
  PVWxSplitBox* splitBox_ = nullptr;
  // The split box shows while the splitter is in that pane state.
  bool ShowsSplitBox(int paneState) const;
  // The split box let go at the screen x: the column bar ends there.
  void SplitBoxDropped(int screenX);

private:
  void MakeScrollControls();

  wxScrollBar* hBar_ = nullptr;
  wxScrollBar* vBar_ = nullptr;
  wxWindow* filler_ = nullptr;
};

// A styled display shown in a sub-view; the display belongs to the editor.
class PVWxDisplayPane {
public:
  PVWxDisplayWindow* GetDisplayWindow() const { return window_; }
  PVDocDisplay* GetDisplay() const { return display_; }
  // Whether the caret stops when the keyboard focus goes to focus (null:
  // nowhere in this program's windows).
  bool StopsCaretOnFocusLoss(wxWindow* focus) const;

protected:
  // Made in the sub-view over the editor's main or second display slot,
  // scrolling with the sub-view's bars.
  void MakeDisplay(PVWxSubView& view, PVDocEditor& editor, const std::u16string& styleSheet, bool structure);
  void ReleaseDisplay(PVDocEditor* editor, bool structure);
  // Stops the caret's blinking when the focus rule says so for a window
  // that went to the back.
  void StopCaretOnDeactivate();
  const PVWxSubView* view_ = nullptr;
  PVWxDisplayWindow* window_ = nullptr;
  PVDocDisplay* display_ = nullptr;  // owned by the editor
};

// The normal, tags-on, plain-text and browse sub-views: the document above
// a bar of the split box, the mode buttons and the context line.
class PVWxSwitchableView : public PVWxSubView {
public:
  static constexpr int kContextLineId = 3009;
  static constexpr int kBrowseStripId = 3010;

  PVWxSwitchableView(wxWindow* parent, Scrolls scrolls);

  void LayoutControls() override;
  PVWxModeButton* GetModeButton(int viewType) const;
  PVWxContextLine* GetContextLine() const { return context_; }
  PVWxContextLine* GetBrowseStrip() const { return browseStrip_; }
  PVWxContextTracker* GetTracker() const { return tracker_; }
  // Marks the button of the view's type.
  void UpdateModeButtons();

protected:
  // What shows the document, laid out above the bar.
  virtual wxWindow* GetContent() const = 0;
  // A display and the plain text scroll with the sub-view's bars; the
  // browser keeps its own and takes the bars' room.
  virtual bool UsesScrollBars() const { return false; }
  // The context line's text at the caret.
  virtual std::u16string GetContextText() const { return {}; }
  // Whether the bar shows the mode button of the view type: the types the
  // view host offers.
  virtual bool ShowsModeButton(int viewType) const;
  bool IsBrowse() const;

private:
  void OnModeCommand(wxCommandEvent& event);
  void OnTrackerMoved();
  void OnIdle(wxIdleEvent& event);
  void OnPaint(wxPaintEvent& event);

  std::array<PVWxModeButton*, 4> buttons_{};
  PVWxContextLine* context_ = nullptr;
  PVWxContextLine* browseStrip_ = nullptr;
  PVWxContextTracker* tracker_ = nullptr;
  PVContextLineWidth contextWidth_;
};

// The normal and tags-on views: the editor's main display.
class PVWxMainView : public PVWxSwitchableView, public PVWxDisplayPane {
public:
  PVWxMainView(wxWindow* parent, PVDocEditor& editor, const std::u16string& styleSheet);
  int GetViewType() const override { return type_; }
  void SetViewType(int type) override;
  void ActivateDisplay(bool active) override;
  void FocusContent() override;
  void OnFrameDeactivate() override { StopCaretOnDeactivate(); }
  void Release(PVDocEditor* editor) { ReleaseDisplay(editor, false); }

protected:
  wxWindow* GetContent() const override;
  bool UsesScrollBars() const override { return true; }
  std::u16string GetContextText() const override;

private:
  int type_ = 0;
};

// The plain-text view: the document's markup in the source editor over
// the editor's source controller, scrolling with the view's own bars. A
// document window that shows only plain text holds one outside any view
// host: it has no mode buttons then.
class PVWxSourceView : public PVWxSwitchableView {
public:
  explicit PVWxSourceView(wxWindow* parent);
  int GetViewType() const override;
  void OnActivate() override;
  void FocusContent() override;
  // The text the view shows, as the source editor now holds it; empty
  // before the view has shown a document.
  std::u16string GetShownText() const;
  // The editor window over the controller's editor (made again for another).
  void ShowController(PVSourceController& controller);
  // The source editor, once the view has shown a document.
  SrcEditWnd* GetEditorWindow() const { return editor_; }
  // The caret's line and column.
  std::u16string GetContextText() const override;
  // Outside a view host: the view types whose mode buttons show; a click on
  // one goes to the window that holds the view as its command.
  void SetModesAlone(std::function<bool(int)> available) { modesAlone_ = std::move(available); }

protected:
  wxWindow* GetContent() const override;
  bool UsesScrollBars() const override { return true; }
  bool ShowsModeButton(int viewType) const override;

private:
  std::function<bool(int)> modesAlone_;
  SrcEditWnd* editor_ = nullptr;
  PVSourceController* controller_ = nullptr;
};

// The browse view: a web browser over the document's preview. The browser
// is made when it is first asked for: a web engine holds tens of megabytes
// of the process (and starts processes of its own), which a window that
// never shows a preview need not pay.
class PVWxBrowseView : public PVWxSwitchableView {
public:
  static constexpr int kBrowserId = 3012;
  // The browser is made only where the system has one.
  PVWxBrowseView(wxWindow* parent, bool withBrowser);
  ~PVWxBrowseView() override;
  int GetViewType() const override;
  void OnActivate() override;
  void LayoutControls() override;
  void FocusContent() override;
  // Makes the browser at the first call; null where there is none.
  PVWxWebBrowser* GetBrowser();

protected:
  wxWindow* GetContent() const override;

private:
  bool withBrowser_;
  std::unique_ptr<PVWxWebBrowser> browser_;
};

// The structure view: the editor's second display, an outline of the
// document, in the splitter's left column.
class PVWxStructView : public PVWxSubView, public PVWxDisplayPane {
public:
  PVWxStructView(wxWindow* parent, PVDocEditor& editor, const std::u16string& styleSheet);
  int GetViewType() const override;
  bool IsSwitchable() const override { return false; }
  void LayoutControls() override;
  void ActivateDisplay(bool active) override;
  void FocusContent() override;
  void OnFrameDeactivate() override { StopCaretOnDeactivate(); }
  void Release(PVDocEditor* editor) { ReleaseDisplay(editor, true); }
};

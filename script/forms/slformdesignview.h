#pragma once

#include "script/forms/slformrect.h"

class CSLFormWnd;
class CSLModule;
class CSLScriptView;

// A frame's place on the screen as it is kept for a view: its show state
// and its rectangle when restored. All zero: none kept.
struct SLWindowPlacement {
  int showState = 0;
  SLFormRect normal;
  bool IsKept() const { return showState != 0 || normal != SLFormRect{}; }
  bool operator==(const SLWindowPlacement&) const = default;
};

// The two views of a form being edited.
enum class SLFormView { kDesign, kCode };

// The pane ids of the two views that share one frame: the shown one is the frame's first pane.
inline constexpr int kSLPaneFirst = 0xE900;
inline constexpr int kSLPaneSecond = 0xE901;

// The view that shows a form for editing, as the forms modules see it: it
// holds the form window and lives in a frame of the window system. With a
// multiple-document main window the code view gets a frame of its own for
// the same document; otherwise it is a second view of the design view's
// frame and the two are swapped in it.
class SLFormDesignView {
public:
  virtual CSLFormWnd* GetFormWindow() const = 0;
  // Tells the view to show the form's new state.
  virtual void UpdateView() = 0;
  virtual bool IsMultipleDocumentMain() const = 0;

  // The code view in a new frame of the design view's document, given the
  // placement when one is passed; null when it cannot be made.
  virtual CSLScriptView* CreateCodeFrame(const SLWindowPlacement* placement) = 0;
  // The code view as the second view (pane kSLPaneSecond) of the design frame.
  virtual CSLScriptView* CreateCodeViewInDesignFrame() = 0;
  // The code view's frame, or in a shared frame the code view alone.
  virtual void DestroyCodeView(bool sharedFrame) = 0;
  // The breakpoint margin of the code view's editor.
  virtual void EnableCodeBreakpoints(bool enable) = 0;
  // The code view's document hears that its view changed.
  virtual void RefreshCodeDocument() = 0;

  // The frame that holds the view (the same one for both in a shared frame).
  virtual bool IsFrameMaximized(SLFormView view) const = 0;
  virtual bool IsFrameVisible(SLFormView view) const = 0;
  virtual void ShowFrame(SLFormView view, bool show) = 0;
  // Activates the frame, restored when it is iconic, and shows it.
  virtual void ActivateFrame(SLFormView view) = 0;
  virtual SLWindowPlacement GetFramePlacement(SLFormView view) const = 0;
  virtual void SetFramePlacement(SLFormView view, const SLWindowPlacement& placement) = 0;
  virtual void RecalcFrameLayout(SLFormView view) = 0;

  // The view's own window.
  virtual int GetPaneId(SLFormView view) const = 0;
  virtual void SetPaneId(SLFormView view, int id) = 0;
  virtual void ShowView(SLFormView view, bool show) = 0;
  virtual void EnableView(SLFormView view, bool enable) = 0;
  virtual void MakeActiveView(SLFormView view) = 0;
  virtual void RepaintView(SLFormView view) = 0;

  // The script objects dialog on the module, modal; true when it ended with
  // OK, with run set when the author asked for the script to run.
  virtual bool EditModuleObjects(CSLModule& module, bool& run) = 0;

protected:
  ~SLFormDesignView() = default;
};

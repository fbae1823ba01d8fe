#pragma once

#include "shell/views/pvbottombar.h"

#include <array>
#include <functional>
#include <string>

#include <wx/weakref.h>
#include <wx/window.h>

// The small owner-painted controls of a switchable sub-view's bottom bar.

// One view-mode button: its id is its mode command, which a click sends to
// the parent sub-view as a menu command.
class PVWxModeButton : public wxWindow {
public:
  PVWxModeButton(wxWindow* parent, int command, int viewType, const wxString& toolTip);
  void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }
  int GetViewType() const { return viewType_; }

private:
  void OnPaint(wxPaintEvent& event);
  void OnClick(wxMouseEvent& event);
  int viewType_;
  bool selected_ = false;
};

// The context line (and, in the browse view, the strip with its fixed
// text): the end of its text that fits, in a sunken frame.
class PVWxContextLine : public wxWindow {
public:
  PVWxContextLine(wxWindow* parent, int id);
  // Repaints only when the text changed.
  void SetText(const std::u16string& text);
  const std::u16string& GetText() const { return text_; }
  // The part of the text that the strip shows.
  std::u16string GetShownText();

private:
  void OnPaint(wxPaintEvent& event);
  std::u16string text_;
};

// The handle between the context line and the rest of the bar: dragged
// sideways inside its limits; tells its owner where it ended.
class PVWxContextTracker : public wxWindow {
public:
  static constexpr int kWidth = 5;
  PVWxContextTracker(wxWindow* parent, std::function<void()> moved);
  void SetLimits(int left, int right) {
    leftLimit_ = left;
    rightLimit_ = right;
  }
  // Moves the tracker's left edge there, kept inside the limits.
  void DragTo(int parentX);

private:
  void OnPaint(wxPaintEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  std::function<void()> moved_;
  int leftLimit_ = -1, rightLimit_ = -1;
  int grabX_ = 0;
};

// The narrow box that brings a collapsed splitter pane back: pressed, it
// drags the splitter's column bar, and where the mouse is let go (in screen
// coordinates) the bar ends.
class PVWxSplitBox : public wxWindow {
public:
  PVWxSplitBox(wxWindow* parent, std::function<void(int screenX)> dropped);
  ~PVWxSplitBox() override;

  // While the box is dragged, the line where the column bar will end,
  // across the window that holds the sub-view; null otherwise.
  wxWindow* GetTrackLine() const { return trackLine_.get(); }

private:
  void OnPaint(wxPaintEvent& event);
  void OnMouse(wxMouseEvent& event);
  void MoveTrackLine(int screenX);
  void EndTracking();
  std::function<void(int)> dropped_;
  // Owned by the window it crosses, which may go first.
  wxWeakRef<wxWindow> trackLine_;
};

// Draws the one-pixel edges of a rectangle in two colours at an inset.
void pvDrawEdges(wxDC& dc, const wxRect& rect, int inset, const wxColour& topLeft, const wxColour& bottomRight);

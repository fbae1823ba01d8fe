#pragma once

#include "layout/display/pvwindowhost.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/core/srceditview.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/font.h>
#include <wx/scrolbar.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

class SrcEditBuffer;
class SrcEditCommandHost;
class SrcEditWxClipboard;
class wxMenu;

// The source editor's window: the editor core over a buffer, painted on a
// buffered device in a fixed-pitch font, with the toolkit's caret (two
// pixels wide, one line high, hidden while a selection shows) and scroll
// bars: its own, or the bars of the view around it.
class SrcEditWnd : public wxWindow, public PVWindowHost {
public:
  // Over an editor of its own for the buffer.
  SrcEditWnd(wxWindow* parent, SrcEditBuffer& buffer, wxScrollBar* horizontal = nullptr,
             wxScrollBar* vertical = nullptr);
  // Over an editor that outlives the window (the source controller's).
  SrcEditWnd(wxWindow* parent, SrcEditView& view, wxScrollBar* horizontal = nullptr, wxScrollBar* vertical = nullptr);
  ~SrcEditWnd() override;

  SrcEditCore& Core() { return view_->Core(); }
  SrcEditBuffer& Buffer() { return view_->Buffer(); }
  // The face and size of the editor font (default_font_name,
  // default_font_size); the rows are laid out again.
  void SetEditorFont(const wxString& face, int pointSize);
  const wxFont& GetEditorFont() const { return font_; }
  // The width of one character of the editor font.
  PVInt32 EditorCharWidth() const { return view_ ? view_->CharWidth() : 0; }
  // The core's state on screen: caret, bars and a repaint, after a change
  // made from outside the window's own events.
  void SyncView();
  // Whether files may be dropped here (the document side takes them).
  bool TakesDroppedFiles() const;
  // Paints a client rectangle: the window's paint, and a picture for
  // whoever asks.
  void PaintTo(wxDC& dc, const wxRect& box);

  // The document side the window's commands and typing go to; without one
  // the window dispatches nothing and types without a run.
  void SetCommandHost(SrcEditCommandHost* host) { host_ = host; }
  SrcEditCommandHost* GetCommandHost() const { return host_; }
  // A window command: a key of the editor's table, a menu entry.
  void RunCommand(PVInt32 id);
  bool IsCommandEnabled(PVInt32 id) const;
  // A typed character (Enter, Escape, and characters from space up); 0 or
  // the refusal's result code.
  int TypeChar(PVWChar c);
  void EndTypingRun();
  // The context menu's entries with their enabled states; at a client point,
  // or at the caret for (-1, -1).
  // Drag and drop: the caret follows the place a drag would drop at; a text
  // dropped at a client point is moved (from this window or another editor
  // window) or copied there as one undoable step; false when nothing went in.
  // While a drag is over the window the drop place shows as a grey caret,
  // and near an edge of the text the view scrolls towards it.
  void ShowDropPlace(PVInt32 x, PVInt32 y);
  void EndDropPlace();
  bool DropText(const std::u16string& text, PVInt32 x, PVInt32 y, bool copy);
  // Files dropped at a client point, whole paths in drop order.
  bool DropFiles(const std::vector<std::u16string>& paths, PVInt32 x, PVInt32 y);
  // The grey caret's top left, while a drag shows one.
  std::optional<wxPoint> GetDropCaret() const { return dropCaret_; }
  // The selected text dragged out; whether it went anywhere.
  bool StartDrag();

  std::unique_ptr<wxMenu> MakeContextMenu() const;
  // The command of a context-menu entry's id; 0 for another id.
  static PVInt32 ContextMenuCommand(int menuId);
  wxPoint ContextMenuPoint() const;

  // What the core asks of its window.
  PVInt32 GetClientWidth() const override;
  PVInt32 GetClientHeight() const override;
  void InvalidateAll() override { Refresh(false); }
  void InvalidateRect(const PVRect16& rect) override;
  void ScrollPixels(PVInt32 dx, PVInt32 dy) override;
  void UpdateNow() override { Update(); }
  void SetScrollBar(bool vertical, PVInt32 maximum, PVInt32 page, PVInt32 position) override;
  void StartTimer(PVInt32, PVInt32) override {}
  void StopTimer(PVInt32) override {}
  void Post(std::shared_ptr<PVPostedCommand>) override {}
  void ShowCursor(PVInt32) override {}
  void OverlayChanged(const std::vector<PVRect16>& areas) override;
  void CaptureMouse() override { wxWindow::CaptureMouse(); }
  void ReleaseMouse() override {
    if (HasCapture()) wxWindow::ReleaseMouse();
  }

private:
  SrcEditWnd(wxWindow* parent, std::unique_ptr<SrcEditView> owned, SrcEditView* view, wxScrollBar* horizontal,
             wxScrollBar* vertical);
  void MeasureFont();
  void PlaceCaret();
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnScroll(wxScrollWinEvent& event);
  void OnBarScroll(wxScrollEvent& event);
  void OnWheel(wxMouseEvent& event);
  void OnFocus(wxFocusEvent& event);
  void BindInput();
  void OnKeyDown(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftDClick(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnTimer(wxTimerEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnMenu(wxCommandEvent& event);
  void OnSetCursor(wxSetCursorEvent& event);
  // The editing keys the window handles itself.
  bool RunOwnCommand(PVInt32 id);
  void Dispatch(PVInt32 id);
  void Backspace();
  void Tab();
  void BackTab();
  bool OpenTypingRun();
  // A mouse selection ends: timer, capture, an empty selection dropped.
  void EndMouseSelection();
  void DragTo(const wxPoint& point);
  // The grey caret to the place (none: gone), the old and new places repainted.
  void MoveDropCaret(std::optional<wxPoint> place);
  static constexpr int kDropCaretWidth = 2;
  bool IsLocked() const;
  // The screen and the bars after the core changed.
  void Changed();
  wxScrollBar* BarCtrl(bool vertical) const { return vertical ? vBar_.get() : hBar_.get(); }

  std::unique_ptr<SrcEditView> ownedView_;
  SrcEditView* view_;
  wxFont font_;
  bool hasFocus_ = false;
  SrcEditCommandHost* host_ = nullptr;
  std::unique_ptr<SrcEditWxClipboard> clipboard_;
  wxTimer dragTimer_;
  bool mouseCaptured_ = false;
  bool skipTick_ = false;
  bool inMove_ = false;
  bool beepNext_ = true;
  PVInt32 selectionMode_ = 1;
  wxPoint mousePoint_;
  wxWeakRef<wxScrollBar> hBar_;
  wxWeakRef<wxScrollBar> vBar_;
  std::optional<wxPoint> dropCaret_;
};

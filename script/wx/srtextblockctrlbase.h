#pragma once

#include "script/textblock/srtextblockctrllogic.h"

#include <wx/window.h>

#include <functional>
#include <memory>

class wxDC;

// The window of a text block: it forwards the toolkit's events to the
// control's logic and paints what the logic holds, double-buffered.
class CSRTextBlockCtrlBase : public wxWindow, public ISRTextBlockView {
public:
  CSRTextBlockCtrlBase(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0);
  ~CSRTextBlockCtrlBase() override;

  using LogicFactory = std::function<std::unique_ptr<CSRTextBlockCtrlLogic>(ISRTextBlockView&)>;

  CSRTextBlockCtrlLogic& Logic() { return *m_logic; }

  // ISRTextBlockView
  SRPoint ClientSize() const override;
  bool HasFocus() const override;
  void SetFocus() override { wxWindow::SetFocus(); }
  void CaptureMouse() override { wxWindow::CaptureMouse(); }
  void ReleaseMouse() override { wxWindow::ReleaseMouse(); }
  bool HasCapture() const override { return wxWindow::HasCapture(); }
  void ShowCaret(int height) override;
  void MoveCaret(SRPoint client) override;
  void Invalidate() override { Refresh(false); }
  void SetScrollBar(SROrient orient, const SRScrollBar& bar) override;
  int ScrollBarThickness(SROrient orient) const override;
  long long NowMillis() const override;
  bool KeyPending() const override;
  int DoubleClickMillis() const override;
  SRPoint DoubleClickSize() const override;

protected:
  // For controls whose logic derives from the base logic.
  CSRTextBlockCtrlBase(wxWindow* parent, wxWindowID id, const LogicFactory& makeLogic,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);
  // A key press before the logic sees it; true when it was taken.
  virtual bool PreTranslateKey(const wxKeyEvent&) { return false; }
  // Drawn after the text, in the same coordinates (the scroll position at 0, 0).
  virtual void OnDrawExtra(wxDC&) {}

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnScroll(wxScrollWinEvent& event);
  void DrawText(wxDC& dc, const SRRect& clip, const wxColour* only);

  std::unique_ptr<CSRTextBlockCtrlLogic> m_logic;
};

#pragma once

#include "layout/display/pvwindowhost.h"
#include "layout/wx/pvwxdrawsurface.h"
#include "platform/ime/pvimecontext.h"
#include "platform/wx/pvwxbackgroundtimer.h"

#include <functional>
#include <memory>

#include <wx/scrolbar.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

class PVDocDisplay;
class PVDocEditor;
struct PVDocRect;
class PVWxTagTipHost;
struct PVWindowMessage;

// The window a document display draws in: turns the toolkit's paint, size,
// scroll, key, mouse, focus, capture and timer events into calls on the
// display, and does what the display asks of its window. The caret and the
// selection are drawn over the painted content from the display's state.
// With inline input methods on, the text being composed shows at the caret
// and is handed to the document before the view scrolls, resizes or loses
// the focus.
class PVWxDisplayWindow : public wxWindow, public PVWindowHost, public PVImeClient {
public:
  // With scroll bars of its own.
  PVWxDisplayWindow(wxWindow* parent, wxWindowID id = wxID_ANY);
  // Scrolling with bars of the view around it (either may be null: the
  // window's own bar in its place). The display sets them and they scroll it.
  PVWxDisplayWindow(wxWindow* parent, wxScrollBar* horizontal, wxScrollBar* vertical);
  ~PVWxDisplayWindow() override;

  // The display shown (not owned); it is attached to this window.
  void SetDisplay(PVDocDisplay* display);
  PVDocDisplay* GetDisplay() const { return display_; }
  // The surface the display measures and paints on.
  PVWxDrawSurface& GetSurface() { return surface_; }
  // Paints a client rectangle with the caret and selection over it: the
  // window's paint, and a picture of the window for whoever asks.
  void PaintTo(wxDC& dc, const wxRect& box);
  // The tag tips of the window.
  PVWxTagTipHost& GetTagTips() { return *tagTips_; }
  // The view's bar it scrolls with, or null for its own.
  wxScrollBar* GetScrollBarCtrl(bool vertical) const { return vertical ? vBar_.get() : hBar_.get(); }
  // Whether losing the focus to that window (null: outside the program)
  // stops the caret and takes the display's activation; without a rule it
  // always does.
  using FocusLossRule = std::function<bool(wxWindow* newFocus)>;
  void SetFocusLossRule(FocusLossRule rule) { focusLossRule_ = std::move(rule); }

  // The window the display sees.
  PVInt32 GetClientWidth() const override;
  PVInt32 GetClientHeight() const override;
  void InvalidateAll() override { Refresh(false); }
  void InvalidateRect(const PVRect16& rect) override;
  void ScrollPixels(PVInt32 dx, PVInt32 dy) override;
  void* GetNativeWindow() override { return static_cast<wxWindow*>(this); }
  void UpdateNow() override;
  void SetScrollBar(bool vertical, PVInt32 maximum, PVInt32 page, PVInt32 position) override;
  void StartTimer(PVInt32 id, PVInt32 milliseconds) override;
  void StopTimer(PVInt32 id) override;
  void Post(std::shared_ptr<PVPostedCommand> command) override;
  void ShowCursor(PVInt32 id) override;
  void OverlayChanged(const std::vector<PVRect16>& areas) override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  void DragSelection() override;

  // Takes part in inline composition as the view of that type over the
  // editor (when the shared input context exists).
  void SetImeView(const PVDocEditor* editor, int viewType);
  // Places the composition at the caret.
  void UpdateImePosition();
  // Types the pending composition into the document.
  void FlushComposition();
  void OnCompositionStarted() override { UpdateImePosition(); }
  void OnCompositionChanged() override;

private:
  PVWxDisplayWindow(wxWindow* parent, wxWindowID id, long scrollStyle);
  void Dispatch(const PVWindowMessage& message);
  PVWindowMessage MouseMessage(int kind, const wxMouseEvent& event) const;
  void DrawOverlay(wxDC& dc);
  void DrawComposition(wxDC& dc, const PVDocRect& caret);
  void TypeText(std::u16string_view text);
  void TypeChar(PVUInt32 codePoint, bool shift);
  void DispatchChar(PVWChar unit, bool shift);
  bool IsComposing() const;
  void AssociateIme();

  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnScroll(wxScrollWinEvent& event);
  void OnBarScroll(wxScrollEvent& event);
  void RunScroll(wxEventType type, int position, bool vertical);
  void OnKeyDown(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnWheel(wxMouseEvent& event);
  void OnFocus(wxFocusEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnTimer(wxTimerEvent& event);
  // A display that shows its first screen only lays out the rest once that
  // screen is painted, a slice at each tick of the layout timer, which
  // waits for the input and paints at hand.
  void CompleteLayoutAfterPaint();
  void OnLayoutTimer();
  // The rest of the layout runs in one window at a time, first in the
  // windows whose layouts give back the most memory as they go (that memory
  // is what the next window's records then take: the views' records never
  // stand whole all at once), else in the order their first screens were
  // painted.
  bool LaysOutBefore(const PVWxDisplayWindow& other) const;
  bool WaitsForAnotherLayout() const;

  PVDocDisplay* display_ = nullptr;  // not owned
  PVWxDrawSurface surface_;
  wxTimer caretTimer_;
  PVWxBackgroundTimer layoutTimer_;
  // When the layout timer was started after a first screen's paint.
  PVUInt64 layoutTurn_ = 0;
  PVInt32 laidOutWidth_ = -1;
  const PVDocEditor* imeEditor_ = nullptr;  // set while the window takes part in composition
  int imeViewType_ = 0;
  bool imeAssociated_ = false;
  std::unique_ptr<PVWxTagTipHost> tagTips_;
  // The view's bars, which may go before this window.
  wxWeakRef<wxScrollBar> hBar_;
  wxWeakRef<wxScrollBar> vBar_;
  // What each bar (horizontal, vertical) was last set to.
  struct BarSetting {
    int position = -1, page = -1, range = -1;
    bool operator==(const BarSetting&) const = default;
  };
  BarSetting lastBarSetting_[2];
  FocusLossRule focusLossRule_;

  wxDECLARE_EVENT_TABLE();
};

#pragma once

#include "forms/designer/view/larkdesignwindow.h"

#include <memory>

class CLarkView;
class CTrackerTip;
class LarkWxCaptureDragLoop;
class LarkWxFormWindow;
class wxMouseEvent;
class wxScrollWinEvent;

// The design views read Shift, Ctrl and Alt from the toolkit's keyboard state.
void LarkWxInstallKeyStateReader();

// The toolkit's face of a design view: the form's window hands its mouse
// buttons, moves, keys and the loss of the mouse capture to the view in
// design mode, draws the view's design overlay over the objects, and
// answers the view's capture, cursor, painting and scrolling: the
// window's scroll bars (when it was made with them) move over the zoomed
// form, whose device units are the window's points plus the scroll position.
class LarkWxDesignWindow final : public ILarkDesignWindow {
public:
  LarkWxDesignWindow(LarkWxFormWindow& window, CLarkView& view);
  ~LarkWxDesignWindow() override;
  LarkWxDesignWindow(const LarkWxDesignWindow&) = delete;
  LarkWxDesignWindow& operator=(const LarkWxDesignWindow&) = delete;

  bool IsMouseCaptured() const override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  void RedrawNow() override;
  void ShowCursor(PVInt32 cursorId) override;
  LarkPoint GetScrollPosition() const override { return m_scroll; }
  void SetScrollPosition(LarkPoint position) override;
  void ScrollContents(PVInt32 dx, PVInt32 dy) override;
  void SetScrollSizes(LarkSize total) override;
  void PutChildWindowOnTop(void* childWindow) override;
  std::unique_ptr<ILarkInPlaceControl> CreateInPlaceControl() override;
  std::unique_ptr<ILarkPropertyWindowFace> MakePropertyWindow(CLarkView& view, bool modal,
                                                              const LarkPropertyDlgMaker& maker) override;
  void RunCaptureDrag(ILarkCaptureDrag& drag) override;
  void ShowTrackingTip(LarkPoint reference, LarkSize object, const std::u16string& text) override;
  void HideTrackingTip() override;

private:
  class Handlers;
  LarkWxFormWindow& m_window;
  CLarkView& m_view;
  std::unique_ptr<Handlers> m_handlers;
  // The scroll bars show the position over the total.
  void UpdateScrollBars();
  void OnScroll(wxScrollWinEvent& event);
  void OnWheel(wxMouseEvent& event);

  LarkPoint m_scroll;  // device units of the window's top-left corner
  LarkSize m_total;    // the whole scrolled area; none: the window's client area
  std::unique_ptr<LarkWxCaptureDragLoop> m_dragLoop;
  std::unique_ptr<CTrackerTip> m_tip;
};

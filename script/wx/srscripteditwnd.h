#pragma once

#include "script/editctrl/srscripteditctrl.h"
#include "script/wx/srsyntaxeditwnd.h"

#include <wx/timer.h>
#include <wx/weakref.h>

class CSRCompletionPopup;
class CSRLineMarginWnd;
class CSRTipWnd;

// The script edit control as the script editor shows it: the flag margin
// beside it (a sibling window of the same parent), the completion pop-up and
// the tip, which follow the control when its frame moves.
class CSRScriptEditWnd : public CSRSyntaxEditWnd, public ISRCompletionScreen {
public:
  static constexpr int kFollowMillis = 500;

  CSRScriptEditWnd(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);
  // With a control of a derived kind, made by the factory.
  CSRScriptEditWnd(wxWindow* parent, wxWindowID id, const LogicFactory& makeLogic,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
  ~CSRScriptEditWnd() override;

  CSRScriptEditCtrl& Script() { return static_cast<CSRScriptEditCtrl&>(Logic()); }
  CSRLineMarginWnd& Margin() { return *m_margin; }
  CSRCompletionPopup& Popup() { return *m_popup; }
  CSRTipWnd& TipWindow() { return *m_tip; }
  // Places margin and control together in the parent's client area.
  void PlaceWithMargin(const wxRect& rect);
  void ShowMargin(bool show);

  // ISRCompletionScreen
  SRPoint ClientToScreen(SRPoint client) const override;
  int ScreenHeight() const override;
  SRRect OwnerScreenRect() const override;
  int ItemTextWidth(std::u16string_view name) const override;
  int ItemHeight() const override;
  int ScrollBarWidth() const override;
  SRPoint TipTextSize(std::u16string_view text, int maxWidth) const override;
  bool FocusGoesToCompletion() const override;
  void CompletionChanged() override;
  void TipChanged() override;

protected:
  // The control's separator lines, then the margin's repaint when the
  // first visible line moved.
  void OnDrawExtra(wxDC& dc) override;

private:
  void OnSize(wxSizeEvent& event);
  void OnFollowTimer(wxTimerEvent& event);
  void UpdateFollowing();

  // A sibling: the parent may destroy it first.
  wxWeakRef<CSRLineMarginWnd> m_margin;
  CSRCompletionPopup* m_popup = nullptr;
  CSRTipWnd* m_tip = nullptr;
  wxTimer m_follow;
  wxPoint m_lastScreenPos;
  wxRect m_place;
  wxWindow* m_focusTarget = nullptr;
  bool m_bMarginShown = true;
};

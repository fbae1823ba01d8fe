#pragma once

#include "forms/framework/larkgeometry.h"

class CLarkCtrl;

// Activating an embedded control with a single click in the designer: a
// press on a control that asks for it waits up to its limit (one and a half
// double-click times) for the click to end. Moving the cursor 10 units or
// more either way, a double click, or a second press while it waits ends
// the wait without activating; a wait that ends with the button released
// activates the control. The window samples the mouse while it waits.
class CLarkClickActivation {
public:
  enum class Outcome { Waiting, Activate, NoActivation };
  static constexpr PVInt32 kMoveLimit = 10;

  // A press at the point (device units) on the control begins a wait of
  // limitMs; a press while a wait runs is a second click: that wait ends and
  // none begins. True when a wait began.
  bool Begin(CLarkCtrl& site, LarkPoint press, PVInt32 limitMs);
  // The cursor (device units), the left button and the time since the press.
  Outcome Sample(LarkPoint cursor, bool leftDown, PVInt32 elapsedMs);
  void OnDoubleClick() { End(); }
  // The control went (deleted, the view closes): the wait ends unanswered.
  void Forget(const CLarkCtrl* site);
  bool IsWaiting() const { return m_pSite != nullptr; }
  CLarkCtrl* GetSite() const { return m_pSite; }

private:
  void End() { m_pSite = nullptr; }

  CLarkCtrl* m_pSite = nullptr;  // not owned: an object of the view's list
  LarkPoint m_ptPress;
  PVInt32 m_nLimit = 0;
  bool m_bReleased = false;
};

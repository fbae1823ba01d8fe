/*
 * Runs one click wait at a time: Begin records the press, and repeated Sample calls decide its
 * outcome. The site pointer doubles as the running flag, so clearing it is all that ending a wait
 * takes.
 */
#include "forms/designer/view/larkdesignembeddedclick.h"

#include <cstdlib>

bool CLarkClickActivation::Begin(CLarkCtrl& site, LarkPoint press, PVInt32 limitMs) {
  if (IsWaiting()) {
    End();
    return false;
  }
  m_pSite = &site;
  m_ptPress = press;
  m_nLimit = limitMs;
  m_bReleased = false;
  return true;
}

CLarkClickActivation::Outcome CLarkClickActivation::Sample(LarkPoint cursor, bool leftDown, PVInt32 elapsedMs) {
  if (!IsWaiting()) return Outcome::NoActivation;
  if (std::abs(cursor.x - m_ptPress.x) >= kMoveLimit || std::abs(cursor.y - m_ptPress.y) >= kMoveLimit) {
    End();
    return Outcome::NoActivation;
  }
  // A release is remembered, so a button pressed again before the limit does not undo it.
  if (!leftDown) m_bReleased = true;
  if (elapsedMs < m_nLimit) return Outcome::Waiting;
  End();
  return m_bReleased ? Outcome::Activate : Outcome::NoActivation;
}

void CLarkClickActivation::Forget(const CLarkCtrl* site) {
  if (site == m_pSite) End();
}

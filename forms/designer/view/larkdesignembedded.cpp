// Embedded controls in design mode: the designer keeps their input (it is
// re-posted to the view) unless a control is active in place, and a single
// click activates a control that asks for it once the click has ended.
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/objects/larkctrl.h"

#include <algorithm>
#include <utility>

namespace {

bool windowInChain(const CLarkCtrl& control, std::span<const void* const> chain) {
  const ILarkChildWindow* window = control.GetChildWindow();
  return window && std::find(chain.begin(), chain.end(), window->GetNativeWindow()) != chain.end();
}

}  // namespace

bool CLarkView::RouteEmbeddedInput(std::span<const void* const> chain, PVUInt32 message) {
  if (!IsDesignMode() || chain.empty()) return false;
  // One pass finds the first control whose window is in the chain and the
  // first control active in place (with live controls allowed), whose own
  // input it is when its window is in the chain.
  const bool live = LarkGetSettings()->m_bLiveControls != 0;
  bool activeSeen = !live;
  CLarkCtrl* site = nullptr;
  const PVInt32 last = GetLastControlIndex();
  for (PVInt32 i = 0; i <= last && !(site && activeSeen); ++i) {
    auto* control = dynamic_cast<CLarkCtrl*>(Objects()[std::size_t(i)]);
    if (!control) continue;
    const bool inChain = windowInChain(*control, chain);
    if (!activeSeen && control->IsActiveInPlace()) {
      if (inChain) return false;
      activeSeen = true;
    }
    if (inChain && !site) site = control;
  }
  if (!site) return false;
  if (message == kLarkMsgLButtonDown && site->ActivatesOnClick()) m_pClickedControl = site;
  return LarkIsMouseMessage(message) || LarkIsKeyMessage(message);
}

CLarkCtrl* CLarkView::GetActiveControlSite() const {
  if (!LarkGetSettings()->m_bLiveControls) return nullptr;
  const PVInt32 last = GetLastControlIndex();
  for (PVInt32 i = 0; i <= last; ++i) {
    auto* control = dynamic_cast<CLarkCtrl*>(Objects()[std::size_t(i)]);
    if (control && control->IsActiveInPlace()) return control;
  }
  return nullptr;
}

void CLarkView::DeactivateActiveControl() {
  if (CLarkCtrl* active = GetActiveControlSite()) active->DeactivateInPlace();
}

void CLarkView::OnLeftButtonDown(LarkPoint device) {
  CLarkCtrl* pending = std::exchange(m_pClickedControl, nullptr);
  if (pending && pending->ActivatesOnClick()) {
    const PVInt32 limit = m_pDesignWindow ? m_pDesignWindow->GetDoubleClickTime() * 3 / 2 : 0;
    if (!m_clickWait.Begin(*pending, device, limit) || !m_pDesignWindow) {
      m_clickWait.Forget(pending);
      return;
    }
    m_pDesignWindow->SampleMouse([this](LarkPoint cursor, bool leftDown, PVInt32 elapsedMs) {
      CLarkCtrl* site = m_clickWait.GetSite();
      // The control left the form while the click waited.
      if (!site || IndexInList(site) < 0) {
        m_clickWait.Forget(site);
        return false;
      }
      const CLarkClickActivation::Outcome outcome = m_clickWait.Sample(cursor, leftDown, elapsedMs);
      if (outcome == CLarkClickActivation::Outcome::Activate && LarkGetSettings()->m_bLiveControls) {
        if (GetActiveControlSite() != site) DeactivateActiveControl();
        site->ActivateInPlace();
      }
      return outcome == CLarkClickActivation::Outcome::Waiting;
    });
    return;
  }
  // A press anywhere else ends a waiting click.
  m_clickWait.Forget(m_clickWait.GetSite());
  CLarkCtrl* active = GetActiveControlSite();
  if (!active || active->GetDrawRect(nullptr).Contains(DeviceToLogicalPoint(device))) return;
  DeactivateActiveControl();
}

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

bool isMouseMessage(PVUInt32 message) { return message >= kLarkMsgMouseMove && message <= kLarkMsgMouseLast; }
bool isKeyMessage(PVUInt32 message) { return message >= kLarkMsgKeyFirst && message <= kLarkMsgKeyLast; }

bool windowInChain(const CLarkCtrl& control, std::span<const void* const> chain) {
  const ILarkChildWindow* window = control.GetChildWindow();
  return window && std::find(chain.begin(), chain.end(), window->GetNativeWindow()) != chain.end();
}

}  // namespace

bool CLarkView::RouteEmbeddedInput(std::span<const void* const> chain, PVUInt32 message) {
  if (!IsDesignMode() || chain.empty()) return false;
  if (const CLarkCtrl* active = GetActiveControlSite(); active && windowInChain(*active, chain)) return false;
  CLarkCtrl* site = FindControlSite(chain);
  if (!site) return false;
  if (message == kLarkMsgLButtonDown && site->ActivatesOnClick()) m_pClickedControl = site;
  return isMouseMessage(message) || isKeyMessage(message);
}

CLarkCtrl* CLarkView::FindControlSite(std::span<const void* const> chain) const {
  const PVInt32 last = GetLastControlIndex();
  for (PVInt32 i = 0; i <= last; ++i)
    if (auto* control = dynamic_cast<CLarkCtrl*>(Objects()[std::size_t(i)]); control && windowInChain(*control, chain))
      return control;
  return nullptr;
}

CLarkCtrl* CLarkView::GetActiveControlSite() const {
  if (!LarkGetSettings()->m_bLiveControls) return nullptr;
  const PVInt32 last = GetLastControlIndex();
  for (PVInt32 i = 0; i <= last; ++i) {
    auto* control = dynamic_cast<CLarkCtrl*>(Objects()[std::size_t(i)]);
    if (control && control->IsActiveInPlace() && control->CanActivateInPlace()) return control;
  }
  return nullptr;
}

void CLarkView::DeactivateActiveControl() {
  if (CLarkCtrl* active = GetActiveControlSite()) active->DeactivateInPlace();
}

void CLarkView::OnLeftButtonDown(LarkPoint device) {
  auto* pending = dynamic_cast<CLarkCtrl*>(std::exchange(m_pClickedControl, nullptr));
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
      if (outcome == CLarkClickActivation::Outcome::Activate && LarkGetSettings()->m_bLiveControls &&
          site->CanActivateInPlace()) {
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

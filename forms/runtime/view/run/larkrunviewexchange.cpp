// The data exchange of a running form: every windowed control, last first,
// exchanges its value; then each tells the variable groups it changed,
// which are rebound and saved.
#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/objects/larkocx.h"
#include "forms/framework/util/larknotsupported.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/runtime/view/larkrunview.h"

#include <algorithm>

namespace {

// A disabled window takes no part, unless it is an ActiveX control's.
bool takesPart(const CLarkCtrl& control) {
  const ILarkChildWindow* window = control.GetChildWindow();
  return window && (window->IsEnabled() || dynamic_cast<const CLarkOcx*>(&control));
}

}  // namespace

bool CLarkRunView::UpdateData(bool save) {
  LarkDataExchange exchange;
  exchange.save = save;
  DoDataExchange(exchange);
  return !exchange.failed;
}

void CLarkRunView::DoDataExchange(LarkDataExchange& exchange) {
  if (IsDesignMode()) return;
  std::vector<CLarkCtrl*> controls;
  for (std::size_t i = 0; i < m_objects.GetCount() && m_objects[i]->IsWindowedControl(); ++i)
    if (auto* control = dynamic_cast<CLarkCtrl*>(m_objects[i])) controls.push_back(control);
  const bool locked = m_bUpdateLock;
  m_bUpdateLock = true;
  const auto restore = [&] {
    m_pExchangeObject = nullptr;
    m_bUpdateLock = locked;
  };
  int direction = exchange.direction();
  try {
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
      CLarkCtrl* control = *it;
      m_pExchangeObject = control;
      if (!takesPart(*control)) continue;
      exchange.control = control;
      LarkServerLock lock(m_pServer);
      const bool exchanged = control->ValidateBoundValue(&direction);
      CheckStop();
      if (!exchanged) {
        exchange.failed = true;
        m_bUpdateLock = locked;
        return;
      }
    }
    // A failed notification (negative) changes no group; the frame object
    // hears of it once a data server serves the form.
    int groups = 0;
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
      if (takesPart(**it)) groups |= std::max((*it)->ResolveIfUnset(&direction), 0);
    restore();
    if (!exchange.save) return;
    if (groups) RebindAll(0);
    for (int bit = 0; bit < 31; ++bit)
      if (groups & (1 << bit) && m_pServer) m_pServer->SaveLoadFile(1 << bit, false);
    SetModified(false);
  } catch (Failure* failure) {
    restore();
    if (!LarkIsNotSupported(failure)) throw;
    EndRun();
  }
}

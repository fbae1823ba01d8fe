// Events of a running form under the data server's lock, user changes,
// data commits and the rebinding of every object.
#include "forms/framework/larkbinding.h"
#include "forms/framework/larkobjectrefresh.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/util/larknotsupported.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"

bool CLarkRunView::FireEvent(CLarkBinding& binding, SLEventArgs* args) {
  if (!GetScriptEngine() || binding.IsEmpty()) return true;
  return CallLocked([&] {
    m_pScripts->RunBinding(binding, args);
    CheckStop();
  });
}

int CLarkRunView::RunBinding(CLarkBinding& binding, SLEventArgs* args) {
  // An effect object points at its caller's effect only while the handler runs.
  struct Detach {
    CLarkRunView& view;
    ~Detach() { view.DetachDragEffect(); }
  } detach{*this};
  return FireEvent(binding, args) ? 1 : 0;
}

void CLarkRunView::NotifyObjectChanged(CLarkOb& object) { ApplyChanges(&object); }

void CLarkRunView::ApplyChanges(CLarkOb* object) {
  if (IsDesignMode() || m_bUpdateLock) return;
  if (object) FireEvent(object->m_bindClick, nullptr);
  bool accepted = true;
  if (m_nUpdateMode == 1)
    accepted = CommitData(true);
  else
    SetModified(true);
  if (!accepted) return;
  // A control that notifies its refreshed value changes nothing more.
  const bool locked = m_bUpdateLock;
  m_bUpdateLock = true;
  for (std::size_t i = 0; i < m_objects.GetCount() && m_objects[i]->IsWindowedControl(); ++i)
    if (auto* control = dynamic_cast<CLarkCtrl*>(m_objects[i]); control && control->GetChildWindow()) {
      control->Update(false, 0);
      control->OnFormChanged();
    }
  m_bUpdateLock = locked;
}

bool CLarkRunView::CommitData(bool broadcast) {
  SetWaitCursor(true);
  const bool saved = UpdateData(true);
  SetWaitCursor(false);
  if (!saved && m_pExchangeObject) {
    CLarkCtrl* failed = m_pExchangeObject;
    failed->SetFocus();
    bool after = false;
    for (std::size_t i = 0; i < m_objects.GetCount(); ++i) {
      after = after || m_objects[i] == failed;
      if (auto* control = dynamic_cast<CLarkCtrl*>(m_objects[i]); after && control) control->Update(false, 0);
    }
    return false;
  }
  const PVInt32 focus = m_pRunWindow ? m_pRunWindow->GetFocusId() : 0;
  const CLarkOb* focused = focus ? FindControl(PVUInt16(focus)) : nullptr;
  const auto* focusedControl = dynamic_cast<const CLarkCtrl*>(focused);
  if (!focusedControl || !focusedControl->GetChildWindow() || !focusedControl->GetChildWindow()->IsEnabled())
    MoveFocus(-1, 0);
  if (broadcast && RunsOnOpen()) {
    PumpAllForms(false);
    RebindAllForms(0);
  }
  return true;
}

void CLarkRunView::RebindAll(int argument) {
  if (IsDesignMode()) return;
  const bool locked = m_bUpdateLock;
  m_bUpdateLock = true;
  if (UsesFrameOb() && argument && m_pFrameOb) m_pFrameOb->AttachLocals(this, false);
  bool stopped = false;
  for (std::size_t i = 0; i < m_objects.GetCount() && !stopped; ++i) {
    CLarkOb* object = m_objects[i];
    stopped = !CallLocked([object] { object->ResolveBindings(); });
  }
  if (!stopped) stopped = !CallLocked([this] {
    if (m_pViewOb) m_pViewOb->ResolveBindings();
    if (UsesFrameOb() && m_pFrameOb) m_pFrameOb->ResolveBindings();
  });
  m_bUpdateLock = locked;
  if (stopped) EndRun();
}

namespace {

// Each run view of the process. A view may end while another works: the
// list is taken as it is now.
template <class Work>
void forEachRunView(Work work) {
  const std::vector<ILarkView*> views = LarkGetSettings()->m_runViews;
  for (ILarkView* view : views)
    if (auto* runView = dynamic_cast<CLarkRunView*>(view)) work(*runView);
}

}  // namespace

void CLarkRunView::RebindAllForms(int argument) {
  forEachRunView([argument](CLarkRunView& view) { view.RebindAll(argument); });
}

int CLarkRunView::RefreshObjects(bool pump) {
  if (m_bRedrawSuspended || !m_pRunWindow) return 0;
  return int(LarkRefreshObjects(*this, pump));
}

void CLarkRunView::PumpAllForms(bool pump) {
  forEachRunView([pump](CLarkRunView& view) {
    if (!view.IsDesignMode()) view.RefreshObjects(pump);
  });
}

PVInt32 CLarkRunView::AllocControlId(CLarkOb& object) { return RegisterControl(&object); }

void CLarkRunView::RegisterAccelerator(PVInt32 character, CLarkOb* object) {
  if (character <= 0 || character > 0xFF) return;
  const char key = static_cast<char>(character);
  // Null frees the character.
  RegisterMnemonic(key, object);
}

void CLarkRunView::OnControlCommand(CLarkCtrl& /*sender*/, PVInt32 controlId, PVUInt32 code) {
  RouteCommand(PVUInt32(controlId), code);
}

void CLarkRunView::PostFormMessage(const LarkFormMessage& message) {
  if (message.message != kLarkMsgOpenDocument) return;
  PostCall([this, path = message.path] {
    if (!path.empty()) OpenFormFile(path);
  });
}

// The run of a form in its view: the initial update, Run and Stop, the
// switch between design and run mode, stop requests and the end of a run.
#include "forms/framework/larksettings.h"
#include "forms/framework/objects/larkocx.h"
#include "forms/framework/util/larknotsupported.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"

#include <algorithm>

namespace {

bool isActiveX(const CLarkOb* object) { return dynamic_cast<const CLarkOcx*>(object) != nullptr; }

}  // namespace

// With a run window the call goes to that window's queue and holds only a weak reference to
// m_alive, so it is skipped if it comes up after the view has let m_alive go. Without a window it
// waits in m_posted until RunPostedCalls.
void CLarkRunView::PostCall(std::function<void()> call) {
  if (!m_pRunWindow) {
    m_posted.push_back(std::move(call));
    return;
  }
  m_pRunWindow->Post([alive = std::weak_ptr<bool>(m_alive), call = std::move(call)] {
    if (alive.lock()) call();
  });
}

std::size_t CLarkRunView::RunPostedCalls() {
  std::size_t count = 0;
  while (!m_posted.empty()) {
    // The call is moved out and its slot erased before it runs, because it may post again and so
    // change m_posted. Calls added this way run in the same loop and are counted.
    std::function<void()> call = std::move(m_posted.front());
    m_posted.erase(m_posted.begin());
    call();
    ++count;
  }
  return count;
}

// Answers false only for the not-supported failure, which is how a stop request leaves a script;
// other failures go on to the caller. The lock is released by the unwinding before the handler is
// entered.
bool CLarkRunView::CallLocked(const std::function<void()>& call) {
  try {
    LarkServerLock lock(m_pServer);
    call();
    return true;
  } catch (Failure* failure) {
    if (!LarkIsNotSupported(failure)) throw;
    return false;
  }
}

void CLarkRunView::OnInitialUpdate() {
  SetWaitCursor(true);
  m_bRunFailed = false;
  if (!m_pServer) m_nUpdateMode = 2;
  auto& views = LarkGetSettings()->m_runViews;
  // The search keeps a second initial update from listing the view twice.
  if (std::find(views.begin(), views.end(), static_cast<ILarkView*>(this)) == views.end()) views.push_back(this);
  if (!RunsOnOpen()) {
    SetWaitCursor(false);
    return;
  }
  if (!Run(false)) {
    m_bRunFailed = true;
    SetWaitCursor(false);
    return;
  }
  for (std::size_t i = 0; i < m_objects.GetCount(); ++i) m_objects[i]->SaveBounds();
  SetWaitCursor(false);
}

// A failed name check or compilation returns before the layout is replaced, so the former layout
// stays in place. Stop passes false, which skips the name check and reaches Compile as well.
bool CLarkRunView::PrepareRun(bool checkNames) {
  if (checkNames && !CheckUniqueNames()) return false;
  if (m_pScripts && !m_pScripts->Compile(checkNames)) return false;
  auto layout = std::make_unique<CLarkAnchorLayout>(true);
  const LarkSize client = m_pFrameOb ? LarkSize{m_pFrameOb->m_nWidth, m_pFrameOb->m_nHeight}
                          : m_pRunWindow ? m_pRunWindow->GetClientSize()
                                         : LarkSize{};
  // The frame object's size wins over the window's client size. With neither the base is 0 by 0,
  // and the layout then takes the first size applied to it as its base.
  layout->SetBaseSize(client.cx, client.cy);
  m_pAnchorLayout = std::move(layout);
  // The anchored objects give the new layout their rules.
  for (std::size_t i = 0; i < m_objects.GetCount(); ++i) m_objects[i]->ApplyAutoResize();
  return true;
}

// True means that the form was prepared, not that it still runs: ApplyMode may already have posted
// the end of the run.
bool CLarkRunView::Run(bool quiet) {
  SetRedrawSuspended(true);
  if (!quiet && m_pFrameOb) m_pFrameOb->AttachLocals(this, false);
  if (PrepareRun(true)) {
    ApplyMode(false);
    if (m_pRunWindow) m_pRunWindow->Enable(true);
    return true;
  }
  DetachFrame();
  if (!quiet) OnScriptStopped(nullptr);
  return false;
}

bool CLarkRunView::Stop(bool quiet) {
  // Comes first, so the terminate handler still runs against the objects and bindings of the run,
  // before PrepareRun and ApplyMode rework them.
  Terminate();
  PrepareRun(false);
  if (!quiet) DetachFrame();
  ApplyMode(true);
  if (m_pRunWindow) m_pRunWindow->Enable(true);
  return true;
}

void CLarkRunView::DetachFrame() {
  if (m_pFrameOb) m_pFrameOb->DetachLocals();
}

void CLarkRunView::RegisterBindings(bool design) {
  const bool activeXLast = LarkGetSettings()->m_bRegisterActiveXLast != 0;
  // The test comes before the decrement, so the unsigned index handles 0 and an empty list without
  // wrapping into the loop.
  for (std::size_t i = m_objects.GetCount(); i-- > 0;) {
    CLarkOb* object = m_objects[i];
    if (!object->IsVisible() || (activeXLast && isActiveX(object))) continue;
    object->ReleaseBindings(design);
    if (!design && object->IsWindowedControl()) RegisterControl(object);
  }
  if (!activeXLast) return;
  // This second pass goes first to last, unlike the one above. With A, X and B, where X is
  // ActiveX, the order is B, A, X; without the setting it is B, X, A.
  for (std::size_t i = 0; i < m_objects.GetCount(); ++i) {
    CLarkOb* object = m_objects[i];
    if (!object->IsVisible() || !isActiveX(object)) continue;
    object->ReleaseBindings(design);
    if (!design && object->IsWindowedControl()) RegisterControl(object);
  }
}

// A separate pass after RegisterBindings, so no binding is resolved while other objects have yet
// to register.
void CLarkRunView::ResolveAllBindings() {
  for (std::size_t i = m_objects.GetCount(); i-- > 0;)
    if (m_objects[i]->IsVisible()) m_objects[i]->ResolveBindings();
  if (m_pViewOb) m_pViewOb->ResolveBindings();
  if (m_pFrameOb) m_pFrameOb->ResolveBindings();
}

void CLarkRunView::ApplyMode(bool design) {
  m_nZoom = 100;
  m_nTooltipId = -1;
  m_nSavedFocus = 0;
  // Ids restart and the lookup tables are emptied together; otherwise entries of the former run
  // would answer for ids handed out anew.
  SetNextControlId(kFirstControlId);
  m_controls.clear();
  m_mnemonics.clear();
  m_names.clear();
  // The former value is kept and put back on both ways out, so a lock the caller already held
  // survives.
  const bool locked = m_bUpdateLock;
  m_bUpdateLock = true;
  try {
    RegisterBindings(design);
    if (!design) {
      if (m_pViewOb) {
        RegisterName(m_pViewOb->m_strName, nullptr);
        m_pViewOb->ReleaseBindings(false);
      }
      if (m_pFrameOb) m_pFrameOb->ReleaseBindings(false);
    }
    if (m_pAnchorLayout) {
      if (design)
        m_pAnchorLayout->SetBaseSize(0, 0);
      else if (m_pRunWindow)
        ApplyAnchorLayout(m_pRunWindow->GetClientSize());
    }
    if (!design) {
      ResolveAllBindings();
      m_bRunning = true;
    }
    UpdateData(false);
  } catch (Failure* failure) {
    m_bUpdateLock = locked;
    if (!LarkIsNotSupported(failure)) throw;
    EndRun();
    return;
  }
  m_bUpdateLock = locked;
  // What follows belongs to a run only: focus, stop state, script connection and events.
  if (design) return;
  MoveFocus(-1, 0);
  OnRunStart();
  // Cleared for each start, or EndRun would take the end of the former run for this one's and post
  // nothing.
  m_bEndRunPosted = false;
  m_nStopState = kRunning;
  SetRedrawSuspended(false);
  const bool connected = CallLocked([this] {
    if (m_pScripts) m_pScripts->Connect();
    CheckStop();
  });
  if (!connected) return EndRun();
  if (m_pViewOb) FireEvent(m_pViewOb->m_bindings[CLarkViewOb::kInitialize], nullptr);
  for (std::size_t i = m_objects.GetCount(); i-- > 0;)
    if (m_objects[i]->IsVisible()) FireEvent(m_objects[i]->m_bindInitialize, nullptr);
  RefreshObjects(false);
}

void CLarkRunView::CheckStop() {
  // Turns the flag into the failure that CallLocked reports as false.
  if (m_nStopState == kStopRequested) LarkThrowNotSupported();
}

void CLarkRunView::OnScriptStopped(const void* argument) {
  // A null argument, as Run passes when preparation fails, leaves the state alone.
  if (argument) m_nStopState = kStopRequested;
}

void CLarkRunView::EndRun() {
  if (m_bEndRunPosted) return;
  m_bEndRunPosted = true;
  SetModified(false);
  // Posted rather than called, since the reset removes the objects and EndRun may be reached from
  // within one of their handlers.
  PostCall([this] { OnViewCommand(kCmdResetView); });
}

void CLarkRunView::Terminate() {
  if (m_nStopState != kRunning) return;
  // The state changes before the event fires, so a handler that calls Terminate again returns at
  // the check above.
  m_nStopState = kTerminating;
  if (m_pViewOb) FireEvent(m_pViewOb->m_bindings[CLarkViewOb::kTerminate], nullptr);
}

void CLarkRunView::OnViewCommand(PVUInt32 id) {
  if (id != kCmdResetView) return;
  m_bRunning = false;
  Shutdown();
  CreateViewOb();
  if (m_pRunWindow) m_pRunWindow->Invalidate();
}

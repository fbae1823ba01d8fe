/*
 * Ties a form's control window to the script driver that represents the form. Window events enter
 * through the On methods and script progress through the Notify methods, and both pass to the
 * driver if there is one. AttachDriver creates the driver on demand and points it back at this
 * window; ForgetDriver cuts that link again when the window is destroyed or destructed. A map
 * shared by all form windows turns the numbers scripts use into window pointers.
 */
#include "script/forms/slformwnd.h"

#include "script/forms/slformdriver.h"
#include "script/forms/slformfile.h"
#include "script/slarchive.h"

#include "base/core/pviofailure.h"

#include <map>

namespace {

CSLFormWndDriverBase* newFormDriver() { return new CSLFormWndDriver(); }

std::map<PVUInt32, CSLFormWnd*>& liveWindows() {
  static std::map<PVUInt32, CSLFormWnd*> windows;
  return windows;
}
// The first window gets 0x10000 and the next 0x10001. A destroyed window's number is not handed
// out again unless the 32-bit counter wraps, so a stale number finds nothing.
PVUInt32 gNextHandle = 0x10000;

// Window messages whose parameters are plain numbers.
constexpr PVUInt32 kWmEnable = 0x000A;
constexpr PVUInt32 kWmSetRedraw = 0x000B;
constexpr PVUInt32 kWmClose = 0x0010;
constexpr PVUInt32 kWmShowWindow = 0x0018;

}  // namespace

CSLFormWnd::CSLFormWnd() : driverFactory_(&newFormDriver), handle_(gNextHandle++) { liveWindows()[handle_] = this; }

CSLFormWnd* CSLFormWnd::FromHandle(PVUInt32 handle) {
  const auto found = liveWindows().find(handle);
  return found == liveWindows().end() ? nullptr : found->second;
}

LONG CSLFormWnd::OnScriptMessage(PVUInt32 message, LONG wParam, LONG) {
  if (!IsWindowAlive()) return 0;
  switch (message) {
    case kWmClose: RequestClose(); return 0;
    case kWmSetRedraw: SetRedraw(wParam != 0); return 0;
    case kWmShowWindow: ShowFormWindow(wParam != 0); return 0;
    case kWmEnable: EnableFormWindow(wParam != 0); return 0;
    default: return 0;
  }
}

// The map entry goes first, so a script that still holds the number gets null from FromHandle
// while the driver is being let go.
CSLFormWnd::~CSLFormWnd() {
  liveWindows().erase(handle_);
  ForgetDriver();
}

bool CSLFormWnd::AttachDriver() {
  if (!driver_ && driverFactory_) {
    driver_ = driverFactory_();
    if (driver_) driver_->AddRef();
  }
  if (!driver_) return false;
  driver_->SetFormWnd(this);
  driverReleased_ = false;
  return true;
}

// The flag is set before Release, so a repeated or re-entrant call returns early and the reference
// is dropped only once.
void CSLFormWnd::ReleaseDriver() {
  if (!driver_ || driverReleased_) return;
  driverReleased_ = true;
  driver_->Release();
}

void CSLFormWnd::NotifyActivation(bool active) {
  if (!driver_) return;
  if (active)
    driver_->OnFormActivate();
  else
    driver_->OnFormDeactivate();
}

void CSLFormWnd::NotifyScriptStarted() {
  if (driver_) driver_->OnFormScriptStarted();
}
void CSLFormWnd::NotifyScriptPaused() {
  if (driver_) driver_->OnFormScriptPaused();
}
void CSLFormWnd::NotifyScriptResumed() {
  if (driver_) driver_->OnFormScriptResumed();
}
void CSLFormWnd::NotifyScriptStopped() {
  if (driver_) driver_->OnFormScriptStopped();
}

void CSLFormWnd::CloseForm() {
  if (driver_) driver_->SetFormWnd(nullptr);
  driver_ = nullptr;
  driverReleased_ = true;
  if (deletesItself_ && IsWindowAlive()) DestroyFormWindow();
}

// Moves the caption rather than copying it: after a script sets "Running", the title reads
// "Running" and the form's own caption is empty. The text is copied before SetCaption clears it.
// Clearing is itself a caption change that can come back through OnFormPropertyChanged, and the
// busy flag turns that inner call away.
void CSLFormWnd::SyncCaption() {
  PVFmForm* form = GetForm();
  if (captionSyncBusy_ || !form || form->IsDesignMode()) return;
  captionSyncBusy_ = true;
  const std::u16string caption = form->Caption();
  form->SetCaption({});
  SetTitle(caption);
  captionSyncBusy_ = false;
}

void CSLFormWnd::EndModal(int result) {
  if (modal_) EndModalLoop(result);
}

void CSLFormWnd::OnFormPropertyChanged(DISPID property) {
  if (property == kPVFmIdCaption) SyncCaption();
  if (property == kPVFmIdDesignMode) OnDesignModeChanged();
}

void CSLFormWnd::OnSized(int width, int height) {
  if (driver_) driver_->OnFormResize(width, height);
}

void CSLFormWnd::OnTimer(unsigned id) {
  if (driver_) driver_->OnFormTimer(id);
}

// The active control is remembered or restored before the driver hears of the change, so a script
// handler that moves the focus cannot alter what is remembered and has the last word on
// activation.
void CSLFormWnd::OnActivated(bool active) {
  if (!active) {
    controlWindow_.RememberActiveControl();
  } else {
    controlWindow_.RestoreActiveControl();
  }
  NotifyActivation(active);
}

void CSLFormWnd::ForgetDriver() {
  // From here the driver answers scripts as a driver without a window.
  if (driver_) driver_->SetFormWnd(nullptr);
  // Release may destroy the driver, so the link to this window has to be cut before it.
  ReleaseDriver();
  driver_ = nullptr;
}

void CSLFormWnd::OnDestroyed() {
  ForgetDriver();
  controlWindow_.Destroy();
}

bool CSLFormWnd::OnDesignDoubleClick() {
  if (!IsDesignMode()) return false;
  PostMainWindowCommand(kSLFormShowCodeCommand);
  return true;
}

int CSLFormWnd::ContextMenuPopup() const {
  PVFmForm* form = GetForm();
  PVFmFrame* frame = controlWindow_.GetActiveFrame(true);
  if (!form || !frame) return -1;
  return form->QueryDesignerCommand(*frame, kPVFmCmdHasSelection) & kPVFmCmdEnabled ? 0 : 1;
}

// Code 0 carries out a command and code -1 asks for its state, which needs a state to fill in. The
// first taker ends the routing; other codes that the driver declines return false.
bool CSLFormWnd::OnCmdMsg(int id, int code, SLCommandState* state) {
  if (driver_ && driver_->OnCmdMsg(id, code, state)) return true;
  if (code == 0) return controlWindow_.OnCommand(id);
  if (code == -1 && state) return controlWindow_.OnUpdateCommand(id, *state);
  return false;
}

// An empty image counts as a write failure and is thrown before anything of the form reaches the
// archive.
void CSLFormWnd::WriteFormState(CSLArchiveWriter& archive) {
  const std::vector<std::uint8_t> state = controlWindow_.SaveState();
  if (state.empty()) {
    Failure* failure = new PVIOFailure(PVIOFailure::kWrite, nullptr, PVIOFailure::kNoDetail);
    pvSetFailure(failure);
    throw failure;
  }
  slWriteFormState(archive, GetRectInParent(), GetTextHeight(), state);
}

// The snapshot is taken only after the image has been restored, so it holds the loaded form. An
// image the control window refuses is reported as damaged data.
void CSLFormWnd::ReadFormState(CSLArchiveReader& archive) {
  const SLFormState state = slReadFormState(archive, GetTextHeight());
  if (!controlWindow_.RestoreState(state.image, state.rect)) archive.Throw(PVIOFailure::kDamagedData);
  controlWindow_.TakeSnapshot();
  FitToControlWindow(state.rect);
}

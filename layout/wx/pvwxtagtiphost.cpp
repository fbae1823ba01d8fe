/*
 * Connects the tip logic in tips_ to one window: timer events go in by id, and tips_ calls back to
 * start timers, hit-test the pointer and show or hide the shared tip window. The showing_ flag
 * records that this host put a tip up, so a host that never did leaves the window alone.
 */
#include "layout/wx/pvwxtagtiphost.h"

#include "engine/settings/pvstartupsettings.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "layout/wx/pvwxtagtipwindow.h"
#include "style/pvstyle.h"

#include <wx/utils.h>

namespace {
constexpr std::array<int, 3> kTimerIds = {PVTagTips::kShowTimer, PVTagTips::kCoolDownTimer, PVTagTips::kLeaveTimer};
}  // namespace

PVWxTagTipHost::PVWxTagTipHost(PVWxDisplayWindow& window) : window_(window), pointer_([] { return wxGetMousePosition(); }) {
  // Timer i carries id i of kTimerIds; TimerOf relies on the same pairing.
  for (std::size_t i = 0; i < timers_.size(); ++i) timers_[i].SetOwner(this, kTimerIds[i]);
  Bind(wxEVT_TIMER, &PVWxTagTipHost::OnTimer, this);
}

PVWxTagTipHost::~PVWxTagTipHost() {
  for (wxTimer& timer : timers_) timer.Stop();
  HideTip();
}

bool PVWxTagTipHost::ShowsTagTips() const { return window_.GetDisplay() && pvSettings().show_tag_tips; }

PVHoverRecord PVWxTagTipHost::HitTestForTip() {
  PVDocDisplay* display = window_.GetDisplay();
  if (!display) return {};
  const wxPoint at = window_.ScreenToClient(pointer_());
  return display->HitTestForTip(at.x, at.y);
}

void PVWxTagTipHost::ShowTipFor(const PVHoverRecord& hover) {
  // Hiding first means that a disabled setting or an empty text leaves no old tip standing.
  HideTip();
  PVDocDisplay* display = window_.GetDisplay();
  if (!display || !pvSettings().show_tag_tips || !PVTagTips::IsEnabled()) return;
  const std::u16string text = display->BuildTipText(hover);
  if (text.empty()) return;
  PVWxTagTipWindow::Get(&window_).ShowText(text, pointer_());
  showing_ = true;
}

void PVWxTagTipHost::HideTip() {
  if (!showing_) return;
  showing_ = false;
  // The tip window may already be gone with its parent, hence the null check.
  if (PVWxTagTipWindow* tip = PVWxTagTipWindow::Shown()) tip->HideTip();
}

wxTimer* PVWxTagTipHost::TimerOf(int id) {
  for (std::size_t i = 0; i < timers_.size(); ++i)
    if (kTimerIds[i] == id) return &timers_[i];
  return nullptr;
}

void PVWxTagTipHost::StartTimer(int timer, int milliseconds) {
  // Without the one-shot flag the timer repeats until KillTimer stops it.
  if (wxTimer* t = TimerOf(timer)) t->Start(milliseconds);
}

void PVWxTagTipHost::KillTimer(int timer) {
  if (wxTimer* t = TimerOf(timer)) t->Stop();
}

void PVWxTagTipHost::OnTimer(wxTimerEvent& event) { tips_.OnTimer(event.GetId()); }

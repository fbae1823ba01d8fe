#include "platform/wx/pvwxbackgroundtimer.h"

#include <gdk/gdk.h>
#include <glib.h>

#include <utility>

namespace {

// Below the toolkit's events (G_PRIORITY_DEFAULT) and its paints
// (GDK_PRIORITY_REDRAW, G_PRIORITY_HIGH_IDLE + 20).
constexpr int kBackgroundPriority = G_PRIORITY_DEFAULT_IDLE;

}  // namespace

PVWxBackgroundTimer::PVWxBackgroundTimer(std::function<void()> onTick) : onTick_(std::move(onTick)) {}

PVWxBackgroundTimer::~PVWxBackgroundTimer() { Stop(); }

void PVWxBackgroundTimer::StartOnce(int milliseconds) {
  Stop();
  source_ = g_timeout_add_full(kBackgroundPriority, guint(milliseconds > 0 ? milliseconds : 0),
                               &PVWxBackgroundTimer::Fire, this, nullptr);
}

void PVWxBackgroundTimer::Stop() {
  if (source_ != 0) g_source_remove(std::exchange(source_, 0));
}

bool PVWxBackgroundTimer::EventsWaiting() { return gdk_events_pending(); }

int PVWxBackgroundTimer::Fire(void* self) {
  auto* timer = static_cast<PVWxBackgroundTimer*>(self);
  // The source ends with this tick; the callback may start the next.
  timer->source_ = 0;
  timer->onTick_();
  return G_SOURCE_REMOVE;
}

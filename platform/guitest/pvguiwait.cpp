#include "platform/guitest/pvguitest.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <gtk/gtk.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace pvguitest {
namespace {

using Clock = std::chrono::steady_clock;

// Far beyond what a window takes to come up on a loaded machine.
constexpr std::chrono::seconds kHangLimit{60};

// Waits for the main loop's next source to fire, at most until the deadline.
void waitForNextEvent(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  bool woken = false;
  const guint wake = g_timeout_add(guint(std::max<std::int64_t>(1, left.count())), +[](gpointer flag) {
    *static_cast<bool*>(flag) = true;
    return gboolean(G_SOURCE_REMOVE);
  }, &woken);
  g_main_context_iteration(nullptr, TRUE);
  if (!woken) g_source_remove(wake);
}

bool waitUntil(const std::function<bool()>& condition) {
  const Clock::time_point deadline = Clock::now() + kHangLimit;
  for (;;) {
    // What is pending may bring the state about: looked at before waiting.
    PumpEvents();
    if (condition()) return true;
    if (Clock::now() >= deadline) return false;
    waitForNextEvent(deadline);
  }
}

// Counts the frames the toolkit paints of the top-level widgets, from a
// redraw asked of each on.
class FrameCounter {
public:
  explicit FrameCounter(const std::vector<GtkWidget*>& windows) {
    for (GtkWidget* window : windows) watched_.push_back({GTK_WIDGET(g_object_ref(window)), nullptr, 0, 0});
  }
  FrameCounter(const FrameCounter&) = delete;
  FrameCounter& operator=(const FrameCounter&) = delete;
  ~FrameCounter() {
    for (Watched& w : watched_) {
      if (w.clock) {
        g_signal_handler_disconnect(w.clock, w.handler);
        g_object_unref(w.clock);
      }
      g_object_unref(w.window);
    }
  }

  // Mapped, with a frame clock: the redraws are asked for. A window hidden
  // or destroyed meanwhile is no longer waited for.
  bool AllMapped() {
    for (Watched& w : watched_) {
      if (w.clock || Gone(w)) continue;
      if (!gtk_widget_get_mapped(w.window)) return false;
      w.clock = gtk_widget_get_frame_clock(w.window);
      if (!w.clock) return false;
      g_object_ref(w.clock);
      w.handler = g_signal_connect_swapped(w.clock, "after-paint", G_CALLBACK(+[](int* frames) { ++*frames; }),
                                           &w.frames);
      gtk_widget_queue_draw(w.window);
    }
    return true;
  }
  bool AllPainted() const {
    return std::all_of(watched_.begin(), watched_.end(), [](const Watched& w) { return w.frames > 0 || Gone(w); });
  }

private:
  struct Watched {
    GtkWidget* window;
    GdkFrameClock* clock;
    gulong handler;
    int frames;
  };
  static bool Gone(const Watched& w) {
    return gtk_widget_in_destruction(w.window) || !gtk_widget_get_visible(w.window);
  }
  std::vector<Watched> watched_;
};

bool waitUntilPainted(const std::vector<GtkWidget*>& windows) {
  FrameCounter counter(windows);
  const bool painted = waitUntil([&] { return counter.AllMapped() && counter.AllPainted(); });
  gdk_display_sync(gdk_display_get_default());
  PumpEvents();
  return painted;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition) { return waitUntil(condition); }

bool WaitUntilPainted(wxWindow& window) {
  wxWindow* topLevel = wxGetTopLevelParent(&window);
  if (!topLevel || !window.IsShownOnScreen()) return false;
  return waitUntilPainted({topLevel->GetHandle()});
}

bool WaitUntilShownWindowsPainted() {
  std::vector<GtkWidget*> shown;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next)
    if (gtk_widget_get_visible(GTK_WIDGET(item->data))) shown.push_back(GTK_WIDGET(item->data));
  g_list_free(windows);
  return waitUntilPainted(shown);
}

}  // namespace pvguitest

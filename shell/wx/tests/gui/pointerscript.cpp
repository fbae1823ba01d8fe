/*
 * Starts xdotool as a child process and keeps the main loop running until it has ended, so the
 * windows under test can react to the pointer meanwhile; a drag is a single scripted run.
 */
#include "shell/wx/tests/gui/pointerscript.h"

#include "platform/guitest/pvguitest.h"

#include <cstdlib>
#include <csignal>

#include <glib.h>

namespace pvpointer {

bool HasXdotool() { return std::system("command -v xdotool >/dev/null") == 0; }

bool Run(const std::string& arguments, const std::function<bool()>& done) {
  // With exec the shell becomes xdotool, so pid is the process that SIGKILL has to hit.
  const std::string command = "exec xdotool " + arguments;
  gchar* argv[] = {const_cast<gchar*>("/bin/sh"), const_cast<gchar*>("-c"), const_cast<gchar*>(command.c_str()),
                   nullptr};
  GPid pid = 0;
  if (!g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid, nullptr))
    return false;
  // The child's end is a source of the main loop: its wait wakes for it.
  bool ended = false;
  g_child_watch_add(pid, +[](GPid child, gint, gpointer flag) {
    *static_cast<bool*>(flag) = true;
    g_spawn_close_pid(child);
  }, &ended);
  if (pvguitest::WaitUntil([&] { return ended && (!done || done()); })) return true;
  if (!ended) {
    kill(pid, SIGKILL);
    // The watch writes through a pointer to ended, a local, so the wait lets it fire before this
    // function returns.
    pvguitest::WaitUntil([&] { return ended; });
  }
  return false;
}

bool Drag(const wxPoint& press, const wxPoint& drop, const std::function<bool()>& done) {
  const auto text = [](const wxPoint& p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
  // From (100, 100) to (300, 200) the middle stop is (200, 200), already at the drop's height.
  const std::string middle = text(wxPoint((press.x + drop.x) / 2, drop.y));
  return Run("mousemove " + text(press) + " mousedown 1 sleep 0.3 mousemove_relative 8 0 sleep 0.3 mousemove " +
                 middle + " sleep 0.3 mousemove " + text(drop) +
                 " sleep 0.4 mousemove_relative 1 0 sleep 0.4 mouseup 1",
             done);
}

}  // namespace pvpointer

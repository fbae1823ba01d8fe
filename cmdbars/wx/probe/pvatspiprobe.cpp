// pv_atspi_probe: reads a program's bars through the accessibility bus, as
// a screen reader does, for the window tests of the accessible bars.
//   pv_atspi_probe APP toolbar NAME         the tool bar and its buttons
//   pv_atspi_probe APP press NAME BUTTON    runs the button's "press" action
//   pv_atspi_probe APP menubar              the menu bar's menus and their items
// Each line: role|name|description|states|actions. Exit 0; 2 when the
// program or the bar is not found; 3 when there is no accessibility bus and
// 4 when no program at all answers on it.
#include <atspi/atspi.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

// The accessibility library now and then keeps a few bytes to the end of
// the process; a leak report would replace the exit status the tests read.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

// Far beyond what a busy machine takes: what the program answers, and the
// program and its bars to come, are waited for this long; only a hang
// reaches it.
constexpr std::chrono::seconds kHangLimit{60};
constexpr std::chrono::milliseconds kLookAgain{100};

bool beforeLimit(std::chrono::steady_clock::time_point deadline) {
  if (std::chrono::steady_clock::now() >= deadline) return false;
  std::this_thread::sleep_for(kLookAgain);
  return true;
}

std::string take(gchar* text) {
  std::string s = text ? text : "";
  g_free(text);
  return s;
}

std::string nameOf(AtspiAccessible* object) { return take(atspi_accessible_get_name(object, nullptr)); }

std::string roleOf(AtspiAccessible* object) { return take(atspi_accessible_get_role_name(object, nullptr)); }

std::string statesOf(AtspiAccessible* object) {
  AtspiStateSet* set = atspi_accessible_get_state_set(object);
  std::string states;
  const std::pair<AtspiStateType, const char*> named[] = {{ATSPI_STATE_SENSITIVE, "sensitive"},
                                                          {ATSPI_STATE_CHECKED, "checked"},
                                                          {ATSPI_STATE_VISIBLE, "visible"}};
  for (const auto& [state, name] : named)
    if (atspi_state_set_contains(set, state)) states += std::string(states.empty() ? "" : ",") + name;
  g_object_unref(set);
  return states;
}

std::string actionsOf(AtspiAccessible* object) {
  AtspiAction* action = atspi_accessible_get_action_iface(object);
  if (!action) return "";
  std::string names;
  const gint count = atspi_action_get_n_actions(action, nullptr);
  for (gint i = 0; i < count; ++i) {
    names += (i ? "," : "") + take(atspi_action_get_action_name(action, i, nullptr));
    const std::string key = take(atspi_action_get_key_binding(action, i, nullptr));
    if (!key.empty()) names += "=" + key;
  }
  g_object_unref(action);
  return names;
}

void print(AtspiAccessible* object) {
  std::printf("%s|%s|%s|%s|%s\n", roleOf(object).c_str(), nameOf(object).c_str(),
              take(atspi_accessible_get_description(object, nullptr)).c_str(), statesOf(object).c_str(),
              actionsOf(object).c_str());
}

// The first object under `root` (depth first) that the test accepts; a new
// reference, or null.
AtspiAccessible* find(AtspiAccessible* root, const std::function<bool(AtspiAccessible*)>& wanted, int depth = 0) {
  if (wanted(root)) return static_cast<AtspiAccessible*>(g_object_ref(root));
  if (depth > 12) return nullptr;
  const gint count = atspi_accessible_get_child_count(root, nullptr);
  for (gint i = 0; i < count; ++i) {
    AtspiAccessible* child = atspi_accessible_get_child_at_index(root, i, nullptr);
    if (!child) continue;
    AtspiAccessible* found = find(child, wanted, depth + 1);
    g_object_unref(child);
    if (found) return found;
  }
  return nullptr;
}

// The program of the name, waited for; null when it does not come. `any`
// tells whether any program answered.
AtspiAccessible* findApplication(const std::string& name, bool& any) {
  any = false;
  const auto deadline = std::chrono::steady_clock::now() + kHangLimit;
  do {
    AtspiAccessible* desktop = atspi_get_desktop(0);
    const gint count = atspi_accessible_get_child_count(desktop, nullptr);
    any = any || count > 0;
    for (gint i = 0; i < count; ++i) {
      AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
      if (app && nameOf(app) == name) {
        g_object_unref(desktop);
        return app;
      }
      if (app) g_object_unref(app);
    }
    g_object_unref(desktop);
  } while (beforeLimit(deadline));
  return nullptr;
}

// The first object under `root` that the test accepts, waited for while the
// program builds its windows; a new reference, or null.
AtspiAccessible* await(AtspiAccessible* root, const std::function<bool(AtspiAccessible*)>& wanted) {
  const auto deadline = std::chrono::steady_clock::now() + kHangLimit;
  do {
    if (AtspiAccessible* found = find(root, wanted)) return found;
  } while (beforeLimit(deadline));
  return nullptr;
}

void printChildren(AtspiAccessible* object) {
  const gint count = atspi_accessible_get_child_count(object, nullptr);
  for (gint i = 0; i < count; ++i) {
    AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr);
    if (!child) continue;
    print(child);
    g_object_unref(child);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  if (atspi_init() < 0) return 3;
  // The library's own limit on a call (under a second) is shorter than a
  // loaded machine can take to answer.
  const gint callLimit = gint(std::chrono::milliseconds(kHangLimit).count());
  atspi_set_timeout(callLimit, callLimit);
  bool any = false;
  AtspiAccessible* app = findApplication(argv[1], any);
  if (!app) return any ? 2 : 4;
  const std::string command = argv[2];
  int result = 2;
  if ((command == "toolbar" || command == "press") && argc >= 4) {
    const std::string barName = argv[3];
    AtspiAccessible* bar = await(app, [&](AtspiAccessible* o) {
      return atspi_accessible_get_role(o, nullptr) == ATSPI_ROLE_TOOL_BAR && nameOf(o) == barName;
    });
    if (bar && command == "toolbar") {
      print(bar);
      printChildren(bar);
      result = 0;
    } else if (bar && argc >= 5) {
      AtspiAccessible* button = find(bar, [&](AtspiAccessible* o) { return o != bar && nameOf(o) == argv[4]; });
      AtspiAction* action = button ? atspi_accessible_get_action_iface(button) : nullptr;
      if (action && atspi_action_do_action(action, 0, nullptr)) result = 0;
      if (action) g_object_unref(action);
      if (button) g_object_unref(button);
    }
    if (bar) g_object_unref(bar);
  } else if (command == "menubar") {
    AtspiAccessible* bar =
        await(app, [](AtspiAccessible* o) { return atspi_accessible_get_role(o, nullptr) == ATSPI_ROLE_MENU_BAR; });
    if (bar) {
      print(bar);
      printChildren(bar);
      result = 0;
      g_object_unref(bar);
    }
  }
  g_object_unref(app);
  std::fflush(stdout);
  return result;
}

/*
 * Keeps dialog layouts by name in one map shared by the whole program, built on first use.
 */
#include "panes/dialogkit/pvdyntemplatelibrary.h"

#include <map>

namespace {

// std::less<> lets a string view be looked up without building a string.
std::map<std::u16string, PVDynTemplate, std::less<>>& library() {
  static std::map<std::u16string, PVDynTemplate, std::less<>> layouts;
  return layouts;
}

}  // namespace

void pvRegisterDynTemplate(std::u16string name, PVDynTemplate layout) {
  // A second layout under the same name replaces the first in place, so pointers already handed
  // out then show the new layout.
  library().insert_or_assign(std::move(name), std::move(layout));
}

const PVDynTemplate* pvFindDynTemplate(std::u16string_view name) {
  const auto found = library().find(name);
  // The pointer leads into the map: adding other names leaves it valid, pvForgetDynTemplates does
  // not.
  return found == library().end() ? nullptr : &found->second;
}

void pvForgetDynTemplates() { library().clear(); }

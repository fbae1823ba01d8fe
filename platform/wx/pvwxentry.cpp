/*
 * Switches an environment variable on just for the toolkit's start, through an object that lives
 * as long as that call.
 */
#include "platform/wx/pvwxentry.h"

#include <cstdlib>

#include <wx/init.h>

namespace {

class WindowSystemWithoutGl {
public:
  WindowSystemWithoutGl() : set_(!std::getenv(kName)) {
    if (set_) setenv(kName, "disable", 0);
  }
  ~WindowSystemWithoutGl() {
    // Only a value set here is removed; one found at the start stays.
    if (set_) unsetenv(kName);
  }
  WindowSystemWithoutGl(const WindowSystemWithoutGl&) = delete;
  WindowSystemWithoutGl& operator=(const WindowSystemWithoutGl&) = delete;

private:
  static constexpr const char* kName = "GDK_GL";
  bool set_;
};

}  // namespace

bool pvWxEntryStart(int& argc, char** argv) {
  const WindowSystemWithoutGl withoutGl;
  return wxEntryStart(argc, argv);
}

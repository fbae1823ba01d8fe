#include "platform/wx/pvwxentry.h"

#include <cstdlib>

#include <pango/pangocairo.h>
#include <wx/init.h>

namespace {

class WindowSystemWithoutGl {
public:
  WindowSystemWithoutGl() : set_(!std::getenv(kName)) {
    if (set_) setenv(kName, "disable", 0);
  }
  ~WindowSystemWithoutGl() {
    if (set_) unsetenv(kName);
  }
  WindowSystemWithoutGl(const WindowSystemWithoutGl&) = delete;
  WindowSystemWithoutGl& operator=(const WindowSystemWithoutGl&) = delete;

private:
  static constexpr const char* kName = "GDK_GL";
  bool set_;
};

// The text library reads the font configuration on a thread of its own,
// begun when the thread's font map is made, and the first text measured or
// face listed waits for it (some 10 ms). Made as soon as the toolkit has
// started, the map, the one the toolkit uses, reads it while the program
// builds its main window up to its first text. Not before: the toolkit's
// start may fork a helper (the accessibility bus's), whose child would wait
// for ever for a lock that thread held at the fork.
void startReadingFontConfiguration() { (void)pango_cairo_font_map_get_default(); }

}  // namespace

bool pvWxEntryStart(int& argc, char** argv) {
  const WindowSystemWithoutGl withoutGl;
  if (!wxEntryStart(argc, argv)) return false;
  startReadingFontConfiguration();
  return true;
}

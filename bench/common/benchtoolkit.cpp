/*
 * Sets the application object before wxEntryStart, so that the toolkit uses this one, and runs its
 * initialisation only after that succeeds.
 */
#include "bench/common/benchtoolkit.h"

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

bool benchStartToolkit(char* programPath, const char* program) {
  int argc = 1;
  char* argv[] = {programPath, nullptr};
  wxApp::SetInstance(new wxApp);
  if (wxEntryStart(argc, argv) && wxTheApp->CallOnInit()) return true;
  std::fprintf(stderr, "%s: no display\n", program);
  return false;
}

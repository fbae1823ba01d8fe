/*
 * Routes every call of pvExitProcess through one replaceable function pointer, which starts as a
 * flush of the C streams followed by std::exit.
 */
#include "engine/host/pvprocessexit.h"

#include <cstdio>
#include <cstdlib>

namespace {

void standardExit(int code) {
  std::fflush(nullptr);
  std::exit(code);
}

PVExitFunction gExitFunction = standardExit;

}  // namespace

void pvExitProcess(int code) { gExitFunction(code); }

PVExitFunction pvSetExitFunction(PVExitFunction function) {
  const PVExitFunction previous = gExitFunction;
  gExitFunction = function ? function : standardExit;
  return previous;
}

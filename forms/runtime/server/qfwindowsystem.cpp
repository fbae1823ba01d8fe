/*
 * Holds the window system pointer without owning it; null until set.
 */
#include "forms/runtime/server/qfwindowsystem.h"

namespace {

QFWindowSystem* gWindows = nullptr;

}  // namespace

void qfSetWindowSystem(QFWindowSystem* windows) { gWindows = windows; }
QFWindowSystem* qfWindowSystem() { return gWindows; }

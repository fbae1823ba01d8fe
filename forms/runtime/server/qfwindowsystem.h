#pragma once

#include "base/core/pvtypes.h"

// What the form control asks of the window system; the module installs
// the toolkit's, and without one (headless tests) the control has no window.
class QFWindowSystem {
public:
  // The top-level window of this process whose window-system id is the
  // handle; null when no window of ours has it.
  virtual void* WindowOfHandle(long handle) = 0;
  // The control's own window, hidden, below the parent (null: no parent yet), of that size in pixels.
  virtual void* CreateControlWindow(void* parent, PVInt32 width, PVInt32 height) = 0;
  virtual void DestroyControlWindow(void* window) = 0;
  // The pixel size of dialog units in the default GUI font: x per 4 units, y per 8.
  virtual void DialogBaseUnits(PVInt32& x, PVInt32& y) = 0;

protected:
  ~QFWindowSystem() = default;
};

void qfSetWindowSystem(QFWindowSystem* windows);
QFWindowSystem* qfWindowSystem();

/*
 * Supplies one shared 96 by 96 unit device as the default.
 */
#include "layout/display/pvdisplay.h"

const PVUnitDevice* PVDisplay::GetUnitDevice() const {
  static const int screen = 0;
  static const PVUnitDevice device{&screen, 96, 96, false};
  return &device;
}

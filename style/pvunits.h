#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

// Length units and their conversions. 1152 machine units make one inch.
enum PVUnit : PVInt32 {
  kUnitPixel = 0,
  kUnitPoint = 1,
  kUnitPica = 2,
  kUnitMillimetre = 3,
  kUnitCentimetre = 4,
  kUnitInch = 5,
  kUnitMachine = 6,
  kUnitPercent = 7,
  kUnitAdoptCurrent = 8,
  kUnitUnknown = 14,
};
inline constexpr double kMachineUnitsPerInch = 1152;

// The device whose resolution the conversions use, in place of a device
// context: a handle that tells devices apart and the pixels per inch.
struct PVUnitDevice {
  const void* handle = nullptr;
  int dpiX = 72;
  int dpiY = 72;
  bool anisotropic = false;  // a scaled mapping: converts at 72 pixels per inch
};

// The unit of a name (see the .cpp); kUnitUnknown when no name decides it.
PVUnit pvUnitFromName(std::u16string_view text);
// Remembers the device's resolution; a null device or handle, or the one already
// remembered changes nothing. Both resolutions are 72 before any device.
void pvSetUnitDevice(const PVUnitDevice* device);
// The remembered resolution.
int pvUnitDpi(bool vertical);

// Each conversion first remembers its device (pvSetUnitDevice); "vertical"
// chooses the vertical resolution. Results are rounded half away from zero
// where the .cpp says so.
PVInt32 pvToMachineUnits(const PVUnitDevice* device, double value, PVInt32 unit, bool vertical);
PVInt32 pvToDevicePixels(const PVUnitDevice* device, double value, PVInt32 unit, bool vertical);
double pvFromMachineUnits(const PVUnitDevice* device, PVInt32 machineUnits, PVInt32 unit, bool vertical);
double pvPointsToPixels(const PVUnitDevice* device, double points, bool vertical);

// A length of the painting code: 0 pt, 1 pc, 2 mm, 3 cm, 4 in, 5 px (at 96
// per inch). Other codes are relative and resolved by the caller first.
struct PVLength {
  float value = 0;
  PVInt32 unit = 0;

  bool ToInches(float* out) const;
  bool ToPixels(const PVUnitDevice* device, float* out, bool vertical) const;
  bool ToPoints(float* out) const;
};

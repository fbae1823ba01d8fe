/*
 * Converts lengths between named units, machine units and device pixels. The conversions that take
 * a device go through dpiOf, which stores that device's resolution in one shared record and then
 * reads it back. A call with a null device therefore uses the resolution left by the last accepted
 * one. PVLength has its own unit codes and goes through inches.
 */
#include "style/pvunits.h"

#include "platform/text/pvcase.h"

#include <string>

namespace {

struct Resolution {
  const void* handle = nullptr;
  int dpiX = 72;
  int dpiY = 72;
};
Resolution gDevice;

// Zero gets -0.5, which does no harm because truncation brings it back to 0.
double rounding(double value) { return value > 0 ? 0.5 : -0.5; }

// Limits the value first, since converting an out-of-range double to an integer is undefined in
// C++.
PVInt32 truncated(double value) {
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return PVInt32(-2147483647 - 1);
  return PVInt32(value);
}

double dpiOf(const PVUnitDevice* device, bool vertical) {
  pvSetUnitDevice(device);
  return pvUnitDpi(vertical);
}

}  // namespace

// The first character position that leaves exactly one candidate decides;
// the rest of the text is not examined ("i", "in" and "inches" give inch).
PVUnit pvUnitFromName(std::u16string_view text) {
  struct Candidate {
    std::u16string_view name;
    PVUnit unit;
  };
  static constexpr Candidate kCandidates[] = {
      {u"%", kUnitPercent},   {u"mm", kUnitMillimetre}, {u"cm", kUnitCentimetre}, {u"percent", kUnitPercent},
      {u"point", kUnitPoint}, {u"pt", kUnitPoint},       {u"pixel", kUnitPixel},   {u"pica", kUnitPica},
      {u"mill", kUnitMillimetre}, {u"mu", kUnitMachine}, {u"machine", kUnitMachine}, {u"u", kUnitMachine},
      {u"cent", kUnitCentimetre}, {u"inch", kUnitInch},
  };
  constexpr std::size_t kCount = std::size(kCandidates);
  std::u16string lower;
  for (PVWChar c : text) lower += pvToLower(c);
  // "pi" would end with both "pixel" and "pica" still active, so it is settled before the search.
  if (lower == u"pi") return kUnitPica;
  bool active[kCount];
  for (bool& a : active) a = true;
  for (std::size_t i = 0; i < lower.size(); ++i) {
    std::size_t matched = 0, last = 0;
    for (std::size_t k = 0; k < kCount; ++k) {
      if (!active[k]) continue;
      // The length test must come first, as it keeps the index inside a name shorter than the
      // text.
      if (i >= kCandidates[k].name.size() || kCandidates[k].name[i] != lower[i]) {
        active[k] = false;
        continue;
      }
      ++matched;
      last = k;
    }
    if (matched == 1) return kCandidates[last].unit;
    if (matched == 0) return kUnitUnknown;
  }
  // Reached by an empty text or one that ends while several names still fit, such as "p" or "m".
  return kUnitUnknown;
}

void pvSetUnitDevice(const PVUnitDevice* device) {
  // An equal handle returns early, so a new resolution under the same handle is not taken over.
  if (!device || !device->handle || device->handle == gDevice.handle) return;
  gDevice.handle = device->handle;
  // Falling back to 72 for zero or negative values also keeps the pixel conversion from dividing
  // by zero.
  gDevice.dpiX = device->anisotropic || device->dpiX <= 0 ? 72 : device->dpiX;
  gDevice.dpiY = device->anisotropic || device->dpiY <= 0 ? 72 : device->dpiY;
}

int pvUnitDpi(bool vertical) { return vertical ? gDevice.dpiY : gDevice.dpiX; }

// Pixels convert through the resolution in floating point, so devices above
// 1152 dpi (where 1152 / dpi would be 0 in whole numbers) convert as well.
PVInt32 pvToMachineUnits(const PVUnitDevice* device, double value, PVInt32 unit, bool vertical) {
  const double r = rounding(value);
  switch (unit) {
    case kUnitPixel:
    case kUnitUnknown: return truncated(value * kMachineUnitsPerInch / dpiOf(device, vertical) + r);
    // The resolution is not needed, but the call still remembers the device for later calls. 1152
    // / 72 gives the 16, and the result is cut, not rounded: 1.99 points give 31.
    case kUnitPoint: dpiOf(device, vertical); return truncated(value * 16);
    case kUnitPica: dpiOf(device, vertical); return truncated(value * kMachineUnitsPerInch / 6 + r);
    case kUnitMillimetre:
      dpiOf(device, vertical);
      return truncated(value * kMachineUnitsPerInch * 0.03937007874015748 + r);
    case kUnitCentimetre:
      dpiOf(device, vertical);
      return truncated(value * kMachineUnitsPerInch * 0.39370078740157477 + r);
    case kUnitInch: dpiOf(device, vertical); return truncated(value * kMachineUnitsPerInch + r);
    // Machine units, percentages and other codes are only rounded: 50 stays 50.
    default: dpiOf(device, vertical); return truncated(value + r);
  }
}

// Pixels stay pixels; percentages and unknown codes convert as points.
PVInt32 pvToDevicePixels(const PVUnitDevice* device, double value, PVInt32 unit, bool vertical) {
  const double dpi = dpiOf(device, vertical);
  const double r = rounding(value);
  switch (unit) {
    case kUnitPixel: return truncated(value + r);
    case kUnitPica: return truncated(value * dpi / 6 + r);
    case kUnitMillimetre: return truncated(value * dpi * 0.03937007874015748 + r);
    case kUnitCentimetre: return truncated(value * dpi * 0.39370078740157477 + r);
    case kUnitInch: return truncated(value * dpi + r);
    case kUnitMachine: return truncated(value * dpi / kMachineUnitsPerInch + r);
    // 12 points at 96 dpi give 16 pixels.
    default: return truncated(value * dpi / 72 + r);
  }
}

// Results are not rounded: 100 machine units are 6.25 points. Codes without a case return the
// number unchanged.
double pvFromMachineUnits(const PVUnitDevice* device, PVInt32 mu, PVInt32 unit, bool vertical) {
  const double dpi = dpiOf(device, vertical);
  switch (unit) {
    case kUnitPixel:
    case kUnitUnknown: return mu * dpi / kMachineUnitsPerInch;
    case kUnitPoint: return mu * 72 / kMachineUnitsPerInch;
    case kUnitPica: return mu * 6 / kMachineUnitsPerInch;
    case kUnitMillimetre: return mu * 25.4 / kMachineUnitsPerInch;
    case kUnitCentimetre: return mu * 2.54 / kMachineUnitsPerInch;
    case kUnitInch: return mu / kMachineUnitsPerInch;
    default: return mu;
  }
}

double pvPointsToPixels(const PVUnitDevice* device, double points, bool vertical) {
  // The factor is 1/72, the inches in a point.
  return points * dpiOf(device, vertical) * 0.013888888888888888;
}

bool PVLength::ToInches(float* out) const {
  static constexpr float kFactors[] = {1.0f / 72, 1.0f / 6, 0.03937008f, 0.39370078f, 1.0f, 1.0f / 96};
  // Guards the table index; relative codes fail and leave out untouched.
  if (unit < 0 || unit > 5) return false;
  if (out) *out = value * kFactors[unit];
  return true;
}

bool PVLength::ToPixels(const PVUnitDevice* device, float* out, bool vertical) const {
  float inches = 0;
  if (!ToInches(&inches)) return false;
  const float dpi = float(dpiOf(device, vertical));
  // Unit 5 is 1/96 inch, not a device pixel: 48 of them at 144 dpi give 72.
  if (out) *out = inches * dpi;
  return true;
}

bool PVLength::ToPoints(float* out) const {
  float inches = 0;
  if (!ToInches(&inches)) return false;
  if (out) *out = inches * 72;
  return true;
}

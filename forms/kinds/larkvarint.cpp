/*
 * Converts between a variable's own type and a plain integer or double, choosing by type code when
 * reading and by class when writing.
 */
#include "forms/kinds/larkvarint.h"

#include "forms/framework/variables/larkvariables.h"

#include <cmath>

PVInt32 LarkReadVarInt(const CVarGet& variable) {
  switch (variable.GetType()) {
    case kLarkVarBool: return variable.GetBool(false) ? 1 : 0;
    // The 32 bits are kept: 4294967295 reads as -1, and writing -1 stores 4294967295.
    case kLarkVarDword: return PVInt32(variable.GetDword(false));
    case kLarkVarLong: return variable.GetLong(false);
    default: return 0;
  }
}

void LarkWriteVarInt(CVarGet& variable, PVInt32 value) {
  if (auto* flag = dynamic_cast<CVarBool*>(&variable))
    flag->SetValue(value);
  else if (auto* word = dynamic_cast<CVarDword*>(&variable))
    word->SetValue(PVUInt32(value));
  else if (auto* number = dynamic_cast<CVarLong*>(&variable))
    number->SetValue(value);
}

double LarkReadVarDouble(const CVarGet& variable) {
  return variable.GetType() == kLarkVarDouble ? variable.GetDouble(false) : double(LarkReadVarInt(variable));
}

void LarkWriteVarDouble(CVarGet& variable, double value) {
  // An integer variable takes the nearest whole number, halves away from zero: 2.5 gives 3, -2.5
  // gives -3. NaN, infinities and magnitudes from 2147483647 up are not written.
  if (auto* number = dynamic_cast<CVarDouble*>(&variable))
    number->SetValue(value);
  else if (std::isfinite(value) && std::fabs(value) < 2147483647.0)
    LarkWriteVarInt(variable, PVInt32(std::lround(value)));
}

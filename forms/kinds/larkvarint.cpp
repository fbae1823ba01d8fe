#include "forms/kinds/larkvarint.h"

#include "forms/framework/variables/larkvariables.h"

PVInt32 LarkReadVarInt(const CVarGet& variable) {
  switch (variable.GetType()) {
    case kLarkVarBool: return variable.GetBool(false) ? 1 : 0;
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

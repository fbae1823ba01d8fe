#pragma once

#include "base/pvtypes.h"

#include <string>

struct PVSchemaNotationDecl {
  std::u16string name;
  std::u16string publicId;
  std::u16string systemId;
};

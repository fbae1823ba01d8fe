/*
 * Holds one notation's name together with its public and system identifiers.
 */
#pragma once

#include "base/core/pvtypes.h"

#include <string>

struct PVSchemaNotationDecl {
  std::u16string name;
  std::u16string publicId;
  std::u16string systemId;
};

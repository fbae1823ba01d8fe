#pragma once

#include "base/core/pvtypes.h"

#include <string>

class PVStream;

struct PVSchemaNotationDecl {
  void Write(PVStream& stream) const;
  void Read(PVStream& stream);

  std::u16string name;
  std::u16string publicId;
  std::u16string systemId;
};

#pragma once

#include "base/core/pvmessages.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemaparticle.h"

#include <memory>
#include <string>

// The text of the schema error that the call raises; empty when it raises none.
template <class Call>
std::u16string SchemaErrorOf(Call&& call) {
  try {
    call();
  } catch (PVSchemaError* raised) {
    const std::unique_ptr<PVSchemaError> error(raised);
    return error->GetText();
  }
  return {};
}

inline std::u16string MessageText(PVUInt16 number) { return pvLoadMessage(number); }

inline constexpr PVInt32 kUnbounded = PVSchemaParticle::kUnbounded;

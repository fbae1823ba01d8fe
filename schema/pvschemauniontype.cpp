/*
 * Checks a value against a union by handing it to the member types in order until one accepts it.
 * Members may be unions themselves and come back here, so a guard on the stack counts the nested
 * calls and stops them at a fixed depth.
 */
#include "schema/pvschemauniontype.h"

#include "base/core/pvmessages.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemamessages.h"

namespace {

// Unions nest through their members; a cycle of them (refused when the
// schema is finished) must not recurse without end.
constexpr int kDeepestNesting = 64;
// One counter for all unions, not one per type: it measures the nesting of calls.
int gUnionNesting = 0;

class NestingGuard {
public:
  NestingGuard() { ++gUnionNesting; }
  ~NestingGuard() { --gUnionNesting; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  bool TooDeep() const { return gUnionNesting > kDeepestNesting; }
};

}  // namespace

PVSchemaUnionType::~PVSchemaUnionType() = default;

PVInt32 PVSchemaUnionType::Validate(const PVSchemaDeclTable* table, std::u16string_view value, PVWChar* buffer,
                                    std::size_t length) const {
  const NestingGuard guard;
  // The guard has already counted this call, so 64 nested calls pass and the 65th is refused; its
  // destructor takes the count back on every return.
  if (guard.TooDeep()) {
    pvSchemaCopyMessage(pvLoadMessage(kPVSchemaValueNotChecked), buffer, length);
    return -1;
  }
  PVInt32 result = 0;
  for (const PVSchemaRef memberRef : memberTypes) {
    const PVSchemaTypeDef* member = table ? table->GetTypeDef(memberRef) : nullptr;
    const PVSchemaSimpleType* simple = member ? member->AsSimpleType() : nullptr;
    if (!simple) continue;
    // The value goes on as it came, so that each member applies its own white space rule. A member
    // that refuses may leave its reason in the buffer even if a later one accepts.
    result = simple->Validate(table, value, buffer, length);
    if (result == 0) return 0;
  }
  return result;
}

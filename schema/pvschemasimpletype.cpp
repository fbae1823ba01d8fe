#include "schema/pvschemasimpletype.h"

#include "DatatypeValidatorLib/pvdatatyperegistry.h"
#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemaenumeration.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemamessages.h"

#include <new>
#include <span>
#include <string>
#include <unordered_set>

namespace {

constexpr PVUInt16 kValueNotAllowed = 4978;

long gLiveSimpleTypes = 0;

}  // namespace

PVSchemaSimpleType::PVSchemaSimpleType() { ++gLiveSimpleTypes; }
PVSchemaSimpleType::PVSchemaSimpleType(std::u16string_view typeName) : PVSchemaTypeDef(typeName) {
  ++gLiveSimpleTypes;
}

PVSchemaSimpleType::~PVSchemaSimpleType() {
  ownValidator_.reset();
  if (--gLiveSimpleTypes == 0) PVDatatypeRegistry::Delete();
}

long PVSchemaSimpleType::GetLiveCount() { return gLiveSimpleTypes; }

PVDatatypeValidator* PVSchemaSimpleType::GetValidator(const PVSchemaDeclTable* table) const {
  if (validator_) return validator_;
  if (IsBuiltIn()) {
    if (PVDatatypeRegistry* registry = PVDatatypeRegistry::Get()) validator_ = registry->GetValidator(name.c_str());
    return validator_;
  }
  // The types still without a validator, down to one that has it or is built in.
  std::vector<const PVSchemaSimpleType*> chain{this};
  std::unordered_set<const PVSchemaSimpleType*> seen{this};
  PVDatatypeValidator* source = nullptr;
  for (const PVSchemaSimpleType* type = this; table;) {
    const PVSchemaRef sourceRef = type->GetValidatorSource();
    const PVSchemaTypeDef* next = sourceRef.IsNone() ? nullptr : table->GetTypeDef(sourceRef);
    const PVSchemaSimpleType* simple = next ? next->AsSimpleType() : nullptr;
    if (!simple) break;
    if (simple->validator_ || simple->IsBuiltIn()) {
      source = simple->GetValidator(table);
      break;
    }
    if (!seen.insert(simple).second) return nullptr;
    chain.push_back(simple);
    type = simple;
  }
  for (auto type = chain.rbegin(); type != chain.rend(); ++type) {
    (*type)->ownValidator_.reset((*type)->CreateValidator(source));
    (*type)->validator_ = (*type)->ownValidator_.get();
    source = (*type)->validator_;
  }
  return validator_;
}

void PVSchemaSimpleType::CheckFacets(const PVSchemaDeclTable& table) const {
  try {
    GetValidator(&table);
    return;
  } catch (DatatypeException* refused) {
    const std::unique_ptr<DatatypeException> owner(refused);
    if (!refused->GetMessage().View().empty()) pvThrowSchemaText(refused->GetMessage().View());
  } catch (xercesc::XMLException* other) {
    delete other;
  }
  if (name.empty()) pvThrowSchemaError(kPVSchemaUnnamedFacetsRefused);
  pvThrowSchemaErrorWith(kPVSchemaFacetsRefused, name);
}

// The value is checked as the type's white space rule leaves it. A failure
// of the check itself, or of making the validator (a facet the
// base refuses), is never taken for a valid value: it is reported with
// message 8606. Running out of memory goes on as everywhere.
PVInt32 PVSchemaSimpleType::Validate(const PVSchemaDeclTable* table, std::u16string_view value, PVWChar* buffer,
                                     std::size_t length) const {
  const std::u16string text = pvSchemaNormalizeWhiteSpace(value, GetWhiteSpace(table));
  try {
    PVDatatypeValidator* validator = GetValidator(table);
    if (!validator) return ValidateByEnumeration(table, text, buffer, length);
    validator->Validate(text.c_str());
    return 0;
  } catch (InvalidDatatypeValueException* invalid) {
    const std::unique_ptr<InvalidDatatypeValueException> owner(invalid);
    pvSchemaCopyMessage(invalid->GetMessage().View(), buffer, length);
    return -1;
  } catch (xercesc::XMLException* other) {
    delete other;
  } catch (Failure* failure) {
    if (failure->GetKind() == Failure::kOutOfMemory) throw;
    pvDiscardFailure(failure);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
  }
  pvSchemaCopyMessage(pvLoadMessage(kPVSchemaValueNotChecked), buffer, length);
  return -1;
}

// Without a validator (no registry, or a union), a value is checked against
// the enumeration of its type alone.
PVInt32 PVSchemaSimpleType::ValidateByEnumeration(const PVSchemaDeclTable* table, std::u16string_view value,
                                                  PVWChar* buffer, std::size_t length) const {
  const PVSchemaEnumeration* values = GetEnumeration(table);
  if (!values || values->GetCount() == 0 || values->Contains(value)) return 0;
  if (buffer && length > 0) {
    const std::u16string copy(value);
    pvFormatMessageText(std::span<PVWChar>(buffer, length), length, kValueNotAllowed, copy.c_str());
  }
  return -1;
}

// A walk with its own stack and a record of the types passed, so that a
// cycle of derivations, or one as long as the schema makes it, ends.
bool PVSchemaSimpleType::DependsOn(const PVSchemaDeclTable& table, PVSchemaRef target) const {
  std::vector<PVSchemaRef> pending = GetDependencies();
  std::unordered_set<const PVSchemaSimpleType*> passed{this};
  while (!pending.empty()) {
    const PVSchemaRef ref = pending.back();
    pending.pop_back();
    if (ref.IsNone()) continue;
    if (ref == target) return true;
    const PVSchemaTypeDef* type = table.GetTypeDef(ref);
    const PVSchemaSimpleType* simple = type ? type->AsSimpleType() : nullptr;
    if (!simple || !passed.insert(simple).second) continue;
    const std::vector<PVSchemaRef> next = simple->GetDependencies();
    // Reversed, so that dependencies are looked at in their own order.
    pending.insert(pending.end(), next.rbegin(), next.rend());
  }
  return false;
}

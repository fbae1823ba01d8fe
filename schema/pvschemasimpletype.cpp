#include "schema/pvschemasimpletype.h"

#include "DatatypeValidatorLib/pvdatatypemodule.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "schema/pvschemadatatypes.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemaenumeration.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemamessages.h"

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
  if (--gLiveSimpleTypes == 0) pvSchemaReleaseDatatypes();
}

long PVSchemaSimpleType::GetLiveCount() { return gLiveSimpleTypes; }

PVDatatype* PVSchemaSimpleType::GetValidator(const PVSchemaDeclTable* table) const {
  std::optional<std::u16string> refusal;
  return MakeValidator(table, refusal);
}

PVDatatype* PVSchemaSimpleType::MakeValidator(const PVSchemaDeclTable* table,
                                              std::optional<std::u16string>& refusal) const {
  if (validator_ || noValidator_) return validator_;
  if (IsBuiltIn()) {
    if (PVDatatypeLibrary* library = pvSchemaDatatypes()) {
      validator_ = library->GetBuiltIn(name.c_str(), &refusal);
      noValidator_ = !validator_ && !refusal;
    }
    return validator_;
  }
  // The types still without a validator, down to one that has it or is built in.
  std::vector<const PVSchemaSimpleType*> chain{this};
  std::unordered_set<const PVSchemaSimpleType*> seen{this};
  PVDatatype* source = nullptr;
  // Whether the walk reached the end of the derivation, not a type the
  // table does not hold (yet).
  bool walkedAll = false;
  for (const PVSchemaSimpleType* type = this; table;) {
    const PVSchemaRef sourceRef = type->GetValidatorSource();
    const PVSchemaTypeDef* next = sourceRef.IsNone() ? nullptr : table->GetTypeDef(sourceRef);
    const PVSchemaSimpleType* simple = next ? next->AsSimpleType() : nullptr;
    if (!simple) {
      walkedAll = sourceRef.IsNone();
      break;
    }
    if (simple->validator_ || simple->IsBuiltIn()) {
      source = simple->MakeValidator(table, refusal);
      walkedAll = source || simple->noValidator_;
      break;
    }
    if (!seen.insert(simple).second) return nullptr;
    chain.push_back(simple);
    type = simple;
  }
  for (auto type = chain.rbegin(); type != chain.rend() && !refusal; ++type) {
    (*type)->ownValidator_ = (*type)->CreateValidator(source, &refusal);
    (*type)->validator_ = (*type)->ownValidator_.get();
    source = (*type)->validator_;
  }
  // A type that gets none from the whole of its derivation (a union) gets
  // none on the next value either: it is not looked for again.
  noValidator_ = !validator_ && !refusal && walkedAll && pvSchemaDatatypes();
  return validator_;
}

std::unique_ptr<PVDatatype> PVSchemaSimpleType::CreateValidator(PVDatatype*, std::optional<std::u16string>*) const {
  return nullptr;
}

void PVSchemaSimpleType::CheckFacets(const PVSchemaDeclTable& table) const {
  std::optional<std::u16string> refusal;
  MakeValidator(&table, refusal);
  if (!refusal) return;
  if (!refusal->empty()) pvThrowSchemaText(*refusal);
  if (name.empty()) pvThrowSchemaError(kPVSchemaUnnamedFacetsRefused);
  pvThrowSchemaErrorWith(kPVSchemaFacetsRefused, name);
}

// The value is checked as the type's white space rule leaves it. A failure
// of the check itself, or of making the validator (a facet the base
// refuses), is never taken for a valid value: it is reported with message
// 8606, and a datatype library that cannot be loaded with its message.
// Running out of memory goes on as everywhere.
PVInt32 PVSchemaSimpleType::Validate(const PVSchemaDeclTable* table, std::u16string_view value, PVWChar* buffer,
                                     std::size_t length) const {
  const std::u16string text = pvSchemaNormalizeWhiteSpace(value, GetWhiteSpace(table));
  std::optional<std::u16string> refusal;
  if (PVDatatype* validator = MakeValidator(table, refusal)) {
    std::u16string reason;
    switch (validator->Check(text.c_str(), &reason)) {
      case PVDatatype::kValid: return 0;
      case PVDatatype::kInvalid: pvSchemaCopyMessage(reason, buffer, length); return -1;
      case PVDatatype::kNotChecked: break;
    }
  } else if (!refusal) {
    std::u16string missing;
    if (pvSchemaDatatypes(&missing)) return ValidateByEnumeration(table, text, buffer, length);
    pvSchemaCopyMessage(missing, buffer, length);
    return -1;
  }
  pvSchemaCopyMessage(pvLoadMessage(kPVSchemaValueNotChecked), buffer, length);
  return -1;
}

// Without a validator (a union, or a type whose validator cannot be made), a
// value is checked against the enumeration of its type alone.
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

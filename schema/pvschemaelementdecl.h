#pragma once

#include "schema/pvschemadecl.h"
#include "schema/pvschemarefarray.h"

#include <memory>

class PVSchemaDeclTable;

class PVSchemaElementDecl : public PVSchemaDecl {
public:
  // The record version of every declaration built here; substitution groups
  // apply only to versions above 2.
  static constexpr PVInt32 kRecordVersion = 3;

  PVSchemaElementDecl() = default;
  PVSchemaElementDecl(std::u16string_view declName, PVSchemaRef declScope, PVUInt16 grammar)
      : PVSchemaDecl(declName, declScope, grammar) {}
  ~PVSchemaElementDecl() override;

  // Every declaration that can stand for this one through substitution
  // groups, directly or transitively (not this one itself), ascending by
  // grammar then item. Computed on first use and kept: either this
  // declaration's own members (sorted in place) when no member has members
  // of its own, or a separate array. A cycle of groups ends: a declaration
  // met while its own closure is under way adds nothing at that point.
  const PVSchemaRefArray& GetSubstitutionClosure(const PVSchemaDeclTable& table) const;
  bool CanBeSubstitutedBy(PVSchemaRef element, const PVSchemaDeclTable& table) const;

  // The record version read becomes the record version.
  void Write(PVStream& stream) const override;
  void Read(PVStream& stream) override;

  PVInt32 recordVersion = kRecordVersion;
  bool nillable = false;
  bool abstract = false;
  // The declarations that name this one as their substitution-group head, in
  // the order met. The closure may share this array: change it only before
  // the first GetSubstitutionClosure.
  PVSchemaRefArray substitutionMembers;
  PVInt16 elementTypeId = 0;  // given by the document type

private:
  bool HasClosure() const { return closure_ != nullptr; }
  // Keeps the finished closure: the merged array, or the members themselves.
  void KeepClosure(std::unique_ptr<PVSchemaRefArray> merged) const;

  mutable const PVSchemaRefArray* closure_ = nullptr;
  mutable std::unique_ptr<PVSchemaRefArray> ownClosure_;
};

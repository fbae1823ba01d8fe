#include "schema/pvschemaattributedecl.h"

PVSchemaAttributeDecl::~PVSchemaAttributeDecl() = default;

void PVSchemaAttributeDecl::CopyFrom(const PVSchemaAttributeDecl& other) {
  name = other.name;
  grammarIndex = other.grammarIndex;
  type = other.type;
  // A use of a global declaration is in that declaration's namespace,
  // whatever the form default of the schema that refers to it.
  form = other.IsGlobal() ? kQualified : other.form;
}

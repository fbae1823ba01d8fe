#include "schema/pvschemaattributedecl.h"

PVSchemaAttributeDecl::~PVSchemaAttributeDecl() = default;

void PVSchemaAttributeDecl::CopyFrom(const PVSchemaAttributeDecl& other) {
  name = other.name;
  grammarIndex = other.grammarIndex;
  type = other.type;
  form = other.form;
}

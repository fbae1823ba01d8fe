#include "schema/pvschemacomplextype.h"

PVSchemaComplexType::~PVSchemaComplexType() = default;

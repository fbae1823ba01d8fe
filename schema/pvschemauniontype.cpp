#include "schema/pvschemauniontype.h"

PVSchemaUnionType::~PVSchemaUnionType() = default;

/*
 * Holds the out-of-line virtual destructor of the base that declarations share.
 */
#include "schema/pvschemadecl.h"

PVSchemaDecl::~PVSchemaDecl() = default;

#pragma once

// The data-source component's interfaces, which the component's own folder
// declares.
#include "formsdata/datasource/pviqfdatasource.h"

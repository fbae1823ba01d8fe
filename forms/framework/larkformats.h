#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/hotspots/larkhotspot.h"
#include "forms/framework/layers/larklayerfmt.h"
#include "forms/framework/lists/larkchoicefmt.h"
#include "forms/framework/lists/larklocalfmt.h"

#include <string>
#include <string_view>
#include <vector>

class CLarkOb;
class CSLArchiveReader;
class CSLArchiveWriter;

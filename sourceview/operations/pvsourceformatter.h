#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <string>
#include <string_view>

// How markup inserted into the plain-text view is re-formatted (by the
// document's pretty-print options), given the indentation in columns of the
// line it goes into. None leaves it as it is.
using PVSourceFormatter = std::function<std::u16string(std::u16string_view markup, PVInt32 indent)>;

#pragma once

#include "platform/text/pvwchar.h"

#include <cstdint>

using PVInt8 = std::int8_t;
using PVUInt8 = std::uint8_t;
using PVInt16 = std::int16_t;
using PVUInt16 = std::uint16_t;
using PVInt32 = std::int32_t;
using PVUInt32 = std::uint32_t;
using PVInt64 = std::int64_t;
using PVUInt64 = std::uint64_t;

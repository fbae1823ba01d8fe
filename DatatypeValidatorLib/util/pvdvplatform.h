#pragma once

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class MemoryManager;
XERCES_CPP_NAMESPACE_END

// The utility layer under the library's exceptions and containers takes its
// memory manager from a platform set-up that must run before the first of
// them is made. This runs it once, on first use, and tears it down at exit.
xercesc::MemoryManager* pvDvMemoryManager();

/*
 * Ties the start and end of Xerces to the lifetime of one static object.
 */
#include "DatatypeValidatorLib/util/pvdvplatform.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace {

struct XercesPlatform {
  XercesPlatform() { xercesc::XMLPlatformUtils::Initialize(); }
  ~XercesPlatform() { xercesc::XMLPlatformUtils::Terminate(); }
};

}  // namespace

xercesc::MemoryManager* pvDvMemoryManager() {
  // Built on the first call only, so the manager below is read after Initialize has run.
  static const XercesPlatform platform;
  return xercesc::XMLPlatformUtils::fgMemoryManager;
}

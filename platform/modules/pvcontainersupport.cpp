/*
 * Passes the fixed name of the container-support module to the general loader.
 */
#include "platform/modules/pvcontainersupport.h"

int pvLoadContainerSupport(std::unique_ptr<PVComponentModule>* out) {
  return pvLoadComponentModule(kPVContainerSupportModule, out);
}

#include "engine/qftforms/pvformsite.h"

#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"

PVDocSite* pvDocSiteOf(PVDocEditor& target) {
  PVEngineHost* application = gEngine ? gEngine->GetHost() : nullptr;
  return application ? application->GetDocInterfaceOfEditor(&target) : nullptr;
}

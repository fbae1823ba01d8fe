#pragma once

#include "platform/modules/pvcomponentmodule.h"

#include <memory>

// The module that lets documents hold live controls. None exists for this
// platform, so loading it reports the library absent (status 17) and the
// editor shows placeholders where controls would be.
inline constexpr const char* kPVContainerSupportVersion = "MFC.OCX-Container-Support.970430-131846.1.0";
inline constexpr const char16_t* kPVContainerSupportModule = u"PvOcxMfc";

int pvLoadContainerSupport(std::unique_ptr<PVComponentModule>* out);

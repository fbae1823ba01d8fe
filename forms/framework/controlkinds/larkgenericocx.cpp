#include "forms/framework/controlkinds/larkgenericocx.h"

const LarkFormClass CGenericOcx::kClass = {"CGenericOcx", 0, &CLarkOcx::kClass, &CGenericOcx::CreateObject};

CLarkVBPSOb* CGenericOcx::CreateObject() { return new CGenericOcx; }

// Nothing to choose among: the author has nothing to cancel.
bool CGenericOcx::ChooseControl() { return true; }

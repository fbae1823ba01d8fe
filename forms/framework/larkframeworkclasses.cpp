#include "forms/framework/larkframeworkclasses.h"

#include "forms/framework/controlkinds/larkgenericocx.h"
#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/objects/larkdrawob.h"
#include "forms/framework/ole/larkoleob.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"

void LarkRegisterFrameworkClasses() {
  for (const LarkFormClass* formClass :
       {&CLarkOb::kClass, &CLarkViewOb::kClass, &CLarkFrameOb::kClass, &QFDataBoundOb::kClass, &QFDataSourceOb::kClass,
        &CLarkDrawOb::kClass, &CLarkCtrl::kClass, &CLarkOcx::kClass, &CGenericOcx::kClass, &CLarkOleOb::kClass})
    LarkRegisterFormClass(*formClass);
}

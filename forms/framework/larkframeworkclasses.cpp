#include "forms/framework/larkframeworkclasses.h"

#include "forms/framework/boundkinds/qfcombo.h"
#include "forms/framework/boundkinds/qfedit.h"
#include "forms/framework/boundkinds/qflistbox.h"
#include "forms/framework/boundkinds/qfocx.h"
#include "forms/framework/boundkinds/qftext.h"
#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/objects/larkdrawob.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"

void LarkRegisterFrameworkClasses() {
  for (const LarkFormClass* formClass :
       {&CLarkOb::kClass, &CLarkViewOb::kClass, &CLarkFrameOb::kClass, &QFDataBoundOb::kClass, &QFDataSourceOb::kClass,
        &CLarkDrawOb::kClass, &CLarkCtrl::kClass, &CLarkOcx::kClass, &CComboOb::kClass, &CListBoxOb::kClass,
        &CEditCtrlOb::kClass, &CMLEditOb::kClass, &CTextOb::kClass, &CGenericOcx::kClass, &QFCombo::kClass,
        &QFListBox::kClass, &QFEdit::kClass, &QFMultiLineEdit::kClass, &QFText::kClass, &QFOcx::kClass})
    LarkRegisterFormClass(*formClass);
}

/*
 * Registers the form object kinds first, then the six bound kinds by passing the kClass record of
 * each to LarkRegisterFormClass; a further bound kind needs a place in this list.
 */
#include "forms/framework/boundkinds/qfboundkindclasses.h"

#include "forms/framework/boundkinds/qfcombo.h"
#include "forms/framework/boundkinds/qfedit.h"
#include "forms/framework/boundkinds/qflistbox.h"
#include "forms/framework/boundkinds/qfocx.h"
#include "forms/framework/boundkinds/qftext.h"
#include "forms/kinds/larkkindclasses.h"

void QFRegisterBoundKindClasses() {
  LarkRegisterKindClasses();
  for (const LarkFormClass* formClass : {&QFCombo::kClass, &QFListBox::kClass, &QFEdit::kClass,
                                         &QFMultiLineEdit::kClass, &QFText::kClass, &QFOcx::kClass})
    LarkRegisterFormClass(*formClass);
}

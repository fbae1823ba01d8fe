/*
 * Tries out the chosen control before it is inserted: CanCreate makes its window once, lets it go
 * whether or not that worked, and refuses with a message on failure.
 */
#include "forms/framework/boundkinds/qfocx.h"

#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"

const LarkFormClass QFOcx::kClass = {"QFOcx", 0, &CGenericOcx::kClass, &QFOcx::CreateObject};

CLarkVBPSOb* QFOcx::CreateObject() { return new QFOcx; }

bool QFOcx::CanCreate() {
  if (!CGenericOcx::CanCreate()) return false;
  const bool made = CreateControlWindow();
  DestroyControlWindow();
  if (made) return true;
  pvUserInterface().ShowMessageBox(pvResourceString(kMsgNotSupported).value_or(u""), u"", pvmb::kOk);
  return false;
}

#include "assets/drop/pvfxverbs.h"

#include "assets/drop/pvfxaction.h"
#include "assets/drop/pvfxactions.h"
#include "platform/text/pvcase.h"

namespace {

struct Verb {
  std::u16string_view name;
  PVFxActionMaker make;
};

constexpr Verb kVerbs[] = {
    {u"PV.FX.HTML", pvMakeFxHtml},
    {u"PV.FX.SCRIPT", pvMakeFxScript},
    {u"PV.FX.SELECTDROPPOINT", pvMakeFxSelectDropPoint},
    {u"PV.FX.SURROUND", pvMakeFxSurround},
    {u"PV.FX.LAUNCHDIALOG", pvMakeFxLaunchDialog},
    {u"PV.FX.COPYFILE", pvMakeFxCopyFile},
    {u"PV.FX.EXTERNALCMD", pvMakeFxExternalCommands},
    {u"PV.FX.MACRO", pvMakeFxMacro},
    {u"PV.FX.SETATTRIB", pvMakeFxSetAttribute},
    {u"PV.FX.UPDATEBGIMAGE", pvMakeFxUpdateBackground},
    {u"PV.FX.REMOVEALL", pvMakeFxRemoveAll},
    {u"PV.FX.DTC", pvMakeFxDtc},
};

}  // namespace

std::unique_ptr<PVFxAction> pvMakeFxAction(std::u16string_view name, PVDocEditor* target, PVFxCommand& command,
                                           PVFxVariables& contextVariables) {
  for (const Verb& verb : kVerbs)
    if (pvEqualNoCase(verb.name, name)) return verb.make(target, command, contextVariables);
  return nullptr;
}

// The objects that _Application hands out.
#include "automation/application/pvappmembers.h"

#include "automation/application/pvapplicationhost.h"

#include "automation/application/pvnamevariantpropertiesobj.h"
#include "automation/check/pvcheckdataobj.h"
#include "automation/dom/pvdomdocumenttypeobj.h"
#include "automation/dom/pvresolveentityinfoobj.h"
#include "automation/fx/pvfxobj.h"
#include "automation/inplace/pvinplacecontrolobj.h"
#include "automation/panes/pvattributeinspectorobj.h"
#include "automation/panes/pvelementlistobj.h"
#include "automation/pvapplicationobj.h"
#include "automation/pvclipboardobj.h"
#include "automation/pvglobalobj.h"
#include "automation/pvmemberkinds.h"
#include "automation/resources/pvapplicationresourcesobj.h"
#include "automation/resources/pvresourcepropertycollectionobj.h"
#include "automation/resources/pvrulesetobj.h"
#include "automation/styleelements/pvstyleelementsobj.h"

namespace {

// Turns a function that fills in an object pointer into a member handler, so most rows need no
// code of their own. The pointer starts as null, which gives GiveDispatch a defined value even if
// the function fails without setting it.
template <HRESULT (*Get)(IDispatch**)>
HRESULT giveObject(PVApplicationObj&, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = Get(&out);
  return args.GiveDispatch(hr, out);
}

// Has the signature giveObject expects, so the two nest in the table:
// giveObject<newObject<PVFXObj>> creates an object on each read. The class has to supply
// kInterface, the interface asked for at creation.
template <class T>
HRESULT newObject(IDispatch** out) {
  return pvCreateAutomationObject<T>(T::kInterface, reinterpret_cast<void**>(out));
}

// The shown set's bars; E_FAIL without any.
HRESULT commandBars(PVApplicationObj&, PVInvokeArgs& args) {
  // The host hands over one reference with the pointer, so nothing is added here before it is
  // passed on.
  IDispatch* bars = pvApplicationHost().NewCommandBars();
  return args.GiveDispatch(bars ? S_OK : E_FAIL, bars);
}
// Only while a control's macro runs; no context menu is built as an object.
HRESULT activeInPlaceControl(PVApplicationObj&, PVInvokeArgs& args) {
  IDispatch* control = pvActiveInPlaceControl();
  // A null control is reported as E_POINTER, where commandBars uses E_FAIL; scripts can see the
  // difference, so keep the two codes apart.
  return args.GiveDispatch(control ? S_OK : E_POINTER, control);
}
// Fails without giving any result, so the id stays known to callers while reading it is an error.
HRESULT noObject(PVApplicationObj&, PVInvokeArgs&) { return E_POINTER; }
// The shared routine takes only the arguments; this wrapper adds the object parameter that the
// table's signature demands.
HRESULT mouseOverNode(PVApplicationObj&, PVInvokeArgs& args) { return pvGiveMouseOverNode(args); }

// These three fit the Create functions to the single output parameter that giveObject accepts. The
// property collection is created with a null first argument and an empty second one.
HRESULT documentRuleSet(IDispatch** out) { return PVRuleSetObj::Create(out); }
HRESULT properties(IDispatch** out) { return PVResourcePropertyCollectionObj::Create(nullptr, {}, out); }
HRESULT resources(IDispatch** out) { return PVApplicationResourcesObj::Create(out); }

// Every row is a read-only property. A new object type usually needs only a row with newObject,
// provided its class has kInterface.
constexpr PVAppMember kMembers[] = {
    {0x1, kGet, giveObject<pvGetStartupApplication>},
    {0x2, kGet, giveObject<pvCreateDocuments>},
    {0x3, kGet, giveObject<pvGetActiveDocument>},
    {0x4, kGet, giveObject<pvCreateSelection>},
    {0xa, kGet, giveObject<newObject<PVFXObj>>},
    {0x19, kGet, commandBars},
    {0x2b, kGet, activeInPlaceControl},
    {0x2e, kGet, mouseOverNode},
    {0x32, kGet, giveObject<newObject<PVNameVariantPropertiesObj>>},
    {0x33, kGet, giveObject<pvGiveNewDocumentType>},
    {0x37, kGet, giveObject<pvGetStartupResourceManager>},
    {0x47, kGet, giveObject<pvGiveResolveEntityInfo>},
    {0x4b, kGet, giveObject<newObject<PVStyleElementsObj>>},
    {0x4f, kGet, giveObject<newObject<PVClipboardObj>>},
    {0x55, kGet, giveObject<newObject<PVAttributeInspectorObj>>},
    {0x5b, kGet, giveObject<newObject<PVCheckDataObj>>},
    {0x5d, kGet, giveObject<newObject<PVElementListObj>>},
    {0x5f, kGet, noObject},  // ActiveContextMenu
    {0x64, kGet, giveObject<documentRuleSet>},
    {0x66, kGet, giveObject<properties>},
    {0x67, kGet, giveObject<resources>},
};

}  // namespace

PVAppMembers pvAppObjectMembers() { return kMembers; }

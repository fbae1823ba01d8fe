/*
 * Lets check macros read the application's check record and replace its message. Each handler asks
 * runningCheck for the record first and answers empty when there is none. The text members share
 * one template that takes the field as an argument, while the element member finds the script
 * object of the record's document and has it wrap the node. Nothing is kept between calls, so an
 * object held by a script answers for whichever check is running when it is used.
 */
#include "automation/check/pvcheckdataobj.h"

#include "automation/application/pvapplicationhost.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/pvautomationids.h"
#include "automation/pvmemberkinds.h"
#include "engine/host/pvcheckdata.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvunknown.h"

namespace {

using Member = PVMember<PVCheckDataObj>;

// The record while a check runs; null otherwise.
PVCheckData* runningCheck() {
  PVCheckData* data = pvApplicationHost().GetCheckData();
  // The record can exist while idle: an elementNumber of -1 marks that state, and any other
  // number, 0 included, counts as running.
  return data && data->elementNumber != -1 ? data : nullptr;
}

PVDocumentObj* documentObjectOf(const PVDocument* document) {
  // Each step from engine to host, site and link may be missing, and then there is no document
  // object.
  PVEngineHost* application = gEngine ? gEngine->GetHost() : nullptr;
  PVDocSite* site = application ? application->GetDocInterfaceOfDocument(document) : nullptr;
  PVDocLink* link = site ? site->GetDocLink() : nullptr;
  return link ? link->GetDocumentObject() : nullptr;
}

HRESULT element(PVCheckDataObj&, PVInvokeArgs& args) {
  const PVCheckData* data = runningCheck();
  PVDocumentObj* document = data && data->element ? documentObjectOf(data->document) : nullptr;
  if (!document) return args.GiveDispatch(S_OK, nullptr);
  PVComPtr<IDispatch> node;
  HRESULT hr = document->WrapNode(data->element, node.Put());
  IDispatch* asElement = nullptr;
  // The wrapper arrives as a plain IDispatch, so the element interface is requested separately.
  // That reference goes to the script, while node releases its own on return.
  if (SUCCEEDED(hr) && node) hr = node->QueryInterface(IID_DOMElement, reinterpret_cast<void**>(&asElement));
  return args.GiveDispatch(hr, asElement);
}

template <std::u16string PVCheckData::*Field>
HRESULT text(PVCheckDataObj&, PVInvokeArgs& args) {
  const PVCheckData* data = runningCheck();
  return args.GiveString(S_OK, pvAllocBstr(data ? data->*Field : std::u16string()));
}

HRESULT setValidationMessage(PVCheckDataObj&, PVInvokeArgs& args) {
  // Outside a check the text is dropped, yet the macro still gets S_OK.
  if (PVCheckData* data = runningCheck()) data->errorMessage = std::u16string(pvBstrView(args.String(0)));
  return S_OK;
}

constexpr Member kMembers[] = {
    {0x1, kGet, element},
    {0x2, kGet, text<&PVCheckData::attributeName>},
    {0x3, kGet, text<&PVCheckData::value>},
    {0x4, kGet, text<&PVCheckData::errorMessage>},
    {0x4, kPut, setValidationMessage},
};

}  // namespace

std::span<const Member> PVCheckDataObj::Members() { return kMembers; }

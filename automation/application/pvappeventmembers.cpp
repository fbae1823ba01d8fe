// _Application: the data of the event being handled (drops, validation runs,
// the style list and image-URL resolution).
#include "automation/application/pvappmembers.h"

#include "automation/application/pvapplicationhost.h"
#include "automation/pvapplicationobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvclipboardformats.h"
#include "automation/pvclipboardobj.h"
#include "automation/pvmemberkinds.h"
#include "platform/com/pvbstr.h"

#include <string>
#include <vector>

namespace {

PVApplicationHost& host() { return pvApplicationHost(); }

VARIANT_BOOL boolOf(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

template <std::u16string (PVApplicationHost::*Get)()>
HRESULT hostText(PVApplicationObj&, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr((host().*Get)()));
}

template <void (PVApplicationHost::*Set)(std::u16string_view)>
HRESULT setHostText(PVApplicationObj&, PVInvokeArgs& args) {
  (host().*Set)(pvBstrView(args.String(0)));
  return S_OK;
}

template <bool (PVApplicationHost::*Get)()>
HRESULT hostFlag(PVApplicationObj&, PVInvokeArgs& args) {
  return args.GiveBool(S_OK, boolOf((host().*Get)()));
}

template <void (PVApplicationHost::*Do)()>
HRESULT hostAction(PVApplicationObj&, PVInvokeArgs&) {
  (host().*Do)();
  return S_OK;
}

HRESULT dropFileCount(PVApplicationObj&, PVInvokeArgs& args) {
  return args.GiveLong(S_OK, static_cast<LONG>(host().GetDropFiles().size()));
}

// From 1; any other index gives an empty name.
HRESULT dropFileName(PVApplicationObj&, PVInvokeArgs& args) {
  const std::vector<std::u16string> files = host().GetDropFiles();
  const LONG index = args.Long(0);
  const bool listed = index >= 1 && static_cast<std::size_t>(index) <= files.size();
  return args.GiveString(S_OK, pvAllocBstr(listed ? files[static_cast<std::size_t>(index - 1)] : u""));
}

template <HRESULT (*Shared)(PVInvokeArgs&)>
HRESULT shared(PVApplicationObj&, PVInvokeArgs& args) {
  return Shared(args);
}

HRESULT acceptDropFormat(PVApplicationObj&, PVInvokeArgs& args) {
  return args.GiveBool(S_OK, boolOf(pvAcceptDropFormat(args[0], args.String(1))));
}

HRESULT emptyClipboard(PVApplicationObj&, PVInvokeArgs&) { return pvEmptyClipboard(); }

HRESULT validationSuccess(PVApplicationObj&, PVInvokeArgs& args) {
  return args.GiveBool(S_OK, boolOf(host().GetValidationSuccess()));
}

// Only a failure is taken: a macro cannot make a failed validation succeed.
HRESULT setValidationSuccess(PVApplicationObj&, PVInvokeArgs& args) {
  if (args.Bool(0) == VARIANT_FALSE) host().MarkValidationFailed();
  return S_OK;
}

}  // namespace

bool pvAcceptDropFormat(VARIANT& format, BSTR formatName) {
  UINT id = 0;
  if (format.vt == VT_BSTR) {
    id = pvClipboardFormatId(pvBstrView(format.bstrVal));
  } else if (format.vt == VT_I4 || SUCCEEDED(VariantChangeType(&format, &format, 0, VT_I4))) {
    id = format.lVal > 0 ? static_cast<UINT>(format.lVal) : 0;
  }
  if (id > 0) host().AcceptDropFormat(id, pvBstrView(formatName));
  return id > 0;
}

HRESULT pvGiveDropText(PVInvokeArgs& args) { return args.GiveString(S_OK, pvAllocBstr(host().GetDropText())); }

HRESULT pvPutDropText(PVInvokeArgs& args) {
  host().SetDropText(pvBstrView(args.String(0)));
  return S_OK;
}

HRESULT pvGiveDropDataObject(PVInvokeArgs& args) {
  IUnknown* data = host().GetDropDataObject();
  if (!data) return pvReportAutomationError(u"Error: no drop data object.");
  data->AddRef();
  return args.GiveUnknown(S_OK, data);
}

void pvRefuseDrop() { host().RefuseDrop(); }

namespace {

constexpr PVAppMember kMembers[] = {
    {0x21, kGet, shared<pvGiveDropPoint>},
    {0x34, kGet, dropFileCount},
    {0x35, kGet, dropFileName},
    {0x3a, kGet, shared<pvGiveDropDataObject>},
    {0x3b, kMethod, acceptDropFormat},
    {0x3c, kMethod, emptyClipboard},
    {0x46, kGet, hostText<&PVApplicationHost::GetResolveUrl>},
    {0x46, kPut, setHostText<&PVApplicationHost::SetResolveUrl>},
    {0x48, kGet, validationSuccess},
    {0x48, kPut, setValidationSuccess},
    {0x49, kMethod, hostAction<&PVApplicationHost::StopValidation>},
    {0x4c, kGet, hostText<&PVApplicationHost::GetStyleElementName>},
    {0x4d, kGet, hostText<&PVApplicationHost::GetStyleElementType>},
    {0x50, kGet, hostText<&PVApplicationHost::GetDropText>},
    {0x50, kPut, setHostText<&PVApplicationHost::SetDropText>},
    {0x51, kGet, hostFlag<&PVApplicationHost::IsDropFromClipboard>},
    {0x52, kGet, hostFlag<&PVApplicationHost::IsDropInternal>},
    {0x53, kMethod, shared<pvMoveDropPoint>},
    {0x54, kGet, shared<pvGiveDropRange>},
    {0x56, kMethod, hostAction<&PVApplicationHost::RefuseDrop>},
    {0x5e, kMethod, shared<pvGiveDataObjectAsText>},
    {0x68, kGet, hostText<&PVApplicationHost::GetStyleElementTypeNS>},
};

}  // namespace

PVAppMembers pvAppEventMembers() { return kMembers; }

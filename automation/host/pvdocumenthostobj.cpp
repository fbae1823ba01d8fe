#include "automation/host/pvdocumenthostobj.h"

#include "automation/application/pvapplicationhost.h"
#include "automation/host/pvhostnotice.h"
#include "automation/host/pvhosturls.h"
#include "automation/host/pvmacrocursor.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "automation/pvmessageboxmembers.h"
#include "base/commands/pvcommand.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "platform/com/pvbstr.h"
#include "platform/ui/pvuserinterface.h"

#include <optional>
#include <string>

namespace {

using Member = PVMember<PVDocumentHostObj>;

constexpr PVInt32 kRunKeyedMacroCommand = 340;
constexpr PVInt32 kRunMacroCommand = 341;
constexpr LONG kAlertsAll = -1;
constexpr LONG kAlertsNone = 0;
constexpr LONG kDefaultPromptWidth = 40;
constexpr LONG kDefaultPromptLength = 256;

PVApplicationHost& host() { return pvApplicationHost(); }

std::u16string text(BSTR value) { return std::u16string(pvBstrView(value)); }


// An optional text whose absence the caller tells from an empty one.
HRESULT optionalButton(const VARIANT& v, std::optional<std::u16string>& out) {
  std::u16string given;
  if (FAILED(pvOptionalText(v, given))) return E_INVALIDARG;
  if (IsOptionalArgPresent(v)) out = std::move(given);
  return S_OK;
}

// The macro commands carry the name or key as their text.
bool dispatchMacroCommand(PVInt32 id, BSTR name) {
  PVCommand command(id, nullptr);
  const std::u16string value = text(name);
  command.SetString(value.c_str());
  return host().DispatchAppCommand(command);
}

HRESULT run(PVDocumentHostObj&, PVInvokeArgs& args) {
  dispatchMacroCommand(kRunMacroCommand, args.String(0));
  return S_OK;
}

HRESULT runKeyedMacro(PVDocumentHostObj&, PVInvokeArgs& args) {
  const bool ran = dispatchMacroCommand(kRunKeyedMacroCommand, args.String(0));
  return args.GiveBool(S_OK, ran ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT disableMacro(PVDocumentHostObj&, PVInvokeArgs& args) {
  host().DisableMacro(pvBstrView(args.String(0)));
  return S_OK;
}

HRESULT pushInMacro(PVDocumentHostObj&, PVInvokeArgs& args) {
  host().PushInMacro(pvBstrView(args.String(0)));
  return S_OK;
}

HRESULT beep(PVDocumentHostObj&, PVInvokeArgs&) {
  pvBeep();
  return S_OK;
}

// Nothing converted gives a null text, not a failure.
HRESULT giveUrlText(PVInvokeArgs& args, const std::u16string& value) {
  return args.GiveString(S_OK, value.empty() ? nullptr : pvAllocBstr(value));
}

HRESULT pathToUrl(PVDocumentHostObj&, PVInvokeArgs& args) {
  std::u16string base;
  if (FAILED(pvOptionalText(args[1], base))) return E_INVALIDARG;
  return giveUrlText(args, pvHostPathToUrl(pvBstrView(args.String(0)), base));
}

HRESULT urlToPath(PVDocumentHostObj&, PVInvokeArgs& args) {
  std::u16string base;
  if (FAILED(pvOptionalText(args[1], base))) return E_INVALIDARG;
  return giveUrlText(args, pvHostUrlToPath(pvBstrView(args.String(0)), base));
}

// Macros' boxes show whether or not alerts are on: the macro waits for the
// answer.
HRESULT alert(PVDocumentHostObj&, PVInvokeArgs& args) { return pvAlertMember(args, pvHostMessageBox); }
HRESULT confirm(PVDocumentHostObj&, PVInvokeArgs& args) { return pvConfirmMember(args, pvHostMessageBox); }
HRESULT messageBoxMember(PVDocumentHostObj&, PVInvokeArgs& args) { return pvMessageBoxMember(args, pvHostMessageBox); }

HRESULT prompt(PVDocumentHostObj&, PVInvokeArgs& args) {
  std::u16string initial, title;
  LONG width = kDefaultPromptWidth, maxLength = kDefaultPromptLength;
  if (FAILED(pvOptionalText(args[1], initial)) || FAILED(pvVariantToLong(args[2], width)) ||
      FAILED(pvVariantToLong(args[3], maxLength)) || FAILED(pvOptionalText(args[4], title)))
    return E_INVALIDARG;
  const std::u16string answer = pvHostPrompt(pvBstrView(args.String(0)), initial, width, maxLength, title);
  return args.GiveString(S_OK, pvAllocBstr(answer));
}

HRESULT noticeBox(PVDocumentHostObj&, PVInvokeArgs& args) {
  std::optional<std::u16string> middle, last = std::u16string(pvHostDefaultLastButton());
  std::u16string title;
  if (FAILED(optionalButton(args[2], middle)) || FAILED(optionalButton(args[3], last)) ||
      FAILED(pvOptionalText(args[4], title)))
    return E_INVALIDARG;
  const PVHostNotice notice{text(args.String(0)), text(args.String(1)), middle.value_or(u""), last.value_or(u""), title};
  return args.GiveLong(S_OK, pvHostNoticeBox(notice));
}

HRESULT displayAlerts(PVDocumentHostObj&, PVInvokeArgs& args) {
  return args.GiveLong(S_OK, pvGetDisplayAlerts() ? kAlertsAll : kAlertsNone);
}

HRESULT setDisplayAlerts(PVDocumentHostObj&, PVInvokeArgs& args) {
  pvSetDisplayAlerts(args.Long(0) != kAlertsNone);
  return S_OK;
}

HRESULT setCursor(PVDocumentHostObj&, PVInvokeArgs& args) {
  pvSetMacroCursor(args.Long(0));
  return S_OK;
}

HRESULT setStatusText(PVDocumentHostObj&, PVInvokeArgs& args) {
  const std::u16string status = text(args.String(0));
  pvShowStatusText(status.c_str());
  return S_OK;
}

constexpr Member kMembers[] = {
    {0x1, kMethod, run},
    {0x2, kMethod, runKeyedMacro},
    {0x3, kMethod, disableMacro},
    {0x4, kMethod, pushInMacro},
    {0x5, kMethod, beep},
    {0x6, kMethod, pathToUrl},
    {0x7, kMethod, urlToPath},
    {0x8, kMethod, alert},
    {0x9, kMethod, confirm},
    {0xa, kMethod, prompt},
    {0xb, kMethod, messageBoxMember},
    {0xc, kMethod, noticeBox},
    {0xd, kGet, displayAlerts},
    {0xd, kPut, setDisplayAlerts},
    {0xe, kMethod, setCursor},
    {0xf, kMethod, setStatusText},
};

}  // namespace

std::span<const Member> PVDocumentHostObj::Members() { return kMembers; }

HRESULT PVDocumentHostObj::Create(IDispatch** host) {
  return pvCreateAutomationObject<PVDocumentHostObj>(IID_IDispatch, reinterpret_cast<void**>(host));
}

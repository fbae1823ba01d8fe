// _Application: the message boxes, the notice and the prompt, owned by the main window.
#include "automation/application/pvappmembers.h"

#include "automation/pvapplicationobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "base/core/pvmessages.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "platform/com/pvbstr.h"
#include "platform/ui/pvuserinterface.h"

#include <optional>
#include <string>

namespace {

constexpr unsigned kOkExclamation = 0x30;
constexpr unsigned kOkCancelQuestion = 0x21;
constexpr int kOkAnswer = 1;
constexpr int kDefaultThirdButton = 7035;

// An optional text: none when not given, E_INVALIDARG when given but not a string.
HRESULT optionalText(const VARIANT& v, std::u16string& out) {
  if (!IsOptionalArgPresent(v)) return S_OK;
  if (v.vt != VT_BSTR) return E_INVALIDARG;
  out = std::u16string(pvBstrView(v.bstrVal));
  return S_OK;
}

std::u16string text(BSTR value) { return std::u16string(pvBstrView(value)); }

HRESULT messageBox(PVInvokeArgs& args, unsigned style, const VARIANT& titleArg, int& answer) {
  std::u16string title;
  if (FAILED(optionalText(titleArg, title))) return E_INVALIDARG;
  answer = pvAppMessageBox(text(args.String(0)).c_str(), title.c_str(), style);
  return S_OK;
}

HRESULT alert(PVApplicationObj&, PVInvokeArgs& args) {
  int answer = 0;
  return messageBox(args, kOkExclamation, args[1], answer);
}

HRESULT confirm(PVApplicationObj&, PVInvokeArgs& args) {
  int answer = 0;
  const HRESULT hr = messageBox(args, kOkCancelQuestion, args[1], answer);
  return FAILED(hr) ? hr : args.GiveBool(S_OK, answer == kOkAnswer ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT messageBoxMember(PVApplicationObj&, PVInvokeArgs& args) {
  int answer = 0;
  const HRESULT hr = messageBox(args, static_cast<unsigned>(args.Long(1)), args[2], answer);
  return FAILED(hr) ? hr : args.GiveLong(S_OK, answer);
}

// A number argument that does not convert keeps its default.
LONG numberOr(VARIANT& v, LONG fallback) {
  LONG value = fallback;
  if (IsOptionalArgPresent(v) && FAILED(pvVariantToLong(v, value))) return fallback;
  return value;
}

// The prompt shows even with alerts off: only the user can answer it.
HRESULT prompt(PVApplicationObj&, PVInvokeArgs& args) {
  std::u16string initial, title;
  if (FAILED(optionalText(args[1], initial)) || FAILED(optionalText(args[4], title))) return E_INVALIDARG;
  // args[2], the field's width in characters, is left to the prompt's own layout.
  const LONG maxLength = numberOr(args[3], 256);
  if (title.empty()) title = pvGetMessageCaption();
  if (gEngine) gEngine->DisableModelessWindows();
  std::u16string answer = pvUserInterface().AskText(pvBstrView(args.String(0)), title, initial).value_or(u"");
  if (gEngine) gEngine->EnableModelessWindows();
  if (maxLength >= 0 && answer.size() > static_cast<std::size_t>(maxLength)) answer.resize(static_cast<std::size_t>(maxLength));
  return args.GiveString(S_OK, pvAllocBstr(answer));
}

HRESULT noticeBox(PVApplicationObj&, PVInvokeArgs& args) {
  std::u16string middle, title;
  const PVWChar* defaultLast = pvLoadMessage(kDefaultThirdButton);
  std::u16string last = defaultLast ? defaultLast : u"";
  if (FAILED(optionalText(args[2], middle)) || FAILED(optionalText(args[3], last)) ||
      FAILED(optionalText(args[4], title)))
    return E_INVALIDARG;
  const int answer = pvAppNoticeBox(text(args.String(0)).c_str(), text(args.String(1)).c_str(),
                                    middle.empty() ? nullptr : middle.c_str(), last.c_str(), title.c_str());
  return args.GiveLong(S_OK, answer);
}

constexpr PVAppMember kMembers[] = {
    {0x14, kMethod, alert},
    {0x15, kMethod, confirm},
    {0x16, kMethod, prompt},
    {0x17, kMethod, messageBoxMember},
    {0x18, kMethod, noticeBox},
};

}  // namespace

PVAppMembers pvAppDialogMembers() { return kMembers; }

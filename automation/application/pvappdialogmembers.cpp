// _Application: the message boxes, the notice and the prompt, owned by the main window.
#include "automation/application/pvappmembers.h"

#include "automation/pvapplicationobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "automation/pvmessageboxmembers.h"
#include "base/core/pvmessages.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "platform/com/pvbstr.h"
#include "platform/ui/pvuserinterface.h"

#include <optional>
#include <string>

namespace {

constexpr int kDefaultThirdButton = 7035;


std::u16string text(BSTR value) { return std::u16string(pvBstrView(value)); }

// The main window's boxes, silent while alerts are off.
int appMessageBox(std::u16string_view text, std::u16string_view title, unsigned style) {
  return pvAppMessageBox(std::u16string(text).c_str(), std::u16string(title).c_str(), style);
}

HRESULT alert(PVApplicationObj&, PVInvokeArgs& args) { return pvAlertMember(args, appMessageBox); }
HRESULT confirm(PVApplicationObj&, PVInvokeArgs& args) { return pvConfirmMember(args, appMessageBox); }
HRESULT messageBoxMember(PVApplicationObj&, PVInvokeArgs& args) { return pvMessageBoxMember(args, appMessageBox); }

// A number argument that does not convert keeps its default.
LONG numberOr(VARIANT& v, LONG fallback) {
  LONG value = fallback;
  if (IsOptionalArgPresent(v) && FAILED(pvVariantToLong(v, value))) return fallback;
  return value;
}

// The prompt shows even with alerts off: only the user can answer it.
HRESULT prompt(PVApplicationObj&, PVInvokeArgs& args) {
  std::u16string initial, title;
  if (FAILED(pvOptionalText(args[1], initial)) || FAILED(pvOptionalText(args[4], title))) return E_INVALIDARG;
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
  if (FAILED(pvOptionalText(args[2], middle)) || FAILED(pvOptionalText(args[3], last)) ||
      FAILED(pvOptionalText(args[4], title)))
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

/*
 * Reads the script arguments for the three message box members, shows the box through the function
 * the caller passes in and turns the answer into each member's result.
 */
#include "automation/pvmessageboxmembers.h"

#include "automation/pvautomationsupport.h"
#include "platform/com/pvinvokeargs.h"
#include "platform/com/pvbstr.h"

#include <string>

namespace {

constexpr unsigned kOkExclamation = 0x30;
constexpr unsigned kOkCancelQuestion = 0x21;
constexpr int kOkAnswer = 1;

HRESULT showBox(PVInvokeArgs& args, unsigned style, const VARIANT& titleArg, PVShowMessageBox show, int& answer) {
  std::u16string title;
  // A title of the wrong type fails before any box appears; a title not given stays empty.
  if (FAILED(pvOptionalText(titleArg, title))) return E_INVALIDARG;
  answer = show(pvBstrView(args.String(0)), title, style);
  return S_OK;
}

}  // namespace

HRESULT pvAlertMember(PVInvokeArgs& args, PVShowMessageBox show) {
  int answer = 0;
  // The answer is dropped, as Alert has no result.
  return showBox(args, kOkExclamation, args[1], show, answer);
}

HRESULT pvConfirmMember(PVInvokeArgs& args, PVShowMessageBox show) {
  int answer = 0;
  const HRESULT hr = showBox(args, kOkCancelQuestion, args[1], show, answer);
  // Any answer other than kOkAnswer gives False. After a failure no result is stored.
  return FAILED(hr) ? hr : args.GiveBool(S_OK, answer == kOkAnswer ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT pvMessageBoxMember(PVInvokeArgs& args, PVShowMessageBox show) {
  int answer = 0;
  const HRESULT hr = showBox(args, static_cast<unsigned>(args.Long(1)), args[2], show, answer);
  return FAILED(hr) ? hr : args.GiveLong(S_OK, answer);
}

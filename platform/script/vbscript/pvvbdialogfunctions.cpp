#include "platform/script/vbscript/pvvbbuiltins.h"
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbfailure.h"
#include "platform/script/vbscript/pvvbfunctionarguments.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <optional>
#include <string>

// MsgBox and InputBox through the program's user interface (headless: the
// box is recorded and answered with its "go on" button, the prompt with its
// default). The help file and context are accepted and not shown.
namespace {

using Args = PVVbFunctionArguments;

constexpr char16_t kDefaultTitle[] = u"VBScript";
// The buttons, icon, default button and modality of a style.
constexpr unsigned kStyleMask = 0x3FFF;

std::u16string titleArgument(const Args& a, std::size_t i) {
  return pvVbIsMissing(a, i) ? std::u16string(kDefaultTitle) : pvVbTextArgument(a, i);
}

// MsgBox(prompt[, buttons][, title]): the answer, vbOK (1) to vbNo (7).
PVVbVariant messageBox(Args& a) {
  const std::u16string prompt = pvVbTextArgument(a, 0);
  const LONG style = pvVbLongArgument(a, 1, 0);
  if (style < 0 || (static_cast<unsigned>(style) & pvmb::kButtonMask) > pvmb::kRetryCancel)
    pvVbFail(pvvberr::kInvalidProcedureCall);
  const std::u16string title = titleArgument(a, 2);
  const int answer = pvUserInterface().ShowMessageBox(prompt, title, static_cast<unsigned>(style) & kStyleMask);
  return PVVbVariant::Integer(static_cast<SHORT>(answer));
}

// InputBox(prompt[, title][, default]...): the text typed, "" when cancelled.
PVVbVariant inputBox(Args& a) {
  const std::u16string prompt = pvVbTextArgument(a, 0);
  const std::u16string title = titleArgument(a, 1);
  const std::u16string initial = pvVbIsMissing(a, 2) ? std::u16string() : pvVbTextArgument(a, 2);
  const std::optional<std::u16string> typed = pvUserInterface().AskText(prompt, title, initial);
  return PVVbVariant::String(typed.value_or(std::u16string()));
}

constexpr PVVbBuiltin kDialogFunctions[] = {
    {u"InputBox", 1, 7, false, inputBox},
    {u"MsgBox", 1, 5, false, messageBox},
};

}  // namespace

std::span<const PVVbBuiltin> pvVbDialogFunctions() { return kDialogFunctions; }

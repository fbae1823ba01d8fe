// _Application: macros, help and the commands that run them.
#include "automation/application/pvappmembers.h"

#include "automation/application/pvapplicationhost.h"
#include "automation/pvapplicationobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "base/commands/pvcommand.h"
#include "engine/host/pvhelprequests.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvutf.h"

#include <string>

namespace {

constexpr PVInt32 kRunKeyedMacroCommand = 340;
constexpr PVInt32 kRunMacroCommand = 341;
constexpr PVInt32 kAboutCommand = 57664;
constexpr PVInt32 kTipOfTheDayCommand = 30045;
constexpr LONG kHelpContextType = 8;

PVApplicationHost& host() { return pvApplicationHost(); }

// Runs a command through the host before returning, with the text attached only when the caller
// passed one. Whether a target handled it is not passed on, so a script can't tell an unknown
// macro from one that ran.
void dispatchCommand(PVInt32 id, BSTR text = nullptr) {
  PVCommand command(id, nullptr);
  // The command keeps the text's address: the text lives as long as the command.
  const std::u16string value = text ? std::u16string(pvBstrView(text)) : std::u16string();
  if (text) command.SetString(value.c_str());
  host().DispatchAppCommand(command);
}

// The command of each help type, from pvHelpContents (0); 0 for none.
PVInt32 helpCommand(LONG type) {
  // Indexed by help type: 0 gives 454, 7 the about command and 9 the tip of the day. Slot 8 is 0
  // because help() deals with that type before it asks here; the table must keep its length for
  // the later types to line up.
  static constexpr PVInt32 kCommands[] = {454, 455, 456, 457, 458, 0, 460, kAboutCommand, 0, kTipOfTheDayCommand};
  return type >= 0 && type < static_cast<LONG>(std::size(kCommands)) ? kCommands[type] : 0;
}

// Type 8 shows a context number taken from the optional second argument, 0 when it is left out.
// The other types become application commands. A type without a command, such as 5, 12 or -1, does
// nothing and still returns S_OK.
HRESULT help(PVApplicationObj&, PVInvokeArgs& args) {
  const LONG type = args.Long(0);
  if (type == kHelpContextType) {
    LONG context = 0;
    // Only an argument that is present but can't be read as a number is an error.
    if (IsOptionalArgPresent(args[1]) && FAILED(pvVariantToLong(args[1], context))) return E_INVALIDARG;
    pvShowHelpContext(static_cast<unsigned long>(context));
  } else if (const PVInt32 id = helpCommand(type)) {
    dispatchCommand(id);
  }
  return S_OK;
}

bool isWinHelpFile(std::u16string_view file) {
  // Keeps the subtraction below from wrapping around for names shorter than the ending.
  if (file.size() < 4) return false;
  std::u16string tail(file.substr(file.size() - 4));
  // Folds ASCII capitals only, which is enough for this ending: "Guide.HLP" matches, while
  // "guide.html" leaves "html" and doesn't.
  for (char16_t& c : tail) c = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
  return tail == u".hlp";
}

// Help files of the old kind have no viewer here; others open in the desktop's viewer.
HRESULT openHelp(BSTR file, unsigned command, unsigned long data) {
  const std::u16string_view name = pvBstrView(file);
  // Refused before the page is built, so the script gets an error and no viewer is started.
  if (name.empty() || isWinHelpFile(name)) return E_FAIL;
  const std::string page = pvHelpPage(pvToUtf8(name), command, data);
  return pvLaunchProgram({"xdg-open", page}) ? S_OK : E_FAIL;
}

// Both help-file members share openHelp and differ in the command and data they pass; a topic
// display needs no number, so it sends 0.
HRESULT helpFinder(PVApplicationObj&, PVInvokeArgs& args) { return openHelp(args.String(0), kHelpDisplayTopic, 0); }

HRESULT helpContext(PVApplicationObj&, PVInvokeArgs& args) {
  return openHelp(args.String(0), kHelpContext, static_cast<unsigned long>(args.Long(1)));
}

HRESULT showPage(PVApplicationObj&, PVInvokeArgs& args) {
  const std::u16string_view url = pvBstrView(args.String(0));
  // An empty URL starts nothing. Unlike openHelp, the result of the launch is dropped, so the
  // script sees S_OK either way.
  if (!url.empty()) pvLaunchProgram({"xdg-open", pvToUtf8(url)});
  return S_OK;
}

HRESULT run(PVApplicationObj&, PVInvokeArgs& args) {
  dispatchCommand(kRunMacroCommand, args.String(0));
  return S_OK;
}

// Differs from run only in the command id; the text travels the same way.
HRESULT runKeyedMacro(PVApplicationObj&, PVInvokeArgs& args) {
  dispatchCommand(kRunKeyedMacroCommand, args.String(0));
  return S_OK;
}

HRESULT refreshMacros(PVApplicationObj&, PVInvokeArgs&) {
  host().RefreshMacros();
  return S_OK;
}

HRESULT disableMacro(PVApplicationObj&, PVInvokeArgs& args) {
  host().DisableMacro(pvBstrView(args.String(0)));
  return S_OK;
}

HRESULT pushInMacro(PVApplicationObj&, PVInvokeArgs& args) {
  host().PushInMacro(pvBstrView(args.String(0)));
  return S_OK;
}

// A "-" label makes the next entry start a group.
HRESULT appendMacro(PVApplicationObj&, PVInvokeArgs& args) {
  // The flag has to outlive the call, because the separator and the entry it applies to arrive in
  // separate calls. For "-", "Sort", "Trim" the host gets Sort with a new group and Trim without
  // one; two "-" in a row count as one.
  static bool startGroup = false;
  // Outside a menu build the call is ignored without an error and the flag stays as it was.
  if (!host().IsBuildingContextMenu()) return S_OK;
  const std::u16string_view label = pvBstrView(args.String(0));
  if (label == u"-") {
    startGroup = true;
    return S_OK;
  }
  host().AppendContextMenuMacro(label, pvBstrView(args.String(1)), startGroup);
  startGroup = false;
  return S_OK;
}

// The host getter is a template argument, so one body serves the macro-file rows. Calling through
// a pointer to a virtual member still reaches the lent host's override.
template <std::u16string (PVApplicationHost::*File)()>
HRESULT macroFile(PVApplicationObj&, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr((host().*File)()));
}

// No form loader exists: the dialog is always null.
HRESULT createFormDlg(PVApplicationObj&, PVInvokeArgs& args) {
  // A second argument that is present must hold an object; anything else is turned down even
  // though the object isn't used.
  if (IsOptionalArgPresent(args[1]) && args[1].vt != VT_DISPATCH) return E_INVALIDARG;
  VARIANT dialog;
  VariantInit(&dialog);
  // Typed as an object holding null, not left empty, so that a script can compare the result with
  // its null object.
  dialog.vt = VT_DISPATCH;
  dialog.pdispVal = nullptr;
  return args.GiveVariant(S_OK, dialog);
}

// A property with arguments: the group name, then row and icon. The default host answers 0.
HRESULT makeFaceId(PVApplicationObj&, PVInvokeArgs& args) {
  return args.GiveLong(S_OK, static_cast<LONG>(host().MakeFaceId(pvBstrView(args.String(0)), args.Long(1), args.Long(2))));
}

// The ids 0x23 and 0x59 both give the all-users macro file, while 0x5a gives the current user's.
constexpr PVAppMember kMembers[] = {
    {0x7, kMethod, help},
    {0x8, kMethod, run},
    {0x1c, kMethod, helpFinder},
    {0x1d, kMethod, helpContext},
    {0x1f, kMethod, refreshMacros},
    {0x20, kMethod, runKeyedMacro},
    {0x22, kMethod, disableMacro},
    {0x23, kGet, macroFile<&PVApplicationHost::GetAllUsersMacroFile>},
    {0x29, kMethod, showPage},
    {0x31, kMethod, appendMacro},
    {0x3d, kGet, makeFaceId},
    {0x4a, kMethod, pushInMacro},
    {0x59, kGet, macroFile<&PVApplicationHost::GetAllUsersMacroFile>},
    {0x5a, kGet, macroFile<&PVApplicationHost::GetCurrentUserMacroFile>},
    {0x5c, kMethod, createFormDlg},
};

}  // namespace

PVAppMembers pvAppMacroMembers() { return kMembers; }

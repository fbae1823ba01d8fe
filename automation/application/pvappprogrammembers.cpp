// _Application: the main window, the program, the shell's switches and the exit.
#include "automation/application/pvappmembers.h"

#include "automation/application/pvapplicationhost.h"
#include "automation/host/pvmacrocursor.h"
#include "automation/pvapplicationobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvutf.h"

#include <filesystem>
#include <system_error>

namespace {

PVApplicationHost& host() { return pvApplicationHost(); }

// Only VARIANT_TRUE, which is -1, counts as true: a caller passing 1 gets false. Members that take
// a LONG don't follow this rule.
bool isTrue(VARIANT_BOOL value) { return value == VARIANT_TRUE; }

// On Linux this link names the running program's file, whatever the working directory is. If it
// can't be read the path is empty, which path and exeName turn into E_FAIL.
std::filesystem::path programFile() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

HRESULT visible(PVApplicationObj&, PVInvokeArgs& args) {
  return args.GiveBool(S_OK, host().IsMainWindowVisible() ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT setVisible(PVApplicationObj&, PVInvokeArgs& args) {
  host().ShowMainWindow(isTrue(args.Bool(0)));
  return S_OK;
}

// Without an argument the option is to prompt for unsaved changes. An argument that isn't a number
// returns before anything is stored or posted, so a failed call leaves the program running with
// its earlier option.
HRESULT quit(PVApplicationObj& self, PVInvokeArgs& args) {
  LONG option = PVApplicationObj::kPromptToSaveChanges;
  if (IsOptionalArgPresent(args[0]) && FAILED(pvVariantToLong(args[0], option))) return E_INVALIDARG;
  // Must come before PostQuit, because the close path reads this option.
  self.SetQuitOption(option);
  host().PostQuit();
  return S_OK;
}

HRESULT path(PVApplicationObj&, PVInvokeArgs& args) {
  const std::filesystem::path program = programFile();
  if (program.empty()) return E_FAIL;
  // For a program at /opt/tool/bin/edit this gives /opt/tool/bin, without a slash at the end;
  // exeName gives "edit".
  return args.GiveString(S_OK, pvAllocBstr(pvFromUtf8(program.parent_path().string())));
}

// The program file is named as it stands: with ".exe" appended it would name no file.
HRESULT exeName(PVApplicationObj&, PVInvokeArgs& args) {
  const std::filesystem::path program = programFile();
  if (program.empty()) return E_FAIL;
  return args.GiveString(S_OK, pvAllocBstr(pvFromUtf8(program.filename().string())));
}

HRESULT windowHandle(PVApplicationObj&, PVInvokeArgs& args) {
  return args.GiveLong(S_OK, static_cast<LONG>(host().GetMainWindowHandle()));
}

HRESULT enableModeless(PVApplicationObj&, PVInvokeArgs& args) {
  // Without an engine there are no windows to switch, and the call counts as done.
  if (!gEngine) return S_OK;
  if (isTrue(args.Bool(0)))
    gEngine->EnableModelessWindows();
  else
    gEngine->DisableModelessWindows();
  return S_OK;
}

HRESULT unicodeSupported(PVApplicationObj&, PVInvokeArgs& args) { return args.GiveBool(S_OK, VARIANT_TRUE); }

HRESULT initComplete(PVApplicationObj&, PVInvokeArgs& args) {
  return args.GiveBool(S_OK, host().IsInitComplete() ? VARIANT_TRUE : VARIANT_FALSE);
}

// Reports on as -1, the number behind VARIANT_TRUE, although the member's type is LONG.
HRESULT displayAlerts(PVApplicationObj&, PVInvokeArgs& args) { return args.GiveLong(S_OK, pvGetDisplayAlerts() ? -1 : 0); }

HRESULT setDisplayAlerts(PVApplicationObj&, PVInvokeArgs& args) {
  // Any number other than 0 turns alerts on, so 1 works here, though isTrue would reject it.
  pvSetDisplayAlerts(args.Long(0) != 0);
  return S_OK;
}

HRESULT setStatusText(PVApplicationObj&, PVInvokeArgs& args) {
  // The copy guarantees a terminated string and a pointer that isn't null, even when the script
  // passes a null BSTR.
  const std::u16string text(pvBstrView(args.String(0)));
  pvShowStatusText(text.c_str());
  return S_OK;
}

// Silent while alerts are off.
HRESULT beep(PVApplicationObj&, PVInvokeArgs&) {
  pvBeep();
  return S_OK;
}

// The same routine as the DocumentHost object's.
HRESULT setCursor(PVApplicationObj&, PVInvokeArgs& args) {
  pvSetMacroCursor(args.Long(0));
  return S_OK;
}

HRESULT setWorkbookMode(PVApplicationObj&, PVInvokeArgs& args) {
  host().SetWorkbookMode(isTrue(args.Bool(0)));
  return S_OK;
}

// Without a view (the default), every view's button goes.
HRESULT hideViewModeButton(PVApplicationObj&, PVInvokeArgs& args) {
  // The host receives -1 as the mark for every view, so it must stay distinct from the view
  // numbers. An argument that can't be read as a number is an error and doesn't fall back to it.
  LONG view = -1;
  if (IsOptionalArgPresent(args[0]) && FAILED(pvVariantToLong(args[0], view))) return E_INVALIDARG;
  host().HideViewModeButton(view);
  return S_OK;
}

HRESULT hideStatusBarPane(PVApplicationObj&, PVInvokeArgs& args) {
  const LONG pane = args.Long(0);
  // Numbers outside the range, such as 0 or 6, are ignored and still return S_OK; the host relies
  // on this check.
  if (pane >= 1 && pane <= 5) host().HideStatusBarPane(pane);
  return S_OK;
}

// One handler for the switches that take no argument and return nothing. The member pointer calls
// virtually, so the lent host's version runs, and the default host does nothing.
template <void (PVApplicationHost::*Switch)()>
HRESULT hostSwitch(PVApplicationObj&, PVInvokeArgs&) {
  (host().*Switch)();
  return S_OK;
}

HRESULT preventExit(PVApplicationObj& self, PVInvokeArgs& args) {
  // Exit blockers are kept on the application object, not on the host, so they don't change when
  // another host is lent. Prevent takes two texts, while Allow below takes one.
  self.ExitBlockers().Prevent(pvBstrView(args.String(0)), pvBstrView(args.String(1)));
  return S_OK;
}

HRESULT allowExit(PVApplicationObj& self, PVInvokeArgs& args) {
  self.ExitBlockers().Allow(pvBstrView(args.String(0)));
  return S_OK;
}

// Only 0x5 and 0x2a have both a get and a put row. For another switch without arguments, add a
// virtual function to the host and a hostSwitch row here.
constexpr PVAppMember kMembers[] = {
    {0x5, kGet, visible},
    {0x5, kPut, setVisible},
    {0x6, kMethod, quit},
    {0xb, kGet, path},
    {0x1a, kGet, windowHandle},
    {0x1b, kMethod, enableModeless},
    {0x24, kMethod, beep},
    {0x26, kMethod, hostSwitch<&PVApplicationHost::DisablePlainTextView>},
    {0x2a, kGet, displayAlerts},
    {0x2a, kPut, setDisplayAlerts},
    {0x2f, kMethod, setCursor},
    {0x30, kMethod, setStatusText},
    {0x36, kGet, initComplete},
    {0x38, kMethod, preventExit},
    {0x39, kMethod, allowExit},
    {0x3e, kMethod, hideViewModeButton},
    {0x3f, kMethod, hostSwitch<&PVApplicationHost::HideMiniContext>},
    {0x40, kMethod, hostSwitch<&PVApplicationHost::HideStructureView>},
    {0x41, kMethod, hideStatusBarPane},
    {0x42, kMethod, setWorkbookMode},
    {0x43, kMethod, hostSwitch<&PVApplicationHost::DisableToolbarContextMenu>},
    {0x44, kMethod, hostSwitch<&PVApplicationHost::DisableDocumentContextMenu>},
    {0x45, kGet, unicodeSupported},
    {0x4e, kMethod, hostSwitch<&PVApplicationHost::HideSplashDialog>},
    {0x65, kGet, exeName},
};

}  // namespace

PVAppMembers pvAppProgramMembers() { return kMembers; }

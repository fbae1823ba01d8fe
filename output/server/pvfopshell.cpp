#include "output/server/pvfopshell.h"

#include "output/runner/pvcommandline.h"
#include "output/runner/pvinstallprobes.h"
#include "platform/com/pvbstr.h"
#include "platform/os/pvspawn.h"
#include "platform/text/pvutf.h"

#include <atomic>
#include <chrono>
#include <optional>

namespace {

std::atomic<long> gLive{0};

HRESULT runMember(FOPShell& self, PVInvokeArgs& args) {
  VARIANT_BOOL ran = VARIANT_FALSE;
  const HRESULT hr = self.Run(args.String(0), args.Bool(1), static_cast<int>(args.Long(2)), &ran);
  return args.GiveBool(hr, ran);
}

template <HRESULT (FOPShell::*probe)(VARIANT_BOOL*)>
HRESULT probeMember(FOPShell& self, PVInvokeArgs& args) {
  VARIANT_BOOL installed = VARIANT_FALSE;
  const HRESULT hr = (self.*probe)(&installed);
  return args.GiveBool(hr, installed);
}

constexpr PVMember<FOPShell> kMembers[] = {
    {1, INVOKE_FUNC, runMember},
    {2, INVOKE_FUNC, probeMember<&FOPShell::isAcrobatReaderInstalled>},
    {3, INVOKE_FUNC, probeMember<&FOPShell::isJREInstalled>},
};

VARIANT_BOOL asBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

}  // namespace

std::span<const PVMember<FOPShell>> FOPShell::Members() { return kMembers; }

FOPShell::FOPShell() { ++gLive; }
FOPShell::~FOPShell() { --gLive; }

long pvFOPShellsLive() { return gLive.load(); }

HRESULT FOPShell::Run(BSTR cmdLine, VARIANT_BOOL, int secondsBeforeTimeout, VARIANT_BOOL* wasSuccessful) {
  if (!wasSuccessful) return E_POINTER;
  *wasSuccessful = VARIANT_FALSE;
  const std::vector<std::string> words = splitCommandLine(pvToUtf8(pvBstrView(cmdLine)));
  std::optional<std::chrono::milliseconds> limit;
  if (secondsBeforeTimeout >= 0) limit = std::chrono::seconds(secondsBeforeTimeout);
  *wasSuccessful = asBool(pvRunProgramWaiting(words, limit).outcome == PVWaitedRun::kEnded);
  return S_OK;
}

HRESULT FOPShell::isAcrobatReaderInstalled(VARIANT_BOOL* isInstalled) {
  if (!isInstalled) return E_POINTER;
  *isInstalled = asBool(pdfViewerInstalled(processPdfViewerLookup()));
  return S_OK;
}

HRESULT FOPShell::isJREInstalled(VARIANT_BOOL* isInstalled) {
  if (!isInstalled) return E_POINTER;
  *isInstalled = asBool(javaRuntimeInstalled(processJavaLookup()));
  return S_OK;
}

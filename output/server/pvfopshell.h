#pragma once

#include "output/server/pvoutputclasses.h"
#include "output/server/pvoutputtypelib.h"
#include "platform/com/pvdispatchobject.h"

#include <span>

// The FOPShell object: runs the formatter's command line a macro built and
// waits for it within a time-out, and tells whether a PDF viewer and a Java
// runtime are installed. The command line is split into words and the
// program started without a shell, so no word of it can become a second
// command. There is no console window to show: bShowCmdWindow has no
// effect. Every method answers S_OK.
class FOPShell final : public PVDispatchObject<FOPShell, pvOutputTypeInfo> {
public:
  static constexpr IID kInterface = IID_IFOPShell;
  static std::span<const PVMember<FOPShell>> Members();

  FOPShell();
  ~FOPShell() override;

  // True when the program was started and ended within the time-out (none
  // when it is negative); a program still running then is left running.
  HRESULT Run(BSTR cmdLine, VARIANT_BOOL bShowCmdWindow, int secondsBeforeTimeout, VARIANT_BOOL* wasSuccessful);
  HRESULT isAcrobatReaderInstalled(VARIANT_BOOL* isInstalled);
  HRESULT isJREInstalled(VARIANT_BOOL* isInstalled);
};

// The objects of the class alive in this process, for unloading.
long pvFOPShellsLive();

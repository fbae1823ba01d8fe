#pragma once

#include "automation/pvautomationobject.h"
#include "platform/com/pvguid.h"

#include <memory>

class PVFxCommand;

inline constexpr IID IID_FX = pvGuid("3BBEE984-742B-11D2-BD0A-00A024C36143");

// The FX object: macros run the asset drop commands the asset manager runs
// when an asset is dropped on a document (copy a file beside it, open an
// insertion dialog, set or remove attributes, insert markup, surround the
// selection, select the drop point). Each member checks its arguments,
// builds one command and runs it in the active document as one undo step;
// the answer is whether it ran. It holds nothing.
class PVFXObj final : public PVAutomationObject<PVFXObj> {
public:
  static constexpr IID kInterface = IID_FX;
  static std::span<const PVMember<PVFXObj>> Members();

  // E_FAIL without an active document; else S_OK with whether the command
  // was handled (never in a document that takes no structure edits).
  static HRESULT RunFxCommand(std::unique_ptr<PVFxCommand> command, bool& handled);
};

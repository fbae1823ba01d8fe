#pragma once

#include "automation/pvautomationobject.h"
#include "platform/com/pvguid.h"

inline constexpr IID IID_DocumentHost = pvGuid("0A068494-1408-43B0-91F0-8C29F2F85582");

// The DocumentHost object a document hands to its macros, controls and
// forms: it runs macros, answers the update pass, shows the program's boxes
// and the prompt, converts between paths and URLs and sets the cursor and
// the status text. It holds nothing: every member acts on the application
// as a whole, so the object stays usable after its document closed.
class PVDocumentHostObj final : public PVAutomationObject<PVDocumentHostObj> {
public:
  static constexpr IID kInterface = IID_DocumentHost;
  static std::span<const PVMember<PVDocumentHostObj>> Members();

  // A new object for the caller (one reference its own).
  static HRESULT Create(IDispatch** host);
};

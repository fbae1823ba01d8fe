#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

// The DOMImplementation object: the feature test of the DOM. It holds
// nothing; the program keeps one for its life.
class PVDOMImplementationObj final : public PVAutomationObject<PVDOMImplementationObj> {
public:
  static constexpr IID kInterface = IID_DOMImplementation;
  static std::span<const PVMember<PVDOMImplementationObj>> Members();

  // True for "XML" in any letter case, with no version, an empty one or "1.0".
  static bool HasFeature(std::u16string_view feature, std::u16string_view version);
};

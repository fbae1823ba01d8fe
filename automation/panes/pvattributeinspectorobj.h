#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

// The AttributeInspector object: what the inspector's set-attribute event
// macros read of the change being made, and, only while the before-change
// macro runs, the value they put in its place or the cancel. It holds
// nothing: every member reads the inspector's open change, and outside one
// the texts are empty and the element is Nothing.
class PVAttributeInspectorObj final : public PVAutomationObject<PVAttributeInspectorObj> {
public:
  static constexpr IID kInterface = IID_AttributeInspector;
  static std::span<const PVMember<PVAttributeInspectorObj>> Members();
};

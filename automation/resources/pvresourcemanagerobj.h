#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

// _ResourceManager (coclass ResourceManager): the asset manager as macros
// steer it: its docking pane (the one named by message 8841) shown or
// hidden, and the tabs of its chooser window. One is made at start-up and
// kept; no class object is registered for it. Until the chooser window
// exists the tab members fail with their texts, except RemoveAllTabs.
class PVResourceManagerObj final : public PVAutomationObject<PVResourceManagerObj> {
public:
  static constexpr IID kInterface = IID__ResourceManager;
  static std::span<const PVMember<PVResourceManagerObj>> Members();

  // Whether the asset manager's pane is shown; false without one.
  static bool IsPaneShown();
  // Hides a shown pane for 0 and shows a hidden one for exactly -1.
  static void SetPaneShown(VARIANT_BOOL value);
};

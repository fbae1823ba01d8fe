#pragma once

#include "automation/resources/pvdockingpanes.h"

#include <memory>
#include <vector>

class PVDockingView;
class PVModule;

// The docking panes of the application modules, in module order and in the
// order each module registered them, as the automation objects walk them.
class PVModulePanes final : public PVDockingPanes {
public:
  // `modules` must outlive this object.
  explicit PVModulePanes(const std::vector<std::unique_ptr<PVModule>>& modules) : modules_(modules) {}

  int GetCount() const override;
  std::u16string GetName(int index) const override;
  bool IsShown(int index) const override;
  void Show(int index) override;
  void Hide(int index) override;

private:
  // Null outside 0 .. count-1.
  PVDockingView* ViewAt(int index) const;

  const std::vector<std::unique_ptr<PVModule>>& modules_;
};

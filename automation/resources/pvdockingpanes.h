#pragma once

#include <string>

// The shell's docking panes as the automation objects see them: walked in
// order, named, shown and hidden. The shell gives its own; without it there
// are none.
class PVDockingPanes {
public:
  virtual ~PVDockingPanes() = default;
  virtual int GetCount() const = 0;
  virtual std::u16string GetName(int index) const = 0;
  virtual bool IsShown(int index) const = 0;
  virtual void Show(int index) = 0;
  virtual void Hide(int index) = 0;
};

// Not owned; null: no panes.
void pvSetDockingPanes(PVDockingPanes* panes);
PVDockingPanes* pvDockingPanes();

#pragma once

// The design view's property window as the view drives it; the property
// window of the designer implements it.
class ILarkPropertyWindow {
public:
  virtual ~ILarkPropertyWindow() = default;
  // Shows the contents again from the items it holds.
  virtual void Refresh() = 0;
  // Forgets edits not yet applied.
  virtual void DropPendingEdits() = 0;
  // Stops (true) or resumes following the selection.
  virtual void LockUpdates(bool locked) = 0;
  virtual bool AreUpdatesLocked() const = 0;
  // The window lists items of its own rather than the selection's.
  virtual bool ListsOwnItems() const = 0;
};

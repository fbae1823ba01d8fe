#pragma once

#include "forms/framework/larkgeometry.h"

class CLarkPropertyDlg;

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

// A property window on the screen as the design view opens, shows, hides
// and runs it: its logic and the window around it. Deleting it closes the
// window. The toolkit's dialog implements it; tests a stand-in.
class ILarkPropertyWindowFace {
public:
  // The ends of a modal window.
  static constexpr int kEndOK = 1, kEndCancel = 2, kEndDelete = 27675;

  virtual ~ILarkPropertyWindowFace() = default;
  virtual CLarkPropertyDlg& Dialog() = 0;
  // The window's opening: its size, its place beside the object and its rows.
  virtual void Open() = 0;
  virtual bool IsShown() const = 0;
  // Shown; with activate it takes the focus, else the window that had it keeps it.
  virtual void Show(bool activate) = 0;
  virtual void Hide() = 0;
  // The window's top-left corner at the screen point.
  virtual void MoveTo(LarkPoint screen) = 0;
  // Opens and runs the modal window: kEndOK, kEndCancel or kEndDelete.
  virtual int RunModal() = 0;
};

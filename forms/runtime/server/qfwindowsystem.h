#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/larkgeometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CLarkRunView;

// How a started form's window looks: a popup dialog over the parent (run
// mode 0) or a child panel inside the control's window (run mode 1), with
// the frame object's caption, client size and boxes.
struct QFFormWindowSpec {
  bool popup = true;
  void* parent = nullptr;
  std::u16string caption;
  PVInt32 clientWidth = 0;
  PVInt32 clientHeight = 0;
  bool resizable = true;
  bool minimizeBox = true;
  bool maximizeBox = true;
};

// The window of a started form; the run view's window fills it. Its
// owner ends it by letting it go.
class QFFormWindow {
public:
  virtual ~QFFormWindow() = default;
  // Shows it, a popup centred over its parent (over the screen without one).
  virtual void Show() = 0;
  // The modal run: the parent's top-level window disabled, a loop that runs
  // no idle handlers until EndModal, then the window hidden and the parent
  // enabled again (and activated when the form's window was active).
  virtual PVInt32 RunModal() = 0;
  // Ends the modal run with the result; outside one nothing happens.
  virtual void EndModal(PVInt32 result) = 0;
  // The run view's window goes; the form's window stays.
  virtual void CloseView() = 0;
  // A message to the window, handled after the current one.
  virtual void Post(std::function<void()> call) = 0;
  // The toolkit's window: the dialog or the panel.
  virtual void* Window() = 0;
  // Where the keyboard focus is in the view's window: the focus window's
  // screen rectangle, and the control ids of the windows from it up to the
  // view's child that holds it. False when the focus is not inside the view's window.
  virtual bool FindFocus(LarkRect& screen, std::vector<PVInt32>& controlIds) = 0;
  // The screen rectangle of the view's window of the control id; false when there is none.
  virtual bool ControlScreenRect(PVInt32 controlId, LarkRect& screen) = 0;
};

// What the form's window asks of its owner when the user closes it (the close box).
using QFFormCloseRequest = std::function<void()>;

// What the form control asks of the window system; the module installs
// the toolkit's, and without one (headless tests) the control has no window.
class QFWindowSystem {
public:
  // The top-level window of this process whose window-system id is the
  // handle; null when no window of ours has it.
  virtual void* WindowOfHandle(long handle) = 0;
  // The control's own window, hidden, below the parent (null: no parent yet), of that size in pixels.
  virtual void* CreateControlWindow(void* parent, PVInt32 width, PVInt32 height) = 0;
  virtual void DestroyControlWindow(void* window) = 0;
  // The pixel size of dialog units in the default GUI font: x per 4 units, y per 8.
  virtual void DialogBaseUnits(PVInt32& x, PVInt32& y) = 0;
  // Remembers the window that has the keyboard focus now: the call given
  // back returns the focus to it, when it is still there.
  virtual std::function<void()> RememberFocus() = 0;
  // The window of a started form, with the view's window in it; null when it cannot be made.
  virtual std::unique_ptr<QFFormWindow> CreateFormWindow(const QFFormWindowSpec& spec, CLarkRunView& view,
                                                         QFFormCloseRequest onClose) = 0;

protected:
  ~QFWindowSystem() = default;
};

void qfSetWindowSystem(QFWindowSystem* windows);
QFWindowSystem* qfWindowSystem();

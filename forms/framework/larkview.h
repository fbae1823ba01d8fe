#pragma once

#include "forms/framework/larkgeometry.h"
#include "platform/com/pvdispatch.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class CLarkBaseOb;
class CLarkBinding;
class CLarkOb;
class CLarkServer;
class CSLEngine;
class SLEventArgs;
class IDataObject;

// What the designer's view lets its objects read.
struct LarkDesignSettings {
  bool showGrid = false;
  PVInt32 gridWidth = 8;
  PVInt32 gridHeight = 8;
  bool showTrackers = true;
  bool groupEdit = false;
  bool nestedGroup = false;
  bool connectorMode = false;
  bool pointEdit = false;
  PVInt32 zoom = 100;  // per cent
  bool batch = false;  // a batch of objects is being placed
  bool useDrawDefaults = false;
  PVInt32 defaultPenWidth = 1;
  PVInt32 defaultPenStyle = 0;
  PVInt32 defaultHatchStyle = -1;
  PVInt32 defaultShadowStyle = 0;
  bool undoSnapshots = true;
  PVInt32 currentLayer = 0;
  PVInt32 currentLayerIndex = 0;
  PVInt32 layerCount = 1;
  bool pendingChange = false;  // the document is modified
};

// The form's view as its objects see it: the run view, which the design
// view extends, implements it. The view owns its objects.
class ILarkView {
public:
  virtual ~ILarkView() = default;

  // The objects in order, index 0 first.
  virtual std::size_t GetObjectCount() const = 0;
  virtual CLarkOb* GetObjectAt(std::size_t index) const = 0;
  // The object of the name, compared without regard to case; null when none.
  virtual CLarkOb* FindObject(std::string_view name) const = 0;
  // The name table that scripts reach objects through.
  virtual void RegisterName(CLarkOb& object) = 0;
  virtual void UnregisterName(CLarkOb& object) = 0;
  // The object moved, was resized or changed: redraw it.
  virtual void ObjectChanged(CLarkOb& object) = 0;

  virtual bool IsDesignMode() const = 0;
  virtual bool IsScaled() const = 0;
  virtual LarkRect LogicalToDevice(const LarkRect& rect) const = 0;
  virtual LarkRect DeviceToLogical(const LarkRect& rect) const = 0;
  virtual LarkPoint GetScrollPosition() const = 0;

  // Runs the binding's handler with the arguments (null for none) through
  // the view's script engine: 1 when it ran or there was nothing to run, 0
  // when the script raised a not-supported error; other script errors
  // propagate as the script failure.
  virtual int RunBinding(CLarkBinding& binding, SLEventArgs* args) = 0;
  // The view's script engine, made on first use; null when the form has none.
  virtual CSLEngine* GetScriptEngine() = 0;

  // Arguments of the object's events. Mouse: Button, Shift, X, Y (relative to
  // the object when one is given). Drag: Data, Effect (when an effect is
  // given), Button, Shift, X, Y.
  virtual std::unique_ptr<SLEventArgs> MakeMouseArgs(CLarkOb* object, int button, int keyState, LarkPoint point) = 0;
  virtual std::unique_ptr<SLEventArgs> MakeDragArgs(CLarkOb* object, IDataObject* data, int keyState, LarkPoint point,
                                                    LONG* effect) = 0;
  virtual std::unique_ptr<SLEventArgs> MakeVariantArgs(const VARIANT& value) = 0;
  virtual std::unique_ptr<SLEventArgs> MakeDispatchArgs(IDispatch* object) = 0;

  // Window ids and control ids that released windowed objects leave behind.
  virtual std::vector<PVInt32>& ReleasedWindows() = 0;
  virtual std::vector<PVInt32>& ReleasedControls() = 0;

  virtual CLarkBaseOb* GetViewOb() const = 0;
  virtual CLarkBaseOb* GetFrameOb() const = 0;
  // The form's data server; null when it has none.
  virtual CLarkServer* GetServer() const = 0;
  // Suspends (true) or resumes the view's updates; answers the view.
  virtual ILarkView* SetUpdateLock(bool locked) = 0;
  virtual bool IsUpdateLocked() const = 0;

  virtual const LarkDesignSettings& GetDesignSettings() const = 0;
};

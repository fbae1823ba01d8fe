#pragma once

#include "forms/framework/larkgeometry.h"
#include "platform/com/pvdispatch.h"

#include <memory>
#include <string_view>

class CLarkOb;
class CLarkOleItem;
class CLarkOleOb;

// What a view that holds embedded objects does for them: it makes their
// items, runs the Insert Object dialog, knows the one item that is in-place
// active, keeps the automation interfaces scripts reached by object name,
// shows the objects' menu and records the designer's undo step.
class ILarkOleContainer {
public:
  static constexpr PVUInt32 kObjectMenu = 27924;
  static constexpr PVUInt32 kStrActivateUndo = 26682;

  virtual ~ILarkOleContainer() = default;

  // A new, empty item of the view's document for the object.
  virtual std::unique_ptr<CLarkOleItem> MakeItem(CLarkOleOb& owner);
  // The Insert Object dialog for the object; true when it gave the object an item.
  virtual bool InsertObject(CLarkOleOb& object) = 0;
  // The item of this view that is in-place active; null when none.
  virtual CLarkOleItem* GetInPlaceActiveItem() const = 0;
  virtual void SetInPlaceActiveItem(CLarkOleItem* item) = 0;
  // The interface kept under the object's name; null (no reference) when none.
  virtual IDispatch* FindObjectInterface(std::string_view name) const = 0;
  // Keeps the interface (its own reference) under the name.
  virtual void KeepObjectInterface(std::string_view name, IDispatch* object) = 0;
  // The run view's focus object, and whether it shows the focus frame.
  virtual CLarkOb* GetFocusObject() const = 0;
  virtual bool ShowsFocusFrame() const = 0;
  virtual bool IsPrinting() const = 0;
  // The first submenu of menu 27924 at the point (device units), its commands to the view's parent.
  virtual void ShowObjectMenu(CLarkOleOb& object, LarkPoint device) = 0;
  // The designer: a snapshot of the form as one undo step with the description's string id.
  virtual void RecordUndoStep(PVUInt32 description) = 0;
  // The designer shows its selection again.
  virtual void RefreshSelection() = 0;
};

#pragma once

#include "forms/framework/larkcustomcolors.h"
#include "forms/framework/larkgeometry.h"
#include "platform/com/pvdispatch.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CLarkBaseOb;
class CLarkBinding;
class CLarkCtrl;
class CLarkOb;
class CExtDib;
class CLarkServer;
class CLarkUndoStep;
class CSLEngine;
class SLEventArgs;
class IDataObject;
class ILarkDC;
class ILarkFrameWnd;

// The fractions by which an object's near and far edges follow a change
// of the form's width (or height).
struct LarkResizeRule {
  float nearEdge = 0;
  float farEdge = 0;
  bool operator==(const LarkResizeRule&) const = default;
};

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
  PVInt32 defaultTextAlignment = 6;  // a new text's: 0 left, 6 centre, 2 right
  PVInt32 defaultArrowhead = 0;  // which ends of a new line carry arrowheads
  bool relinkFrozen = false;     // several objects move or are pasted: lines keep their links
  PVInt32 handlePenColor = 0;             // the outline of handles
  LarkHandleLook handleLook;              // the selection handles' colours and highlights
  PVInt32 linkedHandleColor = 0x0000FF;   // the fill of a handle on a linked end (red)
  bool undoSnapshots = true;
  PVInt32 currentLayer = 0;
  PVInt32 currentLayerIndex = 0;
  PVInt32 layerCount = 1;
  bool pendingChange = false;  // the document is modified
};

// A vertex drag the design view runs for point editing, in device units:
// the dragged point, its neighbours (when it has them) and the grid steps
// it snaps to (0: none).
struct LarkVertexDrag {
  LarkPoint point;
  LarkPoint previous;
  LarkPoint next;
  bool hasPrevious = true;
  bool hasNext = true;
  LarkSize grid;
};

// A posted message of a form's view: what it is, its two values, and the
// path of a document to open, which the message carries with it.
struct LarkFormMessage {
  PVUInt32 message = 0;
  PVUInt32 wParam = 0;
  PVInt32 lParam = 0;
  std::string path;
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

  // The grid and the page, as the view's record keeps them. Options: objects
  // snap to the grid when both bits 4 and 8 are set. Step: the low 16 bits
  // the horizontal step, the high 16 bits the vertical one.
  virtual PVInt32 GetGridOptions() const = 0;
  virtual PVUInt32 GetGridStep() const = 0;
  PVInt32 GetGridStepX() const { return PVInt32(GetGridStep() & 0xFFFF); }
  PVInt32 GetGridStepY() const { return PVInt32((GetGridStep() >> 16) & 0xFFFF); }
  bool SnapsToGrid() const { return (GetGridOptions() & kGridSnap) == kGridSnap; }
  // The four page margins: left, top, right, bottom.
  virtual const LarkRect& GetMargins() const = 0;
  // With scaled on a scaled view the form (0, 0, width, height), else the
  // client area in logical units; the margins taken off either way.
  virtual LarkRect GetPageRect(bool scaled) const = 0;
  static constexpr PVInt32 kGridSnap = 4 | 8;

  // The window and its state, as the objects' geometry asks for them.
  // Without a window the objects change only themselves.
  virtual bool HasWindow() const = 0;
  // Objects are being read from a form: no notices of their changes.
  virtual bool IsLoading() const = 0;
  // The size the resize rules follow: the logical size when scaled, else the client area.
  virtual LarkSize GetFormSize() const = 0;
  virtual void ObjectMoved(CLarkOb& object) = 0;
  virtual void ObjectResized(CLarkOb& object) = 0;
  // The area (device units) is to be painted again; erase: its background first.
  virtual void InvalidateDevice(const LarkRect& device, bool erase) = 0;
  // The view paints itself over its background without erasing it.
  virtual bool DrawsWithoutErase() const = 0;
  // Paints the area (device units) at once when the view allows it; false when it does not.
  virtual bool RedrawNow(const LarkRect& device) = 0;
  // Marks an object's update in progress (true) and its end.
  virtual void SetUpdating(bool updating) = 0;
  // A hint of an update, before the object redraws.
  virtual void OnUpdateHint(int hint) = 0;
  // Objects whose rectangles meet the rectangle, in view order.
  virtual void GetObjectsInRect(const LarkRect& rect, std::vector<CLarkOb*>& out) const = 0;
  // Objects of the group id, in view order.
  virtual void GetObjectsInGroup(PVInt32 groupId, std::vector<CLarkOb*>& out) const = 0;
  // The resize fractions (near edge, far edge) of the object's two rules.
  virtual void RegisterResizeRules(CLarkOb& object, LarkResizeRule horizontal, LarkResizeRule vertical) = 0;
  // A message to the view's window, handled after the current one.
  virtual void PostMessage(PVUInt32 message, CLarkOb* object) = 0;
  // A message to the status bar of the main frame (its window 59393).
  virtual void SendStatusMessage(PVUInt32 message, PVUInt32 wParam, const LarkRect& rect) = 0;
  virtual void SetCursor(PVInt32 cursorId) = 0;
  // Where the view's window lies on the screen.
  virtual LarkPoint GetScreenOrigin() const = 0;

  // The design view (answers of a run view: no selection, nothing captured).
  // Whether the view lets objects be picked outside design mode.
  virtual bool CanPickObjects() const = 0;
  // The mouse is captured by the view's drag operation.
  virtual bool IsDragCaptured() const = 0;
  // The designer shows round rotation handles of its own on the selection.
  virtual bool IsRotationModeOn() const { return false; }
  // The group the view edits; -1 when none.
  virtual PVInt32 GetCurrentGroup() const = 0;
  virtual std::vector<CLarkOb*>& GetSelection() = 0;
  virtual CLarkOb* GetCurrentObject() const = 0;
  virtual void SetCurrentObject(CLarkOb* object) = 0;
  virtual void SelectionChanged() = 0;
  // The object's selection state changed.
  virtual void ObjectSelected(CLarkOb& object, bool selected) = 0;
  // The main frame lays its bars out again.
  virtual void RecalcFrameLayout() = 0;
  // Suspends (true) or resumes the rerouting of connectors.
  virtual void SuspendRouting(bool suspended) = 0;
  // The designer places a new object: the view takes it into its list, or
  // refuses and discards it (smaller than 2 units both ways); false when refused.
  virtual bool TakePlacedObject(CLarkOb& /*object*/) { return false; }
  // The designer's tracker drags the object's handle under the point (device
  // units) until the button is released; true when the drag was completed.
  virtual bool TrackHandle(CLarkOb& /*object*/, LarkPoint /*device*/) { return false; }
  // A connector's end (0 start, 1 end) was attached to or detached from an object.
  virtual void ConnectorAttached(CLarkOb& connector, int end, CLarkOb& object) = 0;
  virtual void ConnectorDetached(CLarkOb& connector, int end, CLarkOb& object) = 0;

  // The run view's form operations, as the view's and the frame's script objects use them.
  // The form's document may close: in run mode it asks whether to record
  // changes of its data; false when the author cancels.
  virtual bool SaveModified() = 0;
  // True: the parent window's place is kept in the settings record; false resets it.
  virtual void RememberFramePosition(bool remember) = 0;
  // A message to the view's window (kLarkMsgOpenDocument) or its parent
  // (kLarkMsgEndForm), handled after the current one.
  virtual void PostFormMessage(const LarkFormMessage& message) = 0;
  // Updates every object, last first, and repaints those on screen.
  virtual void UpdateObjects(int hint) = 0;
  virtual void ProcessGUIEvent(int hint) = 0;
  virtual void ClearData() = 0;
  virtual void RecordChanges(bool record) = 0;
  // 0 when the data holds no text, 1 (copy) with Ctrl down, else 2 (move).
  virtual int GetDropEffect(IDataObject* data, int keyState) = 0;
  // Where the pointer is, in the view's coordinates.
  virtual LarkPoint GetPointerPosition() const = 0;
  // The whole window is to be painted again.
  virtual void InvalidateWindow(bool /*erase*/) {}
  // The view's custom colours; null when it keeps none.
  virtual LarkCustomColors* GetCustomColors() { return nullptr; }
  // The design view: redraws everything; selects the layer of the index; shows the layers again.
  virtual void RefreshAll() = 0;
  virtual void SelectLayer(PVInt32 index) = 0;
  virtual void RefreshLayerBar() = 0;
  // The form's document changed: the design view marks it modified.
  virtual void DocumentChanged() {}
  // The frame window around the view; null when it has none.
  virtual ILarkFrameWnd* GetParentFrame() const = 0;
  // What the data server asks of the run view (the base answers: nothing done).
  // Objects redraw new data at once (the default) or not.
  virtual void SetLiveDrawing(bool /*live*/) {}
  virtual bool IsLiveDrawing() const { return true; }
  // Every object takes its bound data; answers 0 when the view does not refresh.
  virtual int RefreshObjects(bool /*pump*/) { return 0; }
  // A command (WM_COMMAND) posted to the view's parent window; false when not posted.
  virtual bool PostCommandToParent(PVUInt32 /*commandId*/) { return false; }
  virtual void SetWaitCursor(bool /*wait*/) {}

  // What windowed objects ask of the view (the base answers: nothing done).
  // A child window that went: the view drops it from its tables.
  virtual void ForgetWindow(const void* /*window*/) {}
  // The object holds the control id.
  virtual void HoldControlId(CLarkOb& /*object*/, PVInt32 /*id*/) {}
  // A message of a child window handed to the view's own window, after the current one.
  virtual void PostToViewWindow(PVUInt32 /*message*/, PVUInt32 /*wParam*/, PVInt32 /*lParam*/) {}
  // The object input handlers: they run the object's mouse and focus events.
  // Buttons 0 (none), 1 (left), 2 (right); keys: 4 Shift, 8 Ctrl.
  virtual void OnObjectMouseMove(CLarkOb& /*object*/, int /*button*/, int /*keys*/, LarkPoint /*point*/) {}
  virtual void OnObjectMouseDown(CLarkOb& /*object*/, int /*button*/, int /*keys*/, LarkPoint /*point*/) {}
  virtual void OnObjectMouseUp(CLarkOb& /*object*/, int /*button*/, int /*keys*/, LarkPoint /*point*/) {}
  virtual void OnObjectDblClick(CLarkOb& /*object*/) {}
  virtual void OnObjectFocus(CLarkOb& /*object*/, bool /*got*/) {}
  // The object under the pressed left button.
  virtual void SetPressedObject(CLarkOb* /*object*/) {}
  // How a placeholder names the object.
  virtual std::string DescribeObject(const CLarkOb& object) const;

  // What the form object kinds ask of the view (the base: no ids, no accelerators).
  // A control id for the object's new child window; 0 when the view gives none.
  virtual PVInt32 AllocControlId(CLarkOb& /*object*/) { return 0; }
  // The accelerator character now stands for the object; null frees the character.
  virtual void RegisterAccelerator(PVInt32 /*character*/, CLarkOb* /*object*/) {}
  // A notification of a child window, sent by its object: the view hands
  // it to the object that holds the window's control id (the base: back
  // to the sender).
  virtual void OnControlCommand(CLarkCtrl& sender, PVInt32 controlId, PVUInt32 code);
  // The object's value changed by its control or a script: unless in design
  // mode or with its updates suspended, the view runs the object's OnChange binding.
  virtual void NotifyObjectChanged(CLarkOb& object);
  // Controls draw with sunken edges (the view object's 3D setting); false: flat.
  virtual bool Uses3DLook() const;
  // The scrolled size and the client size, when the view scrolls.
  virtual bool GetScrollSizes(LarkSize& /*scroll*/, LarkSize& /*client*/) const { return false; }
  virtual void ScrollTo(LarkPoint /*position*/) {}

  // What push buttons ask of the view (the base: nothing to record, never modified).
  // The form's recording mode: the view object's AutoRecord (1 every change
  // is recorded, 0 and 2 changes mark the form modified); 2 without a view object.
  virtual PVInt32 GetAutoRecord() const;
  virtual bool IsModified() const { return false; }
  // The modified state of what holds the form when something does, else IsModified.
  virtual bool IsFormModified() const { return IsModified(); }
  // Validates the form's controls (the focus goes to the first that fails)
  // and records their values; false when one failed.
  virtual bool RecordValues(bool /*waitCursor*/) { return true; }
  // Ends the form: false in design mode; with close set the form's end
  // (kLarkMsgEndForm with the result, 1 OK or 2 Cancel) is posted to the
  // parent, which closes it. Answers close.
  virtual bool CloseForm(bool close, PVUInt32 result);
  // The view's picture editor edits the copy; true when the author accepts
  // the edited picture (the base has no editor: not accepted).
  virtual bool EditPicture(CExtDib& /*picture*/) { return false; }
  // In design mode the object changed its own size (a bitmap object taking
  // its picture's): the selection's resize tracker follows its new rectangle
  // (the base has no tracker).
  virtual void TrackerFollowsObject(CLarkOb& /*object*/) {}
  // The handles (bit i: handle i) the designer's tracker offers on the
  // object: drawn (visible, at the view's zoom) or hit, over the object's
  // own rectangle or over the given one (logical units; a group leader's
  // handles go around its group). The base leaves them to the geometry's
  // own rule.
  virtual PVUInt32 GetShownHandles(const CLarkOb& /*object*/, bool /*visible*/) const { return kLarkGeometryHandleRule; }
  virtual PVUInt32 GetShownHandles(const CLarkOb& /*object*/, const LarkRect& /*rect*/, bool /*visible*/) const {
    return kLarkGeometryHandleRule;
  }

  // What point editing asks of the design view (the base: no keyboard, no
  // drag, no undo list).
  virtual bool IsCtrlDown() const { return false; }
  // Runs the vertex drag inside the client area; answers the point's final place.
  virtual LarkPoint TrackVertex(const LarkVertexDrag& drag) { return drag.point; }
  // A snapshot of the form before a change, with the description's string id; null when the view keeps no undo list.
  virtual std::unique_ptr<CLarkUndoStep> PrepareUndoStep(PVUInt32 description);
  // The step becomes one step of the view's undo list.
  virtual void RecordUndoStep(std::unique_ptr<CLarkUndoStep> step);
};

// Paints the view's objects back to front: the last of its list first and
// index 0, the frontmost, last (each object skips itself when not visible).
void LarkDrawObjects(const ILarkView& view, ILarkDC& dc);
// A logical point in the device units of the view's window (zoomed, then
// moved by the scroll position), and back.
LarkPoint LarkLogicalToWindow(const ILarkView& view, LarkPoint point);
LarkPoint LarkWindowToLogical(const ILarkView& view, LarkPoint point);

// Messages of the views.
inline constexpr PVUInt32 kLarkMsgShowRect = 0x8100;       // to the status bar: wParam 1, the grid rectangle
inline constexpr PVUInt32 kLarkMsgDeleteObject = 0x8216;     // 33302: the designer deletes the message's object
inline constexpr PVUInt32 kLarkMsgRouteConnectors = 0x8217;  // 33303: reroute the connectors near the object
inline constexpr PVUInt32 kLarkMsgEndForm = 0x8218;          // to the parent: wParam 1 OK, 2 Cancel; lParam 1
inline constexpr PVUInt32 kLarkMsgOpenDocument = 0x8219;     // to the view: open the message's path

// Locks the view's updates for the guard's life and gives the lock back as
// it was, also when an exception passes; without a view it does nothing.
class LarkUpdateLock {
public:
  explicit LarkUpdateLock(ILarkView* view) : m_pView(view), m_bWasLocked(view && view->IsUpdateLocked()) {
    if (m_pView) m_pView->SetUpdateLock(true);
  }
  ~LarkUpdateLock() {
    if (m_pView) m_pView->SetUpdateLock(m_bWasLocked);
  }
  LarkUpdateLock(const LarkUpdateLock&) = delete;
  LarkUpdateLock& operator=(const LarkUpdateLock&) = delete;

private:
  ILarkView* m_pView;
  bool m_bWasLocked;
};

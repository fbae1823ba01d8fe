#pragma once

#include "forms/framework/larkob.h"
#include "forms/framework/larklongobject.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkambient.h"
#include "forms/runtime/view/larkanchorlayout.h"
#include "forms/runtime/view/run/larkruntypes.h"
#include "script/cmdtarget/slcmdtargetdp.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CLarkCtrl;
class CLarkOcx;
class ILarkChildWindow;
class CLarkFrameOb;
class ILarkEditWindow;
class CLarkRunView;
class CLarkViewOb;
class CSLArchiveReader;
class ILarkDC;
class CSLArchiveWriter;
struct LarkFormClass;

// What registers the form object kinds with a view (RegisterKind once per
// kind); the kinds' library installs it. Without one a view knows no kinds.
using LarkKindRegistrar = void (*)(CLarkRunView& view);
void LarkSetFormKindRegistrar(LarkKindRegistrar registrar);

// The part of a view that runs its form's scripts (forms/runtime/script).
class ILarkRunViewScripts {
public:
  virtual ~ILarkRunViewScripts() = default;
  // The engine; null when the form has none.
  virtual CSLEngine* GetEngine() = 0;
  // As the view's RunBinding.
  virtual int RunBinding(CLarkBinding& binding, SLEventArgs* args) = 0;
  // Compiles the form's scripts afresh (create false: lets the engine go);
  // false when they do not compile.
  virtual bool Compile(bool /*create*/) { return true; }
  // The named items go into the engine and its handlers become live; false when it does not start.
  virtual bool Connect() { return true; }
};

// The view a form lives in, and the base of every form view: it owns the
// form's objects in list order (index 0 the frontmost; objects that own a
// child control first, as one block in tab order), finds them by name, by
// child-control id, by mnemonic and by kind, holds the form's view object
// and frame object and the run state. Automation clients of the view reach
// every object of the form as a property of the view by the object's name.
//
// Releasing the last automation reference does not end the view; the owner
// of its window does, with Shutdown and delete.
class CLarkRunView : public CSLCmdTargetWithDP, public ILarkView, public ILarkAmbientProperties {
public:
  CLarkRunView();
  ~CLarkRunView() override;

  // The kind ids the kinds register under: 60446 the plain object, 60447
  // the Select tool, the kinds from 60448.
  static constexpr PVUInt16 kFirstKindId = 60448;
  // Child controls take ids from here at every mode switch.
  static constexpr PVUInt16 kFirstControlId = 0x6F00;

  // The objects.
  CLarkObArray& Objects() { return m_objects; }
  const CLarkObArray& Objects() const { return m_objects; }
  // Takes the object at the end of the list (the back) and attaches it to the view.
  void AddObject(CLarkOb* object);

  // Kinds: the kind map is filled once, when the window is made.
  virtual void RegisterObjectKinds();
  virtual void RegisterKind(PVUInt16 id, const LarkFormClass& formClass);
  // The id of the object's class among the registered kinds; -1 when none.
  virtual PVInt32 GetKindId(const CLarkOb& object) const;
  virtual std::string GetObjectKindName(const CLarkOb& object) const;
  virtual std::string GetKindDisplayName(const LarkFormClass& formClass) const;
  const std::map<PVUInt16, const LarkFormClass*>& Kinds() const { return m_kinds; }

  // Names. An empty name registers nothing (null); otherwise the name's
  // entry is set to the object, a later registration replacing an earlier one.
  virtual CLarkOb* RegisterName(std::string_view name, CLarkOb* object);
  // Outside design mode the name map first (when the object is of the
  // class, or no class is given), then the list by name without regard to
  // case and of the class, then the view object, the frame object, and
  // last what the map held (even of another class).
  virtual CLarkBaseOb* FindObjectByName(std::string_view name, const LarkFormClass* formClass) const;
  // True when no two objects share a name; otherwise the answer of ReportDuplicateNames.
  virtual bool CheckUniqueNames();
  // The text names each duplicate once: ` "Name"` after another.
  virtual bool ReportDuplicateNames(const std::string& text, const std::vector<CLarkOb*>& duplicates);

  // Child controls: the id of the object's window, else the next free id
  // from the next control id; the control map then points at the object.
  // 0 for null.
  virtual PVUInt16 RegisterControl(CLarkOb* object);
  virtual void SetNextControlId(PVUInt16 id) { m_nNextControlId = id; }
  // The object of the control id; null when none.
  CLarkOb* FindControl(PVUInt16 id) const;
  virtual void RegisterMnemonic(char character, CLarkOb* object);
  // The object of the mnemonic (compared in upper case); null when none.
  CLarkOb* FindMnemonic(char character) const;
  // A mode switch: the name, control and mnemonic maps are filled afresh
  // by the objects (ReleaseBindings with false), ids again from 0x6F00.
  void RegisterObjects();

  // Collections: each appends to the array and answers its new size.
  std::size_t AppendFlaggedObjects(std::vector<CLarkOb*>& out) const;
  // Objects with a connection record; ends only: those whose record names a start or an end object.
  std::size_t AppendConnectionObjects(std::vector<CLarkOb*>& out, bool endsOnly) const;
  std::size_t GetObjectsInGroup(PVInt32 groupId, std::vector<CLarkOb*>* out) const;
  std::size_t AppendGroupedObjects(const std::vector<CLarkOb*>& objects, std::vector<CLarkOb*>& out) const;
  static PVInt32 IndexOfObject(const std::vector<CLarkOb*>& list, const CLarkOb* object);
  // Updates the objects from first and re-attaches the connector ends that name objects of the view.
  virtual void UpdateConnectors(const std::vector<CLarkOb*>& objects, std::size_t first);
  // The connectors being re-attached; null outside UpdateConnectors.
  const std::vector<CLarkOb*>* ConnectorWorkList() const { return m_pConnectorWork.get(); }

  // The view and frame objects.
  virtual void CreateViewOb();
  CLarkViewOb* GetViewObject() const { return m_pViewOb; }
  // The view takes the view object in place of its own, which the caller has let go.
  void SetViewOb(CLarkViewOb* viewOb);
  CLarkFrameOb* GetFrameObject() const { return m_pFrameOb; }
  // The view takes the frame object (the form file's frame record); it
  // deletes it only when hosted in a modal dialog.
  void SetFrameOb(CLarkFrameOb* frame);
  virtual bool UsesFrameOb() const { return true; }

  // The view record of the form file (larkrunviewrecord.cpp): the view's
  // settings, its objects in list order, then the view object.
  static constexpr int kRecordVersion = 1;
  // A record counts its objects in 16 bits.
  static constexpr std::size_t kMaxRecordObjects = 0xFFFF;
  // False, and nothing written, for a view of more objects than a record holds.
  virtual bool Serialize(CSLArchiveWriter& archive);
  // An entry that cannot be read ends the record: the objects before it
  // stay, it and the later entries are dropped, a default view object takes
  // the stored one's place, and GetDamagedEntry names it. Failures of the
  // record outside the entries go on to the caller.
  virtual void Serialize(CSLArchiveReader& archive);
  // The entry the last read stopped at: its index and the class it named (empty when none was read).
  struct DamagedEntry {
    std::size_t index;
    std::string className;
  };
  const std::optional<DamagedEntry>& GetDamagedEntry() const { return m_damagedEntry; }

  // The zoom in per cent: one logical unit is zoom/100 pixels on the screen.
  PVInt32 GetZoom() const { return m_nZoom; }
  void SetZoom(PVInt32 percent) { m_nZoom = percent; }
  // Zoom steps (larkrunviewzoom.cpp), in per cent, ascending. With fewer
  // than two steps every one of the four answers 100.
  std::vector<PVInt32>& ZoomSteps() { return m_zoomSteps; }
  // The step after the first one that is zoom or more; the last step when there is none.
  virtual PVInt32 GetNextZoom(PVInt32 zoom) const;
  // The step before the last one that is zoom or less; the first step when there is none.
  virtual PVInt32 GetPreviousZoom(PVInt32 zoom) const;
  virtual PVInt32 GetMinZoom() const;
  // The last step, or less when the form's larger side would pass 32,768
  // device units at it: then rounded down to 25 below 200, to 100 from 500,
  // to 50 between. A form of no size takes the last step.
  virtual PVInt32 GetMaxZoom() const;

  // The page (larkrunviewpage.cpp): the view's client area in pixels, as its window last reported it.
  LarkSize GetClientSize() const { return m_clientSize; }
  // The window's new client size; unless minimised the anchored objects follow.
  virtual void OnSize(LarkSize client, bool minimised);
  // With scaled on a scaled view the form (0, 0, width, height), else the
  // client area in logical units; the margins taken off either way.
  LarkRect GetPageRect(bool scaled) const override;
  // Objects sticking out of the page (scaled) come back in: when only one
  // side of an axis sticks out, all of them shift together by the largest
  // overhang, keeping their places to each other; objects still out, or
  // out on both sides, are moved in each on its own. True when any moved.
  virtual bool KeepObjectsInPage(const std::vector<CLarkOb*>& objects);

  // Painting (larkrunviewpaint.cpp), on a surface already mapped to the
  // form: rect is the part to paint, in the surface's units.
  // The rectangle in the form's background colour; false, and nothing
  // erased, without a view object.
  virtual bool EraseBackground(ILarkDC& dc, const LarkRect& rect);
  // The objects that meet the rectangle; nothing without a view object. A
  // print draws on white at zoom 100, and the background colour and the
  // zoom are the view's own again afterwards.
  virtual void OnDraw(ILarkDC& dc, const LarkRect& rect);
  // The visible objects from first on whose outer rectangle meets rect,
  // drawn back to front: index 0, the frontmost, last.
  void DrawObjects(ILarkDC& dc, const LarkRect& rect, std::size_t first = 0);

  // State.
  virtual bool IsInModalHost() const { return m_bModalHost; }
  void SetModalHost(bool modalHost) { m_bModalHost = modalHost; }
  virtual void SetServer(CLarkServer* server) { m_pServer = server; }
  virtual bool IsModified() const { return m_bModified; }
  virtual void SetModified(bool modified) { m_bModified = modified; }
  virtual bool QueryModified() const { return IsModified(); }
  virtual bool RunsOnOpen() const { return true; }
  PVInt32 GetGridOptions() const override { return m_nGridFlags; }
  void SetGridOptions(PVInt32 flags) { m_nGridFlags = flags; }
  PVUInt32 GetGridStep() const override { return PVUInt32(m_nGridStep); }
  // x in the low 16 bits, y in the high.
  void SetGridStep(PVUInt32 step) { m_nGridStep = PVInt32(step); }
  const LarkRect& GetMargins() const override { return m_rcMargins; }
  void SetMargins(const LarkRect& margins) { m_rcMargins = margins; }
  const std::string& GetScriptLanguage() const { return m_strScriptLanguage; }
  void SetScriptLanguage(std::string language) { m_strScriptLanguage = std::move(language); }
  LarkCustomColors* GetCustomColors() override { return &m_customColors; }
  // The custom colours of the form's colour dialog, which its file keeps.
  const LarkCustomColors& CustomColors() const { return m_customColors; }

  // The anchored objects: the layout is made (not shrinking) at the first
  // one; the initial update puts a fresh one in its place.
  CLarkAnchorLayout* GetAnchorLayout() const { return m_pAnchorLayout.get(); }
  void SetAnchorLayout(std::unique_ptr<CLarkAnchorLayout> layout) { m_pAnchorLayout = std::move(layout); }
  // The view's new client size (not when minimised): the anchored objects follow.
  void ApplyAnchorLayout(LarkSize client) {
    if (m_pAnchorLayout) m_pAnchorLayout->Apply(client.cx, client.cy);
  }

  // The form's scripts; without them the form runs no script.
  void SetScripts(std::unique_ptr<ILarkRunViewScripts> scripts) { m_pScripts = std::move(scripts); }
  ILarkRunViewScripts* GetScripts() const { return m_pScripts.get(); }

  // Automation: the dispatch entries (view object, frame object, the
  // objects in list order, then the group records of grouped objects) are
  // built again; with fill false the view offers none.
  virtual void BuildDispatchMap(bool fill);
  std::size_t DispatchEntryCount() const { return m_dispatch.size(); }

  // The run of the form (run/): start and stop, the mode switch, events
  // under the data server's lock, the end of a run, data commits and the
  // exchange with the controls, switching forms, input, focus and drops.
  static constexpr PVUInt32 kCmdResetView = 60444;  // "Reset and re-run view", posted to the view
  enum StopState { kRunning = 0, kStopRequested = 1, kTerminating = 2 };
  // The window the view shows its form in; null: none (headless).
  void SetRunWindow(ILarkRunWindow* window) { m_pRunWindow = window; }
  ILarkRunWindow* GetRunWindow() const { return m_pRunWindow; }
  // Lifecycle (run/larkrunviewlifecycle.cpp).
  virtual void OnInitialUpdate();
  virtual bool Run(bool quiet);
  virtual bool Stop(bool quiet);
  virtual bool PrepareRun(bool checkNames);
  virtual void ApplyMode(bool design);
  virtual void OnRunStart() {}
  virtual void CheckStop();
  // A non-null argument asks the run to stop at the next CheckStop.
  virtual void OnScriptStopped(const void* argument);
  virtual void EndRun();
  virtual void Terminate();
  // A command posted to the view (kCmdResetView).
  virtual void OnViewCommand(PVUInt32 id);
  // Posted calls of a view without a window, run in order; the count.
  std::size_t RunPostedCalls();
  int GetStopState() const { return m_nStopState; }
  bool IsRunning() const { return m_bRunning; }
  bool HasRunFailed() const { return m_bRunFailed; }
  bool IsRedrawSuspended() const { return m_bRedrawSuspended; }
  virtual void SetRedrawSuspended(bool suspended) { m_bRedrawSuspended = suspended; }
  // 1 commits every change at once; 2 (without a data server) marks the form modified.
  PVInt32 GetUpdateMode() const { return m_nUpdateMode; }
  void SetUpdateMode(PVInt32 mode) { m_nUpdateMode = mode; }
  // Events (run/larkrunviewevents.cpp): false when the script asked to stop.
  virtual bool FireEvent(CLarkBinding& binding, SLEventArgs* args);
  virtual void ApplyChanges(CLarkOb* object);
  virtual bool CommitData(bool broadcast);
  // What the OK buttons ask for: the form's values validated and committed.
  bool RecordValues(bool /*waitCursor*/) override { return CommitData(true); }
  virtual void RebindAll(int argument);
  static void RebindAllForms(int argument);
  // The update cycle: every object takes its bound data; nothing while
  // redraw is suspended or without a window.
  int RefreshObjects(bool pump) override;
  // The same for every running view with a window.
  static void PumpAllForms(bool pump);
  void SetLiveDrawing(bool live) override { m_bLiveDrawing = live; }
  bool IsLiveDrawing() const override { return m_bLiveDrawing; }
  // The control being exchanged; null outside the exchange.
  CLarkCtrl* GetExchangeObject() const { return m_pExchangeObject; }
  // The data exchange with the controls (run/larkrunviewexchange.cpp).
  virtual void DoDataExchange(LarkDataExchange& exchange);
  // Runs the exchange (save: from the controls); false when a control refused.
  bool UpdateData(bool save);
  // Forms (run/larkrunviewforms.cpp): found in the form folder only. In a
  // main window of several documents ReplaceForm replaces the form in this
  // view; otherwise, and in GoToForm without a form file to replace, the
  // application opens the form.
  virtual bool OpenFormFile(const std::string& path);
  virtual bool ReplaceForm(const std::string& path);
  virtual bool GoToForm(const std::string& path, bool close, PVInt32 result);
  virtual void SaveFormPosition(bool remember);
  // The application opens the form file as a document; false when it did not.
  virtual bool OpenFormDocument(const std::string& path);
  // The form file's objects, view object and frame object take the place of
  // the view's own (a stopped view's); false, the view left empty, when it
  // cannot be read. The view itself reads no form files: false.
  virtual bool LoadFormDocument(const std::string& path);
  // Whether the view shows a form read from a form file.
  virtual bool HasFormDocument() const { return false; }
  virtual bool IsTemporaryForm() const { return false; }
  // Input (run/larkrunviewinput.cpp).
  virtual CLarkOb* HitObject(LarkPoint device, PVUInt32 message);
  virtual int ForwardMouseToObjects(LarkPoint logical, PVUInt32 message);
  // A mouse message at a point of the window (device units): true when an object took it.
  virtual bool OnMouseMessage(PVUInt32 message, PVUInt32 keyState, LarkPoint device);
  virtual bool PreTranslateKey(const LarkKeyMessage& key);
  // The focus (run/larkrunviewfocus.cpp): from the control after index by
  // step, wrapping; index -1 from the last control backwards.
  virtual void MoveFocus(PVInt32 index, PVInt32 step);
  // WM_APP+0x101: the focus to the next (forward) or previous control.
  void FocusNextControl(bool forward);
  // Outside design mode, the view's child window that has the focus is
  // remembered (by its control id); false when the focus is not in the view.
  bool SaveFocus();
  // The view's window got the focus: the remembered window gets it back.
  // False, and nothing remembered any more, when that window has gone;
  // then the window's default focus handling runs.
  bool RestoreFocus();
  // The live window of a control id (a part's id names its object's window); null when none.
  ILarkChildWindow* FindControlWindow(PVInt32 controlId) const;
  PVInt32 GetSavedFocus() const { return m_nSavedFocus; }
  void SetSavedFocus(PVInt32 controlId) { m_nSavedFocus = controlId; }
  // The view becomes active or inactive in its frame: activated without a
  // remembered focus, the focus goes to a control first.
  virtual void OnActivateView(bool activate);
  // The frame's activation changes: a frame that loses it remembers the focus.
  virtual void OnActivateFrame(bool active);
  bool IsActive() const { return m_bActive; }
  virtual bool RouteCommand(PVUInt32 id, PVUInt32 code);
  virtual bool OnCommand(PVUInt32 id, PVUInt32 code);
  // A child scroll bar's (or trackbar's) scroll code: its object is
  // notified under the lock, and a stop request ends the run. Nothing in
  // design mode, for an id of no object, or for a component-hosting object.
  virtual void OnControlScroll(PVUInt32 code, PVInt32 controlId);
  // A tab control's selection changed: its object is notified (code 0),
  // without the lock; nothing while the update lock is set.
  virtual void OnTabSelChange(PVInt32 controlId);
  // The object whose context menu is shown; its command comes to it first.
  void SetPopupTarget(CLarkOb* object) { m_pPopupTarget = object; }
  void OnExitMenuLoop();
  // The cursor of the point (device units): the objects' first, else the view object's; 0 none.
  virtual PVInt32 FindCursor(LarkPoint device);
  virtual bool FindTooltip(LarkPoint device);
  PVInt32 GetTooltipId() const { return m_nTooltipId; }
  const std::string& GetTooltipText() const { return m_strTooltip; }
  // The tooltip as it is shown: at most 79 characters.
  std::string GetShownTooltip() const;
  CLarkOb* GetPressedObject() const { return m_pPressedObject; }
  void SetPressedObject(CLarkOb* object) override { m_pPressedObject = object; }
  // Drag and drop (run/larkrunviewdrop.cpp): text only.
  virtual int OnDragEnter(const std::u16string* text, PVUInt32 keyState, LarkPoint device);
  virtual int OnDragOver(const std::u16string* text, PVUInt32 keyState, LarkPoint device);
  virtual bool OnDrop(const std::u16string* text, int effect, LarkPoint device);
  // The edit commands 57632 (clear), 57634 (copy), 57635 (cut), 57637 (paste)
  // and 57643 (undo) on the focused edit control (run/larkrunviewedit.cpp).
  static constexpr PVUInt32 kCmdEditClear = 57632, kCmdEditCopy = 57634, kCmdEditCut = 57635,
                            kCmdEditPaste = 57637, kCmdEditUndo = 57643;
  // False for another command, in design mode, or without a focused edit.
  virtual bool OnEditCommand(PVUInt32 id);
  virtual bool IsEditCommandEnabled(PVUInt32 id);
  // The picture of objects (run/larkrunviewpicture.cpp): the given objects in
  // the view's order, back to front, whatever order they come in.
  std::vector<CLarkOb*> ObjectsBackToFront(const std::vector<CLarkOb*>& objects) const;
  // The union of their rectangles (logical units); empty for none.
  static LarkRect PictureRect(const std::vector<CLarkOb*>& objects);
  // Draws them on a surface whose origin is the rectangle's top-left, at zoom
  // 100, over white, as a print draws; the zoom is the view's again afterwards.
  void DrawObjectsForPicture(ILarkDC& dc, const std::vector<CLarkOb*>& objects, const LarkRect& rect);
  // Ambient properties of the hosted components (run/larkrunviewambient.cpp):
  // the back colour is the form's, the user mode is on outside design mode
  // (and a disabled window is enabled when a control asks it).
  bool OnAmbientProperty(CLarkOcx& site, DISPID id, VARIANT& result) override;
  // What a drop's data gives the scripts: its text, or none.
  const std::u16string* GetDropText() const { return m_pDropText; }
  // The kinds' controls: the ids and the accelerators map to the objects.
  PVInt32 AllocControlId(CLarkOb& object) override;
  void RegisterAccelerator(PVInt32 character, CLarkOb* object) override;
  // A child window's notification takes its command's road (RouteCommand):
  // to the object holding the control id, under the lock, nothing in design
  // mode or while the update lock is set.
  void OnControlCommand(CLarkCtrl& sender, PVInt32 controlId, PVUInt32 code) override;
  // A control's value changed: its OnChange, then the form counts as modified.
  void NotifyObjectChanged(CLarkOb& object) override;
  void PostFormMessage(const LarkFormMessage& message) override;
  void RememberFramePosition(bool remember) override { SaveFormPosition(remember); }

  // The window is going: the view leaves the live views, deletes its
  // objects (child windows first) and its view object, and the frame
  // object leaves it.
  virtual void Shutdown();
  // The window is gone: a modal host's view deletes its frame object.
  void PostNcDestroy();

  // Window classes: the class name compared without regard to case; a null window is none.
  static bool IsWindowOfClass(std::string_view windowClass, std::string_view wanted);
  static bool IsEditWindow(std::string_view windowClass);
  static bool IsButtonWindow(std::string_view windowClass);

  // What the form's objects see of the view.
  std::size_t GetObjectCount() const override { return m_objects.GetCount(); }
  CLarkOb* GetObjectAt(std::size_t index) const override { return m_objects[index]; }
  CLarkOb* FindObject(std::string_view name) const override;
  void RegisterName(CLarkOb& object) override { RegisterName(object.m_strName, &object); }
  void UnregisterName(CLarkOb& object) override;
  void ObjectChanged(CLarkOb& /*object*/) override {}
  bool IsDesignMode() const override { return false; }
  // Sets the design-mode flag alone, without a switch of modes (windows,
  // scripts and selection stay as they are), and answers the flag it had:
  // a design view's form is drawn as it runs so. A run view has none: false.
  virtual bool SetDesignFlag(bool /*design*/) { return false; }
  // The view object gives the form a size of its own (its ScrollBars
  // switch; the size is its ScrollWidth and ScrollHeight): only then are
  // logical and device units apart, by the zoom.
  bool IsScaled() const override;
  // Unchanged unless the view is scaled.
  LarkRect LogicalToDevice(const LarkRect& rect) const override;
  LarkRect DeviceToLogical(const LarkRect& rect) const override;
  LarkPoint GetScrollPosition() const override { return {}; }
  // FireEvent; a drag-over handler's effect object then gives its value back to the caller.
  int RunBinding(CLarkBinding& binding, SLEventArgs* args) override;
  CSLEngine* GetScriptEngine() override { return m_pScripts ? m_pScripts->GetEngine() : nullptr; }
  std::unique_ptr<SLEventArgs> MakeMouseArgs(CLarkOb* object, int button, int keyState, LarkPoint point) override;
  std::unique_ptr<SLEventArgs> MakeDragArgs(CLarkOb* object, IDataObject* data, int keyState, LarkPoint point,
                                            LONG* effect) override;
  std::unique_ptr<SLEventArgs> MakeVariantArgs(const VARIANT& value) override;
  std::unique_ptr<SLEventArgs> MakeDispatchArgs(IDispatch* object) override;
  std::vector<PVInt32>& ReleasedWindows() override { return m_releasedWindows; }
  // The control map points the id (a window's or a part's, such as a combo box's edit) at the object.
  void HoldControlId(CLarkOb& object, PVInt32 id) override { m_controls[PVUInt16(id)] = &object; }
  std::vector<PVInt32>& ReleasedControls() override { return m_releasedControls; }
  CLarkBaseOb* GetViewOb() const override;
  CLarkBaseOb* GetFrameOb() const override;
  CLarkServer* GetServer() const override { return m_pServer; }
  ILarkView* SetUpdateLock(bool locked) override {
    m_bUpdateLock = locked;
    return this;
  }
  bool IsUpdateLocked() const override { return m_bUpdateLock; }
  const LarkDesignSettings& GetDesignSettings() const override { return m_designSettings; }
  bool HasWindow() const override { return false; }
  bool IsLoading() const override { return m_bLoading; }
  LarkSize GetFormSize() const override;
  void ObjectMoved(CLarkOb& /*object*/) override {}
  void ObjectResized(CLarkOb& /*object*/) override {}
  void InvalidateDevice(const LarkRect& /*device*/, bool /*erase*/) override {}
  bool DrawsWithoutErase() const override { return false; }
  bool RedrawNow(const LarkRect& /*device*/) override { return false; }
  void SetUpdating(bool /*updating*/) override {}
  void OnUpdateHint(int /*hint*/) override {}
  void GetObjectsInRect(const LarkRect& rect, std::vector<CLarkOb*>& out) const override;
  void GetObjectsInGroup(PVInt32 groupId, std::vector<CLarkOb*>& out) const override { GetObjectsInGroup(groupId, &out); }
  void RegisterResizeRules(CLarkOb& object, LarkResizeRule horizontal, LarkResizeRule vertical) override;
  void PostMessage(PVUInt32 /*message*/, CLarkOb* /*object*/) override {}
  void SendStatusMessage(PVUInt32 /*message*/, PVUInt32 /*wParam*/, const LarkRect& /*rect*/) override {}
  void SetCursor(PVInt32 /*cursorId*/) override {}
  LarkPoint GetScreenOrigin() const override { return {}; }
  bool CanPickObjects() const override { return false; }
  bool IsDragCaptured() const override { return false; }
  PVInt32 GetCurrentGroup() const override { return -1; }
  std::vector<CLarkOb*>& GetSelection() override { return m_noSelection; }
  CLarkOb* GetCurrentObject() const override { return nullptr; }
  void SetCurrentObject(CLarkOb* /*object*/) override {}
  void SelectionChanged() override {}
  void ObjectSelected(CLarkOb& /*object*/, bool /*selected*/) override {}
  void RecalcFrameLayout() override {}
  void SuspendRouting(bool /*suspended*/) override {}
  void ConnectorAttached(CLarkOb& /*connector*/, int /*end*/, CLarkOb& /*object*/) override {}
  void ConnectorDetached(CLarkOb& /*connector*/, int /*end*/, CLarkOb& /*object*/) override {}
  bool SaveModified() override { return true; }
  void UpdateObjects(int hint) override;
  void ProcessGUIEvent(int /*hint*/) override {}
  void ClearData() override {}
  void RecordChanges(bool /*record*/) override {}
  int GetDropEffect(IDataObject* /*data*/, int keyState) override { return LarkDropEffect(m_pDropText, keyState); }
  LarkPoint GetPointerPosition() const override { return {}; }
  void RefreshAll() override {}
  void SelectLayer(PVInt32 /*index*/) override {}
  void RefreshLayerBar() override {}
  ILarkFrameWnd* GetParentFrame() const override { return nullptr; }

protected:
  // The view outlives its automation references.
  void OnFinalRelease() override {}
  int GetDynamicPropertyCount() override { return static_cast<int>(m_dispatch.size()); }
  std::u16string GetDynamicPropertyName(int index) override;
  VARTYPE GetDynamicPropertyType(int /*index*/) override { return VT_DISPATCH; }
  HRESULT GetDynamicPropertyValue(int index, VARIANT& value) override;

  void SetLoading(bool loading) { m_bLoading = loading; }

private:
  // One property of the view's automation: an object's name and its dispatch (no reference).
  struct DispatchEntry {
    std::string name;
    IDispatch* object;
  };
  void AddDispatchEntry(const CLarkBaseOb* named, IDispatch* object);

  bool m_bActive = true;
  std::unique_ptr<std::vector<CLarkOb*>> m_pConnectorWork;
  bool m_bModalHost = false;
  CLarkViewOb* m_pViewOb = nullptr;    // owned: discarded by Shutdown
  CLarkFrameOb* m_pFrameOb = nullptr;  // owned only in a modal host
  PVInt32 m_nGridFlags = 6;
  PVInt32 m_nGridStep = 10 | (10 << 16);
  CLarkServer* m_pServer = nullptr;    // not owned
  bool m_bModified = false;
  bool m_bUpdateLock = false;
  PVUInt16 m_nNextControlId = kFirstControlId;
  std::map<PVUInt16, CLarkOb*> m_controls;
  std::map<char, CLarkOb*> m_mnemonics;
  std::map<std::string, CLarkOb*, std::less<>> m_names;
  std::map<PVUInt16, const LarkFormClass*> m_kinds;
  CLarkObArray m_objects;
  LarkCustomColors m_customColors{};
  bool m_bLoading = false;
  LarkRect m_rcMargins{10, 10, 10, 10};
  LarkSize m_clientSize{};
  PVInt32 m_nZoom = 100;
  std::string m_strScriptLanguage = "JScript";
  std::vector<DispatchEntry> m_dispatch;
  LarkDesignSettings m_designSettings;
  std::vector<CLarkOb*> m_noSelection;
  std::vector<PVInt32> m_releasedWindows;
  std::vector<PVInt32> m_releasedControls;
  std::unique_ptr<ILarkRunViewScripts> m_pScripts;
  std::unique_ptr<CLarkAnchorLayout> m_pAnchorLayout;
  std::optional<DamagedEntry> m_damagedEntry;
  std::vector<PVInt32> m_zoomSteps;
  // The run (run/).
  ILarkRunWindow* m_pRunWindow = nullptr;  // not owned
  int m_nStopState = kRunning;
  bool m_bEndRunPosted = false;
  bool m_bRunning = false;
  bool m_bRunFailed = false;
  bool m_bRedrawSuspended = false;
  bool m_bLiveDrawing = true;
  PVInt32 m_nUpdateMode = 1;
  CLarkCtrl* m_pExchangeObject = nullptr;
  CLarkOb* m_pPressedObject = nullptr;
  CLarkOb* m_pPopupTarget = nullptr;
  CLarkOb* m_pCommandHook = nullptr;
  PVInt32 m_nSavedFocus = 0;  // the control id of the window that had the focus
  PVInt32 m_nTooltipId = -1;
  std::string m_strTooltip;
  const std::u16string* m_pDropText = nullptr;  // during a drag event
  bool m_bDragOver = false;                     // during a drag-over event: the effect goes in an object
  PVComPtr<CLongObject> m_dragEffect;           // the effect object of the drag-over handler running now
  void DetachDragEffect();
  std::vector<std::function<void()>> m_posted;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  bool m_bFormPressed = false;  // the left button went down on the form itself
  void PostCall(std::function<void()> call);
  bool NotifyControl(CLarkCtrl& control, PVInt32 id, PVUInt32 code);
  bool OnEnterKey();
  // The number of control objects: the leading block of the list.
  std::size_t ControlBlockSize() const;
  bool OnMnemonic(char character);
  ILarkEditWindow* FocusedEdit() const;
  void RegisterBindings(bool design);
  void ResolveAllBindings();
  bool CallLocked(const std::function<void()>& call);
  void DetachFrame();
};

// The mapping of a printed form: window extent the screen's pixels per
// inch, viewport extent the printer's times the scale, rounded, each axis apart.
struct LarkPrintMapping {
  LarkSize window;
  LarkSize viewport;
};
LarkPrintMapping LarkMapForPrinting(LarkSize printerDpi, LarkSize screenDpi, double scale);

#pragma once

#include "forms/designer/inplace/larkinplaceedit.h"
#include "forms/designer/view/larkdesignembeddedclick.h"
#include "forms/designer/view/larkdesignframe.h"
#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/layers/larklayerdesigner.h"
#include "forms/runtime/view/larkrunview.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CLarkCtrl;
class CLarkPropertyDlg;
class CLarkRotationTrack;
class CLarkTracker;
class CPropListArray;
class CPropObArray;
class CPropOb;
class ILarkDesignFrame;
class ILarkDesignWindow;
class ILarkPropertyWindow;
class ILarkPropertyWindowFace;
class ILarkSharedPropertyBar;
struct LarkRunTimeErrorReport;
class CLarkScriptView;
struct SLMEMBERITEM;

// Whether a key (a virtual key code) is held down now; the toolkit installs
// the reader, without one no key is held.
using LarkKeyStateReader = std::function<bool(PVUInt32 virtualKey)>;
void LarkSetKeyStateReader(LarkKeyStateReader reader);
bool LarkIsKeyHeld(PVUInt32 virtualKey);
inline constexpr PVUInt32 kLarkVkShift = 0x10;
inline constexpr PVUInt32 kLarkVkControl = 0x11;
inline constexpr PVUInt32 kLarkVkMenu = 0x12;  // Alt

// The design view's private messages, with their numbers.
inline constexpr PVUInt32 kLarkMsgSetZoom = 0x8100;            // lParam: the zoom in per cent
inline constexpr PVUInt32 kLarkMsgCloseProperties = 0x8102;
inline constexpr PVUInt32 kLarkMsgSelectByIndex = 0x8103;      // lParam: object index, -1 none
inline constexpr PVUInt32 kLarkMsgPropertyChanging = 0x8104;   // an undo step 26678 first
inline constexpr PVUInt32 kLarkMsgLayerChosen = 0x8211;        // lParam: the layer id
inline constexpr PVUInt32 kLarkMsgRotationAngle = 0x8212;      // lParam: the bits of a 32-bit float
inline constexpr PVUInt32 kLarkMsgViewHook = 0x8217;

// The undo steps' action ids: the string ids that name them.
enum LarkUndoAction : PVInt32 {
  kLarkUndoTabOrder = 26673,
  kLarkUndoAdd = 26674,
  kLarkUndoKeyMove = 26675,
  kLarkUndoMouseMove = 26676,
  kLarkUndoOrder = 26677,
  kLarkUndoProperty = 26678,
  kLarkUndoDelete = 26679,
  kLarkUndoAlign = 26680,
  kLarkUndoSpace = 26681,
  kLarkUndoControl = 26682,
  kLarkUndoRotate = 26683,
  kLarkUndoPolyline = 26684,
  kLarkUndoGroup = 26686,
  kLarkUndoInPlaceText = 26687,
};
inline constexpr PVInt32 kLarkUndoPaste = 26672;

// The state of a design command: enabled, and its check (0 unchecked, 1
// checked, 2 indeterminate: the selected objects disagree).
struct LarkCommandState {
  bool enabled = false;
  int check = 0;
  bool operator==(const LarkCommandState&) const = default;
};

// The view in which a form is designed: the run view with a switch between
// design and run mode, a selection (a current object and, when several are
// selected, a multi-selection that holds the current object at index 0), an
// undo and a redo stack of whole-form snapshots, the paste offset, the
// freehand pen, the colours of the selection handles, the anchor highlight
// and the routing of input in design mode. The editing commands, mouse and
// key editing, groups, rotation, the design drawing and the property
// window build on the operations declared here.
class CLarkView : public CLarkRunView, public ILarkLayerDesigner {
public:
  CLarkView();
  ~CLarkView() override;

  // Where the view reaches its frame and window; null: none.
  void SetDesignFrame(ILarkDesignFrame* frame) { m_pDesignFrame = frame; }
  ILarkDesignFrame* GetDesignFrame() const { return m_pDesignFrame; }
  void SetDesignWindow(ILarkDesignWindow* window) { m_pDesignWindow = window; }
  ILarkDesignWindow* GetDesignWindow() const { return m_pDesignWindow; }
  void SetPropertyWindow(ILarkPropertyWindow* window) { m_pPropertyWindow = window; }
  ILarkPropertyWindow* GetPropertyWindow() const { return m_pPropertyWindow; }
  // The document's path name; empty while it has none.
  void SetPathName(std::string path) { m_strPathName = std::move(path); }
  const std::string& GetPathName() const { return m_strPathName; }

  // Overrides of the run view (larkdesignview.cpp).
  using CLarkRunView::Serialize;
  void Serialize(CSLArchiveReader& archive) override;
  void OnInitialUpdate() override;
  bool IsDesignMode() const override { return m_bDesignMode; }
  bool SetDesignFlag(bool design) override { return std::exchange(m_bDesignMode, design); }
  void ApplyMode(bool design) override;
  bool CommitData(bool broadcast) override;
  void EndRun() override;
  void OnScriptStopped(const void* argument) override;
  CLarkBaseOb* GetFrameOb() const override;
  bool UsesFrameOb() const override;
  bool QueryModified() const override;
  bool IsTemporaryForm() const override { return m_bTemporaryForm; }
  std::string GetObjectKindName(const CLarkOb& object) const override;
  std::string GetKindDisplayName(const LarkFormClass& formClass) const override;
  void Shutdown() override;
  std::vector<CLarkOb*>& GetSelection() override { return m_multiSelection; }
  CLarkOb* GetCurrentObject() const override;
  // What the framework's selection walks ask: the object (null: none) becomes current; the change is reported.
  void SetCurrentObject(CLarkOb* object) override { m_nCurrentObject = IndexInList(object); }
  void SelectionChanged() override { OnSelectionChanged(false); }
  void DocumentChanged() override { SetModified(true); }

  // Own queries and switches.
  bool IsPropertyUiShown() const { return m_bPropertyWindowShown || m_bObjectOrderShown; }
  void MarkModifiedIfNamed(bool mark);
  virtual void SetTemporaryForm(bool temporary) { m_bTemporaryForm = temporary; }
  virtual PVInt32 GetShownGridStepX() const;
  virtual PVInt32 GetShownGridStepY() const;
  virtual PVInt32 GetSnapStepX() const;
  virtual PVInt32 GetSnapStepY() const;
  virtual bool IsGridShown() const;
  void ShowGrid(bool show);
  virtual bool IsSnapOn() const;
  void SetSnap(bool snap);
  bool IsGridLocked() const;
  virtual bool IsCurrentLayerEditable() const;
  bool IsAnchorDisplayOn() const { return m_bAnchorDisplay; }
  void SetAnchorDisplay(bool on) { m_bAnchorDisplay = on; }
  bool IsRotationModeOn() const override { return m_bRotationMode; }
  bool IsPointModeOn() const { return m_bPointMode; }
  bool CanResize() const { return m_bResizeSwitch; }
  bool CanMove() const { return m_bMoveSwitch; }
  // Whether objects may be resized with their handles, and moved.
  void SetResizeSwitch(bool on) { m_bResizeSwitch = on; }
  void SetMoveSwitch(bool on) { m_bMoveSwitch = on; }
  bool CanEditInPlace() const { return m_bInPlaceSwitch; }
  // The in-place text editor (larkdesigninplace.cpp).
  CLarkInPlaceEdit& InPlaceEdit() { return m_inPlaceEdit; }
  bool IsInPlaceEditOpen() const { return m_inPlaceEdit.IsEditing(); }
  // Whether the object may take the text typed over it; every design view accepts every text.
  virtual bool AcceptsObjectText(CLarkOb& /*object*/, const std::string& /*text*/) { return true; }
  // A character typed in design mode: on the single selected object that
  // takes text (or the first of a group that allows it) it starts an edit
  // with that character; true when it did.
  virtual bool OnChar(PVUInt32 key, char typed);
  // A double click in design mode on a single selected object that takes text starts an edit there.
  bool StartInPlaceEditAt(LarkPoint logical, PVUInt32 key, char typed);
  bool IsInserting() const { return m_bInserting; }
  LarkPoint GetPasteOffset() const { return {m_nPasteOffsetX, m_nPasteOffsetY}; }
  PVInt32 GetLastGroupId() const { return m_nLastGroupId; }

  // The selection (larkdesignselection.cpp).
  PVInt32 GetCurrentIndex() const { return m_nCurrentObject; }
  bool HasMultiSelection() const { return !m_multiSelection.empty(); }
  CLarkOb* GetSingleSelection() const;
  // The group id every object of the list carries; -1 when they differ, the list is empty or the first is ungrouped.
  static PVInt32 GetCommonGroupId(const std::vector<CLarkOb*>& objects);
  void ClearSelection(bool keepCurrent);
  // The object at the index becomes the current object, selected as primary; nothing for an index outside the list.
  void SetCurrentIndex(PVInt32 index);
  virtual void RefreshSelection();
  virtual bool OnSelectionChanged(bool force);
  virtual void BeginSelectionChange(bool force);
  bool EndSelectionChange() override;
  virtual void UpdateGroupBounds();

  // Undo and redo (larkdesignundo.cpp).
  // A snapshot of the form as it is now, named by the action id.
  std::unique_ptr<CLarkUndoStep> MakeUndoStep(PVInt32 action);
  virtual bool CanMergeUndoStep(const CLarkUndoStep* step, const CLarkUndoStep* top) const;
  virtual void PushUndoStep(std::unique_ptr<CLarkUndoStep> step, bool keepRedo);
  virtual void PushRedoStep(std::unique_ptr<CLarkUndoStep> step);
  // Direction 0 undo, 1 redo, -1 a reset without a step.
  virtual void ApplyUndoStep(std::unique_ptr<CLarkUndoStep> step, int direction);
  bool IsUndoEnabled() const { return m_bUndoEnabled; }
  // Returns the previous switch, for the caller to restore.
  bool SetUndoEnabled(bool enabled) { return std::exchange(m_bUndoEnabled, enabled); }
  const CLarkUndoStep* GetUndoTop() const { return m_pUndoTop.get(); }
  const CLarkUndoStep* GetRedoTop() const { return m_pRedoTop.get(); }
  std::size_t GetUndoListSize() const { return m_undoList.size(); }
  std::size_t GetRedoListSize() const { return m_redoList.size(); }
  // The objects of the group dissolved last, for regroup; empty when forgotten.
  const std::vector<CLarkOb*>& GetUngroupedObjects() const { return m_ungrouped; }
  void RememberUngrouped(std::vector<CLarkOb*> objects, LarkGroupInfoPtr group);
  void ForgetUngrouped();

  // Objects joining and leaving the form (larkdesignobjects.cpp).
  using CLarkRunView::AddObject;
  // A new, unattached object of the palette command's kind; null when none.
  virtual CLarkOb* CreateObjectForCommand(PVUInt32 id);
  // Inserts the object; false when it was too small and has been let go.
  virtual bool AddObject(CLarkOb* object, bool select, bool keepPosition);
  virtual bool DeleteObjectAt(PVInt32 index);
  // Pasted objects (new, taken over) join the form as one undo step and
  // become the selection: centred on the drop point (logical), on grid
  // points while the grid is locked, else moved by the paste offset.
  virtual bool PasteObjects(std::vector<CLarkOb*> objects, const LarkPoint* drop);
  // A new Freehand object for an empty list; null otherwise or without the kind.
  virtual CLarkOb* CreateFreehandObject(const std::vector<CLarkOb*>& objects);
  // Holds the rectangle inside the page; true when it moved.
  virtual bool KeepInsidePage(LarkRect& rect, bool directed, bool resize, bool noGridAdjust);
  virtual bool IsConnectorTool(PVUInt32 tool) const;
  virtual bool IsLineTool(PVUInt32 tool) const;

  // The object tracker (larkdesigntracking.cpp). Runs a drag from the press
  // at the device point (rubber band: a new rectangle from the point)
  // while the window feeds it; true when the rectangle changed. False at
  // once, nothing begun, while another window holds the mouse.
  bool RunTracker(CLarkTracker& tracker, LarkPoint device, bool rubberBand);
  // The drag in progress, which the design overlay draws; null when none.
  const CLarkTracker* GetActiveTracker() const { return m_pActiveTracker; }
  bool IsDragCaptured() const override { return m_pActiveTracker != nullptr; }
  bool TakePlacedObject(CLarkOb& object) override;
  bool TrackHandle(CLarkOb& object, LarkPoint device) override;
  // The tracker's handle masks: the ends of a line, only the corners below 100 %.
  PVUInt32 GetShownHandles(const CLarkOb& object, bool visible) const override;
  PVUInt32 GetShownHandles(const CLarkOb& object, const LarkRect& rect, bool visible) const override;
  // Clashing names: the author may rename them; either way they become the selection. Always false.
  bool ReportDuplicateNames(const std::string& text, const std::vector<CLarkOb*>& duplicates) override;

  // The property window's items of the form itself: the form's font (27158)
  // and background colour (27154); null for any other id or without a view object.
  virtual std::unique_ptr<CPropOb> CreateViewPropItem(PVUInt32 propId);
  // The property window (larkdesignproperties.cpp): refilled from the
  // selection; opened for the selection, modal or floating as the settings
  // record says (the Properties command, double and right clicks); showing
  // one selected object or, for index -1, the whole selected group.
  virtual void RefreshProperties();
  virtual void ShowProperties();
  virtual void ShowSelectedItemProperties(PVInt32 index);
  // The item lists of the multi-selection cut down to the properties all
  // share, at the same places; for each item of the first list whether all
  // objects agree on its value (1) or not (0).
  virtual std::vector<PVInt32> BuildCommonPropLists(CPropListArray& lists);
  // A new property window of the view; none when it cannot be made.
  virtual std::unique_ptr<ILarkPropertyWindowFace> CreatePropertyDialog(bool modal);
  bool IsPropertyWindowOpen() const { return PropertyFace() != nullptr; }
  // The window the view shows its selection in: its own, or the shared bar's while the view owns it.
  ILarkPropertyWindowFace* PropertyFace() const { return m_pPropertyFace ? m_pPropertyFace.get() : m_pSharedFace; }
  // The view or the shared bar goes: the bar's window, emptied and hidden, works for no view.
  void LeaveSharedPropertyWindow();

  // Input in design mode (larkdesigninput.cpp): device points; true when consumed.
  virtual bool OnLButtonDown(PVUInt32 keyState, LarkPoint device);
  virtual bool OnLButtonUp(PVUInt32 keyState, LarkPoint device);
  virtual bool OnLButtonDblClk(PVUInt32 keyState, LarkPoint device);
  virtual bool OnRButtonDown(PVUInt32 keyState, LarkPoint device);
  virtual bool OnMouseMove(PVUInt32 keyState, LarkPoint device);
  // The cursor of the point in design mode; 0 leaves it to the run view.
  virtual PVInt32 OnSetCursor(LarkPoint device, int hitCode);
  // Keys in design mode (larkdesignkeys.cpp): virtual key codes with their repeat count.
  virtual bool OnDesignKeyDown(PVUInt32 key, PVUInt32 repeat);
  virtual bool OnDesignKeyUp(PVUInt32 key, PVUInt32 repeat);
  // The view lost the keyboard focus: in design mode the rulers are drawn again.
  void OnKillFocus();
  // A rectangle for the status bar (kLarkMsgShowRect, wParam 1) goes to the frame's track display.
  void SendStatusMessage(PVUInt32 message, PVUInt32 wParam, const LarkRect& rect) override;
  // An angle typed into the rotation box (kLarkMsgRotationAngle, wParam
  // not 0: relative): the selection turns to it, or by it.
  virtual void OnRotationAngleTyped(double degrees, bool relative);
  // The end of a scroll: the position follows the zoomed grid.
  virtual void OnEndScroll();
  // The design views' commands: false (none) for a command of no design
  // view; a disabled command does nothing (larkdesigncommands.cpp).
  virtual bool OnDesignCommand(PVUInt32 id);
  virtual std::optional<LarkCommandState> QueryDesignCommand(PVUInt32 id);

  // Drops and checks (larkdesigndrop.cpp). The kind a palette tool's drag
  // text names ("!" and the kind's command id); none for any other text.
  static std::optional<PVUInt16> GetDroppedKind(std::u16string_view text);
  // A dropped palette tool makes an object of its kind at the point; other drops are the run view's.
  int OnDragEnter(const std::u16string* text, PVUInt32 keyState, LarkPoint device) override;
  int OnDragOver(const std::u16string* text, PVUInt32 keyState, LarkPoint device) override;
  bool OnDrop(const std::u16string* text, int effect, LarkPoint device) override;
  // The letters (lower case) that more than one control marks as its mnemonic.
  std::string FindMnemonicClashes() const;
  // Reports the clashes and, unless told no, selects the controls that share a letter.
  void CheckMnemonics();
  // The form's file record as the form would be saved.
  std::vector<PVUInt8> FormFileBytes();
  // Writes the form as a resource script's data block into the file the
  // frame's save dialog names (texts from the base id on); true when
  // written or cancelled, false after a failure, which it reports.
  bool ExportResourceScript(PVUInt32 base);

  // Embedded controls in design mode (larkdesignembedded.cpp). Input aimed
  // at a window other than the view's own: the chain holds that window and
  // its parents below the view's window, as the controls' native windows
  // (ILarkChildWindow::GetNativeWindow). True when the view takes the
  // message instead, re-posted to it; false leaves it where it was going:
  // the active control's own input, a window of no control, any input
  // outside design mode.
  bool RouteEmbeddedInput(std::span<const void* const> chain, PVUInt32 message);
  // With live controls allowed, the first control active in place; null when none.
  CLarkCtrl* GetActiveControlSite() const;
  void DeactivateActiveControl();
  // The click handling for embedded controls, first at every press in design
  // mode: a press routed from a control that activates on click waits for
  // the click's end while the window samples the mouse; otherwise a press
  // outside the active control deactivates it.
  void OnLeftButtonDown(LarkPoint device);
  bool IsWaitingForClickActivation() const { return m_clickWait.IsWaiting(); }

  // The editing commands (larkdesigncommands.cpp).
  void DeleteSelection();
  void SelectAll();
  void Undo();
  void Redo();
  // Arranging the selection (larkdesignarrange.cpp). Modes: 0 bottoms,
  // 1 lefts, 2 rights, 3 tops, 4 middles, 5 centres, 6 same size, 7 same
  // height, 8 same width; any other mode moves by the offset.
  void AlignSelection(int mode, const LarkPoint* offset);
  // The new rectangle of an object or a group against the reference; true for the sizing modes.
  static bool ComputeAlignedRect(int mode, const LarkRect& reference, const LarkRect& rect, LarkRect& out,
                                 LarkPoint& delta, const LarkPoint* offset);
  // Mode 4 centres the selection across the form, 5 down.
  void CenterSelectionInForm(int mode);
  // The union of the first object's rectangle and the multi-selection's; with snap, widened to the grid.
  LarkRect GetSelectionBounds(const CLarkOb* first, bool snap) const;
  void SpaceSelectionEvenly(bool across);
  // Bring to Front (60439) or Send to Back (60440); Bring Forward (60601) or Send Backward (60602).
  void MoveSelectionToEnd(PVUInt32 id);
  void MoveSelectionOneStep(PVUInt32 id);
  // The child windows of windowed objects follow the order of the object list.
  virtual void RestackObjectWindows();
  bool SelectionHasGroupedObject() const;
  // Every object's rectangle mapped from one frame to the other; vertical
  // and horizontal lines stay straight, turned boxes only move. With group,
  // the objects are one group whose record stays where the caller put it.
  void ScaleObjects(const std::vector<CLarkOb*>& objects, const LarkRect& from, const LarkRect& to, bool group = false);

  // Groups (larkdesigngroups.cpp). The objects become one new group, the
  // first its leader with the group record (the one the last ungroup kept,
  // else a new one); checkConnections removes anchors nobody is attached to.
  void GroupObjects(const std::vector<CLarkOb*>& objects, bool checkConnections);
  // The default name of a group: the given record's always, else the
  // multi-selection entry's group's unless it has a name.
  void NameGroup(CGroupInfo* record, std::size_t index);
  // Fresh ids for the groups of the multi-selection; answers new id → old id.
  std::map<PVInt32, PVInt32> RenumberGroups();
  // Group id → members, each list led by the member that started it
  // (with changedOnly, one whose selection changed), then the others in order.
  static std::map<PVInt32, std::vector<CLarkOb*>> CollectGroups(const std::vector<CLarkOb*>& objects,
                                                                bool changedOnly);
  // A member's selection change spreads over its whole group; the leader becomes current.
  virtual void SyncGroupSelection();
  void PromoteGroupLeader();

  // Keyboard editing (larkdesignkeys.cpp). The multi-selection moved by (dx, dy) as one undo step.
  virtual void MoveSelection(PVInt32 dx, PVInt32 dy, bool skipCurrent);
  // Tab (Shift: towards the back) selects the next object that is neither selected nor locked.
  bool SelectNextObject(bool shift);
  // The nearest object in the arrow's direction becomes the selection.
  virtual void SelectNeighbour(CLarkOb& object, PVUInt32 key);
  static bool IsNeighbourInDirection(const LarkRect& a, const LarkRect& b, PVUInt32 key, PVInt32& distance);
  // A selected group is locked: the group commands are off.
  bool IsLockedGroupSelected() const;
  bool CanGroupSelection() const;
  bool CanUngroupSelection() const;
  void GroupSelection();
  void UngroupSelection();
  void RegroupSelection();
  // The private messages above; the message's answer.
  virtual std::intptr_t OnViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam);

  // What the later editing layers fill in: mouse selection and tracking,
  // the tab-order mode, zoom and the event editor.
  virtual bool CreateObjectAt(LarkPoint logical, PVUInt32 tool, bool centred);
  virtual bool TrackPrimary(PVUInt32 keyState, LarkPoint logical);
  virtual bool SelectAt(PVUInt32 keyState, LarkPoint logical);
  virtual bool RubberBandSelect(PVUInt32 keyState, LarkPoint device);
  virtual bool RubberBandToggle(PVUInt32 keyState, LarkPoint device);
  // Selecting and dragging with the mouse (larkdesignmouse.cpp). A press on
  // a multi-selection: the Shift and Ctrl rules, then a drag of the
  // selection's frame (a move, or a resize of one group); true when taken.
  virtual bool TrackSelection(PVUInt32 keyState, LarkPoint logical);
  // Shift-click: the selected object at the multi-selection index (its size: none hit) leaves the selection, else the object under the point joins it.
  virtual bool ToggleSelectionAt(LarkPoint logical, std::size_t hitIndex);
  // Ctrl-click: the hit selected object (at the multi-selection index) becomes current, first in the multi-selection.
  void MakePrimaryAt(std::size_t hitIndex);
  // The hit selected object becomes current, the multi-selection keeping its
  // order; true when one was hit (none hit: the selection is cleared).
  bool SetPrimaryAt(std::size_t hitIndex);
  // The list index of the first (fromBack: last) object of the list that is among the multi-selection's entries from index first on; -1 when none.
  PVInt32 FindSelectedObject(std::size_t first, bool fromBack) const;
  // Whether handle drags may resize: the resize switch on and the grid not locked.
  bool CanResizeSelection() const;
  // Alt held (and not Shift) in a scaled view: a band drawn with the press is zoomed into; true when the press was taken.
  bool ZoomByAltDrag(LarkPoint device);
  virtual bool IsTabOrderModeOn() const { return m_nTabOrderPosition >= 0; }
  // The tab-order mode's key handling with the Shift state read now; true when it consumed the key.
  virtual bool OnTabOrderKey(PVUInt32 code);
  // Rotation (larkdesignrotation.cpp). A press in rotation mode on a round
  // handle of the single selected object or of the group that is the
  // multi-selection turns it with the mouse; elsewhere the mode goes off.
  // True when the press was taken.
  virtual bool RotateWithMouse(LarkPoint device);
  // The selection turned to the angle (delta 0) or by the delta, as one
  // undo step; a group turns about its frame's centre.
  void RotateSelection(double angle, double delta);
  void SetRotationMode(bool on);
  // The rotation drag in progress, which the design overlay draws; null when none.
  const CLarkRotationTrack* GetActiveRotation() const { return m_pActiveRotation; }
  // The script editor shows the code of the object (or the form) of the name.
  virtual void ShowObjectScripts(const std::string& name);
  // Opens the handler editor of the object's event at the line; true when it changed the form.
  virtual bool OpenEventEditor(CLarkOb* object, PVUInt32 eventId, int line);
  // The script editor (forms/designer/script). Loading fills it from the
  // bindings, the external objects' code stores attached; saving writes its
  // texts back into the bindings, the stores and (in design mode) the
  // shared declarations, unless the form itself is being saved.
  virtual void LoadScriptView(CLarkScriptView& scriptView);
  virtual void SaveScriptView(CLarkScriptView& scriptView, bool savingForm = false);
  // Completion for the editor: the members of the named entry of the
  // script name table, or the entries and global names for a filter.
  virtual void FillMemberList(const std::string& name, std::vector<SLMEMBERITEM>& list, int filter);
  // One line declaring the member of the named entry (or a global one); empty when unknown.
  virtual std::string GetMemberInfo(const std::string& name, const std::string& member);
  // Drawing and zoom (larkdesigndrawing.cpp). The objects that meet the
  // rectangle (all of them on a printer) back to front, then, in an active
  // view in design mode on the screen, their selection handles; the design
  // overlay (the anchor highlight) goes over them at every paint.
  virtual void DrawDesignObjects(ILarkDC& dc, const LarkRect& rect);
  // The grid dots, the margin guides and the form's limits in the clip rectangle (device units).
  virtual void DrawGrid(ILarkDC& dc, const LarkRect& clip);
  // Sets the zoom, keeping the logical centre in the middle of the window
  // (or scrolling to the point, device units at the new zoom); a form
  // without a size of its own gets one first (one undo step). A percentage
  // outside the limits changes nothing and answers the limit passed.
  PVInt32 SetZoom(PVInt32 percent, const LarkPoint* point = nullptr);
  // Zooms so that the rectangle (device units) fills the window, its corner at the window's.
  virtual void ZoomToRect(const LarkRect& device);
  // The device scroll position: the design window's; none without one.
  LarkPoint GetScrollPosition() const override;
  // The child windows of windowed objects follow the zoom or a scroll of the window.
  void PlaceChildWindows();
  void OnActivateView(bool activate) override;
  // The view becomes active (activated is this view) or inactive (deactivated is): the
  // property window follows the active view; either view may be null.
  void OnActivateView(bool activate, CLarkView* activated, CLarkView* deactivated);
  // What the objects and the view mark for painting reaches the design window.
  void InvalidateDevice(const LarkRect& device, bool erase) override;
  void InvalidateWindow(bool erase) override;
  // Around a print preview the frame is maximised and then put back where it stood.
  void OnBeginPrinting(bool preview);
  void OnEndPrinting(bool preview);
  // The objects read the zoom and whether to draw their handles from the view.
  const LarkDesignSettings& GetDesignSettings() const override;
  // What the designer draws over the objects from its state (the anchor
  // highlight, a stroke being drawn): at every paint, never by inverting twice.
  virtual void DrawDesignOverlay(ILarkDC& dc);
  // The anchor under the point (device units) is highlighted, in design mode with anchors shown.
  void HighlightAnchorAt(LarkPoint device);
  // The highlight is removed and forgotten.
  void ClearAnchorHighlight();
  bool IsAnchorHighlighted() const { return m_bAnchorHighlighted; }
  LarkPoint GetHighlightedAnchor() const { return m_ptAnchor; }

  // The tab order and the object order (larkdesigntaborder.cpp). The
  // mode's state machine: off, Tab (9) starts it on a current control; on,
  // Tab moves the pending number (Shift: back), Escape (27) ends it without
  // a change and any other key but Shift and Ctrl (32 from the command and
  // clicks) moves the current control to the pending number as one undo
  // step and ends it. True when the key was taken.
  virtual bool TabOrderKey(bool shift, PVUInt32 key);
  // The index of the last control of the run at the front of the list; -1 without controls.
  PVInt32 GetLastControlIndex() const;
  // The tab-order marks with the control at the index as current, outside
  // the mode (the object list shows them so); -1 removes them.
  void ShowOrderMarks(PVInt32 index);
  virtual void DrawOrderMarks(ILarkDC& dc);
  virtual void DrawOrderMark(ILarkDC& dc, CLarkOb& object, PVInt32 number, bool current);
  // The number (counted from 0 at the end of the run) a control of the
  // number own shows while the current control's number c waits to become cursor.
  static PVInt32 ShownTabNumber(PVInt32 own, PVInt32 current, PVInt32 cursor);
  // Where an object's mark box goes: 20 by 20, above and left of its rectangle.
  static LarkRect OrderMarkBox(const LarkRect& rect);
  // The object at the index moves to the other index of the list; the windows follow.
  void MoveObjectInList(PVInt32 from, PVInt32 to);
  // The object list dialog, modally; true for OK.
  virtual bool EditObjectOrder();
  // Command 60442: the dialog inside one undo step; Cancel restores the form.
  virtual void OnObjectOrder();
  bool IsObjectOrderShown() const { return m_bObjectOrderShown; }

  // The run-time error dialog (28248) of a running form's scripts.
  virtual void ShowRunTimeError(const LarkRunTimeErrorReport& report);
  // Where the designer goes once the run has ended; kind -99: nowhere.
  void SetPendingFocus(int kind, std::string name, PVUInt32 property, std::string text);
  int GetPendingFocusKind() const { return m_nPendingFocusKind; }
  const std::string& GetPendingFocusName() const { return m_strPendingFocusName; }
  PVUInt32 GetPendingFocusProperty() const { return m_nPendingFocusProperty; }

  // The colours of the selection handles and of the freehand pen.
  using HandleColours = LarkHandleColours;
  HandleColours GetHandleColours() const;
  struct StrokePen {
    LarkColor colour;  // -1: the system's button-text colour
    PVInt32 width;     // at 100 %
    PVInt32 style;
  };
  StrokePen GetStrokePen() const { return {m_clrStrokePen, m_nStrokePenWidth, m_nStrokePenStyle}; }
  void SetStrokePen(const StrokePen& pen);

  // What the layer list and its dialog ask of the design view.
  ILarkView& View() override { return *this; }
  CLayerFmt& Layers() override;
  void ClearSelection() override { ClearSelection(false); }
  void BeginSelectionChange() override { BeginSelectionChange(false); }
  void AddToSelection(CLarkOb& object, bool primary) override;
  bool HasPropertyWindow() const override { return m_pPropertyWindow != nullptr; }
  bool IsPropertyWindowFrozen() const override;
  void FreezePropertyWindow(bool frozen) override;
  void ShowVisibleWindows() override {}
  void ReapplyScrollPosition() override {}
  void ChooseSelectTool() override;
  void Redraw() override { UpdateObjects(0); }
  std::unique_ptr<CLarkUndoStep> PrepareUndoStep(PVUInt32 description) override;
  void RecordUndoStep(std::unique_ptr<CLarkUndoStep> step) override { PushUndoStep(std::move(step), false); }

protected:
  // Sends a command to the frame; nothing without one.
  void SendFrameCommand(PVUInt32 id);
  PVUInt32 CurrentTool() const;
  LarkPoint DeviceToLogicalPoint(LarkPoint device) const;
  LarkPoint LogicalToDevicePoint(LarkPoint logical) const;

private:
  void SelectObject(CLarkOb& object, bool primary);
  // The object's index in the object list; -1 when it is not there.
  PVInt32 IndexInList(const CLarkOb* object) const;
  void HonourPendingFocus();
  void DrawAnchorHighlight(ILarkDC& dc) const;
  // What turns in rotation mode: the single object or the selected group, with the rectangle its handles sit on.
  struct RotationTarget {
    CLarkOb* holder;   // the object itself, or the group's leader
    bool group;
    LarkRect handles;  // logical
    LarkRect frame;    // the rotation frame (logical)
    double angle;
  };
  std::optional<RotationTarget> FindRotationTarget() const;
  bool RunRotationDrag(CLarkRotationTrack& track, LarkPoint device);
  void DrawRotationOverlay(ILarkDC& dc) const;
  std::optional<LarkCommandState> QueryRotationCommand(PVUInt32 id) const;
  void RunRotationCommand(PVUInt32 id);
  bool StartTabOrderMode();
  void CommitTabOrder();
  void EndTabOrderMode();
  void ClearPendingFocus();
  void SelectFromPropertyWindow(PVInt32 index);
  void CloseProperties();
  // The shared bar's window works for this view; the view that had it lets it go.
  void TakeSharedPropertyWindow(ILarkSharedPropertyBar& bar, ILarkPropertyWindowFace& face);
  void ReleaseSharedPropertyWindow();
  // Shows the bar's window, made on first use, for this view.
  void ShowSharedProperties(ILarkSharedPropertyBar& bar);
  void RunModalProperties();
  // The caption of the form's own properties: string 26635 with the form's name.
  std::string FormPropertiesCaption() const;
  void FillPropertyWindow(CLarkPropertyDlg& window);
  // The properties of the view object, then the frame object's.
  void BuildFormPropList(CPropObArray& list);
  void RemoveRequestedObject(CLarkOb* object);
  bool RouteSelectToolClick(PVUInt32 keyState, LarkPoint device, LarkPoint logical);
  std::optional<LarkCommandState> QueryEditingCommand(PVUInt32 id) const;
  bool RunEditingCommand(PVUInt32 id);
  // The selection's objects for an order change: the multi-selection, else the current object.
  std::vector<CLarkOb*> OrderedSelection() const;
  void EndOrderChange(CLarkOb* current, const std::vector<CLarkOb*>& collected);
  bool IsObjectLocked(CLarkOb& object) const;
  // A new object's rectangle drawn out from the press with a rubber band; false when it was cancelled.
  bool DrawOutNewObject(CLarkOb& object, LarkPoint logical);
  // Where a pasted block lands: the union of its rectangles, and the move
  // that takes it there (the drop point, or the window's middle when the
  // paste decides so, is snapped in place).
  LarkRect PastedBounds(const std::vector<CLarkOb*>& objects) const;
  LarkPoint PasteMove(const LarkRect& bounds, std::optional<LarkPoint>& drop) const;
  // The pasted objects, moved by the offset (one connector dropped alone:
  // its start point on the drop point), join the form as one undo step and
  // become the selection; false when none joins.
  bool InsertPastedObjects(std::vector<CLarkOb*> objects, LarkPoint offset, const std::optional<LarkPoint>& drop);
  void SpreadSelectionTo(CLarkOb& first, CLarkOb& member);
  // The mouse's drags of the current object and of the selection's frame.
  bool TrackCurrentObject(CLarkOb& current, int hit, PVUInt32 keyState, LarkPoint logical);
  bool TrackSelectionFrame(PVUInt32 keyState, LarkPoint logical, std::size_t hitIndex);
  // A copy of the object at the rectangle joins the form as the current object.
  void InsertDraggedCopy(const CLarkOb& source, const LarkRect& from, const LarkRect& to);
  // Copies of the selection moved by (dx, dy) become the selection.
  void PasteMovedCopies(LarkPoint offset);
  // The object a press at the point picks, standing for its group: null when none.
  CLarkOb* PickableObjectAt(PVInt32 index, LarkPoint logical);
  // The rectangle of a rubber band drawn from the device point, in logical units; none without a band.
  std::optional<LarkRect> TrackBand(LarkPoint device);
  void DropFromSelection(CLarkOb& member);

  // The fields of the design view, in their order.
  bool m_bDesignMode = true;
  bool m_bTemporaryForm = false;
  PVInt32 m_nTabOrderPosition = -1;
  PVInt32 m_nTabOrderLast = 0;
  int m_nPendingFocusKind = -99;
  std::string m_strPendingFocusName;
  PVUInt32 m_nPendingFocusProperty = 0;
  std::string m_strPendingFocusText;
  bool m_bUndoEnabled = true;
  PVInt32 m_nPasteOffsetX = 0;
  PVInt32 m_nPasteOffsetY = 0;
  CLarkCtrl* m_pClickedControl = nullptr;
  bool m_bResizeSwitch = true;
  bool m_bMoveSwitch = true;
  bool m_bInPlaceSwitch = true;
  PVInt32 m_nCurrentObject = -1;
  std::vector<CLarkOb*> m_multiSelection;  // not owned: the objects belong to the object list
  bool m_bPropertyWindowShown = false;
  ILarkPropertyWindow* m_pPropertyWindow = nullptr;  // not owned
  std::unique_ptr<ILarkPropertyWindowFace> m_pPropertyFace;  // the view's own modeless window
  ILarkPropertyWindowFace* m_pSharedFace = nullptr;  // the shared bar's window while this view owns it
  bool m_bObjectOrderShown = false;
  bool m_bInserting = false;
  bool m_bSelectionBatch = false;
  int m_nSelectionChanges = 0;
  PVInt32 m_nSelectionSnapshot = PVInt32(0xFFFF0000u);  // high half the current index, low half the count
  std::unique_ptr<CLarkUndoStep> m_pUndoTop;
  std::vector<std::unique_ptr<CLarkUndoStep>> m_undoList;  // oldest first
  std::unique_ptr<CLarkUndoStep> m_pRedoTop;
  std::vector<std::unique_ptr<CLarkUndoStep>> m_redoList;
  std::vector<std::string> m_scriptNames;
  std::map<const CLarkOb*, PVUInt16> m_objectIds;
  PVInt32 m_nLastGroupId = 0;
  bool m_bGroupSyncGuard = false;
  std::vector<CLarkOb*> m_ungrouped;  // not owned: members of the list
  LarkGroupInfoPtr m_pUngroupedInfo;
  bool m_bAnchorDisplay = false;
  bool m_bRotationMode = false;
  bool m_bPointMode = false;
  LarkColor m_clrStrokePen = -1;
  PVInt32 m_nStrokePenWidth = 1;
  PVInt32 m_nStrokePenStyle = 0;
  LarkColor m_clrPrimaryHandleFill = LarkRGB(0, 255, 0);
  LarkColor m_clrPrimaryHandlePen = LarkRGB(0, 0, 0);
  LarkColor m_clrSecondaryHandleFill = LarkRGB(0, 255, 255);
  LarkColor m_clrSecondaryHandlePen = LarkRGB(0, 0, 0);
  LarkColor m_clrHighlightFill = LarkRGB(255, 0, 0);
  bool m_bAnchorHighlighted = false;
  LarkPoint m_ptAnchor{-1, -1};
  CLarkInPlaceEdit m_inPlaceEdit{*this};
  bool m_bObjectsDrawHandles = true;              // false while DrawDesignObjects paints the objects
  mutable LarkDesignSettings m_objectSettings;  // what GetDesignSettings answers
  std::optional<LarkFramePlacement> m_savedPlacement;  // the frame's, during a print preview

  // Beside the Part's fields: where the view reaches its surroundings.
  ILarkDesignFrame* m_pDesignFrame = nullptr;    // not owned
  ILarkDesignWindow* m_pDesignWindow = nullptr;  // not owned
  std::string m_strPathName;
  std::map<const LarkFormClass*, int> m_nameCounters;  // the next number of each kind's default names
  bool m_bEndRunDone = false;  // EndRun acts once per view
  CLarkRotationTrack* m_pActiveRotation = nullptr;  // the drag RunRotationDrag runs
  CLarkTracker* m_pActiveTracker = nullptr;  // the drag RunTracker runs
  CLarkClickActivation m_clickWait;  // a click on an embedded control waiting to activate it
};

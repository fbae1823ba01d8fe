#pragma once

#include "forms/framework/larkbaseob.h"
#include "forms/framework/larkbinding.h"
#include "forms/framework/larkfont.h"
#include "forms/framework/larkformats.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/larkgroupinfo.h"
#include "forms/framework/larkvariant.h"

#include <memory>
#include <utility>
#include <vector>

class CLarkAnchorRef;
class CLarkConnection;
class CExtDib;
class CSLArchiveReader;
class CSLArchiveWriter;
class IDataObject;
class ILarkDC;
class SLEventArgs;

// The base of every object placed on a form: its name, its rectangle,
// colours and font, tool tip and cursor, group and layer, tag, XML binding,
// resize rules and the sixteen bindings of its events and of Enable and
// Visible. Scripts see it through its dispatch interface.
class CLarkOb : public CLarkBaseOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  // The kind's string id of its type name.
  static constexpr PVUInt32 kTypeNameId = kObjectTypeId;
  static constexpr PVInt32 kHandCursor = 27913;  // the framework's own cursor
  static constexpr PVInt32 kNoValueCopyRule = 0x1000;

  void SetPlaceholder(void* placeholder) override { m_pPlaceholder = placeholder; }
  // Left, Right, Top or Bottom changed: the rectangle is applied again when not rotated.
  void OnPropChanged(PVUInt32 propId) override;
  // Recalculates and redraws through the view.
  void Update(bool recalc, int hint) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  bool GetRect(LarkRect& out) const override;

  void CopyFrom(const CLarkBaseOb& other) override;

  // The record (larkobrecord.cpp): kinds call their base, then append their own section.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  // The common record of every form object, version 9; reads every older version.
  virtual void SerializeData(CSLArchiveWriter& archive);
  virtual void SerializeData(CSLArchiveReader& archive);
  // What kinds without a connection record stored of their anchors in older files.
  virtual void SerializeLegacyAnchors(CSLArchiveWriter& /*archive*/) {}
  virtual void SerializeLegacyAnchors(CSLArchiveReader& /*archive*/) {}
  virtual LarkGroupInfoPtr CreateGroupInfo();
  // Own false: the group's shared anchors when the object is grouped.
  CLarkAnchorRef* GetAnchorSetFor(bool own);
  CAnchorFmt* GetAnchorList(bool own);

  // The per-class defaults file (larkobdefaults.cpp), in the settings' defaults folder.
  static constexpr int kDefaultsLoad = 1;
  static constexpr int kDefaultsStore = 0;
  static constexpr int kDefaultsDelete = -1;
  static constexpr int kDefaultsExist = -2;
  // Load, store, delete or whether it exists; false when it cannot be opened.
  virtual bool SerializeDefaults(int mode);
  // Stores the object at (0, 0) as its class's defaults.
  bool SaveAsDefaults();
  // The defaults file's name: LarkClassBaseName of the class.
  std::string GetClassBaseName() const;

  virtual void FirePumpData();
  // One step of the view's update cycle: fires OnPumpData; the kinds that
  // show bound data take it too (pump false re-reads the bindings without
  // taking new data). True asks the view to redraw the object.
  virtual bool PumpData(bool pump);
  virtual void ResetData() {}
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  virtual void OnChildNotify(PVUInt32 /*id*/, PVUInt32 /*code*/) {}
  // A command of the object's context menu: true when the object handled it.
  virtual bool OnMenuCommand(PVUInt32 /*id*/, PVUInt32 /*code*/) { return false; }
  void GetBindings(CLarkBindingList& list) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  // A name unique in the view: the current one when no other object has
  // it, else base followed by the first free number from n; answers the
  // next number to try.
  int MakeName(std::string_view base, int n) override;
  virtual bool IsOleObject() const { return false; }
  void SetView(ILarkView* view) override;

  // Attaches the object to a form (see the lifecycle); the rectangle may be null.
  virtual bool Create(ILarkView* view, const LarkRect* rect, bool useDefaults);
  // A new object of the same class, a copy of this one; null when the class cannot be made.
  virtual CLarkOb* Clone() const;
  // The stored defaults of the class (SerializeDefaults), when there are any.
  virtual void ApplyDefaults();
  virtual void Refresh(bool recalc) { Update(recalc, 0); }
  virtual void RefreshAppearance() { Update(true, 0); }
  // The rectangle, and the outline it holds, follow the new rectangle.
  virtual void SetRect(const LarkRect& rect);
  virtual void CreateGeometry();
  // The geometry record, made when the object has none yet.
  CLarkObGeometry& EnsureGeometry();

  // Geometry, drawing and hit testing (larkobgeometry.cpp, larkobdrawing.cpp).
  // The rectangle; in device units on a zoomed view's screen surface.
  virtual LarkRect GetDrawRect(const ILarkDC* dc) const;
  // A form point where the surface shows it: in device units on a zoomed view's screen surface.
  LarkPoint GetDrawPoint(LarkPoint point, const ILarkDC* dc) const;
  // The rectangle in device units, on the screen.
  LarkRect GetScreenRect() const;
  // What must be painted again for the object: in design mode its tracker
  // with handles and anchor markers.
  virtual LarkRect GetInvalidRect(const ILarkDC* dc) const;
  // The rectangle in grid cells when the view shows a grid: what the status bar shows.
  LarkRect GetGridCellRect() const;
  LarkRect GetGroupRect(const ILarkDC* dc) const;
  virtual void SaveBounds();
  // The rectangle from the rotated outline or the rotation frame.
  virtual LarkRect RecalcBounds();
  virtual LarkRect Invalidate();
  virtual LarkRect InvalidateSaved();
  virtual void UpdateConnectors();
  virtual void ApplyAutoResize();
  // A hit code: -1 nothing, 0..7 a handle, 8 inside.
  virtual int HitTest(LarkPoint point);
  virtual bool IntersectsRect(const LarkRect& rect) const;
  // On a screen: clips to the screen and the invalid rectangle; answers the clips pushed, for the caller to pop.
  virtual int SetClip(ILarkDC& dc) const;
  virtual void Draw(ILarkDC& dc);
  // The kind's own drawing.
  virtual void DrawObject(ILarkDC& dc);
  virtual void DrawTracker(ILarkDC& dc);
  // The rotated outline in the object's pen and brush.
  virtual void DrawRotated(ILarkDC& dc);
  // True when it set a cursor; nHitTest is the window's hit-test value.
  virtual bool OnSetCursor(LarkPoint point, int nHitTest);
  virtual bool TrySetTextCursor(LarkPoint point);
  // The kind's cursor while the view edits outline points.
  virtual bool OnSetPointCursor(LarkPoint /*point*/) { return false; }
  virtual void OnSelect(bool primary);
  virtual void OnDeselect(bool invalidate);
  virtual void MakeRectPoints();
  virtual void UpdatePoints();
  virtual void UpdateRotatedPoints();
  // The outline relative to the rotation centre; the group's outlines in group edit mode.
  virtual std::vector<LarkPoint> GetPoints(bool forCaller = false) const;
  std::vector<LarkPoint> GetGroupPoints() const;
  // Scales the outline and the rotation frame so that the rotated outline fits the rectangle.
  virtual void FitToRect(const LarkRect& previous);
  double GetScaleFactor(const LarkRect& rect) const;
  // The object's group record, or in design mode the first member's.
  CGroupInfo* GetGroupInfo() const;
  bool IsTopLevel() const;
  bool IsGrouped() const { return m_nGroupID >= 0; }
  void ClearAnchorUse();
  // Before the designer removes the object: frees the connections; false keeps the object.
  virtual bool DetachAnchors();

  // Hooks of the kinds.
  virtual CLarkAnchorRef* GetAnchorSet() { return nullptr; }
  virtual CLarkConnection* GetConnection() { return nullptr; }
  // A kind that owns a child control: such objects stand in one block at
  // the front of the view's list, in tab order.
  virtual bool IsWindowedControl() const { return false; }
  // The control id of the object's live child window; 0 while it has none.
  virtual PVInt32 GetWindowControlId() const { return 0; }
  // Destroys the child window before the object goes.
  virtual void DestroyControl() {}
  virtual bool IsSelectable() const { return true; }
  // A connector kind: its ends attach to anchors.
  virtual bool ActsAsConnector() const { return false; }
  // A connector that lays its path out anew whenever its ends or the form change.
  virtual bool IsAutoRouted() const { return false; }
  // Asks the designer (posting kLarkMsgDeleteObject) to delete a connector
  // with more loose ends than it allows; true when it asked.
  virtual bool CheckLooseEnds() { return false; }
  virtual void SetLooseEndsAllowed(int /*count*/) {}
  // A tool's press at the logical point places the new object itself
  // (placed: the view took it); false leaves the placing to the designer.
  virtual bool PlaceAt(LarkPoint /*point*/, bool& /*placed*/) { return false; }
  // A press at the logical point in design mode that the object handles itself.
  virtual bool OnDesignMouseDown(LarkPoint /*point*/) { return false; }
  // A kind may refuse a new object before the designer adds it (a control it cannot make).
  virtual bool AcceptCreate() { return true; }
  // The designer named the new object: kinds with a caption take the name while their caption is empty.
  virtual void SetDefaultText(std::string_view /*name*/) {}
  // A kind may refuse to be deleted in the designer.
  virtual bool CanDelete() const { return true; }
  // The kind allows its ends to be attached again.
  virtual bool CanReconnect() const { return true; }
  // Connections forbid turning the object.
  virtual bool IsRotationLocked() const { return false; }
  // A polygon-like kind whose outline is turned point by point, not as a box.
  virtual bool IsNotRotatedAsBox() const { return false; }
  // Kinds shaped by a list of points: the designer edits the points.
  virtual bool IsPolyShape() const { return false; }
  // The outline is closed; a kind without a point list counts as closed.
  virtual bool IsClosed() const { return true; }
  // Opens the outline at the logical point, or closes it; false for a kind without points.
  virtual bool ToggleClosedAt(LarkPoint /*point*/) { return false; }
  // A press at the device point in point-editing mode; false: the view leaves the mode.
  virtual bool EditPointsAt(LarkPoint /*device*/) { return false; }
  // Makes the turned outline the shape itself, over the rectangle; answers the angle left.
  virtual double BakeRotation(const LarkRect& /*rect*/) { return m_pGeometry ? m_pGeometry->m_dAngle : 0.0; }
  // The points of the lines chained into one outline (a join); false when they do not chain.
  virtual bool SetPointList(const std::vector<CLarkOb*>& /*lines*/) { return false; }
  virtual bool GetPenWidth(PVInt32& /*out*/) const { return false; }
  virtual bool GetPenStyle(PVInt32& /*out*/) const { return false; }
  virtual bool GetHatchStyle(PVInt32& /*out*/) const { return false; }
  virtual bool GetShadowStyle(PVInt32& /*out*/) const { return false; }
  virtual void SetPenWidth(PVInt32 /*width*/) {}
  virtual void SetPenStyle(PVInt32 /*style*/) {}
  virtual void SetHatchStyle(PVInt32 /*style*/) {}
  virtual void SetShadowStyle(PVInt32 /*style*/) {}
  // The kind's text: replaces or extends out as the kind does.
  virtual void GetText(std::string& /*out*/) const {}
  virtual void SetText(std::string_view /*text*/) {}
  // What the designer's in-place text editor asks beside the text: whether
  // the kind has a text at all, the edit control's style bits (kLarkEs...),
  // whether the text may hold line breaks, and the text area in logical
  // units (where the last drawing put the text; empty before one).
  virtual bool HasText() const { return false; }
  virtual PVUInt32 GetEditStyle() const { return 0; }
  virtual bool AllowsLineBreaks() const { return false; }
  LarkRect GetTextRect() const;
  // The picture kinds take the picture (a copy); false for the others.
  virtual bool SetPicture(const CExtDib& /*picture*/) { return false; }
  // The designer shows the object selected: its tracker has a style.
  bool IsMarkedSelected() const { return m_pGeometry && m_pGeometry->IsSelected(); }
  // The object's anchors, the group's and its own, reach this far outside its box.
  PVInt32 GetAnchorReach() const;
  CLarkObGeometry* GetGeometry() const { return m_pGeometry.get(); }
  CHotSpotList* GetHotSpots() { return &m_hotSpots; }
  // Lays the hot spots out; kinds empty the list, add theirs, then call the base.
  virtual void BuildHotSpots();
  // A hot spot of the object was hit: its id (the picture's number, -1 for
  // the whole object) and the mouse message; 0 when the object does nothing.
  virtual int OnHotSpotClick(PVInt32 /*id*/, CHotSpotOb& /*spot*/, int /*x*/, int /*y*/, int /*message*/) { return 0; }
  // The hot-spot cursor when a hot spot is at the point, else 0.
  PVInt32 HitTestHotSpots(int x, int y, int message, bool dispatch);
  bool HasOleWindow() const { return m_pWnd && IsOleObject(); }
  // The object is shown through a child window (its click event is OnChange).
  virtual bool HasChildWindow() const { return m_pWnd != nullptr; }
  virtual void SetFrameRect(const LarkRect& rect);
  virtual void SetRotation(double angle);
  virtual void SetTrackerRect(const LarkRect& rect);
  // Turned by an angle the kind supports and its connections allow.
  bool IsRotated() const;
  bool IsNotRotated() const { return !IsRotated(); }
  virtual bool IsEnabled();
  virtual bool IsVisible();
  virtual bool IsHidden();
  bool IsShown() { return !IsHidden(); }
  bool GetKindFlag1() const { return m_bKindFlag1; }
  bool GetKindFlag4() const { return m_bKindFlag4; }
  virtual bool CanRotate() const { return false; }
  // The object takes a rectangle with right < left or bottom < top as it is given.
  bool TakesInvertedRect() const { return m_bMirroring || m_bKeepInverted; }
  // The rectangle the designer's resize tracker ended with, as the object
  // takes it: as it is when the object takes inverted rectangles, else normal.
  LarkRect TrackedRectFor(const LarkRect& tracked) const;
  // The object's dispatch interface; a counted reference when asked.
  virtual IDispatch* GetIDispatch(bool addRef);

  virtual void FireClick();
  virtual void FireDblClick();
  virtual void FireMouseMove(int button, int shift, int x, int y);
  virtual void FireMouseDown(int button, int shift, int x, int y);
  virtual void FireMouseUp(int button, int shift, int x, int y);
  // True when the handler left an effect other than 0.
  virtual bool FireDragOver(IDataObject* data, int keyState, int x, int y);
  virtual bool FireDragDrop(IDataObject* data, LONG effect, int keyState, int x, int y);
  virtual void FireQftPutXmlValue(const VARIANT& value);
  virtual void FireQftGetXmlValue();
  virtual void FireQftGetXPath();
  virtual void FireBlur();
  virtual void FireFocus();

  virtual bool IsTabStop() const { return true; }
  virtual void SetFontRecord(const LarkLogFont& font) { m_font.m_logFont = font; }
  virtual void SetForeColor(PVInt32 color) { m_clrFore = color; }
  virtual void SetBackColor(PVInt32 color) { m_clrBack = color; }
  virtual bool GetFont(LarkLogFont& out) const;
  virtual bool GetForeColor(PVInt32& out) const;
  virtual bool GetBackColor(PVInt32& out) const;
  virtual bool IsTransparent() const { return m_clrBack == -1; }
  // The kind's current value into m_strXmlValue.
  virtual void StoreXmlValue() {}
  // The kind shows m_strXmlValue.
  virtual void LoadXmlValue(bool /*raw*/) {}

  // The script interface.
  void SetEdge(PVUInt32 propId, PVInt32 value);
  void MoveBy(PVInt32 dx, PVInt32 dy);
  void SetEnable(PVInt32 value);
  void SetVisible(PVInt32 value);
  void RunInitialize();
  const std::string& GetXPath();
  LarkVariant GetXmlValue();
  void SetXmlValue(const VARIANT& value);
  LarkVariant GetTag() const;
  void SetTag(const VARIANT& value);
  std::string GetLayerName() const;

  CLarkBinding m_bindPumpData;
  CLarkBinding m_bindClick;
  CLarkBinding m_bindInitialize;
  PVInt32 m_nCursorPointer = 0;
  std::string m_strToolTipText;
  PVInt32 m_nExtra = 0;
  CLarkBinding m_bindEnable;
  CLarkBinding m_bindVisible;
  PVInt32 m_clrBack = -1;  // -1: the form's default
  PVInt32 m_clrFore = -1;  // -1: the system's button-text colour
  CLarkFont m_font;
  PVInt32 m_nGroupID = -1;
  LarkGroupInfoPtr m_pGroupInfo;
  bool m_bStateChanged = false;
  PVInt32 m_nLayerID = 0;
  std::vector<LarkPoint> m_points;     // outline of point-shaped objects, relative to the centre
  std::vector<LarkPoint> m_rotPoints;  // the outline rotated, in form coordinates
  PVInt32 m_nHorzResize = 0;
  PVInt32 m_nVertResize = 0;
  std::string m_strTag;
  LarkVariant m_varTag;
  CLarkBinding m_bindDblClick;
  CLarkBinding m_bindMouseDown;
  CLarkBinding m_bindMouseMove;
  CLarkBinding m_bindMouseUp;
  CLarkBinding m_bindDragOver;
  CLarkBinding m_bindDragDrop;
  CLarkBinding m_bindQftGetXmlValue;
  CLarkBinding m_bindQftPutXmlValue;
  CLarkBinding m_bindQftGetXPath;
  CLarkBinding m_bindBlur;
  CLarkBinding m_bindFocus;
  std::string m_strXPath;
  std::string m_strXmlValue;
  PVInt32 m_nXmlNodeRules = 0;
  LarkVariant m_varXmlValue;
  bool m_bInGetXmlValue = false;
  bool m_bInPutXmlValue = false;
  bool m_bInGetXPath = false;
  // Where the last drawing put the object's text, emptied before each drawing:
  // the text area, over which the designer edits the text in place, and the
  // extent of the text inside it.
  LarkRect m_rcFeedback1;
  LarkRect m_rcFeedback2;
  bool m_bFeedbackScaled = false;  // the two are in device units: the last drawing was a zoomed screen's
  void* m_pWnd = nullptr;  // the child window of windowed kinds; not owned
  // While an owner-drawn button of the object paints: its control id and
  // its draw state (kLarkItem... bits); the id is -1 otherwise.
  PVInt32 m_nCurrentControlId = -1;
  PVUInt32 m_nCurrentItemState = 0;
  std::unique_ptr<CLarkObGeometry> m_pGeometry;
  CHotSpotList m_hotSpots;
  LarkRect m_rcSaved;
  LarkRect m_rcSavedOuter;
  bool m_bForceHidden = false;
  bool m_bKindFlag1 = true;
  bool m_bKindFlag2 = true;
  bool m_bKindFlag3 = true;
  bool m_bKindFlag4 = true;
  bool m_bKindFlag5 = true;
  bool m_bInUpdate = false;
  // The mirroring flag: the designer's resize tracker lets a handle cross the
  // opposite edge and the object takes the mirrored rectangle (its kind makes
  // something of it); when clear, the tracked rectangle is made normal and
  // scale factors are taken as absolute values. Set by the kind's constructor.
  bool m_bMirroring = false;
  // The kind keeps an inverted rectangle as it is given: its rectangle runs
  // from one end to the other (lines, connectors) or mirrors it (arcs).
  bool m_bKeepInverted = false;
  LarkSize m_lastFrameSize;  // the rotation frame's size the outline was made for

protected:
  CLarkOb();
  ~CLarkOb() override;
  std::span<const SLDispatchMember> DispatchMap() const override;
  void OnDiscard() override;

private:
  // The surface is a zoomed view's screen: form units become device units on it.
  bool DrawsScaled(const ILarkDC* dc) const;
  // How much a side grew: signed for an object that takes inverted rectangles, else absolute.
  double ScaleFactor(PVInt32 now, PVInt32 before) const;
  void CopyBindingsFrom(const CLarkOb& other);
  void ReadGroupLayerAndAnchors(CSLArchiveReader& archive, int version);
  void ReadResizeBlock(CSLArchiveReader& archive);
  void ReadTagAndEventBlocks(CSLArchiveReader& archive, int version);
  // Runs the binding through the view; nothing without a view.
  void RunThroughView(CLarkBinding& binding, std::unique_ptr<SLEventArgs> args = nullptr);
  const CLayerFmt* FormLayers() const;
};

// The draw state of an owner-drawn control.
inline constexpr PVUInt32 kLarkItemSelected = 0x0001;  // pressed
inline constexpr PVUInt32 kLarkItemDisabled = 0x0004;
inline constexpr PVUInt32 kLarkItemFocus = 0x0010;

// A class name as a short file name: CLarkOb gives Lark.Ob, CGenericOcx
// Generic.Ocx; a name that does not start with C stays as it is.
std::string LarkClassBaseName(std::string_view className);

// A form object with its class, as form archives hold it.
void LarkWriteFormObject(CSLArchiveWriter& archive, CLarkOb& object);
// The next object of the archive; null for the null reference. An object
// whose record cannot be read is let go before the failure goes on.
CLarkOb* LarkReadFormObject(CSLArchiveReader& archive);

// The objects of a form in order; owns them: each is discarded with the array.
class CLarkObArray {
public:
  CLarkObArray() = default;
  CLarkObArray(const CLarkObArray&) = delete;
  CLarkObArray& operator=(const CLarkObArray&) = delete;
  ~CLarkObArray() { RemoveAll(); }

  void Add(CLarkOb* object) { m_objects.push_back(object); }
  // Discards the object and drops it from the array.
  void Remove(CLarkOb* object);
  void RemoveAll();
  // Gives up the objects, in order, without discarding them; the array is empty then.
  std::vector<CLarkOb*> Release() { return std::exchange(m_objects, {}); }
  std::size_t GetCount() const { return m_objects.size(); }
  CLarkOb* operator[](std::size_t index) const { return m_objects[index]; }
  // Each calls the operation on every object in order and answers the count.
  std::size_t OnPropChanged(PVUInt32 propId);
  std::size_t Update();

private:
  std::vector<CLarkOb*> m_objects;
};

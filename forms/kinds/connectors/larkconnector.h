#pragma once

#include "forms/kinds/connectors/larkconnectorlink.h"
#include "forms/kinds/shapes/larkbasepoly.h"

struct CLarkAnchor;
class CLineOb;

// The routed line of a connector: a polyline from an anchor of one form
// object (end 0, its first point) to an anchor of another (end 1, its last
// point) that the router lays out again, orthogonally and around the
// form's other objects, whenever its ends or the form change. Its ends
// are dragged by their own handles; a connector with more loose ends than
// it allows asks the designer to delete it.
class CConnectL0 : public CBasePolyOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60481;
  static constexpr int kVersion = 0;
  // The undo step of an end drag.
  static constexpr PVUInt32 kUndoEndDrag = 27007;
  // The cursors over an end handle: with the linking option on, and off.
  static constexpr PVInt32 kCursorLinkEnd = 27968;
  static constexpr PVInt32 kCursorEndHandle = 30982;
  // The fill of an end handle joined to no object.
  static constexpr PVInt32 kLooseHandleColor = 0x00FFFF;  // yellow

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  // Lays the path out again after a change unless the view holds the links
  // still, edits points, or the connector is grouped.
  void Update(bool recalc, int hint) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  bool AdjustSizingRect(int handle, LarkRect& rect) override;
  // Inside only: a connector offers no sizing handles.
  int HitTest(LarkPoint point) override;
  void DrawObject(ILarkDC& dc) override;
  void DrawTracker(ILarkDC& dc) override;
  void ApplyDefaults() override;
  LarkRect RecalcBounds() override;
  bool IntersectsRect(const LarkRect& rect) const override;
  bool IgnoresGrid() const override { return true; }
  bool PlaceAt(LarkPoint point, bool& placed) override;
  bool OnSetCursor(LarkPoint point, int nHitTest) override;
  bool OnDesignMouseDown(LarkPoint point) override;
  bool CheckLooseEnds() override;
  void SetLooseEndsAllowed(int count) override { m_nLooseEndsAllowed = count; }
  bool IsAutoRouted() const override { return true; }
  bool ActsAsConnector() const override { return true; }
  CLarkConnection* GetConnection() override { return &m_connection; }
  bool CanResize() const override { return false; }
  bool ToggleClosedAt(LarkPoint /*point*/) override { return false; }
  bool GetBackColor(PVInt32& /*out*/) const override { return false; }
  bool IsTransparent() const override { return true; }
  void SetTrackPoints(const LarkRect& rect) override;

  // A new path from the router between the ends' anchors, with the anchor
  // entry's route offset (none: 0); false without a view.
  bool Reroute(const CLarkAnchor* entry);
  // The line that stands for the connector while one of its ends is
  // dragged; the caller discards it.
  virtual CLineOb* MakeRubberLine();
  // The square of an end's handle (0 first point, 1 last point) at the view's zoom, in device units.
  LarkRect GetEndHandleRect(int end) const;
  // The ends may link to anchors: no view, or the view's linking option on,
  // the connector in no group and no multiple selection.
  bool CanLinkEnds() const;

  CLarkConnectorLink m_connection{this};
  PVInt32 m_nLooseEndsAllowed = 0;
  bool m_bEndDrag = false;  // an end is dragged or the connector placed: nothing is drawn

protected:
  CConnectL0() = default;

private:
  // The view moves several objects or takes the new connector: links stay as they are.
  bool LinksHeld() const;
  // The anchor whose colour the line takes: end 1's, else end 0's, when its colour switch is on.
  const CLarkAnchor* FindColourAnchor() const;
  LarkPoint EndPoint(int end) const { return GetPointPos(end == 0 ? 0 : GetPointCount() - 1); }
  void SetEndPoint(int end, LarkPoint point) { SetPointPos(end == 0 ? 0 : GetPointCount() - 1, point); }
  // Drags the end with the rubber line; true when the drag was completed.
  bool DragEnd(int end);

  bool m_bPlacing = false;        // PlaceAt runs: no undo step, no deletion request until it ends
  bool m_bBeingTaken = false;     // the view takes the new connector: links stay as they are
  bool m_bDeletionAsked = false;  // the designer was asked once; not again while still loose
};

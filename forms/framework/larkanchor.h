#pragma once

#include "forms/framework/larkgeometry.h"
#include "forms/framework/larklistfmt.h"
#include "forms/framework/larksectiontag.h"

#include <memory>
#include <string>
#include <vector>

class CLarkConnection;
class CLarkOb;
class ILarkDC;
class ILarkView;

// One anchor of a form object: a point relative to one of the nine
// reference points of its box (LarkRectPoint), by an offset in units or in
// per cent of the box, that connector ends attach to.
struct CLarkAnchor {
  static constexpr PVInt32 kNoLimit = -1;

  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);
  // Every member but the id.
  bool IsEqual(const CLarkAnchor& other) const;
  bool operator==(const CLarkAnchor& other) const { return IsEqual(other); }
  // The attached count for starts (0) or ends (1).
  PVInt32& CountOf(int endKind) { return endKind == 0 ? starts : ends; }
  PVInt32 LimitOf(int endKind) const { return endKind == 0 ? maxStarts : maxEnds; }

  PVInt32 id = -1;
  PVInt32 position = 0;
  PVInt32 dx = 0;
  PVInt32 dy = 0;
  bool absolute = true;  // false: dx and dy are per cent of the box
  PVInt32 starts = 0;
  PVInt32 ends = 0;
  PVInt32 maxStarts = 99;
  PVInt32 maxEnds = 99;
  PVInt32 weight = 0;  // 0..100, edited with the colour; the router's offset
  PVInt32 colour = -1;
  bool hasColour = false;
  std::string name;
};

// The anchors of an object, with the id the next new one takes and how many count.
class CAnchorFmt : public CLarkListFmt<CLarkAnchor> {
public:
  static constexpr const char* kClassName = "CAnchorFmt";
  // The tag of the list part of the record.
  static constexpr const char* kListClassName = "CLarkListFmt";

  void CopyItem(CLarkAnchor& destination, const CLarkAnchor& source) const override { destination = source; }
  bool IsItemEqual(const CLarkAnchor& a, const CLarkAnchor& b) const override { return a == b; }

  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);
  // Same count, entries pairwise equal.
  bool IsEqual(const CAnchorFmt& other) const { return m_entries == other.m_entries; }
  bool operator==(const CAnchorFmt& other) const { return IsEqual(other); }
  // The anchors that count: all, or the first maximum when it is above 0.
  std::size_t GetCountingCount() const;

  PVInt32 m_nNextID = 0;
  PVInt32 m_nMaximum = -1;
};

// The anchors an object carries, embedded in it. The owner's box places
// them; a group's holder has no owner object and takes the group's rectangle.
class CLarkAnchorRef {
public:
  explicit CLarkAnchorRef(CLarkOb* owner = nullptr) : m_pOwner(owner) {}
  CLarkAnchorRef(const CLarkAnchorRef& other) : m_pOwner(nullptr), m_anchors(other.m_anchors) {}
  CLarkAnchorRef& operator=(const CLarkAnchorRef& other) {
    m_anchors = other.m_anchors;
    return *this;
  }
  virtual ~CLarkAnchorRef() = default;

  virtual std::size_t GetCount() const { return m_anchors.GetCountingCount(); }
  virtual CAnchorFmt& GetAnchors() { return m_anchors; }
  // The count for starts (0) or ends (1) has reached a limit.
  virtual bool IsAnchorFull(const CLarkAnchor& anchor, int endKind) const;
  virtual bool UsesMarkerBitmap() const { return false; }
  // Markers of the counting anchors, in design mode on a screen surface.
  virtual void DrawAnchors(ILarkDC& dc, bool show);

  // Where the anchor (by id, or by list index when byIndex) lies now; true
  // when that differs from point. An anchor that is not there: anchor -1, false.
  bool CalcPoint(LarkPoint& point, PVInt32& anchor, PVInt32& colour, bool byIndex) const;
  CLarkAnchor* FindAnchor(PVInt32 id);
  // Not while ends are attached to it.
  bool DeleteAnchor(PVInt32 id);
  bool HasConnections() const;
  // One anchor at each position whose bit of the 9-bit mask is set.
  void SetStandardAnchors(PVUInt32 mask);
  // The room anchors outside the box need: 10 plus the farthest reach, per axis.
  LarkSize GetAnchorMargin() const;
  // The connections of the objects (every object of the view when null)
  // follow the owner's anchors; true when one moved.
  bool UpdateConnectors(const std::vector<CLarkOb*>* objects);
  // Frees every connector end attached to the owner.
  void DetachConnectors();

  ILarkView* GetView() const;

  CLarkOb* m_pOwner;
  const LarkRect* m_pBox = nullptr;  // with m_pGroupView, for a group's holder
  ILarkView* m_pGroupView = nullptr;  // the group's rectangle, for a holder without an owner
  // Connectors attached to the owner, only during the select-connected walk.
  std::unique_ptr<std::vector<CLarkOb*>> m_pConnectors;
  CAnchorFmt m_anchors;

private:
  void DrawMarker(ILarkDC& dc, LarkPoint point, PVInt32 colour) const;
};

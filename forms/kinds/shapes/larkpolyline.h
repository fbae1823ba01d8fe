#pragma once

#include "forms/framework/larkanchor.h"
#include "forms/kinds/shapes/larkbasepoly.h"

// The polyline kind the Freehand tool draws: a point-shaped object that
// turns point by point, carries anchors for connectors and can be made by
// joining lines. Its record puts its own section tag before the base
// record, so that records of old files (which had none) are told apart.
class CPolyLineOb : public CBasePolyOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60472;
  static constexpr int kVersion = 99;
  static constexpr PVUInt32 kPropAnchors = 27441;
  // Where old files kept a connection record, the points marker.
  static constexpr PVUInt32 kPointsMarker = 0xABCD1234;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  // The points first stretch to a rectangle changed from outside.
  void Update(bool recalc, int hint) override;
  void Refresh(bool recalc) override;
  // No arrowheads while closed; the anchor list.
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  // Inside the rectangle only on the shape while not turned.
  int HitTest(LarkPoint point) override;
  // A closed right triangle in (50, 50, 100, 100) when there are no points yet.
  void ApplyDefaults() override;
  // The join: false, and nothing changed, when the lines do not chain.
  bool SetPointList(const std::vector<CLarkOb*>& lines) override;
  // None while an old record is read: old records have no anchor list.
  CLarkAnchorRef* GetAnchorSet() override { return m_bReadingOldRecord ? nullptr : &m_anchors; }
  // The points marker; old files held a connection record there.
  void SerializeLegacyAnchors(CSLArchiveWriter& archive) override;
  void SerializeLegacyAnchors(CSLArchiveReader& archive) override;
  double BakeRotation(const LarkRect& rect) override;
  bool CanRotate() const override { return m_bKindFlag4; }
  bool IsNotRotatedAsBox() const override { return true; }
  // Pattern and shadow only while closed; no shadow while turned.
  bool GetHatchStyle(PVInt32& out) const override { return out = m_nHatchStyle, IsClosed(); }
  bool GetShadowStyle(PVInt32& out) const override { return out = m_nShadowStyle, IsClosed() && IsNotRotated(); }
  LarkPoint GetRotatedPoint(std::size_t index) const override;

  CLarkAnchorRef m_anchors{this};
  bool m_bReadingOldRecord = false;

protected:
  CPolyLineOb() = default;
};

#pragma once

#include "forms/framework/larkconnection.h"
#include "forms/kinds/shapes/larkonedimob.h"

// The line kind: a straight segment inside its bounding rectangle. Which
// diagonal or middle line it follows, and which way it runs, is its
// connection's orientation code and direction flag; the connection also
// holds the objects its ends are linked to. (X1, Y1) is the second end the
// connection answers, (X2, Y2) the first.
class CLineOb : public C1DOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60450;
  static constexpr int kVersion = 2;
  static constexpr PVUInt32 kPropRotation = 27049;
  // The hit tolerance: 5 device pixels in logical units, at least 1.
  static constexpr PVInt32 kToleranceBase = 500;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  // Lines whose ends look alike run forwards; the colour follows the linked anchor.
  void Update(bool recalc, int hint) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  // Near the segment only; a flat line anywhere in its rectangle grown by the tolerance while not selected.
  int HitTest(LarkPoint point) override;
  void DrawObject(ILarkDC& dc) override;
  void ApplyDefaults() override;
  // Refits the connection and its links to the rectangle; the angle is the line's own.
  LarkRect RecalcBounds() override;
  CLarkConnection* GetConnection() override { return &m_connection; }
  // The view's lock query (both grid option bits 4 and 8, under which no
  // object is resized by its handles): the line's points then keep off the grid.
  bool IgnoresGrid() const override;
  void MakeRectPoints() override;
  // Turns the line about its centre to the angle (degrees).
  void SetRotation(double angle) override;

  // X2, Y2 (first) and X1, Y1 (second), with their handle codes.
  void GetEnds(LarkPoint& first, LarkPoint& second, int* handles = nullptr) const;
  // Places the line from (x1, y1) to (x2, y2).
  void SetEndPoints(PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2);
  // Moves one coordinate of one end (1345 X1, 1346 Y1, 1347 X2, 1348 Y2).
  void SetEndCoordinate(PVUInt32 dispid, PVInt32 value);
  PVInt32 GetEndCoordinate(PVUInt32 dispid) const;
  // The colour of the anchor an end (the end, else the start) is linked to, -1 for none.
  PVInt32 FindLinkColor() const;

  CLarkConnection m_connection{this};

protected:
  CLineOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  PVInt32 Tolerance() const;
};

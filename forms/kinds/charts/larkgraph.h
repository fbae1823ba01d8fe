#pragma once

#include "forms/framework/databound/qfdataboundob.h"
#include "forms/kinds/larkpumped.h"

#include <deque>
#include <string>

// One plotted point.
struct LarkGraphPoint {
  double x = 0;
  double y = 0;
};

// The graph's look: colours, point style, divisions, the direction of the
// y axis, the points of the running series and the drawing of the framed,
// gridded plot with its axis labels.
class CGraphOb : public QFDataBoundOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr int kVersion = 0;
  static constexpr PVUInt32 kPropPointColor = 27216;
  static constexpr PVUInt32 kPropPointWidth = 27174;
  static constexpr PVUInt32 kPropConnectPoints = 27240;
  static constexpr PVUInt32 kPropClockwise = 27143;
  static constexpr PVInt32 kDefaultFore = 0xFF0000;
  // The series keeps its newest points: older ones go beyond this count.
  static constexpr std::size_t kMaxPoints = 10000;
  // Point flags of DrawPoint.
  static constexpr int kFirstPoint = 1;
  static constexpr int kLastPoint = 2;
  static constexpr int kSinglePoint = 4;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void ResetData() override { ClearPoints(); }
  void DrawObject(ILarkDC& dc) override;
  void ApplyDefaults() override;
  bool GetForeColor(PVInt32& out) const override;

  // Deletes every point; true when there was any.
  bool ClearPoints();
  // Appends the point, dropping the oldest beyond the cap.
  void AddPoint(LarkGraphPoint point);
  const std::deque<LarkGraphPoint>& Points() const { return m_points; }

  // The scale of the plot rectangle (already shrunk by its frame).
  void ComputeScale();
  // The pixel of the value; true when it lies inside the plot rectangle, edges included.
  bool MapPoint(double x, double y, LarkPoint& out) const;
  void DrawXAxis(ILarkDC& dc, const LarkRect& drawRect);
  void DrawYAxis(ILarkDC& dc, const LarkRect& drawRect);
  void DrawPoint(ILarkDC& dc, const LarkGraphPoint& point, int flags);
  // The new last point shows: the whole object for the first point, else
  // the part between the previous drawn point and this one is drawn again.
  void DrawNewPoint(const LarkGraphPoint& point);
  // A hook drawn over the axes, before the points.
  virtual void DrawOverlay(ILarkDC& /*dc*/, const LarkRect& /*drawRect*/) {}

  double m_dXMin = 0.0;
  double m_dYMin = -0.5;
  double m_dXMax = 1.0;
  double m_dYMax = 0.5;
  PVInt32 m_clrPoint = 0;
  PVInt32 m_nPointWidth = 1;
  PVInt32 m_bConnectPoints = 1;
  PVInt32 m_nXDivisions = 2;
  PVInt32 m_nYDivisions = 2;
  PVInt32 m_bClockwise = 1;

protected:
  CGraphOb();
  std::span<const SLDispatchMember> DispatchMap() const override;
  // The y range's labels run from the bottom edge.
  double AxisStartY() const { return m_bClockwise == 1 ? m_dYMin : m_dYMax; }

private:
  std::deque<LarkGraphPoint> m_points;
  double m_dXScale = 1.0, m_dXOffset = 0.0, m_dYScale = 1.0, m_dYOffset = 0.0;
  LarkRect m_rcPlot;  // the inner plot area, in the surface's units
  bool m_bPrevInside = false;
  bool m_bHasPrev = false;
  LarkPoint m_prev;
};

// The graph at run time: eight bindings feed it a point and its ranges on
// each update cycle; a zoom button halves or doubles a constant y range.
class CGraphRt : public CGraphOb, public ILarkPumpedOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60458;
  static constexpr int kVersion = 2;
  static constexpr PVUInt32 kPropXDivisions = 27217;
  static constexpr PVUInt32 kPropYDivisions = 27218;
  static constexpr PVUInt32 kIdEnablePoint = 27241;
  static constexpr PVUInt32 kIdClearAllPoint = 27242;
  static constexpr PVUInt32 kIdXPoint = 27220;
  static constexpr PVUInt32 kIdYPoint = 27222;
  static constexpr PVUInt32 kIdXMin = 27224;
  static constexpr PVUInt32 kIdYMin = 27226;
  static constexpr PVUInt32 kIdXMax = 27228;
  static constexpr PVUInt32 kIdYMax = 27230;
  static constexpr PVInt32 kZoomSpot = 27933;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  bool PumpData(bool pump) override;
  void ResolveBindings() override;
  int CopyDataTo(CLarkBaseOb* other) override;
  void ReleaseBindings(bool release) override;
  void GetBindings(CLarkBindingList& list) override;
  void BuildHotSpots() override;
  int OnHotSpotClick(PVInt32 id, CHotSpotOb& spot, int x, int y, int message) override;

  // A range property set from a script: its binding becomes that constant.
  void SetRangeConstant(CLarkBinding& binding, double value);

  CLarkBinding m_bindEnablePoint;
  CLarkBinding m_bindClearAllPoint;
  CLarkBinding m_bindXPoint;
  CLarkBinding m_bindYPoint;
  CLarkBinding m_bindXMin;
  CLarkBinding m_bindYMin;
  CLarkBinding m_bindXMax;
  CLarkBinding m_bindYMax;

protected:
  CGraphRt();
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  // The ranges the bindings give; true when any changed.
  bool TakeRanges();
  // The new point's rule: false when it is dropped; clear set when the series is to be cleared.
  bool AcceptPoint(const LarkGraphPoint& point, bool& clear) const;
  void ReadOldBindings(CSLArchiveReader& archive, int version);
};

// The value in "%lf" form.
std::string LarkGraphPrinted(double value);
// The value in "%lf" form with its trailing zeros and a bare trailing point gone: 1, 0.5, -0.25.
std::string LarkGraphLabel(double value);
// The value in "%lf" form with the zeros after its first decimal blanked: "0.2     ".
std::string LarkGraphRangeText(double value);

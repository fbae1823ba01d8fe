#pragma once

#include "forms/framework/databound/qfdataboundob.h"

#include <array>
#include <string>

// The indicators' common look: one bound value shown as a percentage
// between a minimum and a maximum, in one of four directions. Dragging a
// handle across the opposite edge mirrors the direction.
class CUpDownOb : public QFDataBoundOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr int kVersion = 0;
  static constexpr PVUInt32 kPropShowExtra = 27145;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void DrawObject(ILarkDC& /*dc*/) override {}
  void ApplyDefaults() override;
  // A mirrored rectangle becomes normal and turns the orientation.
  LarkRect RecalcBounds() override;
  // The percentage as "%3d%%".
  virtual void FormatPercentText(std::string& out) const;

  std::string m_strPercent;
  PVUInt16 m_nPercent = 50;
  PVInt32 m_nOrientation = 0;  // 0, 1 horizontal; 2, 3 vertical
  PVInt32 m_bShowExtra = 1;

protected:
  CUpDownOb() { m_bMirroring = true; }
  std::span<const SLDispatchMember> DispatchMap() const override;
};

// The orientation a rectangle, mirrored as given, leaves: see RecalcBounds.
PVInt32 LarkOrientationFor(const LarkRect& rect, PVInt32 orientation);

// The indicators' bindings: the value, minimum and maximum, turned into
// the percentage on each update cycle.
class CUpDownRt : public CUpDownOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr int kVersion = 1;
  static constexpr PVUInt32 kIdValue = 27189;
  static constexpr PVUInt32 kIdMinimum = 27187;
  static constexpr PVUInt32 kIdMaximum = 27188;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  bool PumpData(bool pump) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  void GetBindings(CLarkBindingList& list) override;
  bool GetForeColor(PVInt32& out) const override;

  // A script's value: the binding's constant value, taken at once.
  void SetConstantValue(CLarkBinding& binding, double value);

  double m_dMinimum = 0.0;
  double m_dMaximum = 100.0;
  CLarkBinding m_bindValue;
  CLarkBinding m_bindMinimum;
  CLarkBinding m_bindMaximum;

protected:
  CUpDownRt();
  std::span<const SLDispatchMember> DispatchMap() const override;
};

// The percentage of the value between the bounds, rounded half up and held to 0..100; 0 for equal bounds.
PVUInt16 LarkPercentOf(double value, double minimum, double maximum);

// A bar filling from one side, with the percentage as text in two colours.
class CGaugeRt : public CUpDownRt {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }
  static constexpr PVUInt32 kTypeNameId = 60452;

  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  void DrawObject(ILarkDC& dc) override;

protected:
  CGaugeRt() = default;
};

// A triangle travelling along the object; the one drawn last is erased before the next.
class CPointerRt : public CUpDownRt {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }
  static constexpr PVUInt32 kTypeNameId = 60459;

  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  void DrawObject(ILarkDC& dc) override;
  void ApplyDefaults() override;
  LarkRect Invalidate() override;

  // The triangle's tip and base corners for the percentage in the rectangle.
  static std::array<LarkPoint, 3> Triangle(const LarkRect& rect, PVInt32 orientation, PVInt32 percent);

  LarkRect m_rcErase;

protected:
  CPointerRt();
};

#pragma once

#include "forms/framework/databound/qfdataboundob.h"
#include "forms/framework/draw/larkdc.h"

// The base of the form objects the program paints itself (lines, shapes,
// borders, connectors ...): pen width and style, hatch and shadow style,
// with the designer's drawing defaults. It writes no record of its own:
// each drawn kind stores the values it uses.
class CLarkDrawOb : public QFDataBoundOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kPropPenWidth = 27174;
  static constexpr PVUInt32 kPropPenStyle = 27168;
  static constexpr PVUInt32 kPropHatchStyle = 27042;
  static constexpr PVUInt32 kPropShadowStyle = 27050;
  // How far a shadow reaches outside the object.
  static constexpr PVInt32 kShadowReach = 10;

  // Each item only when its getter answers.
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  // The view's drawing defaults when it uses them, then the stored ones.
  void ApplyDefaults() override;
  // Grown by the shadow's reach when the kind casts one.
  LarkRect GetInvalidRect(const ILarkDC* dc) const override;

  // Pen width and style are answered; hatch and shadow only by the kinds
  // that fill or cast shadows.
  bool GetPenWidth(PVInt32& out) const override { return out = m_nPenWidth, true; }
  bool GetPenStyle(PVInt32& out) const override { return out = m_nPenStyle, true; }
  void SetPenWidth(PVInt32 width) override { m_nPenWidth = width; }
  void SetPenStyle(PVInt32 style) override { m_nPenStyle = style; }
  void SetHatchStyle(PVInt32 style) override { m_nHatchStyle = style; }
  void SetShadowStyle(PVInt32 style) override { m_nShadowStyle = style; }
  // Runs the object's OnClick binding through its view.
  void RunClick();

  PVInt32 m_nPenWidth = 1;
  PVInt32 m_nPenStyle = 0;  // solid
  PVInt32 m_nHatchStyle = kLarkHatchNone;
  PVInt32 m_nShadowStyle = 0;  // none

protected:
  CLarkDrawOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
};

#pragma once

#include "forms/framework/databound/qfdataboundob.h"
#include "forms/framework/larkbinding.h"
#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/objects/larkrangewindows.h"

class CVarGet;

// The slider: the system's trackbar over the positions 0 to 100,
// horizontal or vertical (shown mirrored, its minimum at the bottom), with
// ticks on one side, both or none.
class CSliderOb : public CLarkCtrl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60464;
  static constexpr int kVersion = 0;
  static constexpr PVInt32 kVertical = PVInt32(kLarkTbsVert);
  static constexpr PVInt32 kTicksBoth = PVInt32(kLarkTbsBoth);
  static constexpr PVInt32 kTicksTop = PVInt32(kLarkTbsTop);
  static constexpr PVInt32 kTicksShown = PVInt32(kLarkTbsAutoTicks);
  static constexpr PVInt32 kTicksHidden = PVInt32(kLarkTbsNoTicks);
  static constexpr PVUInt32 kPropOrientation = 27296;
  static constexpr PVUInt32 kPropTickStyle = 27299;
  static constexpr PVUInt32 kPropAutoTicks = 27303;
  static constexpr PVUInt32 kPropTickFrequency = 27304;

  // The control record, a tag, then BackColor, Orientation, TickStyle,
  // Position, AutoTicks, TickFrequency and Accelerator.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  void ApplyDefaults() override;
  void ReleaseBindings(bool release) override;
  void OnChildNotify(PVUInt32 id, PVUInt32 code) override;
  void DrawPlaceholder(ILarkDC& dc) override;
  bool PaintsItself() const override;
  PVInt32 GetAccelerator() const override { return m_nAccelerator; }
  PVUInt32 GetWindowStyle() const override;
  PVInt32 GetControlID() const override { return m_nControlId; }
  bool CreateChildWindow(PVUInt32 clearBits, PVUInt32 setBits) override { return CreateControl(clearBits, setBits); }
  bool CreateControl(PVUInt32 clearBits, PVUInt32 setBits);
  ILarkTrackbarWindow* GetTrackbar() const;
  bool IsVertical() const { return (m_nOrientation & kVertical) != 0; }
  // A vertical slider shows its positions mirrored; the same turns a shown position back.
  PVInt32 Mirrored(PVInt32 position) const { return IsVertical() ? (m_nMaximum - m_nMinimum) - position : position; }
  // The thumb's position as the control shows it now, turned back; Position without a control.
  PVInt32 ControlPosition() const;
  // TickFrequency, 1 when it is below 1.
  PVInt32 Intervals() const { return m_nTickFrequency < 1 ? 1 : m_nTickFrequency; }

  // The script interface.
  void SetAcceleratorChar(PVInt32 character);
  void RunChange();

  PVInt32 m_nMinimum = 0;
  PVInt32 m_nMaximum = 100;
  PVInt32 m_nPosition = 50;
  PVInt32 m_nAccelerator = 0;
  PVInt32 m_nOrientation = 0;
  PVInt32 m_nTickStyle = kTicksBoth;
  PVInt32 m_nAutoTicks = kTicksHidden;
  PVInt32 m_nTickFrequency = 10;
  PVInt32 m_nExtraStyle = 0;
  PVInt32 m_nControlId = 0;

protected:
  CSliderOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
  // The thumb moved: Position follows, the view hears of the change; true when it moved.
  bool TakeControlPosition();
};

// The slider the designer's tool places: its positions mapped onto the
// values MinimumEq..MaximumEq, showing and setting a data-server variable,
// and mirroring the value shown into a second one.
class CSliderRt : public CSliderOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr int kVersion = 1;
  static constexpr PVUInt32 kPropMinimumEq = 27187;
  static constexpr PVUInt32 kPropMaximumEq = 27188;
  static constexpr PVUInt32 kPropDisplay = 27305;
  static constexpr PVInt32 kHelpWidth = 25;
  static constexpr PVUInt32 kNumberTypes = 0;  // every type

  // The slider record, a tag (version 1), the hot-spot flag, ValueID, both equations and DisplayID.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetBindings(CLarkBindingList& list) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  void OnChildNotify(PVUInt32 id, PVUInt32 code) override;
  int ResolveIfUnset(int* save) override;
  LarkRect GetDrawRect(const ILarkDC* dc) const override;
  void BuildHotSpots() override;
  int OnHotSpotClick(PVInt32 id, CHotSpotOb& spot, int x, int y, int message) override;

  // The value of a position and the position of a value (equal equations: MinimumEq and Minimum).
  double PositionToValue(PVInt32 position);
  PVInt32 ValueToPosition(double value);

  // The script interface.
  double GetValue();
  void SetValue(double value);
  void SetValueID(PVInt32 id);
  void SetDisplayID(PVInt32 id);

  PVInt32 m_nHotSpot = 0;
  PVInt32 m_nValueID = 0;
  CLarkBinding m_bindMinimumEq;
  CLarkBinding m_bindMaximumEq;
  PVInt32 m_nDisplayID = 0;
  CVarGet* m_pVariable = nullptr;  // not owned; looked up at every resolution
  CVarGet* m_pDisplay = nullptr;

protected:
  CSliderRt();
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  void ShowPosition();
};

// A row of evenly spaced tick lines, as the slider's design picture draws
// them; made only from form files.
class CTicksOb : public QFDataBoundOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr int kVersion = 0;
  static constexpr PVUInt32 kPropSide = 27299;
  static constexpr PVUInt32 kPropCount = 27304;

  // The data-bound record, a tag, BackColor, ForeColor, TickSide and TickCount.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void Draw(ILarkDC& dc) override;

  PVInt32 m_nTickSide = 0;
  PVInt32 m_nTickCount = 10;

protected:
  CTicksOb() = default;
};

// Ticks over the rectangle: n intervals (below 1: one), n + 1 lines across
// its longer side at left + (i x width - 1) / n; the inner lines are one
// unit shorter at the top (left) end for side 0, at the bottom (right) for side 1.
void LarkDrawTicks(ILarkDC& dc, const LarkRect& rect, int side, PVInt32 intervals, LarkColor color);

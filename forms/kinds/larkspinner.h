#pragma once

#include "forms/framework/larkbinding.h"
#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/objects/larkrangewindows.h"

class CVarGet;
class ILarkUpDownWindow;

// The spinner: the system's up-down control, vertical or horizontal,
// wrapping or stopping at its ends, writing its position into the edit
// before it (its buddy) in decimal or hexadecimal, with an acceleration
// table whose steps a factor multiplies.
class CSpinnerOb : public CLarkCtrl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60465;
  static constexpr int kVersion = 0;
  static constexpr PVInt32 kMinimumSide = 13;
  static constexpr PVInt32 kHorizontal = PVInt32(kLarkUdsHorz);
  static constexpr PVInt32 kBuddy = PVInt32(kLarkUdsAutoBuddy | kLarkUdsSetBuddyInt);
  static constexpr PVUInt32 kPropOrientation = 27296;
  static constexpr PVUInt32 kPropWrap = 27310;
  static constexpr PVUInt32 kPropBuddy = 27308;
  static constexpr PVUInt32 kPropBase = 27309;
  static constexpr PVUInt32 kPropIncrAccelerator = 27311;

  // The control record, a tag, then Accelerator, BackColor, Orientation,
  // WrapAround, EditBuddy, DecimalBase and IncrAccelerator.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  void ApplyDefaults() override;
  void ReleaseBindings(bool release) override;
  void DrawPlaceholder(ILarkDC& dc) override;
  // The control shows itself at run time; the design picture stands for it while the form is designed.
  bool PaintsItself() const override;
  PVInt32 GetAccelerator() const override { return m_nAccelerator; }
  PVUInt32 GetWindowStyle() const override;
  PVInt32 GetControlID() const override { return m_nControlId; }
  // A vertical spinner keeps its width of 13.
  bool ConstrainTrackRect(int handle, LarkRect& rect) override;
  bool CreateChildWindow(PVUInt32 clearBits, PVUInt32 setBits) override { return CreateControl(clearBits, setBits); }
  // Makes the control again with the style, and gives it range, position, base and acceleration.
  bool CreateControl(PVUInt32 clearBits, PVUInt32 setBits);
  // The live control takes the number base and the acceleration factor; the buddy shows the position again.
  void ApplyStepping();
  ILarkUpDownWindow* GetUpDown() const;
  // The edit just before the spinner in the view's tab order, which shows its position; null when there is none.
  ILarkChildWindow* FindBuddy() const;
  bool IsHorizontal() const { return (m_nOrientation & kHorizontal) != 0; }

  // The script interface.
  void SetAcceleratorChar(PVInt32 character);
  void RunChange();

  PVInt32 m_nMinimum = 0;
  PVInt32 m_nMaximum = 100;
  PVInt32 m_nPosition = 0;
  PVInt32 m_nAccelerator = 0;
  PVInt32 m_nOrientation = 0;
  PVInt32 m_nWrapAround = PVInt32(kLarkUdsWrap);
  PVInt32 m_nEditBuddy = 0;
  PVInt32 m_nDecimalBase = 10;
  PVInt32 m_nExtraStyle = 0;
  PVInt32 m_nIncrAccelerator = 1;
  PVInt32 m_nControlId = 0;

protected:
  CSpinnerOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
};

// The spinner the designer's tool places: its position bound to a
// data-server variable by number, its range to two equations.
class CSpinnerRt : public CSpinnerOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kPropMinimumEq = 27187;
  static constexpr PVUInt32 kPropMaximumEq = 27188;
  static constexpr PVUInt32 kIntegerTypes = 13;

  // The spinner record, a tag, the hot-spot flag, ValueID and both equations.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetBindings(CLarkBindingList& list) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  int ResolveIfUnset(int* save) override;
  void BuildHotSpots() override;
  int OnHotSpotClick(PVInt32 id, CHotSpotOb& spot, int x, int y, int message) override;

  void SetValueID(PVInt32 id);

  PVInt32 m_nHotSpot = 0;
  PVInt32 m_nValueID = 0;
  CLarkBinding m_bindMinimumEq;
  CLarkBinding m_bindMaximumEq;
  CVarGet* m_pVariable = nullptr;  // not owned; looked up at every resolution

protected:
  CSpinnerRt();
  std::span<const SLDispatchMember> DispatchMap() const override;
};

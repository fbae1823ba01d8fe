#pragma once

#include "forms/kinds/larkbmpbtn.h"

#include <string>

class CVarGet;

// The check button: a glyph and a caption in one button window, with a
// state of 0 (off), 1 (on) or, for a system-drawn three-state button, 2.
class CCheckOb : public CBmpBtnOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60466;
  static constexpr PVInt32 kTwoState = 3;    // the automatic check box
  static constexpr PVInt32 kThreeState = 6;  // the automatic three-state check box
  static constexpr PVInt32 kTextLeft = 0x20;
  static constexpr PVUInt32 kPropCheckStyle = 27339;
  static constexpr PVUInt32 kPropAlignTextLeft = 27209;
  static constexpr PVUInt32 kPropText = 27157;

  // The button record, CheckStyle, AlignTextLeft and the caption; the state is not stored.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  void ApplyDefaults() override;
  void Update(bool recalc, int hint) override;
  void ReleaseBindings(bool release) override;
  void OnChildNotify(PVUInt32 id, PVUInt32 code) override;
  void SetText(std::string_view text) override { m_strText = text; }
  // A new check button drawn in the designer shows its name while its caption is still the kind's name.
  void SetDefaultText(std::string_view name) override;
  void GetText(std::string& out) const override { out += m_strText; }
  bool HasText() const override { return true; }
  PVUInt32 GetWindowStyle() const override;
  void DrawPlaceholder(ILarkDC& dc) override;
  PVInt32 GetControlID() const override { return m_nControlId; }
  // The mnemonic of the caption, when it has one.
  std::size_t AppendAccelerator(std::vector<PVUInt16>& words) const override;
  // A system-drawn check button keeps the height of one text line.
  bool ConstrainTrackRect(int handle, LarkRect& rect) override;
  void SelectControlFont() override;

  bool CreateChildWindow(PVUInt32 clearBits, PVUInt32 setBits) override { return CreateControl(clearBits, setBits); }
  bool CreateControl(PVUInt32 clearBits, PVUInt32 setBits);
  // 3 for a system-drawn three-state button, else 2.
  PVUInt32 StateCount() const;
  virtual PVUInt32 GetButtonValue() const { return m_nState; }
  void DrawCheckGlyph(ILarkDC& dc, const LarkRect& glyph, bool enabled);

  // The script interface.
  void SetValue(PVUInt32 value);
  void IncrValue();
  void SetCaption(const std::string& text);
  void SetAlignTextLeft(PVInt32 align);
  void RunChange();

  PVUInt32 m_nState = 0;
  PVInt32 m_nCheckStyle = kTwoState;
  PVInt32 m_nAlignTextLeft = 0;
  std::string m_strText;
  PVInt32 m_nControlId = 0;

protected:
  CCheckOb();
  std::span<const SLDispatchMember> DispatchMap() const override;
  // The window shows the state, repaints, and the view hears of the change.
  void ShowChangedState();
};

// The check button the designer's tool makes (it starts on): its state
// bound to a data-server variable by number, and a help button.
class CCheckRt : public CCheckOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kIntegerTypes = 13;  // Boolean, unsigned and signed 32-bit
  static constexpr PVInt32 kHelpWidth = 20;
  static constexpr PVInt32 kHelpWidthTextLeft = 30;

  // The check record, then State, ValueID and the button mode.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  int ResolveIfUnset(int* save) override;
  LarkRect GetDrawRect(const ILarkDC* dc) const override;
  void BuildHotSpots() override;
  int OnHotSpotClick(PVInt32 id, CHotSpotOb& spot, int x, int y, int message) override;

  void SetValueID(PVInt32 id);

  PVInt32 m_nButtonMode = 0;
  PVInt32 m_nValueID = 0;
  CVarGet* m_pVariable = nullptr;  // not owned; looked up at every resolution

protected:
  CCheckRt() { m_nState = 1; }
  std::span<const SLDispatchMember> DispatchMap() const override;
};

#pragma once

#include "forms/framework/larkbinding.h"
#include "forms/framework/objects/larkctrl.h"

#include <string>

class CVarGet;

// The edit box: its text, styles, record, properties, script interface,
// design picture and live edit control.
class CEditCtrlL0 : public CLarkCtrl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60453;
  static constexpr int kVersion = 2;
  static constexpr PVInt32 kHelpWidth = 30;
  static constexpr PVUInt32 kPropAlignment = 27160;
  static constexpr PVUInt32 kPropReadOnly = 27323;
  static constexpr PVUInt32 kPropBorder = 27322;
  static constexpr PVUInt32 kPropCase = 27314;
  static constexpr PVUInt32 kPropText = 27157;
  static constexpr PVInt32 kUpperCase = PVInt32(kLarkEsUpperCase);
  static constexpr PVInt32 kLowerCase = PVInt32(kLarkEsLowerCase);
  static constexpr PVInt32 kPassword = PVInt32(kLarkEsPassword);
  // The character class and limit of the kind's edit (LarkEditFormat).
  static constexpr PVUInt16 kFormatAnyText = 7;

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
  void RefreshAppearance() override;
  bool GetForeColor(PVInt32& out) const override;
  bool GetBackColor(PVInt32& out) const override;
  LarkRect GetDrawRect(const ILarkDC* dc) const override;
  void BuildHotSpots() override;
  void StoreXmlValue() override;
  void LoadXmlValue(bool noShow) override;
  // The designer's in-place text: a new text equal to the name leaves an empty text as it is.
  void SetText(std::string_view text) override;
  void GetText(std::string& out) const override { out += m_strText; }
  bool HasText() const override { return true; }
  PVUInt32 GetEditStyle() const override { return GetWindowStyle() & (kLarkEsCenter | kLarkEsRight); }
  bool AllowsLineBreaks() const override { return (GetWindowStyle() & kLarkEsMultiline) != 0; }

  bool IsWindowless() const override { return true; }
  bool CreateChildWindow(PVUInt32 clearBits, PVUInt32 setBits) override { return CreateControl(clearBits, setBits); }
  virtual bool CreateControl(PVUInt32 clearBits, PVUInt32 setBits);
  bool RecreateControl() { return CreateControl(0, 0); }
  PVUInt32 GetWindowStyle() const override;
  bool PaintsItself() const override;
  void DrawPlaceholder(ILarkDC& dc) override;
  // The text area and the text's extent, for the designer's in-place editing.
  void RecordTextPlaces(ILarkDC& dc, const LarkRect& area, std::string_view text, PVUInt32 flags);
  PVInt32 GetAccelerator() const override { return m_nAccelerator; }
  PVInt32 GetControlID() const override { return m_nControlId; }
  bool ConstrainTrackRect(int handle, LarkRect& rect) override;

  // What the family's kinds change.
  virtual PVUInt16 GetEditFormat() const { return kFormatAnyText; }
  virtual PVUInt32 GetScrollStyle() const { return PVUInt32(m_nHScroll | m_nVScroll); }
  // A variable's text as the box shows it: trailing blanks and tabs removed.
  virtual void CleanVariableText(std::string& text) const;
  // Line ends of texts set by scripts and XML values: kept (the XML-mapped multi-line edit makes them CR LF).
  virtual std::string NormalizeText(std::string_view text) const { return std::string(text); }

  // Line height, minimum height and width from the font and the styles.
  void ComputeMetrics();
  // The view has no sunken edges and the box a border: the object draws the frame.
  bool IsFlat() const;
  bool IsPassword() const { return m_nCase == kPassword; }

  // The script interface.
  std::string GetWindowText() const;
  void SetWindowText(std::string_view text);
  void SetAccelerator(PVInt32 character);
  bool GetReadOnly() const;
  void SetReadOnly(bool readOnly);
  void RunChange();

  PVInt32 m_nLineHeight = -1;
  PVInt32 m_nMinHeight = -1;
  std::string m_strText;
  PVInt32 m_nAccelerator = 0;
  PVInt32 m_nUseColors = 1;
  PVInt32 m_nHelpMode = 0;
  PVInt32 m_nLineCount = 1;
  PVInt32 m_nHScroll = PVInt32(kLarkEsAutoHScroll);
  PVInt32 m_nVScroll = 0;
  PVInt32 m_nBorder = PVInt32(kLarkWsBorder);
  PVInt32 m_nCase = 0;
  PVInt32 m_nAlign = 0;
  PVInt32 m_nReadOnly = 0;
  PVInt32 m_nValueID = 0;
  PVInt32 m_nControlId = 0;

protected:
  CEditCtrlL0() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
  ILarkEditWindow* GetEdit() const { return GetChildWindow() ? GetChildWindow()->GetEdit() : nullptr; }
};

// The edit box the EditBox tool makes: its text bound to a data-server variable.
class CEditCtrlOb : public CEditCtrlL0 {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  bool ValidateBoundValue(int* save) override;
  int ResolveIfUnset(int* save) override;
  int OnHotSpotClick(PVInt32 id, CHotSpotOb& spot, int x, int y, int message) override;
  // The variable types the box can be bound to (type-code bits).
  virtual PVUInt32 GetVariableTypes() const { return 31; }

  void SetValueID(PVInt32 id);
  CVarGet* GetVariable() const { return m_pVariable; }

protected:
  CEditCtrlOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;

  CVarGet* m_pVariable = nullptr;  // not owned; looked up at every resolution
};

// What the number boxes share: two limit bindings and the check of the
// whole text against them when the form's data is saved.
class CEditNumberOb : public CEditCtrlOb {
public:
  static constexpr PVUInt32 kPropMinimum = 27187;
  static constexpr PVUInt32 kPropMaximum = 27188;

  void BuildPropList(CPropList& list, bool all) override;
  void GetBindings(CLarkBindingList& list) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  bool ValidateBoundValue(int* save) override;

  // The text against the limits; the message's text when it fails, else empty.
  virtual std::string CheckLimits(std::string_view text) = 0;

  CLarkBinding m_bindMinimum;
  CLarkBinding m_bindMaximum;

protected:
  CEditNumberOb() = default;
  void SerializeLimitBindings(CSLArchiveWriter& archive) const;
  // The bindings' records from version 1, the old kinds and texts before.
  void SerializeLimitBindings(CSLArchiveReader& archive, int version);
  void CopyLimitBindings(const CEditNumberOb& other);
};

// The integer box: "-" and digits, at most 12 characters, between its limits.
class CEditLongOb : public CEditNumberOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60456;
  static constexpr int kVersion = 1;
  static constexpr PVUInt32 kMsgRange = 61714;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  PVUInt16 GetEditFormat() const override { return 0xC1; }
  PVUInt32 GetVariableTypes() const override { return 8; }
  std::string CheckLimits(std::string_view text) override;

  PVInt32 GetMinimumEq() { return m_bindMinimum.GetLong(0); }
  PVInt32 GetMaximumEq() { return m_bindMaximum.GetLong(0); }
  void SetMinimumEq(PVInt32 value);
  void SetMaximumEq(PVInt32 value);

  PVInt32 m_nMinimum = 0;
  PVInt32 m_nMaximum = 100;

protected:
  CEditLongOb();
  std::span<const SLDispatchMember> DispatchMap() const override;
};

// The decimal box: "-", "." and digits, at most 17 characters, between its limits.
class CEditDblOb : public CEditNumberOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60457;
  static constexpr int kVersion = 1;
  static constexpr PVUInt32 kMsgRange = 61715;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  PVUInt16 GetEditFormat() const override { return 0x113; }
  PVUInt32 GetVariableTypes() const override { return 2; }
  // Trailing zeros after the decimal point go, down to one digit.
  void CleanVariableText(std::string& text) const override;
  std::string CheckLimits(std::string_view text) override;

  double GetMinimumEq() { return m_bindMinimum.GetDouble(0); }
  double GetMaximumEq() { return m_bindMaximum.GetDouble(0); }
  void SetMinimumEq(double value);
  void SetMaximumEq(double value);

  double m_dMinimum = 0.0;
  double m_dMaximum = 100.0;

protected:
  CEditDblOb();
  std::span<const SLDispatchMember> DispatchMap() const override;
};

// The whole text read as an integer: blanks, a sign and digits as far as
// they go (none: 0); beyond the 64-bit range it stays at the range's end.
long long LarkReadInteger(std::string_view text);
// The whole text read as a number as strtod reads it (none: 0).
double LarkReadNumber(std::string_view text);

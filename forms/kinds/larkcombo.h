#pragma once

#include "forms/framework/lists/larkchoicefmt.h"
#include "forms/framework/objects/larkctrl.h"

#include <string>

class CVarGet;

// The combo box kind: a drop-down list of items, each a text and a 32-bit
// value; the object's value is the selected item's. It draws a picture of
// itself at design time and runs a live combo box when the form runs.
class CComboOb : public CLarkCtrl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60461;
  static constexpr int kVersion = 2;
  static constexpr PVUInt32 kNoValue = 0xCDCDCDCD;
  static constexpr PVUInt32 kPropItems = 27280;
  static constexpr PVUInt32 kPropDropRows = 27281;
  static constexpr PVUInt32 kPropSort = 27332;
  static constexpr PVUInt32 kPropComboType = 27236;
  static constexpr PVUInt32 kChoiceEditable = 27238;
  static constexpr PVUInt32 kChoiceDropList = 27239;
  static constexpr PVUInt32 kChoicesText = 26651;
  static constexpr PVInt32 kButtonWidth = 16;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  void ApplyDefaults() override;
  void ReleaseBindings(bool release) override;
  void OnChildNotify(PVUInt32 id, PVUInt32 code) override;
  void RefreshAppearance() override;
  bool GetForeColor(PVInt32& out) const override;
  bool GetBackColor(PVInt32& out) const override;
  void StoreXmlValue() override;
  void LoadXmlValue(bool noShow) override;

  // The live window: made when the object registers with the view.
  bool IsWindowless() const override { return true; }
  bool CreateChildWindow(PVUInt32 clearBits, PVUInt32 setBits) override { return CreateControl(clearBits, setBits); }
  virtual bool CreateControl(PVUInt32 clearBits, PVUInt32 setBits);
  bool RecreateControl() { return CreateControl(0, 0); }
  PVUInt32 GetWindowStyle() const override;
  bool PaintsItself() const override;
  void DrawPlaceholder(ILarkDC& dc) override;
  PVInt32 GetAccelerator() const override { return m_nAccelerator; }
  PVInt32 GetControlID() const override { return m_nControlId; }
  bool ConstrainTrackRect(int handle, LarkRect& rect) override;
  void GetItemTexts(std::vector<std::string>& out) const override;
  void SetItemTexts(const std::vector<std::string>& texts) override;

  // The font's text height; the minimum size into the geometry record.
  void ComputeMetrics();
  // The window's rectangle: the drawing rectangle with the opened list below it.
  LarkRect GetWindowRect() const;

  // The script interface.
  PVUInt32 GetValue() const;
  void SetValue(PVUInt32 value);
  int GetSelection() const;
  void SetSelection(int index);
  void SetAccelerator(PVInt32 character);
  int AddString(const std::string& text);
  int DeleteString(int index);
  void ResetContent();
  int GetNumItems() const;
  std::string GetItemText(int index) const;
  void EditItem(const std::string& text, PVUInt32 value);
  void AddItem(const std::string& text, PVUInt32 value);
  void DeleteItem(PVUInt32 value);
  void RunChange();
  // The selection read back from the window when asked and there is one; the selected value.
  PVUInt32 ReadSelection(bool fromWindow);
  ILarkListWindow* GetList() const;

  PVUInt32 m_nSelValue = kNoValue;
  PVInt32 m_nSelIndex = -1;
  PVInt32 m_nAccelerator = 0;
  PVInt32 m_nUseColors = 1;
  PVInt32 m_nExtraStyle = 0;
  CChoiceFmt m_items;
  PVInt32 m_nDropRows = 2;
  PVInt32 m_nSortStyle = 0;
  PVInt32 m_nComboType = PVInt32(kLarkCbsDropDownList);
  std::string m_strText;
  PVInt32 m_nTextHeight = 16;
  PVInt32 m_nControlId = 0;

protected:
  CComboOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
  bool HasLiveWindow() const;
  // Selects the first item of the value (none: clears the selection), reads it back, tells the view.
  void SelectValue(PVUInt32 value);
  // The window's row of the first choice-list item of the value; -1 when none or no row carries it.
  int RowOfItemValue(PVUInt32 value, std::size_t* itemIndex) const;
};

// The combo box the designer's ComboBox tool makes: its selected value
// bound to a data-server variable by number, and a help button.
class CComboRt : public CComboOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr int kVersion = 1;
  static constexpr PVInt32 kHelpWidth = 25;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  int ResolveIfUnset(int* save) override;
  void Update(bool recalc, int hint) override;
  LarkRect GetDrawRect(const ILarkDC* dc) const override;
  void BuildHotSpots() override;
  int OnHotSpotClick(PVInt32 id, CHotSpotOb& spot, int x, int y, int message) override;

  void SetValueID(PVInt32 id);

  PVInt32 m_nButtonMode = 0;
  PVInt32 m_nValueID = 0;
  CVarGet* m_pVariable = nullptr;  // not owned; looked up at every resolution

protected:
  CComboRt() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
};

#pragma once

#include "forms/framework/objects/larkctrl.h"

#include <string>
#include <string_view>
#include <vector>

class CVarGet;

// One line of a list box's item text: its text and where it starts.
struct LarkItemLine {
  std::string text;
  std::size_t start = 0;
};

// The lines of an item text. CR LF, a lone CR and a lone LF each end a line;
// a line end at the very end gives no empty last line; a line end at the
// start gives an empty first line.
std::vector<LarkItemLine> LarkSplitItemLines(std::string_view items);
// The same, texts only.
std::vector<std::string> LarkSplitItems(std::string_view items);
// The item text without its first line equal to `line` (with its line end;
// a line end left at the very end goes too); false when no line equals it.
bool LarkRemoveItemLine(std::string& items, std::string_view line);

// The list box kind: its items are the lines of one text, its value the
// selected item's text. It draws a picture of itself at design time and
// runs a live list box when the form runs.
class CListBoxOb : public CLarkCtrl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60467;
  static constexpr int kVersion = 4;
  static constexpr PVUInt32 kNotifySelChange = kLarkLbnSelChange;
  static constexpr PVUInt32 kNotifyStyle = 1;      // LBS_NOTIFY
  static constexpr PVInt32 kSortStyle = PVInt32(kLarkLbsSort);
  static constexpr PVInt32 kTabStopsStyle = 0x80;   // LBS_USETABSTOPS
  static constexpr PVInt32 kKeyInputStyle = 0x400;  // LBS_WANTKEYBOARDINPUT
  static constexpr PVUInt32 kPropBorder = 27322;
  static constexpr PVUInt32 kPropSort = 27332;
  static constexpr PVUInt32 kPropHorzScroll = 27318;
  static constexpr PVUInt32 kPropVertScroll = 27319;
  static constexpr PVUInt32 kPropTabStops = 27333;
  static constexpr PVUInt32 kPropKeyInput = 27334;
  static constexpr PVUInt32 kPropItemText = 27157;
  static constexpr PVUInt32 kChoiceNoScroll = 27313;
  static constexpr PVUInt32 kChoiceScroll = 27320;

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
  void GetText(std::string& out) const override { out += m_strItems; }
  bool HasText() const override { return true; }
  void SetText(std::string_view text) override;

  // The live window: made when the object registers with the view.
  bool IsWindowless() const override { return true; }
  bool CreateChildWindow(PVUInt32 clearBits, PVUInt32 setBits) override { return CreateControl(clearBits, setBits); }
  virtual bool CreateControl(PVUInt32 clearBits, PVUInt32 setBits);
  bool RecreateControl() { return CreateControl(0, PVUInt32(m_nKeyInput)); }
  PVUInt32 GetWindowStyle() const override;
  bool PaintsItself() const override;
  void DrawPlaceholder(ILarkDC& dc) override;
  PVInt32 GetAccelerator() const override { return m_nAccelerator; }
  PVInt32 GetControlID() const override { return m_nControlId; }

  // Whether the items come from the data server.
  virtual bool ItemsFromServer() const { return false; }
  // Whether a user's selection change is told to the view.
  virtual bool ReportsChanges() const { return true; }
  // The window's items from the item text, each with its start position,
  // and the item equal to the selected text selected.
  virtual void FillList();
  // The selected text, read from the window first when asked and there is one.
  const std::string& ReadSelection(bool fromWindow);
  ILarkListWindow* GetList() const;
  // The font's text height + 1.
  void ComputeMetrics();

  // The script interface; window calls answer -1 (or nothing) without a window.
  std::string GetItemText(int index) const;
  void SetAccelerator(PVInt32 character);
  int AddString(const std::string& text);
  int InsertString(int index, const std::string& text);
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  void RunChange();
  // A style member set by script: the window is made again with it.
  void OnUpdateStyle();

  std::string m_strItems;
  std::string m_strValue;
  PVInt32 m_nItemHeight = 17;
  PVInt32 m_nAccelerator = 0;
  PVInt32 m_nUseColors = 1;
  PVInt32 m_nReserved = 1;
  PVInt32 m_nSortStyle = 0;
  PVInt32 m_nExtraStyle = 0;
  PVInt32 m_nHorzScroll = 0;
  PVInt32 m_nVertScroll = 0;
  PVInt32 m_nTabStops = 0;
  PVInt32 m_nKeyInput = kKeyInputStyle;
  PVInt32 m_nBorderStyle = PVInt32(kLarkWsBorder);
  PVInt32 m_nControlId = 0;

protected:
  CListBoxOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
  // Selects the first item whose text equals the value text; none: no selection.
  void SelectValue(ILarkListWindow& list) const;
};

// The list box the designer's ListBox tool makes: its items from one
// String variable, its selected text kept in another, and the chosen line
// optionally taken out of the list when it is saved.
class CListBoxRt : public CListBoxOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr int kVersion = 0;
  static constexpr PVUInt32 kPropRemoveSelection = 27336;
  static constexpr PVUInt32 kPropListVariable = 27338;
  static constexpr PVUInt32 kStringVariables = 16;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  int ResolveIfUnset(int* save) override;
  bool ItemsFromServer() const override { return true; }
  bool ReportsChanges() const override { return m_nReportChanges != 0; }

  void SetListID(PVInt32 id);
  void SetValueID(PVInt32 id);

  PVInt32 m_nReservedRt = 0;
  PVInt32 m_nRemoveSelection = 0;
  PVInt32 m_nReportChanges = 1;
  PVInt32 m_nListID = 0;
  PVInt32 m_nValueID = 0;
  CVarGet* m_pList = nullptr;   // not owned; looked up at every resolution
  CVarGet* m_pValue = nullptr;  // not owned

protected:
  CListBoxRt() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  bool BothIdsSet() const;
  void ResolveSuspended();
};

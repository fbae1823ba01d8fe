#pragma once

#include "forms/framework/lists/larkchoicefmt.h"
#include "forms/kinds/larkbmpbtn.h"

#include <memory>
#include <string>
#include <vector>

class CVarGet;

// The radio group: one object for a whole group of exclusive choices, each
// item a text and a value, one button per item laid out top to bottom;
// `Value` is the selected item's value (one no item has selects none).
class CRadioOb : public CBmpBtnOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60460;
  static constexpr int kVersion = 0;
  static constexpr PVUInt32 kNoValue = 0xCDCDCDCD;
  static constexpr PVInt32 kTextLeft = 0x20;
  static constexpr PVUInt32 kRadioStyle = 9;  // the automatic radio button
  static constexpr PVUInt32 kPropAlignTextLeft = 27209;
  static constexpr PVUInt32 kPropItems = 27280;
  static constexpr PVUInt32 kChoicesText = 26651;

  // A section tag, the button record, AlignTextLeft and the items; records
  // from before tags have their own order.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  void ApplyDefaults() override;
  void Update(bool recalc, int hint) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  void OnChildNotify(PVUInt32 id, PVUInt32 code) override;
  // Every button of the group takes the new font.
  void RefreshAppearance() override;
  // One button of equal height per item; the windows follow.
  void SetRect(const LarkRect& rect) override;
  void SetText(std::string_view text) override;
  // A new group drawn in the designer: its one button still named after the kind shows the group's name.
  void SetDefaultText(std::string_view name) override;
  void GetItemTexts(std::vector<std::string>& out) const override;
  void SetItemTexts(const std::vector<std::string>& texts) override;
  PVUInt32 GetWindowStyle() const override;
  void DrawPlaceholder(ILarkDC& dc) override;
  PVInt32 GetControlID() const override { return m_nFirstControlId; }
  std::size_t CollectControlIDs(std::vector<PVUInt16>& ids) const override;
  // The mnemonic of every item's text that has one.
  std::size_t AppendAccelerator(std::vector<PVUInt16>& words) const override;

  // The item rectangles of the rectangle: the height divided by the count, the rest left empty.
  static std::vector<LarkRect> LayOut(const LarkRect& rect, std::size_t count);
  virtual PVUInt32 GetButtonValue() const { return m_nValue; }
  void DrawRadioItem(ILarkDC& dc, std::size_t index, const LarkRect& rect);
  // The button window of the item; null when there is none.
  ILarkChildWindow* ButtonWindow(std::size_t index) const;
  std::size_t ButtonCount() const { return GetChildWindow() ? m_moreButtons.size() + 1 : 0; }

  // The script interface.
  void SetValue(PVUInt32 value);
  int GetIndex() const;
  void SetIndex(int index);
  void SetAlignTextLeft(PVInt32 align);
  void RunChange();

  PVUInt32 m_nValue = kNoValue;
  PVInt32 m_nAlignTextLeft = 0;
  CChoiceFmt m_items;
  std::vector<LarkRect> m_itemRects;

protected:
  CRadioOb();
  std::span<const SLDispatchMember> DispatchMap() const override;
  void MakeButtons();
  void DestroyMoreButtons();
  void InvalidateButtons();
  // Checks the buttons of the value, unchecks the others; true when any changed.
  bool ShowValue(PVUInt32 value);

  std::vector<std::unique_ptr<ILarkChildWindow>> m_moreButtons;  // the second to last item's
  PVInt32 m_nFirstControlId = 0;
};

// The radio group the designer's tool makes: its value bound to a data-server variable by number.
class CRadioRt : public CRadioOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr int kVersion = 0;
  static constexpr PVUInt32 kIntegerTypes = 13;  // Boolean, unsigned and signed 32-bit

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  int ResolveIfUnset(int* save) override;

  void SetValueID(PVInt32 id);

  PVInt32 m_nValueID = 0;
  CVarGet* m_pVariable = nullptr;  // not owned; looked up at every resolution

protected:
  CRadioRt() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
};

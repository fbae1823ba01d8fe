#pragma once

#include "forms/framework/objects/larkctrl.h"

#include <string>

// The list box kind as far as the bound list builds on it: its items text
// (lines separated by CR LF), the current value text and the list fill.
class CListBoxOb : public CLarkCtrl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  bool CreateChildWindow(PVUInt32 style, PVUInt32 flags) override;
  // Makes the window and fills it; false when it cannot be made.
  virtual bool CreateControl();
  // The window's entries from the items text, the value's entry selected.
  virtual void FillList();
  // A selection change (1) takes the value text.
  void OnChildNotify(PVUInt32 id, PVUInt32 code) override;
  ILarkListWindow* GetList() const;

  static constexpr PVUInt32 kNotifySelChange = 1;

  std::string m_strItems;
  std::string m_strValue;

protected:
  CListBoxOb() = default;
  // Selects the entry the value text starts, searching after the first and wrapping.
  void SelectValue(ILarkListWindow& list) const;
};

// The lines of an items text: each ends at a CR (the LF after it is
// skipped); the last needs none; an empty first line is kept.
std::vector<std::string> LarkSplitItems(std::string_view items);

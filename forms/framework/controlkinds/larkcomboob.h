#pragma once

#include "forms/framework/objects/larkctrl.h"

#include <string>
#include <utility>
#include <vector>

// The combo box kind as far as the bound combo builds on it: its entry
// height, drop-down lines, the author's entries with their values and the
// current value text.
class CComboOb : public CLarkCtrl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  bool CreateChildWindow(PVUInt32 style, PVUInt32 flags) override;
  // Makes the window with the author's entries; false when it cannot be made.
  virtual bool CreateControl();
  // Selection change (1) and edit change (5) take the value text.
  void OnChildNotify(PVUInt32 id, PVUInt32 code) override;
  // The style and the rectangle with the drop-down's height applied again.
  PVUInt32 UpdateControlWindow();
  // The object's rectangle and the opened drop-down below it.
  LarkRect GetDropRect() const;
  ILarkListWindow* GetList() const;

  static constexpr PVUInt32 kNotifySelChange = 1;
  static constexpr PVUInt32 kNotifyEditChange = 5;

  PVInt32 m_nEntryHeight = 16;
  PVInt32 m_nDropLines = 8;
  std::vector<std::pair<std::string, PVInt32>> m_choices;  // the author's entries and their values
  std::string m_strValue;

protected:
  CComboOb() = default;
};

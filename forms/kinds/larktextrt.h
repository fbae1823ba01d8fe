#pragma once

#include "forms/kinds/larktextob.h"

#include <string>

// The run-time text: its text is the value of a binding (a data-server
// variable, a script expression or a constant) turned into text with a
// format; "N/A" when that gives nothing.
class CTextRt : public CTextOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60449;
  static constexpr int kVersion = 1;
  static constexpr PVUInt32 kPropValue = 27189;
  static constexpr PVUInt32 kPropFormat = 27159;
  static constexpr std::size_t kMaxFormat = 10;
  static constexpr PVInt32 kNoVariable = 26625;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  void GetBindings(CLarkBindingList& list) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  // Its colours resolved for the drawing; the remembered rectangles emptied after.
  void DrawObject(ILarkDC& dc) override;
  // The text comes from the binding.
  void SetText(std::string_view) override {}
  // The binding's value as text; true when the shown text changed (the view repaints it).
  bool PumpData();

  CLarkBinding m_bindValue;
  std::string m_strFormat;

protected:
  CTextRt();
  std::span<const SLDispatchMember> DispatchMap() const override;
  // A value is shown as it is: its ampersands mark nothing.
  PVUInt32 GetDrawFlags() const override { return CTextOb::GetDrawFlags() | kLarkTextNoPrefix; }
};

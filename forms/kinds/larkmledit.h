#pragma once

#include "forms/kinds/larkedit.h"

#include <string>
#include <string_view>

// The multi-line edit box: several lines, scroll bars, the line and column
// script members; only a string variable can be bound to it.
class CMLEditOb : public CEditCtrlOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60468;
  static constexpr int kVersion = 0;
  static constexpr PVUInt32 kPropHScroll = 27318;
  static constexpr PVUInt32 kPropVScroll = 27319;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  PVUInt32 GetScrollStyle() const override;
  // Its window is always a multi-line edit that takes Enter for a new line,
  // never the form's default button.
  bool WantsReturnKey() const override { return true; }
  PVUInt32 GetVariableTypes() const override { return 16; }
  void StoreXmlValue() override;
  void LoadXmlValue(bool noShow) override;

  // The script interface; without a window the line members answer -1 or "".
  int GetCurrentLine() const;
  void SetCurrentLine(int line);
  int GetCurrentColumn() const;
  void SetCurrentColumn(int column);
  int GetLineCount() const;
  // The whole line, however long.
  std::string GetLineOfText(int line) const;
  std::string GetSelectedText() const;

protected:
  CMLEditOb();
  std::span<const SLDispatchMember> DispatchMap() const override;
};

// Every CR LF to LF, then every LF to CR LF: lone line feeds become line breaks.
std::string LarkNormalizeLineBreaks(std::string_view text);

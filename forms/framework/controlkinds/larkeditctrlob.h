#pragma once

#include "forms/framework/objects/larkctrl.h"

#include <string>

// The edit box kinds as far as the bound edits build on them: the text,
// the edit style (character case and password bits) and the multi-line mode.
class CEditCtrlOb : public CLarkCtrl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kPropCase = 27314;
  static constexpr PVInt32 kUpperCase = 8;
  static constexpr PVInt32 kLowerCase = 16;
  static constexpr PVInt32 kPassword = 32;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  bool CreateChildWindow(PVUInt32 style, PVUInt32 flags) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  // In multi-line mode with ES_MULTILINE | ES_WANTRETURN.
  PVUInt32 GetWindowStyle() const override;
  // The text, into the window when there is one.
  virtual void SetEditText(const std::string& text);
  void GetText(std::string& out) const override { out += m_strText; }

  std::string m_strText;
  PVInt32 m_nEditStyle = 0;
  bool m_bMultiLine = false;

protected:
  CEditCtrlOb() = default;
};

// The multi-line edit kind: line feeds of its text become CR LF pairs.
class CMLEditOb : public CEditCtrlOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }
  void SetEditText(const std::string& text) override;

protected:
  CMLEditOb() { m_bMultiLine = true; }
};

// Every CR LF to LF, then every LF to CR LF: lone line feeds become line breaks.
std::string LarkNormalizeLineBreaks(std::string_view text);

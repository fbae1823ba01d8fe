#pragma once

#include "forms/framework/objects/larkdrawob.h"

#include <string>

// The text kind as far as the bound text builds on it: the text, its border
// width, horizontal alignment and font, and the frame and background it
// draws first.
class CTextOb : public CLarkDrawOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kPropHorzAlign = 27160;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  // The frame and background, then the text.
  void DrawObject(ILarkDC& dc) override;
  void GetText(std::string& out) const override { out += m_strText; }
  void SetText(std::string_view text) override { m_strText = text; }
  // The in-place editing starts at the top.
  virtual bool IsTopAligned() const { return true; }

  std::string m_strText;
  PVInt32 m_nBorderWidth = 0;
  PVInt32 m_nHorzAlign = 0;  // 0 left, 2 right, else centred
  LarkRect m_rcText;         // where the text was drawn last

protected:
  CTextOb() = default;
  void DrawFrameAndBackground(ILarkDC& dc);
  // The text drawn inside the area.
  virtual void DrawTextIn(ILarkDC& dc, const LarkRect& area);
};

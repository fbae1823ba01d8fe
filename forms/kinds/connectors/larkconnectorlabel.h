#pragma once

#include "forms/kinds/connectors/larkconnector.h"

#include <string>

// The connector the designer's Connector tool makes: the routed line with
// a text label drawn at the middle of its path, in its own font and colour.
class CConnectOb : public CConnectL0 {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr int kVersion = 0;
  static constexpr PVUInt32 kPropText = 27157;
  static constexpr PVUInt32 kPropAlignment = 27160;
  // Alignments of the label's lines.
  static constexpr PVInt32 kLeft = 0;
  static constexpr PVInt32 kCentre = 6;
  static constexpr PVInt32 kRight = 2;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  // Routes, lays the label out again and repaints its area.
  void Update(bool recalc, int hint) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  // The label's text is part of the connector too.
  int HitTest(LarkPoint point) override;
  void DrawObject(ILarkDC& dc) override;
  void ApplyDefaults() override;
  // The line's area and the label's.
  LarkRect GetInvalidRect(const ILarkDC* dc) const override;
  // A connector has a font, where a plain line has none.
  bool GetFont(LarkLogFont& out) const override { return CLarkOb::GetFont(out); }
  void GetText(std::string& out) const override { out += m_strText; }
  bool HasText() const override { return true; }
  bool AllowsLineBreaks() const override { return true; }
  void SetText(std::string_view text) override { m_strText = text; }

  // The text layout's alignment flags: 0 left, right, else centre.
  PVUInt32 GetTextAlignment() const;
  // The label's rectangles (logical units) of the last layout: where its
  // text is (empty for a blank label) and the area its change repaints.
  const LarkRect& GetTextRect() const { return m_rcFeedback1; }
  const LarkRect& GetContentRect() const { return m_rcContent; }

  std::string m_strText;
  PVInt32 m_nAlignment = kCentre;

protected:
  CConnectOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  // Measures the label on the surface and places it at the path's middle.
  void LayOutLabel(ILarkDC& dc);

  LarkRect m_rcContent;
};

#pragma once

#include "forms/framework/databound/qfdataboundob.h"

// The highlight marks its area the way a highlighter pen marks paper:
// what shows there, the form's background and the objects beneath and in
// front, is tinted by removing one colour channel, so that white turns
// yellow, magenta or cyan while dark text stays dark. Nothing on paper.
class CHiliteOb : public QFDataBoundOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60480;
  static constexpr int kVersion = 0;
  static constexpr PVUInt32 kPropHilite = 27156;
  static constexpr PVInt32 kYellow = 13;   // removes blue
  static constexpr PVInt32 kMagenta = 9;   // removes green
  static constexpr PVInt32 kCyan = 5;      // removes red

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  void DrawObject(ILarkDC& dc) override;
  bool GetForeColor(PVInt32& /*out*/) const override { return false; }
  bool GetBackColor(PVInt32& /*out*/) const override { return false; }

  PVInt32 m_nHiliteColor = kYellow;

protected:
  CHiliteOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  // The objects in front of this one, back to front, over the buffer.
  void DrawObjectsInFront(ILarkDC& buffer, const LarkRect& area);
};

// The pixels with the channel of the code removed; other codes leave them as they are.
void LarkTintPixels(LarkPixels& pixels, PVInt32 code);

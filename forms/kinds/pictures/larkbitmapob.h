#pragma once

#include "forms/framework/bitmaps/larkextdib.h"
#include "forms/framework/larkanchor.h"
#include "forms/framework/objects/larkdrawob.h"

#include <memory>

// The bitmap object: one picture inside its rectangle, at its own size in
// a corner or the centre, stretched, or at its own size with the rectangle
// following the picture; it may be turned, and a transparent colour lets
// the form show through.
class CBitmapOb : public CLarkDrawOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60462;
  static constexpr int kVersion = 0;
  static constexpr PVUInt32 kPropPicture = 27264;
  static constexpr PVUInt32 kPropLayout = 27265;
  static constexpr PVUInt32 kPropAnchors = 27441;
  static constexpr PVInt32 kTopLeft = 0;
  static constexpr PVInt32 kBottomRight = 2;
  static constexpr PVInt32 kCentred = 6;
  static constexpr PVInt32 kStretched = 8;
  static constexpr PVInt32 kOwnSize = 255;
  static constexpr PVUInt32 kDefaultAnchors = 0xF0;

  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  // The picture is prepared again when it changed since it was last shown.
  void Update(bool recalc, int hint) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  void DrawObject(ILarkDC& dc) override;
  void ApplyDefaults() override;
  CLarkAnchorRef* GetAnchorSet() override;
  bool CanRotate() const override { return true; }
  bool GetForeColor(PVInt32& /*out*/) const override { return false; }
  bool GetBackColor(PVInt32& /*out*/) const override { return false; }
  bool GetPenWidth(PVInt32& /*out*/) const override { return false; }
  bool GetPenStyle(PVInt32& /*out*/) const override { return false; }

  // Forgets the prepared image when forced; with the own-size layout and no
  // turn the rectangle takes the picture's size at its top-left corner.
  void PrepareImage(bool force);
  // The view's picture editor edits a copy; an accepted copy becomes the picture. True.
  bool EditContent();
  // A picture pasted or dropped as a new bitmap object becomes its picture; other images are ignored.
  bool AdoptImage(const CDib& image);
  // The picture operation of pasted and dropped pictures: the picture is
  // adopted and shown (the own-size layout takes its size); false for one
  // without pixels the form could hold.
  bool SetPicture(const CExtDib& picture) override;
  // The script's Bitmap: empty drops the picture, else the file is read (linked).
  void SetBitmapName(const std::string& name);
  std::string GetBitmapName() const;

  CExtDib m_picture;
  PVInt32 m_nLayout = kOwnSize;

protected:
  CBitmapOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  void DrawUpright(ILarkDC& dc);
  void DrawTurned(ILarkDC& dc);

  std::unique_ptr<CLarkAnchorRef> m_pAnchors;
  std::unique_ptr<ILarkDC> m_prepared;
  LarkSize m_preparedSize;
  CExtDib m_lastShown;
};

// Where a picture of the size goes in the rectangle for the layout (the size already limited to the rectangle).
LarkPoint LarkBitmapPosition(const LarkRect& rect, LarkSize size, PVInt32 layout);
// The turned picture over the surface: pixels the mask leaves out and those
// of the transparent colour (-1: none) keep the surface as it is.
void LarkDrawMasked(ILarkDC& dc, LarkPoint origin, const LarkPixels& image, const LarkPixels& mask, LarkColor transparent);

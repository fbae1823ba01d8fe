#pragma once

#include "forms/framework/bitmaps/larkdib.h"

#include <memory>
#include <string>

// The picture of a form object: a bitmap that knows where it came from,
// stores itself in the form archive accordingly and draws itself stretched,
// tiled or with a transparent colour.
class CExtDib : public CDib {
public:
  enum Kind : int {
    kNoPicture = 0,
    kPasted = 1,  // held in the form, from no file
    kCopied = 2,  // held in the form, its file name kept
    kLinked = 3,  // the file is read again whenever the form is read
  };
  static constexpr PVUInt32 kPlaceholderPicture = 27915;  // shown where a picture has no pixels
  static constexpr PVUInt32 kStrCannotLoad = 26650;       // "%1\nFile not found or bad bitmap format; ..."

  // Tag (version 0), kind (16 bits), file name, a reserved byte, the
  // transparent colour; the bits for kinds 1 and 2. A linked picture is read
  // again from its file, and one that cannot be read stays empty.
  void Serialize(CSLArchiveWriter& archive) const override;
  void Serialize(CSLArchiveReader& archive) override;

  // "*140" is the forms library's picture 140, "*LOGO" the one named LOGO;
  // any other name a file, in the data folder first. On success the kind
  // and the name are taken; a failure to read a file is reported when asked.
  bool Load(const std::string& name, int kind, bool report);
  // Kind, name, colour, the hooks and (unless there is no picture) the bits.
  void CopyFrom(const CExtDib& other);
  bool operator==(const CExtDib& other) const;
  bool HasTransparentColour() const override { return m_clrTransparent != kLarkNoColor; }

  // A memory surface like dc holding the picture, or the placeholder
  // picture when it has no pixels; size receives its size. Null when neither can be had.
  std::unique_ptr<ILarkDC> SelectInto(ILarkDC& dc, LarkSize& size) const override;
  // Tiles of the picture over the rectangle, starting where the rectangle's
  // position falls in the tiling.
  void DrawTiled(ILarkDC& dc, ILarkDC& source, LarkPoint at, LarkSize size, const LarkRect& tiles) const;

  int m_nKind = kNoPicture;
  std::string m_strFileName;
  LarkColor m_clrTransparent = kLarkNoColor;
};

// Draws the picture of the source surface (its size sourceSize) at the
// position: copied, stretched to size, tiled over `tiles` when given, or
// with the transparent colour (not -1) left out; a printer gets it opaque.
void LarkDrawPicture(ILarkDC& dc, ILarkDC& source, LarkPoint at, LarkSize sourceSize, LarkSize size,
                     LarkColor transparent, const LarkRect* tiles);
// Where opaque tiles of `tile` units over an area from `start` begin:
// start - ((start + extent) mod tile), the remainder with the dividend's sign.
PVInt32 LarkOpaqueTileStart(PVInt32 start, PVInt32 extent, PVInt32 tile);
// Where transparent tiles begin: start - start mod tile.
PVInt32 LarkMaskedTileStart(PVInt32 start, PVInt32 tile);

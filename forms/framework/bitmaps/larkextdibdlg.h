#pragma once

#include "forms/framework/bitmaps/larkextdib.h"

#include <string>

// What the picture dialog does with the edited picture, without its window:
// the file name line, which buttons work, loading, pasting, clearing,
// linking and converting, and where the preview draws the picture. Every
// new picture keeps the hooks of the one it replaces.
class CExtDibDlgLogic {
public:
  static constexpr PVUInt32 kTemplate = 27914;
  static constexpr PVUInt32 kStrPasted = 26632;
  static constexpr PVUInt32 kStrFileTitle = 26648;
  static constexpr PVUInt32 kStrFileFilter = 26649;
  // The controls.
  static constexpr int kPreview = 27687;
  static constexpr int kFileName = 27688;
  static constexpr int kLoad = 27678;
  static constexpr int kConvert = 27685;
  static constexpr int kLink = 27686;
  static constexpr int kColour = 27649;

  explicit CExtDibDlgLogic(CExtDib& picture) : m_picture(picture), m_bLink(picture.m_nKind == CExtDib::kLinked) {}

  // "(None)" without a picture, the pasted text for a pasted one, else the file name.
  std::string GetFileNameText() const;
  bool CanCopy() const { return m_picture.m_nKind != CExtDib::kNoPicture; }
  // The conversion box works for a pasted picture of at most 4 bits a
  // pixel that no hook compresses.
  bool CanConvert() const;
  // A new picture from the file, its name kept as chosen; linked or copied
  // as the link box says. A file that cannot be read is reported and leaves
  // the picture empty. No name clears the picture.
  bool LoadFile(const std::string& name);
  // A new pasted picture of the bitmap's pixels at its bit count, with no
  // name and no transparent colour; run-length encoded while the
  // conversion box is set. False when the bitmap has no pixels.
  bool Paste(const CDib& bitmap);
  void Clear();
  // The link box: a loaded picture is linked (3) or copied (2).
  void SetLink(bool link);
  bool IsLinked() const { return m_bLink; }
  // The conversion box: a pasted picture is made again with the option.
  void SetConvert(bool convert);
  bool IsConverting() const { return m_bConvert; }
  // OK: the chosen colour becomes the picture's transparent colour.
  void Accept(LarkColor transparent) { m_picture.m_clrTransparent = transparent; }
  const CExtDib& GetPicture() const { return m_picture; }

private:
  // An empty picture with the hooks of the edited one.
  CExtDib Fresh() const;

  CExtDib& m_picture;
  bool m_bLink;
  bool m_bConvert = false;
};

// Where the preview draws a picture of the size in the area: centred, and
// scaled down to fit, keeping its aspect ratio, when it is larger.
LarkRect LarkPreviewRect(const LarkRect& area, LarkSize picture);

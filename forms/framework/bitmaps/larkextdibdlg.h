#pragma once

#include "forms/framework/bitmaps/larkextdib.h"

#include <string>

// What the picture dialog does with the edited picture, without its window:
// the file name line, which buttons work, loading, clearing and linking,
// and where the preview draws the picture.
class CExtDibDlgLogic {
public:
  static constexpr PVUInt32 kStrPasted = 26632;

  explicit CExtDibDlgLogic(CExtDib& picture) : m_picture(picture), m_bLink(picture.m_nKind == CExtDib::kLinked) {}

  // "(None)" without a picture, the pasted text for a pasted one, else the file name.
  std::string GetFileNameText() const;
  bool CanCopy() const { return m_picture.m_nKind != CExtDib::kNoPicture; }
  // A new picture from the file, its name kept as chosen; linked or copied
  // as the link box says. A file that cannot be read is reported and leaves
  // the picture empty. No name clears the picture.
  bool LoadFile(const std::string& name);
  void Clear();
  // The link box: a loaded picture is linked (3) or copied (2).
  void SetLink(bool link);
  bool IsLinked() const { return m_bLink; }
  // OK: the chosen colour becomes the picture's transparent colour.
  void Accept(LarkColor transparent) { m_picture.m_clrTransparent = transparent; }

private:
  CExtDib& m_picture;
  bool m_bLink;
};

// Where the preview draws a picture of the size in the area: centred, and
// scaled down to fit, keeping its aspect ratio, when it is larger.
LarkRect LarkPreviewRect(const LarkRect& area, LarkSize picture);

#include "forms/framework/wx/larkwxfonts.h"

#include "forms/framework/larktext.h"
#include "platform/wx/pvwxtext.h"

#include <algorithm>
#include <cstdlib>

wxFont LarkToWxFont(const LarkLogFont& font) {
  const int pixels = std::max(1, std::abs(font.lfHeight ? font.lfHeight : 12));
  wxFontInfo info(wxSize(0, pixels));
  info.FaceName(pvToWx(LarkToUtf16(font.lfFaceName))).Italic(font.lfItalic != 0).Underlined(font.lfUnderline != 0)
      .Strikethrough(font.lfStrikeOut != 0);
  if (font.lfWeight >= 600) info.Bold();
  return wxFont(info);
}

LarkLogFont LarkFromWxFont(const wxFont& font) {
  LarkLogFont out;
  const int pixels = font.GetPixelSize().y;
  out.lfHeight = -(pixels > 0 ? pixels : std::max(1, font.GetPointSize() * 96 / 72));
  out.lfWeight = font.GetNumericWeight();
  out.lfItalic = font.GetStyle() != wxFONTSTYLE_NORMAL;
  out.lfUnderline = font.GetUnderlined();
  out.lfStrikeOut = font.GetStrikethrough();
  out.lfFaceName = LarkFromUtf16(pvFromWx(font.GetFaceName()));
  return out;
}

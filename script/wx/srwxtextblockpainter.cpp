/*
 * Draws the lines of a text block that cross a clip rectangle, character by character, at the
 * positions stored in the block. Positions are in document coordinates, and clip's corner is
 * subtracted, so it lands on the DC's 0, 0. Both the window and the printout draw through here.
 */
#include "script/wx/srwxtextblockpainter.h"

#include "platform/wx/pvwxtext.h"
#include "script/textblock/srformatcache.h"
#include "script/textblock/srtextblock.h"
#include "script/wx/srwxcolour.h"
#include "script/wx/srwxfontmeasurer.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include <string>

namespace {

// The font of an attribute scaled to the device: twips by its resolution.
wxFont DrawingFont(const CSRTextAttr& attr) {
  LOGFONTW lf;
  attr.GetLogFont(lf);
  const int dpi = CSRFormatCache::Instance().LogPixelsY();
  // Rounds for either sign before the division truncates: -200 twips at 96 dpi give (-19200 - 720)
  // / 1440, so -13.
  lf.lfHeight = static_cast<std::int32_t>((static_cast<long long>(lf.lfHeight) * dpi + (lf.lfHeight < 0 ? -720 : 720)) / 1440);
  return CSRWxFontMeasurer::MakeFont(lf);
}

}  // namespace

void SRDrawTextBlock(wxDC& dc, const CSRTextBlock& block, const SRRect& clip, const wxColour* only) {
  const auto& chars = block.Chars();
  const auto& lines = block.Lines();
  const wxColour windowText = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
  const CSRTextAttr* selected = nullptr;
  int y = 0;
  for (int line = 0; line < block.GetLineCount() && y < clip.bottom; ++line) {
    const int top = y;
    y += lines[line].height;
    if (y <= clip.top) continue;
    // Needs an entry after the last line, whose start is the end of the text.
    int end = lines[line + 1].start;
    // A line break takes two characters: with the next line at 20 and a line feed at 19, drawing
    // ends before 18. One trailing space is left out as well.
    if (end - 2 >= lines[line].start && block.CharAt(end - 1) == u'\n') end -= 2;
    if (end > lines[line].start && block.CharAt(end - 1) == u' ') --end;
    for (int i = lines[line].start; i < end; ++i) {
      if (chars[i].x >= clip.right) break;
      if (chars[i].x + chars[i].width < clip.left) continue;
      const CSRTextAttr* attr = chars[i].attr;
      // Font and colour are set only when the attribute changes; the null start value makes the
      // first character set them.
      if (attr != selected) {
        selected = attr;
        dc.SetFont(DrawingFont(*attr));
        dc.SetTextForeground(only ? *only
                                  : (attr->m_cf.dwEffects & CFE_AUTOCOLOR) ? windowText
                                                                           : SRToWxColour(attr->m_cf.crTextColor));
      }
      const char16_t ch = block.CharAt(i) == u'\t' ? u' ' : block.CharAt(i);
      // Each character at its own cell: the toolkit has no advance array.
      const int baseline = top + lines[line].ascent - clip.top;
      // DrawText wants the top of the character, so it is worked back from the line's baseline,
      // which keeps mixed sizes level: baseline 16, height 12 and descent 3 give 7.
      dc.DrawText(pvToWx(std::u16string_view(&ch, 1)), chars[i].x - clip.left,
                  baseline - dc.GetCharHeight() + dc.GetFontMetrics().descent);
    }
  }
}


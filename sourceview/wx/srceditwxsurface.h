#pragma once

#include "sourceview/core/srceditsurface.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>

// The editor's drawing surface over a device context. The margin's
// pattern is a stipple of the margin colour over white.
class SrcEditWxSurface : public SrcEditSurface {
public:
  explicit SrcEditWxSurface(wxDC& dc);

  void Fill(const SrcEditRect& rect, SrcEditColour colour) override;
  void MarginPattern(const SrcEditRect& rect, SrcEditColour colour) override;
  void Disc(const SrcEditRect& bounds, SrcEditColour colour) override;
  void TextRun(PVInt32 x, PVInt32 y, std::u16string_view text, SrcEditColour colour, const SrcEditRect& clip) override;

  // A colour of the profile (red in the low byte) for the toolkit.
  static wxColour ToWx(SrcEditColour colour);
  static SrcEditColour FromWx(const wxColour& colour);

private:
  wxDC& dc_;
  wxBitmap pattern_;
  SrcEditColour patternColour_ = 0;
};

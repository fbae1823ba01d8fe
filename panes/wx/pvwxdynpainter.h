#pragma once

#include "panes/dialogkit/pvdyndrawing.h"

class PVDynDialog;

class wxDC;
class wxWindow;

// Draws owner-drawn kit controls on a toolkit device context. Pictures are
// the window layer's bitmaps (PVDynPicture::handle is a wxBitmap).
class PVWxDynPainter : public PVDynPainter {
public:
  explicit PVWxDynPainter(wxDC& dc) : dc_(dc) {}

  void FillWhite(const PVDynRect& rect) override;
  void DrawPicture(const PVDynPicture& picture, PVInt16 x, PVInt16 y) override;
  void DrawFramedPicture(const PVDynRect& rect, const PVDynPicture& picture, PVInt16 width, PVInt16 height,
                         PVInt16 sourceX, const PVDynFrameArgs& frame) override;
  void DrawFocusRect(const PVDynRect& rect) override;
  void DrawStyledText(const PVDynRect& rect, const PVDynTextStyle& style) override;

private:
  wxDC& dc_;
};

// An owner-drawn kit control: painted by its item through the dialog, and
// a click is the control's command.
wxWindow* pvNewWxDynOwnerDrawn(wxWindow* parent, PVDynDialog& dialog, PVUInt16 id, const PVDynRect& pixels);

#pragma once

#include "layout/display/pvdisplay.h"

#include <string>

class PVDocument;

// A display without a window: it measures with a font cache it is lent
// (labels by fixed sizes) and draws only text, which it writes down, so
// that laid-out lines can be printed. The command-line driver and the
// benchmarks lay documents out on it.
class PVTextDisplay : public PVDisplay {
public:
  PVTextDisplay(PVFontCache& fonts, PVDocument* document) : fonts_(fonts), document_(document) {}

  PVFontCache& GetFontMetrics() override { return fonts_; }
  void SetTextColorIndex(PVUInt16) override {}
  int SetBackgroundMode(int mode) override { return mode; }
  PVUInt16 SetBackgroundColor(PVUInt16 index) override;
  void FillBackground(PVInt32, PVInt32, PVInt32, PVInt32) override {}
  void DrawText(PVInt32 x, PVInt32 top, const PVWChar* text, PVInt32 count) override;
  void DrawDecoration(const PVTextDecoration&, PVInt32, PVInt32, PVInt32, PVUInt32) override {}
  void DrawRectangle(PVInt32, PVInt32, PVInt32, PVInt32) override {}
  // Pictures are written down with their sizes: "[picture WxH]".
  void DrawPicture(const PVImage&, PVInt32, PVInt32, PVInt32 width, PVInt32 height) override;
  void FillRectangle(PVInt32, PVInt32, PVInt32, PVInt32) override {}
  void DrawEllipse(PVInt32, PVInt32, PVInt32, bool) override {}

  std::u16string GetTagLabelText(const PVNode* node, bool start) override;
  PVInt32 MeasureTagLabel(std::u16string_view text, int type) override;
  PVInt32 GetTagLabelHeight() override { return tagsOn ? 14 : 0; }
  void DrawTagLabel(bool start, std::u16string_view text, const PVTextDecoration&, PVUInt16, PVInt32,
                    PVInt32) override;
  PVInt32 MeasureLabel(std::u16string_view text) override { return PVInt32(text.size()) * 6 + 14; }
  PVInt32 GetLabelHeight() override { return 14; }
  void DrawLabel(std::u16string_view text, PVInt32 x, PVInt32 bottom) override;

  // What was drawn since the last take, in drawing order.
  std::u16string TakeText() { return std::move(drawn_); }

private:
  PVFontCache& fonts_;
  PVDocument* document_;
  PVUInt16 background_ = 0xFFFF;
  std::u16string drawn_;
};

class PVRootBlock;
// The lines of a laid-out document, one a line: its top, height, left edge
// and what it shows (tag labels in angle brackets, reference labels in
// braces, pictures in brackets with their sizes).
std::string pvDumpLines(PVRootBlock& root, PVTextDisplay& display);

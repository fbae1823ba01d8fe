/*
 * Turns drawing into text: the drawing calls append lines to one list in the order they arrive, so
 * two paints can be compared as strings. Label sizes are plain arithmetic on the text length, so
 * expected positions can be worked out by hand. Colours and modes are kept as state and stay out
 * of those lines. Nothing here empties the lists, so they grow over successive paints until the
 * test clears them.
 */
#pragma once

#include "layout/display/pvdisplay.h"
#include "layout/fonts/pvfixedfontcache.h"
#include "platform/text/pvutf.h"
#include "style/pvtextdecoration.h"

#include <string>
#include <utility>
#include <vector>

// A display over the fixed-width font cache that writes down every drawing
// call, one line each, for the tests to compare.
class RecordingDisplay : public PVDisplay {
public:
  PVFontCache& GetFontMetrics() override { return fonts; }
  void SetTextColorIndex(PVUInt16 index) override { color = index; }
  // Returns the mode it replaces, so a caller can put it back afterwards.
  int SetBackgroundMode(int mode) override { return std::exchange(mode_, mode); }
  PVUInt16 SetBackgroundColor(PVUInt16 index) override { return std::exchange(background_, index); }
  void FillBackground(PVInt32 x, PVInt32 y, PVInt32 w, PVInt32 h) override {
    Log("fill", {x, y, w, h});
    // Pairs the rectangle with the background colour current at this moment, which the logged line
    // does not show.
    fills.push_back(Fill{x, y, w, h, background_});
  }
  void DrawText(PVInt32 x, PVInt32 top, const PVWChar* text, PVInt32 count) override {
    // The count alone bounds the text, so no terminator is needed; it must not be negative, as the
    // cast would make it a huge length.
    calls.push_back("text " + std::to_string(x) + "," + std::to_string(top) + " \"" +
                    pvToUtf8(std::u16string(text, std::size_t(count))) + "\"");
  }
  void DrawDecoration(const PVTextDecoration& d, PVInt32 x1, PVInt32 x2, PVInt32 baseline, PVUInt32) override {
    // An underline and an overline at the same place log alike; with none of the three flags set
    // no line appears.
    if (d.underline || d.overline || d.lineThrough) Log("decoration", {x1, x2, baseline});
  }
  void DrawRectangle(PVInt32 l, PVInt32 t, PVInt32 w, PVInt32 h) override { Log("rectangle", {l, t, w, h}); }
  void FillRectangle(PVInt32 l, PVInt32 t, PVInt32 w, PVInt32 h) override { Log("filled", {l, t, w, h}); }
  void DrawEllipse(PVInt32 l, PVInt32 t, PVInt32 size, bool filled) override {
    Log(filled ? "disc" : "circle", {l, t, size});
  }
  void DrawPicture(const PVImage&, PVInt32 l, PVInt32 t, PVInt32 w, PVInt32 h) override {
    Log("picture", {l, t, w, h});
  }
  std::u16string GetTagLabelText(const PVNode*, bool start) override { return start ? u"tag" : u"/tag"; }
  // Tag labels take room in the tags-on view and as the structure view's
  // start-only tags.
  PVInt32 MeasureTagLabel(std::u16string_view text, int) override {
    // With either switch on, "tag" measures 3 * 6 + 20 = 38; with both off it takes no width.
    return tagsOn || blockStartTagsOnly ? PVInt32(text.size()) * 6 + 20 : 0;
  }
  PVInt32 GetTagLabelHeight() override { return tagsOn || blockStartTagsOnly ? 16 : 0; }
  void DrawTagLabel(bool start, std::u16string_view text, const PVTextDecoration&, PVUInt16, PVInt32 x,
                    PVInt32 bottom) override {
    calls.push_back(std::string(start ? "start-tag " : "end-tag ") + pvToUtf8(std::u16string(text)) + " " +
                    std::to_string(x) + "," + std::to_string(bottom));
    // One entry for each tag line in calls, in the same order.
    tagFills.push_back(labelColours.tagFill);
  }
  void DrawEdgeLine(PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2, int style) override {
    Log("edge", {x1, y1, x2, y2, style});
  }
  void DrawDottedLine(PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2) override { Log("dotted", {x1, y1, x2, y2}); }
  void PushClip(PVInt32 l, PVInt32 t, PVInt32 w, PVInt32 h) override { Log("clip", {l, t, w, h}); }
  void PopClip() override { calls.push_back("unclip"); }
  PVInt32 MeasureLabel(std::u16string_view text) override { return PVInt32(text.size()) * 6 + 14; }
  PVInt32 GetLabelHeight() override { return 14; }
  void DrawLabel(std::u16string_view text, PVInt32 x, PVInt32 bottom) override {
    calls.push_back("label " + pvToUtf8(std::u16string(text)) + " " + std::to_string(x) + "," + std::to_string(bottom));
  }

  // A filled rectangle and the background colour it was filled with.
  struct Fill {
    PVInt32 x, y, width, height;
    PVUInt16 color;
  };

  PVFixedFontCache fonts{12};
  std::vector<Fill> fills;
  PVUInt16 color = 0;
  std::vector<std::string> calls;
  std::vector<PVUInt16> tagFills;  // the fill of each tag label drawn

private:
  // Log("fill", {0, 0, 90, 14}) adds the line "fill 0 0 90 14".
  void Log(const char* what, std::initializer_list<PVInt32> values) {
    std::string line = what;
    for (PVInt32 v : values) line += " " + std::to_string(v);
    calls.push_back(line);
  }
  int mode_ = 0;
  // The colour noted for fills made before SetBackgroundColor is first called.
  PVUInt16 background_ = 0xFFFF;
};

#pragma once

#include "forms/designer/format/larkformatcompare.h"
#include "forms/designer/freehand/larkfreehandview.h"

#include <functional>
#include <memory>
#include <string>

class CLarkVBPSOb;
class CLayerFmt;
class CPropOb;

// The character format the font box of the tool bar reports and asks for.
struct LarkCharFormat {
  PVUInt32 mask = 0;
  PVUInt32 effects = 0;
  PVInt32 height = 0;
  PVUInt8 charSet = 0;
  PVUInt8 pitchAndFamily = 0;
  std::string faceName;
};
inline constexpr PVUInt32 kLarkCfmFace = 0x20000000;
inline constexpr PVUInt32 kLarkCfmCharSet = 0x08000000;
inline constexpr PVUInt32 kLarkCfmSize = 0x80000000;

// The formatting view: the font, text-alignment and line and fill style
// buttons and the font, colour, zoom, layer and rotation boxes of the
// formatting tool bars act on the selection through the objects' property
// items, or on the form itself when no object is current.
class CLarkFmtViewL0 : public CFreeHandView {
public:
  // The property ids the formatting reads and writes; an object that does
  // not offer the first of a pair is asked for the second.
  static constexpr PVUInt32 kPropFont = 27158;
  static constexpr PVUInt32 kPropAlign = 27160, kPropAlignAlt = 27265;
  static constexpr PVUInt32 kPropFillColour = 27154;
  static constexpr PVUInt32 kPropLineColour = 27155, kPropLineColourAlt = 27153;
  static constexpr PVUInt32 kPropLineWidth = 27174, kPropLineWidthAlt = 27211;
  static constexpr PVUInt32 kPropLineStyle = 27168;
  static constexpr PVUInt32 kPropLineEnds = 27179;
  static constexpr PVUInt32 kPropFillPattern = 27042;
  static constexpr PVUInt32 kPropStyle = 27050;
  static constexpr PVUInt32 kPropAngle = 27049;
  // The commands.
  static constexpr PVUInt32 kCmdBold = 60580, kCmdItalic = 60581;
  static constexpr PVUInt32 kCmdAlignLeft = 60582, kCmdCentre = 60583, kCmdAlignRight = 60584;
  static constexpr PVUInt32 kCmdLineWidth = 60570, kCmdLineStyle = 60571, kCmdLineEnds = 60572;
  static constexpr PVUInt32 kCmdFillPattern = 60573, kCmdStyle = 60574;
  static constexpr PVUInt32 kCmdResetRotation = 60557;
  // The colour boxes' messages: lParam the colour.
  static constexpr PVUInt32 kMsgFillColour = 0x8201, kMsgLineColour = 0x8202;

  // The state of a command over the selection (Algorithms of the format
  // queries); found: some object, or the form, offers the property.
  LarkCommandState QueryFormat(LarkFormatCompare& compare, PVUInt32 id, PVUInt32 alt, bool& found);
  // Writes the integer on the current object (or the form) and the rest of
  // the selection as one undo step; with query reads it instead. Answers the value.
  PVInt32 SetIntFormat(PVInt32 value, PVUInt32 id, PVUInt32 alt = 0, bool query = false);
  // The same through the items' second integer accessor.
  PVInt32 SetLongFormat(PVInt32 value, PVUInt32 id, PVUInt32 alt = 0, bool query = false);
  using FontChange = std::function<void(LarkLogFont&)>;
  // Changes the font of the current object (or the form) and the rest of
  // the selection as one undo step: by the change, else by the format.
  void SetFontFormat(const FontChange* change, const LarkCharFormat* format);
  void ApplyFontChange(CLarkVBPSOb* object, std::unique_ptr<CPropOb> item, const FontChange* change,
                       const LarkCharFormat* format);

  bool OnDesignCommand(PVUInt32 id) override;
  std::optional<LarkCommandState> QueryDesignCommand(PVUInt32 id) override;
  std::intptr_t OnViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) override;

  // The boxes of the tool bars.
  // The font box asks for the selection's character format.
  LarkCharFormat OnFontBoxRequest();
  // The font box sets a character format.
  void OnFontBoxSet(const LarkCharFormat& format) { SetFontFormat(nullptr, &format); }
  void SetFormatBoxFocus(bool focus) { m_bFormatBoxFocus = focus; }
  bool HasFormatBoxFocus() const { return m_bFormatBoxFocus; }
  // A click into the view while the font box has the focus: true to
  // activate the view and swallow the click.
  bool OnMouseActivate() const { return m_bFormatBoxFocus; }
  struct ColourBoxState {
    bool enabled = false;
    bool indeterminate = false;
    LarkColor colour = -2;
  };
  ColourBoxState QueryColourBox(bool fill);
  struct ZoomBoxState {
    bool enabled = false;
    PVInt32 zoom = 100;
  };
  ZoomBoxState QueryZoomBox() const { return {IsDesignMode(), GetZoom()}; }
  struct LayerBoxState {
    bool enabled = false;
    CLayerFmt* layers = nullptr;
  };
  LayerBoxState QueryLayerBox();
  struct RotationBoxState {
    bool enabled = false;
    float angle = 0;  // sent to the box as the bits of a 32-bit float
  };
  RotationBoxState QueryRotationBox();

protected:
  // The object's item for the id, else for the alternative.
  static std::unique_ptr<CPropOb> FindItem(CLarkVBPSOb& object, PVUInt32 id, PVUInt32 alt);
  // The current object's item, or without a current object the form's own.
  std::unique_ptr<CPropOb> FindCurrentItem(PVUInt32 id, PVUInt32 alt);
  // What the current object stands for: itself, or the form.
  CLarkVBPSOb* CurrentTarget() const;
  PVInt32 SetIntegerFormat(PVInt32 value, PVUInt32 id, PVUInt32 alt, bool query, bool secondAccessor);
  // The value written with undo off, as a side effect of another format.
  void SetSideFormat(PVInt32 value, PVUInt32 id, PVUInt32 alt, bool secondAccessor);

  // The values the last capturing queries found first (-2 before one).
  LarkColor m_clrCaptured = -2;
  PVInt32 m_nCapturedWidth = -2;
  PVInt32 m_nCapturedStyle = -2;
  LarkLogFont m_capturedFont = NoCapturedFont();

private:
  static LarkLogFont NoCapturedFont() {
    LarkLogFont font;
    font.lfHeight = -2;
    return font;
  }
  std::optional<LarkCommandState> QueryFormatCommand(PVUInt32 id);
  void CycleInteger(PVUInt32 id, PVUInt32 alt, PVInt32 (*next)(PVInt32), bool secondAccessor);

  bool m_bFormatBoxFocus = false;
};

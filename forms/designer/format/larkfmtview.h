#pragma once

#include "forms/designer/format/larkfmtviewl0.h"
#include "forms/framework/larkcustomcolors.h"

// The formatting view with the drop-down palettes of the tool bars: fill
// and line colour, line width, line style, line ends, style and fill
// pattern; and the enable rules of the layout bar's drop-down buttons.
class CLarkFmtView : public CLarkFmtViewL0 {
public:
  static constexpr PVUInt32 kFillColourPalette = 60610, kLineColourPalette = 60611, kLineWidthPalette = 60612,
                            kLineStylePalette = 60613, kLineEndsPalette = 60614, kStylePalette = 60615,
                            kFillPatternPalette = 60616;
  // The palettes' notifications.
  static constexpr PVUInt32 kNotifyChoice = 1978, kNotifyChoiceAlt = 1981, kNotifyDefault = 1980,
                            kNotifyState = 1984, kNotifyCustomColours = 1985;
  // The layout bar's drop-down buttons.
  static constexpr PVUInt32 kCmdAlignGroup = 60532, kCmdSpacingGroup = 60533, kCmdCentringGroup = 60534,
                            kCmdSizeGroup = 60535, kCmdOrderGroup = 60536, kCmdZoomGroup = 60563;
  // List selections above this are no choice.
  static constexpr PVInt32 kMaxListIndex = 1000;

  // A choice on a palette: the colour of a colour palette, the selected
  // index of a list palette.
  void OnPaletteChoice(PVUInt32 palette, LarkColor colour, PVInt32 index);
  // The palette's default button: automatic colour, width 0, style 0, solid fill.
  void OnPaletteDefault(PVUInt32 palette);
  // What a palette shows: its answer (found 0 or 1, 2 indeterminate), and
  // the colour or the list entry it shows when not indeterminate.
  struct PaletteState {
    int result = 0;
    bool autoColour = false;            // colour palettes: the automatic colour is offered
    std::optional<LarkColor> colour;    // colour palettes
    std::optional<PVInt32> entry;       // list palettes
  };
  PaletteState QueryPalette(PVUInt32 palette);
  // The custom colours the colour palettes offer: the form's.
  LarkCustomColors* OnCustomColoursRequest() { return GetCustomColors(); }

  std::optional<LarkCommandState> QueryDesignCommand(PVUInt32 id) override;

  LarkColor GetLastFillColour() const { return m_clrLastFill; }
  LarkColor GetLastLineColour() const { return m_clrLastLine; }

private:
  bool m_bOfferAutoColour = true;
  LarkColor m_clrLastFill = -1;
  LarkColor m_clrLastLine = -1;
};

// The drop-down palettes of the formatting tool bars and the layout bar's
// enable rules.
#include "forms/designer/format/larkfmtview.h"

#include <algorithm>

// Colour palettes return before the index is looked at, so their index may hold anything. The list
// palettes use only the index and ignore the colour.
void CLarkFmtView::OnPaletteChoice(PVUInt32 palette, LarkColor colour, PVInt32 index) {
  switch (palette) {
    case kFillColourPalette:
      SetIntFormat(colour, kPropFillColour);
      m_clrLastFill = colour;
      return;
    case kLineColourPalette:
      SetIntFormat(colour, kPropLineColour, kPropLineColourAlt);
      m_clrLastLine = colour;
      return;
    default: break;
  }
  if (index < 0 || index > kMaxListIndex) return;
  switch (palette) {
    case kLineWidthPalette:
      // Widths start at 1 in the list: entry 0 writes 1 and entry 2 writes 3. Width 0 is left to
      // the default button.
      SetLongFormat(index + 1, kPropLineWidth, kPropLineWidthAlt);
      // A width other than 1 goes with line style 0, and below a style other than 0 goes with
      // width 1. Both places must keep this pairing, as must the commands in the base class.
      if (index != 0) SetSideFormat(0, kPropLineStyle, 0, false);
      break;
    case kLineStylePalette:
      SetIntFormat(index, kPropLineStyle);
      if (index != 0) SetSideFormat(1, kPropLineWidth, kPropLineWidthAlt, true);
      break;
    case kLineEndsPalette: SetIntFormat(index, kPropLineEnds); break;
    // Shifted by one like the widths, since style 0 belongs to the default button.
    case kStylePalette: SetIntFormat(index + 1, kPropStyle); break;
    case kFillPatternPalette: SetIntFormat(index, kPropFillPattern); break;
    default: break;
  }
}

void CLarkFmtView::OnPaletteDefault(PVUInt32 palette) {
  switch (palette) {
    case kFillColourPalette:
    // Going through OnPaletteChoice also resets the remembered last colour to -1, which a direct
    // write would not do.
    case kLineColourPalette: OnPaletteChoice(palette, -1, 0); break;
    case kLineWidthPalette: SetLongFormat(0, kPropLineWidth, kPropLineWidthAlt); break;
    case kStylePalette: SetIntFormat(0, kPropStyle); break;
    case kFillPatternPalette: SetIntFormat(99, kPropFillPattern); break;
    default: break;
  }
}

// Answers from the selection through QueryFormat. The compare object leaves the value in a member
// of the view, and that value is then turned into a colour or a list entry.
CLarkFmtView::PaletteState CLarkFmtView::QueryPalette(PVUInt32 palette) {
  PaletteState state;
  bool found = false;
  if (palette == kFillColourPalette || palette == kLineColourPalette) {
    state.autoColour = m_bOfferAutoColour;
    // Preset because nothing is compared when no object has the property; the state then carries
    // -2 with result 0.
    m_clrCaptured = -2;
    LarkIntCompare compare(std::nullopt, false, &m_clrCaptured);
    const LarkCommandState query = palette == kFillColourPalette
                                       ? QueryFormat(compare, kPropFillColour, 0, found)
                                       : QueryFormat(compare, kPropLineColour, kPropLineColourAlt, found);
    state.result = query.check == 2 ? 2 : found ? 1 : 0;
    if (query.check != 2) state.colour = m_clrCaptured;
    return state;
  }
  PVUInt32 prop = 0, alt = 0;
  bool second = false;
  // The width palette captures into its own member; the other list palettes share this one.
  PVInt32* capture = &m_nCapturedStyle;
  switch (palette) {
    case kLineWidthPalette: prop = kPropLineWidth, alt = kPropLineWidthAlt, second = true, capture = &m_nCapturedWidth; break;
    case kLineStylePalette: prop = kPropLineStyle; break;
    case kLineEndsPalette: prop = kPropLineEnds; break;
    case kStylePalette: prop = kPropStyle; break;
    case kFillPatternPalette: prop = kPropFillPattern; break;
    default: return state;
  }
  LarkIntCompare compare(std::nullopt, second, capture);
  const LarkCommandState query = QueryFormat(compare, prop, alt, found);
  state.result = query.check == 2 ? 2 : found ? 1 : 0;
  // The captured value is not reset for list palettes, so it must not be read unless this query
  // found an item and the values agree.
  if (!found || query.check == 2) return state;
  switch (palette) {
    case kLineWidthPalette: state.entry = LarkLineWidthEntry(*capture); break;
    case kStylePalette: state.entry = LarkStyleEntry(*capture); break;
    case kFillPatternPalette: state.entry = LarkFillPatternEntry(*capture); break;
    // Line style and line ends write the index unchanged, so the stored value is the entry itself.
    default: state.entry = *capture; break;
  }
  return state;
}

std::optional<LarkCommandState> CLarkFmtView::QueryDesignCommand(PVUInt32 id) {
  const std::vector<CLarkOb*>& selection = GetSelection();
  switch (id) {
    case kCmdAlignGroup:
    case kCmdSizeGroup: return LarkCommandState{IsDesignMode() && HasMultiSelection(), 0};
    case kCmdCentringGroup:
    case kCmdOrderGroup: return LarkCommandState{IsDesignMode() && GetCurrentObject() != nullptr, 0};
    case kCmdSpacingGroup: {
      const bool ungrouped =
          std::none_of(selection.begin(), selection.end(), [](const CLarkOb* object) { return object->IsGrouped(); });
      // Spacing needs three or more objects, and one grouped object among them is enough to
      // disable it.
      return LarkCommandState{IsDesignMode() && selection.size() > 2 && ungrouped, 0};
    }
    case kCmdZoomGroup: return LarkCommandState{IsDesignMode(), 0};
    default: return CLarkFmtViewL0::QueryDesignCommand(id);
  }
}

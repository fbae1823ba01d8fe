// The formatting commands of the design view over the objects' property
// items: the queries that enable and check them, the integer and font
// writes, the font, colour, zoom, layer and rotation boxes.
#include "forms/designer/format/larkfmtviewl0.h"

#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/viewobs/larkviewob.h"

#include <limits>

namespace {

// Bold and Italic act on a font of no height as on the form's default font.
void takeDefaultFontWhenEmpty(LarkLogFont& font) {
  // The whole default font is taken, not just its height, so the toggle that follows starts from
  // the default's weight and slant.
  if (font.lfHeight == 0) font = LarkGetSettings()->m_defaultFont.m_logFont;
}

void toggleBold(LarkLogFont& font) {
  takeDefaultFontWhenEmpty(font);
  // A weight that is neither of the two constants turns bold first.
  font.lfWeight = font.lfWeight == kLarkBoldWeight ? kLarkNormalWeight : kLarkBoldWeight;
}

void toggleItalic(LarkLogFont& font) {
  takeDefaultFontWhenEmpty(font);
  font.lfItalic = font.lfItalic ? 0 : 1;
}

// Runs 0, 1, 2, 3, 4 and back to 0: (4 + 1) % 5 is 0. The style command steps through the same
// five values.
PVInt32 nextLineStyle(PVInt32 style) { return (style + 1) % 5; }
PVInt32 nextLineEnds(PVInt32 ends) { return (ends + 1) % 4; }

}  // namespace

// An alt of 0 means there is no second property to try. The caller owns the item and must expect
// null.
std::unique_ptr<CPropOb> CLarkFmtViewL0::FindItem(CLarkVBPSOb& object, PVUInt32 id, PVUInt32 alt) {
  std::unique_ptr<CPropOb> item = object.CreatePropItem(id, false);
  if (!item && alt) item = object.CreatePropItem(alt, false);
  return item;
}

// The view's own properties are used only when there is no current object. A current object that
// lacks the property gives null, not the view's item.
std::unique_ptr<CPropOb> CLarkFmtViewL0::FindCurrentItem(PVUInt32 id, PVUInt32 alt) {
  if (CLarkOb* current = GetCurrentObject()) return FindItem(*current, id, alt);
  std::unique_ptr<CPropOb> item = CreateViewPropItem(id);
  if (!item && alt) item = CreateViewPropItem(alt);
  return item;
}

// Must choose the same target as FindCurrentItem, because writers change that item and then update
// the object returned here.
CLarkVBPSOb* CLarkFmtViewL0::CurrentTarget() const {
  if (CLarkOb* current = GetCurrentObject()) return current;
  return GetViewObject();
}

// Starts from the current object's item or, failing that, from the first later selected object
// that has one. The other loops in this class also begin at index 1, treating entry 0 as the
// current object. A found item enables the command only in design mode.
LarkCommandState CLarkFmtViewL0::QueryFormat(LarkFormatCompare& compare, PVUInt32 id, PVUInt32 alt, bool& found) {
  const std::vector<CLarkOb*>& selection = GetSelection();
  std::unique_ptr<CPropOb> first = FindCurrentItem(id, alt);
  for (std::size_t i = 1; !first && i < selection.size(); ++i) first = FindItem(*selection[i], id, alt);
  found = first != nullptr;
  int result = 0;
  if (first) {
    // The first item must be compared with true before the rest, as it sets what the others are
    // measured against.
    result = compare.Compare(*first, true);
    for (std::size_t i = 1; i < selection.size(); ++i) {
      const std::unique_ptr<CPropOb> item = FindItem(*selection[i], id, alt);
      // The comparison ends at the first object without the property; objects after it do not
      // affect the answer.
      if (!item) break;
      // A 2 for differing values sticks, whatever later objects answer. With values 3, 5, 3 the
      // result stays 2.
      if (compare.Compare(*item, false) == 2) result = 2;
    }
  }
  return {IsDesignMode() && found, found ? result : 0};
}

PVInt32 CLarkFmtViewL0::SetIntFormat(PVInt32 value, PVUInt32 id, PVUInt32 alt, bool query) {
  return SetIntegerFormat(value, id, alt, query, false);
}

PVInt32 CLarkFmtViewL0::SetLongFormat(PVInt32 value, PVUInt32 id, PVUInt32 alt, bool query) {
  return SetIntegerFormat(value, id, alt, query, true);
}

// Serves as reader and writer. With query set it returns the first value found and changes
// nothing, and value is ignored. Otherwise it writes to the current target and to the other
// selected objects that have the property, and returns the value even if none had it.
PVInt32 CLarkFmtViewL0::SetIntegerFormat(PVInt32 value, PVUInt32 id, PVUInt32 alt, bool query, bool secondAccessor) {
  // The undo step is pushed ahead of the first write, so it is made while the objects still have
  // their old values.
  if (!query) PushUndoStep(MakeUndoStep(kLarkUndoProperty), false);
  // A copy, so the loops below do not depend on the live selection while objects are being
  // updated.
  const std::vector<CLarkOb*> selection = GetSelection();
  std::unique_ptr<CPropOb> item = FindCurrentItem(id, alt);
  if (query) {
    for (std::size_t i = 1; !item && i < selection.size(); ++i) item = FindItem(*selection[i], id, alt);
    // An item without a readable integer counts as 0, the same as no item.
    return item ? LarkReadItemInteger(*item, secondAccessor).value_or(0) : 0;
  }
  if (item) {
    LarkWriteItemInteger(*item, value, secondAccessor);
    // The item is released before its object is updated, here and in ApplyFontChange.
    item.reset();
    if (CLarkVBPSOb* target = CurrentTarget()) target->Update(false, 0);
  }
  // Writing and updating are separate passes: no object in this list is updated until the last one
  // has its new value.
  std::vector<CLarkOb*> written;
  for (std::size_t i = 1; i < selection.size(); ++i) {
    std::unique_ptr<CPropOb> other = FindItem(*selection[i], id, alt);
    if (!other) continue;
    LarkWriteItemInteger(*other, value, secondAccessor);
    written.push_back(selection[i]);
  }
  for (CLarkOb* object : written) object->Update(false, 0);
  // Comes after the updates, so the bounds are worked out from the objects as changed.
  UpdateGroupBounds();
  return value;
}

// Writes a property that has to follow another one, with undo switched off so that the main
// write's step stands for both. The former undo setting is put back rather than simply switched
// on, so a caller that had undo off keeps it off.
void CLarkFmtViewL0::SetSideFormat(PVInt32 value, PVUInt32 id, PVUInt32 alt, bool secondAccessor) {
  const bool undo = SetUndoEnabled(false);
  SetIntegerFormat(value, id, alt, false, secondAccessor);
  SetUndoEnabled(undo);
}

// Takes either a function that edits the font or a format with a mask; if both are given, the
// function is used. One undo step is pushed before the current target and the rest of the
// selection are changed.
void CLarkFmtViewL0::SetFontFormat(const FontChange* change, const LarkCharFormat* format) {
  PushUndoStep(MakeUndoStep(kLarkUndoProperty), false);
  ApplyFontChange(CurrentTarget(), FindCurrentItem(kPropFont, 0), change, format);
  const std::vector<CLarkOb*> selection = GetSelection();
  for (std::size_t i = 1; i < selection.size(); ++i)
    ApplyFontChange(selection[i], FindItem(*selection[i], kPropFont, 0), change, format);
  UpdateGroupBounds();
}

void CLarkFmtViewL0::ApplyFontChange(CLarkVBPSOb* object, std::unique_ptr<CPropOb> item, const FontChange* change,
                                     const LarkCharFormat* format) {
  // Objects without a font property are passed over, so a mixed selection can be formatted.
  if (!object || !item) return;
  CLarkFont font;
  // If the font cannot be read, the change is applied to a newly constructed CLarkFont.
  if (const std::optional<LarkLogFont> current = LarkReadItemFont(*item)) font.m_logFont = *current;
  if (change) {
    (*change)(font.m_logFont);
  } else if (format) {
    // Only fields whose mask bit is set are replaced. A size-only format therefore keeps the
    // object's own face, pitch and character set.
    if (format->mask & kLarkCfmFace) {
      font.m_logFont.lfFaceName = format->faceName;
      font.m_logFont.lfPitchAndFamily = format->pitchAndFamily;
    }
    if (format->mask & kLarkCfmCharSet) font.m_logFont.lfCharSet = format->charSet;
    if (format->mask & kLarkCfmSize) font.m_logFont.lfHeight = format->height;
  }
  item->SetString(font.ToText());
  item.reset();
  object->Update(false, 0);
}

void CLarkFmtViewL0::CycleInteger(PVUInt32 id, PVUInt32 alt, PVInt32 (*next)(PVInt32), bool secondAccessor) {
  // The next value is worked out from the first object with the property and written to the whole
  // selection, so differing objects end up equal. With line ends 3 and 1, both become 0.
  const PVInt32 current = SetIntegerFormat(0, id, alt, true, secondAccessor);
  SetIntegerFormat(next(current), id, alt, false, secondAccessor);
}

bool CLarkFmtViewL0::OnDesignCommand(PVUInt32 id) {
  const std::optional<LarkCommandState> state = QueryFormatCommand(id);
  if (!state) return CFreeHandView::OnDesignCommand(id);
  // A known but disabled command is reported as handled, so it does not fall through to the base
  // class.
  if (!state->enabled) return true;
  switch (id) {
    case kCmdBold: {
      const FontChange change = toggleBold;
      SetFontFormat(&change, nullptr);
      break;
    }
    case kCmdItalic: {
      const FontChange change = toggleItalic;
      SetFontFormat(&change, nullptr);
      break;
    }
    case kCmdAlignLeft: SetIntFormat(0, kPropAlign, kPropAlignAlt); break;
    // The numbers 0, 6 and 2 must match those in QueryFormatCommand, or the bar would check a
    // different alignment from the one written.
    case kCmdCentre: SetIntFormat(6, kPropAlign, kPropAlignAlt); break;
    case kCmdAlignRight: SetIntFormat(2, kPropAlign, kPropAlignAlt); break;
    case kCmdLineWidth: {
      // The last argument makes this a read; the 0 is not written. Reading and writing both use
      // the second accessor for widths.
      const PVInt32 width = LarkNextLineWidth(SetLongFormat(0, kPropLineWidth, kPropLineWidthAlt, true));
      SetLongFormat(width, kPropLineWidth, kPropLineWidthAlt);
      if (width != 1) SetSideFormat(0, kPropLineStyle, 0, false);
      break;
    }
    case kCmdLineStyle: {
      const PVInt32 style = nextLineStyle(SetIntFormat(0, kPropLineStyle, 0, true));
      SetIntFormat(style, kPropLineStyle);
      // Same pairing as in the palettes: a style other than 0 brings the width to 1.
      if (style != 0) SetSideFormat(1, kPropLineWidth, kPropLineWidthAlt, true);
      break;
    }
    case kCmdLineEnds: CycleInteger(kPropLineEnds, 0, nextLineEnds, false); break;
    case kCmdFillPattern: CycleInteger(kPropFillPattern, 0, LarkNextFillPattern, false); break;
    case kCmdStyle: CycleInteger(kPropStyle, 0, nextLineStyle, false); break;
    default: return CFreeHandView::OnDesignCommand(id);  // the reset of the rotation is the design view's
  }
  return true;
}

// Formatting ids are answered here first; only those that QueryFormatCommand does not know reach
// the base class.
std::optional<LarkCommandState> CLarkFmtViewL0::QueryDesignCommand(PVUInt32 id) {
  if (std::optional<LarkCommandState> state = QueryFormatCommand(id)) return state;
  return CFreeHandView::QueryDesignCommand(id);
}

// Also decides which ids OnDesignCommand treats as formatting: a new command needs a case here as
// well as there, since no value sends it to the base class.
std::optional<LarkCommandState> CLarkFmtViewL0::QueryFormatCommand(PVUInt32 id) {
  bool found = false;
  const auto integer = [&](std::optional<PVInt32> expected, PVUInt32 prop, PVUInt32 alt, bool second) {
    LarkIntCompare compare(expected, second);
    return QueryFormat(compare, prop, alt, found);
  };
  switch (id) {
    case kCmdBold:
    case kCmdItalic: {
      LarkFontCompare compare(id == kCmdBold ? LarkFontCompare::Test::Bold : LarkFontCompare::Test::Italic);
      return QueryFormat(compare, kPropFont, 0, found);
    }
    case kCmdAlignLeft: return integer(0, kPropAlign, kPropAlignAlt, false);
    case kCmdCentre: return integer(6, kPropAlign, kPropAlignAlt, false);
    case kCmdAlignRight: return integer(2, kPropAlign, kPropAlignAlt, false);
    // The cycling commands expect no particular value, as they have no single state to check.
    case kCmdLineWidth: return integer(std::nullopt, kPropLineWidth, kPropLineWidthAlt, true);
    case kCmdLineStyle: return integer(std::nullopt, kPropLineStyle, 0, false);
    case kCmdLineEnds: return integer(std::nullopt, kPropLineEnds, 0, false);
    case kCmdFillPattern: return integer(std::nullopt, kPropFillPattern, 0, false);
    case kCmdStyle: return integer(std::nullopt, kPropStyle, 0, false);
    case kCmdResetRotation: {
      LarkDoubleCompare compare;
      // Must run before compare.First() is read below, because the query fills it.
      LarkCommandState state = QueryFormat(compare, kPropAngle, 0, found);
      const bool grouped = std::any_of(GetSelection().begin(), GetSelection().end(),
                                       [](const CLarkOb* object) { return object->IsGrouped(); });
      const bool turned = compare.First() && *compare.First() != 0.0;
      // Enabled only when the first angle compared is not 0 and no selected object is grouped. The
      // check is 2 for differing angles and otherwise 0, never 1.
      return LarkCommandState{IsDesignMode() && found && !grouped && turned, state.check == 2 ? 2 : 0};
    }
    default: return std::nullopt;
  }
}

std::intptr_t CLarkFmtViewL0::OnViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) {
  switch (message) {
    case kMsgFillColour: SetIntFormat(PVInt32(lParam), kPropFillColour); return 0;
    case kMsgLineColour: SetIntFormat(PVInt32(lParam), kPropLineColour, kPropLineColourAlt); return 0;
    default: return CFreeHandView::OnViewMessage(message, wParam, lParam);
  }
}

// Two fields carry three answers. A mask bit means the value is common to the objects compared, an
// effects bit means no font was found, and neither bit means the values differ. Face and size are
// asked separately, so fonts of one face in sizes 10 and 12 give the face but no size.
LarkCharFormat CLarkFmtViewL0::OnFontBoxRequest() {
  LarkCharFormat format;
  bool found = false;
  LarkFontCompare face(LarkFontCompare::Test::Face, &m_capturedFont);
  const LarkCommandState faceState = QueryFormat(face, kPropFont, 0, found);
  if (!found) {
    format.effects |= kLarkCfmFace | kLarkCfmCharSet;
  } else if (faceState.check != 2) {
    format.mask |= kLarkCfmFace | kLarkCfmCharSet;
    // Copied out before the size query, which captures into the same m_capturedFont.
    format.faceName = m_capturedFont.lfFaceName;
    format.pitchAndFamily = m_capturedFont.lfPitchAndFamily;
    format.charSet = m_capturedFont.lfCharSet;
  }
  LarkFontCompare size(LarkFontCompare::Test::Size, &m_capturedFont);
  const LarkCommandState sizeState = QueryFormat(size, kPropFont, 0, found);
  if (!found) {
    format.effects |= kLarkCfmSize;
  } else if (sizeState.check != 2) {
    format.mask |= kLarkCfmSize;
    format.height = m_capturedFont.lfHeight;
  }
  return format;
}

CLarkFmtViewL0::ColourBoxState CLarkFmtViewL0::QueryColourBox(bool fill) {
  bool found = false;
  LarkIntCompare compare(std::nullopt, false, &m_clrCaptured);
  const LarkCommandState state = fill ? QueryFormat(compare, kPropFillColour, 0, found)
                                      : QueryFormat(compare, kPropLineColour, kPropLineColourAlt, found);
  // The colour is meaningful only when found is true and the values do not differ; otherwise the
  // member may hold the result of an earlier query.
  return {found, state.check == 2, m_clrCaptured};
}

CLarkFmtViewL0::LayerBoxState CLarkFmtViewL0::QueryLayerBox() {
  if (!IsDesignMode()) return {};
  // The pointer refers to the view's own layers; the box does not own them.
  return {true, &Layers()};
}

CLarkFmtViewL0::RotationBoxState CLarkFmtViewL0::QueryRotationBox() {
  const auto angleOf = [](const CLarkOb& object) {
    // An object without geometry counts as not turned.
    return object.GetGeometry() ? object.GetGeometry()->m_dAngle : 0.0;
  };
  // A single object that cannot rotate falls through to the group test, where the CanRotate check
  // gives the empty state.
  if (CLarkOb* single = GetSingleSelection(); single && single->CanRotate())
    return {true, float(angleOf(*single))};
  const std::vector<CLarkOb*>& selection = GetSelection();
  // Several objects share an angle in the box only when they have a common group; a negative id
  // means they have none.
  if (selection.empty() || GetCommonGroupId(selection) < 0) return {};
  // The angles are compared exactly as doubles, so even a tiny difference within the group empties
  // the box. The narrowing to float happens only in the result.
  const double angle = angleOf(*selection.front());
  for (const CLarkOb* member : selection)
    if (!member->CanRotate() || angleOf(*member) != angle) return {};
  return {true, float(angle)};
}

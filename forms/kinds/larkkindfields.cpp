/*
 * Turns a form object into a list of name and text pairs by asking, through dynamic_cast, which
 * kind it is. LarkKindFields writes the entries common to objects and controls, then passes the
 * same list to the helper of each kind that matches. A helper appends the design fields first and
 * then tests for the run-time class to add that class's extra fields. Nothing is sorted
 * afterwards, so the order of the calls is the order of the result. The object is only read.
 */
#include "forms/kinds/larkkindfields.h"

#include "forms/kinds/larkbutton.h"
#include "forms/kinds/larkcombo.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkkindpictures.h"
#include "forms/kinds/larkmledit.h"
#include "forms/kinds/larkslider.h"
#include "forms/kinds/larkspinner.h"

#include <cstdio>

namespace {

// Capital digits without leading zeros: 0 gives "0x0", and a signed -1 cast by the caller gives
// "0xFFFFFFFF". That longest form takes ten characters and the end mark, so the buffer is wide
// enough.
std::string hex(PVUInt32 value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

// Fifteen significant digits hide binary rounding, so 0.1 reads "0.1", while very small or large
// values turn to exponents, as 1e-7 to "1e-07". std::to_string would cut that value to "0.000000".
// The longest result, with sign, point and a three-digit exponent, stays well below 40 characters.
std::string number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

// Only the face and the height are told, as in "Arial -13"; the height keeps its sign. Two fonts
// that differ in weight or slant alone therefore give the same text.
std::string font(const CLarkFont& font) {
  return font.m_logFont.lfFaceName + " " + std::to_string(font.m_logFont.lfHeight);
}

// A kind of 2 with the text Total gives: kind 2 "Total". An empty text still shows its pair of
// quotes, and quotes inside the text are not escaped, so the result is for reading rather than for
// parsing back.
std::string binding(const CLarkBinding& binding) {
  return "kind " + std::to_string(binding.m_nKind) + " \"" + binding.m_strText + "\"";
}

// Styles and colours go out in hexadecimal, where single bits and colour parts can be told apart;
// counts and ids go out in decimal.
void addCombo(const CComboOb& combo, LarkKindFieldList& out) {
  out.emplace_back("accelerator", std::to_string(combo.m_nAccelerator));
  out.emplace_back("use colours", std::to_string(combo.m_nUseColors));
  out.emplace_back("BackColor", hex(PVUInt32(combo.m_clrBack)));
  out.emplace_back("ForeColor", hex(PVUInt32(combo.m_clrFore)));
  out.emplace_back("font", font(combo.m_font));
  out.emplace_back("extra style", hex(PVUInt32(combo.m_nExtraStyle)));
  out.emplace_back("items", std::to_string(combo.m_items.m_items.size()));
  // Each choice adds an entry of the same name, "item", so names in the list are not unique and a
  // map keyed by name would lose choices. Two choices give "items" with "2", then two "item"
  // entries such as "Red = 1".
  for (const CChoiceItem& item : combo.m_items.m_items)
    out.emplace_back("item", item.m_strText + " = " + std::to_string(item.m_nValue));
  out.emplace_back("drop-down rows", std::to_string(combo.m_nDropRows));
  out.emplace_back("sort style", hex(PVUInt32(combo.m_nSortStyle)));
  out.emplace_back("combo type", std::to_string(combo.m_nComboType));
  // A combo that is not a CComboRt ends with its combo type; these four entries exist for the
  // run-time class alone.
  if (const auto* rt = dynamic_cast<const CComboRt*>(&combo)) {
    out.emplace_back("selected value", hex(rt->m_nSelValue));
    out.emplace_back("text", rt->m_strText);
    out.emplace_back("value id", std::to_string(rt->m_nValueID));
    out.emplace_back("button mode", std::to_string(rt->m_nButtonMode));
  }
}

// Serves the whole family of edits. The tests further down are separate ifs, so an object that
// passes several of them gets each group, in the order written here.
void addEdit(const CEditCtrlL0& edit, LarkKindFieldList& out) {
  // The bullets are put in before the text enters the list, so a password reaches the caller only
  // as its length.
  out.emplace_back("text", edit.IsPassword() ? LarkPasswordBullets(edit.m_strText) : edit.m_strText);
  out.emplace_back("use colours", std::to_string(edit.m_nUseColors));
  out.emplace_back("BackColor", hex(PVUInt32(edit.m_clrBack)));
  out.emplace_back("ForeColor", hex(PVUInt32(edit.m_clrFore)));
  out.emplace_back("font", font(edit.m_font));
  out.emplace_back("value id", std::to_string(edit.m_nValueID));
  out.emplace_back("help button mode", std::to_string(edit.m_nHelpMode));
  out.emplace_back("accelerator", std::to_string(edit.m_nAccelerator));
  out.emplace_back("case style", hex(PVUInt32(edit.m_nCase)));
  out.emplace_back("alignment", std::to_string(edit.m_nAlign));
  out.emplace_back("border style", hex(PVUInt32(edit.m_nBorder)));
  out.emplace_back("read-only style", hex(PVUInt32(edit.m_nReadOnly)));
  if (const auto* integer = dynamic_cast<const CEditLongOb*>(&edit)) {
    out.emplace_back("minimum", std::to_string(integer->m_nMinimum));
    out.emplace_back("maximum", std::to_string(integer->m_nMaximum));
  }
  // Floating-point limits need number(): std::to_string would print six fixed decimals and lose
  // small limits.
  if (const auto* decimal = dynamic_cast<const CEditDblOb*>(&edit)) {
    out.emplace_back("minimum", number(decimal->m_dMinimum));
    out.emplace_back("maximum", number(decimal->m_dMaximum));
  }
  // These are the bindings of the limits, listed besides the fixed minimum and maximum that an
  // integer or decimal edit adds above.
  if (const auto* limits = dynamic_cast<const CEditNumberOb*>(&edit)) {
    out.emplace_back("MinimumEq", binding(limits->m_bindMinimum));
    out.emplace_back("MaximumEq", binding(limits->m_bindMaximum));
  }
  if (const auto* multi = dynamic_cast<const CMLEditOb*>(&edit)) {
    out.emplace_back("line count", std::to_string(multi->m_nLineCount));
    out.emplace_back("horizontal scroll style", hex(PVUInt32(multi->m_nHScroll)));
    out.emplace_back("vertical scroll style", hex(PVUInt32(multi->m_nVScroll)));
  }
}

void addButton(const CBtnCtrlOb& button, LarkKindFieldList& out) {
  out.emplace_back("Text", button.m_strText);
  out.emplace_back("font", font(button.m_font));
  out.emplace_back("Default", hex(PVUInt32(button.m_nDefault)));
  out.emplace_back("BackColor", hex(PVUInt32(button.m_clrBack)));
  out.emplace_back("ForeColor", hex(PVUInt32(button.m_clrFore)));
  // Kind and file name share one entry, as in 1 "ok.bmp", without the word "kind" that binding()
  // puts in front.
  out.emplace_back("bitmap", std::to_string(button.m_bitmap.m_nKind) + " \"" + button.m_bitmap.m_strFileName + "\"");
  out.emplace_back("Layout", std::to_string(button.m_nLayout));
  out.emplace_back("ButtonShape", std::to_string(button.m_nButtonShape));
  out.emplace_back("Alignment", std::to_string(button.m_nAlignment));
  out.emplace_back("SpacerWidth", std::to_string(button.m_nSpacerWidth));
  // The click binding, button type and file path belong to the run-time button; other buttons end
  // with the spacer width.
  if (const auto* rt = dynamic_cast<const CBtnRteOb*>(&button)) {
    out.emplace_back("ButtonType", std::to_string(rt->m_nButtonType));
    out.emplace_back("file path", rt->m_strFilePath);
    out.emplace_back("OnClick", binding(rt->m_bindOnClick));
  }
}

void addSpinner(const CSpinnerOb& spinner, LarkKindFieldList& out) {
  out.emplace_back("Accelerator", std::to_string(spinner.m_nAccelerator));
  out.emplace_back("BackColor", hex(PVUInt32(spinner.m_clrBack)));
  out.emplace_back("Orientation", hex(PVUInt32(spinner.m_nOrientation)));
  out.emplace_back("WrapAround", hex(PVUInt32(spinner.m_nWrapAround)));
  out.emplace_back("EditBuddy", hex(PVUInt32(spinner.m_nEditBuddy)));
  out.emplace_back("DecimalBase", std::to_string(spinner.m_nDecimalBase));
  out.emplace_back("IncrAccelerator", std::to_string(spinner.m_nIncrAccelerator));
  // The limits of a spinner are bindings held by the run-time class, so a design spinner lists
  // none.
  if (const auto* rt = dynamic_cast<const CSpinnerRt*>(&spinner)) {
    out.emplace_back("hot spot", std::to_string(rt->m_nHotSpot));
    out.emplace_back("ValueID", std::to_string(rt->m_nValueID));
    out.emplace_back("MinimumEq", binding(rt->m_bindMinimumEq));
    out.emplace_back("MaximumEq", binding(rt->m_bindMaximumEq));
  }
}

void addSlider(const CSliderOb& slider, LarkKindFieldList& out) {
  out.emplace_back("BackColor", hex(PVUInt32(slider.m_clrBack)));
  out.emplace_back("Orientation", hex(PVUInt32(slider.m_nOrientation)));
  out.emplace_back("TickStyle", hex(PVUInt32(slider.m_nTickStyle)));
  out.emplace_back("Position", std::to_string(slider.m_nPosition));
  out.emplace_back("AutoTicks", hex(PVUInt32(slider.m_nAutoTicks)));
  out.emplace_back("TickFrequency", std::to_string(slider.m_nTickFrequency));
  out.emplace_back("Accelerator", std::to_string(slider.m_nAccelerator));
  // Same pattern as the spinner, with the display id as one more entry at the end.
  if (const auto* rt = dynamic_cast<const CSliderRt*>(&slider)) {
    out.emplace_back("hot spot", std::to_string(rt->m_nHotSpot));
    out.emplace_back("ValueID", std::to_string(rt->m_nValueID));
    out.emplace_back("MinimumEq", binding(rt->m_bindMinimumEq));
    out.emplace_back("MaximumEq", binding(rt->m_bindMaximumEq));
    out.emplace_back("DisplayID", std::to_string(rt->m_nDisplayID));
  }
}

}  // namespace

// The class name comes from the object's form class record, so it names the actual class even
// though the parameter is the base.
LarkKindFieldList LarkKindFields(const CLarkOb& object) {
  LarkKindFieldList out;
  out.emplace_back("class", object.GetFormClass().name);
  out.emplace_back("name", object.m_strName);
  if (const auto* ctrl = dynamic_cast<const CLarkCtrl*>(&object)) {
    out.emplace_back("Group", hex(PVUInt32(ctrl->m_nGroup)));
    out.emplace_back("TabStop", hex(PVUInt32(ctrl->m_nTabStop)));
  }
  // A failed cast gives null and skips the helper. An object that matches none of these tests
  // keeps just the entries added so far: class and name, and Group and TabStop if it is a control.
  if (const auto* combo = dynamic_cast<const CComboOb*>(&object)) addCombo(*combo, out);
  if (const auto* edit = dynamic_cast<const CEditCtrlL0*>(&object)) addEdit(*edit, out);
  if (const auto* button = dynamic_cast<const CBtnCtrlOb*>(&object)) addButton(*button, out);
  if (const auto* spinner = dynamic_cast<const CSpinnerOb*>(&object)) addSpinner(*spinner, out);
  if (const auto* slider = dynamic_cast<const CSliderOb*>(&object)) addSlider(*slider, out);
  if (const auto* ticks = dynamic_cast<const CTicksOb*>(&object)) {
    out.emplace_back("BackColor", hex(PVUInt32(ticks->m_clrBack)));
    out.emplace_back("ForeColor", hex(PVUInt32(ticks->m_clrFore)));
    out.emplace_back("TickSide", std::to_string(ticks->m_nTickSide));
    out.emplace_back("TickCount", std::to_string(ticks->m_nTickCount));
  }
  return out;
}

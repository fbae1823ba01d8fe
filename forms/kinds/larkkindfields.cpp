#include "forms/kinds/larkkindfields.h"

#include "forms/kinds/larkcombo.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkkindpictures.h"
#include "forms/kinds/larkmledit.h"

#include <cstdio>

namespace {

std::string hex(PVUInt32 value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

std::string number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string font(const CLarkFont& font) {
  return font.m_logFont.lfFaceName + " " + std::to_string(font.m_logFont.lfHeight);
}

std::string binding(const CLarkBinding& binding) {
  return "kind " + std::to_string(binding.m_nKind) + " \"" + binding.m_strText + "\"";
}

void addCombo(const CComboOb& combo, LarkKindFieldList& out) {
  out.emplace_back("accelerator", std::to_string(combo.m_nAccelerator));
  out.emplace_back("use colours", std::to_string(combo.m_nUseColors));
  out.emplace_back("BackColor", hex(PVUInt32(combo.m_clrBack)));
  out.emplace_back("ForeColor", hex(PVUInt32(combo.m_clrFore)));
  out.emplace_back("font", font(combo.m_font));
  out.emplace_back("extra style", hex(PVUInt32(combo.m_nExtraStyle)));
  out.emplace_back("items", std::to_string(combo.m_items.m_items.size()));
  for (const CChoiceItem& item : combo.m_items.m_items)
    out.emplace_back("item", item.m_strText + " = " + std::to_string(item.m_nValue));
  out.emplace_back("drop-down rows", std::to_string(combo.m_nDropRows));
  out.emplace_back("sort style", hex(PVUInt32(combo.m_nSortStyle)));
  out.emplace_back("combo type", std::to_string(combo.m_nComboType));
  if (const auto* rt = dynamic_cast<const CComboRt*>(&combo)) {
    out.emplace_back("selected value", hex(rt->m_nSelValue));
    out.emplace_back("text", rt->m_strText);
    out.emplace_back("value id", std::to_string(rt->m_nValueID));
    out.emplace_back("button mode", std::to_string(rt->m_nButtonMode));
  }
}

void addEdit(const CEditCtrlL0& edit, LarkKindFieldList& out) {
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
  if (const auto* decimal = dynamic_cast<const CEditDblOb*>(&edit)) {
    out.emplace_back("minimum", number(decimal->m_dMinimum));
    out.emplace_back("maximum", number(decimal->m_dMaximum));
  }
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

}  // namespace

LarkKindFieldList LarkKindFields(const CLarkOb& object) {
  LarkKindFieldList out;
  out.emplace_back("class", object.GetFormClass().name);
  out.emplace_back("name", object.m_strName);
  if (const auto* ctrl = dynamic_cast<const CLarkCtrl*>(&object)) {
    out.emplace_back("Group", hex(PVUInt32(ctrl->m_nGroup)));
    out.emplace_back("TabStop", hex(PVUInt32(ctrl->m_nTabStop)));
  }
  if (const auto* combo = dynamic_cast<const CComboOb*>(&object)) addCombo(*combo, out);
  if (const auto* edit = dynamic_cast<const CEditCtrlL0*>(&object)) addEdit(*edit, out);
  return out;
}

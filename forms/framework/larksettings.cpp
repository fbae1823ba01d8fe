#include "forms/framework/larksettings.h"

#include "forms/framework/larkstrings.h"

LarkSettings* LarkGetSettings() {
  static LarkSettings settings;
  return &settings;
}

void LarkSetDefaultFonts(LarkSettings& settings) {
  settings.m_defaultFont.FromText(LarkString(kLarkStrDefaultFont));
  settings.m_fixedFont.FromText(LarkString(kLarkStrFixedFont));
}

/*
 * Decides from the field's present text and one typed character whether that character may enter.
 */
#include "output/pagesetup/dialog/pvnumberedit.h"

bool numberEditLetsThrough(std::string_view fieldText, char32_t typed) {
  constexpr char32_t kBackspace = 8;
  if ((typed >= U'0' && typed <= U'9') || typed == kBackspace) return true;
  return typed == U'.' && fieldText.find('.') == std::string_view::npos;
}

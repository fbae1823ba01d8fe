#pragma once

#include "script/textblock/srrichformats.h"

#include <algorithm>
#include <string>
#include <string_view>

// The face name of a logical font, up to its terminator.
inline std::u16string SRFaceName(const LOGFONTW& font) {
  const auto end = std::find(std::begin(font.lfFaceName), std::end(font.lfFaceName), u'\0');
  return std::u16string(std::begin(font.lfFaceName), end);
}

// Sets the face name, cut to fit with its terminator; the rest is zero.
inline void SRSetFaceName(LOGFONTW& font, std::u16string_view face) {
  std::fill(std::begin(font.lfFaceName), std::end(font.lfFaceName), u'\0');
  face.substr(0, SR_LF_FACESIZE - 1).copy(font.lfFaceName, SR_LF_FACESIZE - 1);
}

#include "forms/runtime/script/larkcompiletext.h"

#include "forms/framework/larktext.h"

#include <algorithm>

int LarkCountLineFeeds(std::u16string_view text) { return int(std::count(text.begin(), text.end(), u'\n')); }

int LarkCompileText::Write(std::string_view text) { return WriteWide(LarkToUtf16(text)); }

int LarkCompileText::WriteWide(std::u16string_view text) {
  text_ += text;
  return LarkCountLineFeeds(text);
}

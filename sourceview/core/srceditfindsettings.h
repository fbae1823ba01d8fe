#pragma once

#include <string>

// What the find pane asks for: the switches and the texts.
struct SrcEditFindSettings {
  bool matchCase = false;
  bool forward = true;
  bool patterns = false;
  bool wrap = true;
  bool wholeWord = false;
  std::u16string findText;
  std::u16string replaceText;
  std::u16string otherText;
};

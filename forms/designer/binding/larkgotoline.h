#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>

// The go-to-line dialog's data (template 27955): the line typed into edit
// 27670 is taken when it is a whole number between the minimum and the
// maximum; otherwise the dialog stays with a message.
class CLarkGoToLineDlg {
public:
  static constexpr PVUInt32 kTemplate = 27955;
  static constexpr int kLineEdit = 27670;
  static constexpr int kPromptText = 27721;
  static constexpr std::size_t kMaxChars = 32;

  int m_nValue = 1;
  int m_nTitleId = -1;  // -1: the template's own title and prompt
  int m_nMinimum = 1;
  int m_nMaximum = 10;

  // The window title and the prompt: the title string and the one after it, or the template's.
  std::u16string Title() const;
  std::u16string Prompt() const;
  // Only these characters may be typed.
  static bool IsAllowedChar(char16_t ch) { return ch == u'-' || (ch >= u'0' && ch <= u'9'); }
  // Takes the text as the value; false, with the message to show, when it is not a line in range.
  bool Accept(std::u16string_view text, std::u16string& message);
};

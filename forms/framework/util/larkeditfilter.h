#pragma once

#include "base/core/pvtypes.h"

// What the forms toolkit's filtered edit does with a typed character. The
// format word (LarkEditFormat) gives the kind and the text limit: 1 "-" and digits, 2 digits, 3 "-", "." and digits, 4 "." and
// digits, 5 ASCII letters, 6 ASCII letters and ":\~$." and digits, 7 every
// character from 32 up, 8 "0" and "1"; 0 and 9-15 nothing.
class CLarkEditFilter {
public:
  enum class Action {
    Accept,       // the edit takes the character
    PassOn,       // refused, but backspace and Enter keep their own handling
    TabToParent,  // the parent moves the focus (message 0x8101, wParam 1 with Shift)
    Ignore,       // Ctrl+Tab, or a Tab with no parent
    Beep,         // dropped with the message beep
  };

  static constexpr PVUInt32 kTabMessage = 0x8101;

  explicit CLarkEditFilter(PVUInt16 format = 0) { SetFormat(format); }
  void SetFormat(PVUInt16 format);
  int GetKind() const { return m_nKind; }
  // 0: no limit of its own.
  int GetLimit() const { return m_nLimit; }

  // code: the character (Unicode); Tab is 9.
  Action OnChar(PVUInt32 code, bool ctrlDown, bool hasParent) const;
  bool Accepts(PVUInt32 code) const;

private:
  int m_nKind = 0;
  int m_nLimit = 0;
};

// The format words in use.
inline constexpr PVUInt16 kLarkEditAnyText = 7;
inline constexpr PVUInt16 kLarkEditSigned32 = 513;
inline constexpr PVUInt16 kLarkEditDecimal32 = 515;
inline constexpr PVUInt16 kLarkEditInteger12 = 193;

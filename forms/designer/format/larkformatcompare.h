#pragma once

#include "forms/framework/larkfont.h"

#include <optional>

class CPropOb;

inline constexpr PVInt32 kLarkBoldWeight = 700;
inline constexpr PVInt32 kLarkNormalWeight = 400;

// An item's integer through its first (int) or second (long) accessor,
// the other one when the item answers only that; none when neither does.
std::optional<PVInt32> LarkReadItemInteger(const CPropOb& item, bool secondAccessor);
bool LarkWriteItemInteger(CPropOb& item, PVInt32 value, bool secondAccessor);
// The item's font through its font text; none when it holds no font.
std::optional<LarkLogFont> LarkReadItemFont(const CPropOb& item);

// One comparison of a format query over the selection: the first item's
// value is held and tested against the command's own value (1 when it
// equals, else 0), every later item against the first value (2 when it
// differs, else 0). A capturing comparison also keeps the first value for
// the tool bars' boxes and reports 1 as 0 (they have no checked state).
class LarkFormatCompare {
public:
  virtual ~LarkFormatCompare() = default;
  virtual int Compare(const CPropOb& item, bool first) = 0;
};

// Integers (colours, widths, styles, alignments) against an expected value;
// none: the command is never checked.
class LarkIntCompare : public LarkFormatCompare {
public:
  LarkIntCompare(std::optional<PVInt32> expected, bool secondAccessor, PVInt32* capture = nullptr)
      : m_expected(expected), m_bSecond(secondAccessor), m_pCapture(capture) {}
  int Compare(const CPropOb& item, bool first) override;

private:
  std::optional<PVInt32> m_expected;
  bool m_bSecond;
  PVInt32* m_pCapture;  // not owned; null: not capturing
  std::optional<PVInt32> m_first;
};

// Floating-point values (the rotation angle) against 0.0.
class LarkDoubleCompare : public LarkFormatCompare {
public:
  int Compare(const CPropOb& item, bool first) override;
  std::optional<double> First() const { return m_first; }

private:
  std::optional<double> m_first;
};

// Fonts through a font test: the weight (checked at 700), the italic
// flag, the face (name, character set, pitch and family) or the height.
class LarkFontCompare : public LarkFormatCompare {
public:
  enum class Test { Bold, Italic, Face, Size };
  explicit LarkFontCompare(Test test, LarkLogFont* capture = nullptr) : m_test(test), m_pCapture(capture) {}
  int Compare(const CPropOb& item, bool first) override;

private:
  bool Same(const LarkLogFont& a, const LarkLogFont& b) const;
  Test m_test;
  LarkLogFont* m_pCapture;  // not owned; null: not capturing
  std::optional<LarkLogFont> m_first;
};

// The next values of the formatting buttons.
PVInt32 LarkNextLineWidth(PVInt32 width);    // 1 -> 3 -> 5 -> 1
PVInt32 LarkNextFillPattern(PVInt32 pattern);  // 0 -> 1 ... 5 -> 99 -> 0
// The entry a list palette shows for a value; -2 none chosen, -4 no entry.
PVInt32 LarkLineWidthEntry(PVInt32 width);
PVInt32 LarkStyleEntry(PVInt32 style);
PVInt32 LarkFillPatternEntry(PVInt32 pattern);

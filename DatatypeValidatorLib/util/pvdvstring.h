#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

struct PVDvStringBuffer;

// The datatype library's string: a view (offset, length) on a shared,
// reference-counted buffer of UTF-16 code units. Copies, substrings and trims
// share the buffer; text that is new (Concat, Append) always gets a buffer of
// its own, and nothing writes into a shared buffer except CStr, which first
// makes it private. Indexes count from the string's own first character and
// are not range-checked beyond what each operation says.
class PVDvString {
public:
  PVDvString();
  // A copy of the terminated text; null gives the empty string.
  PVDvString(const PVWChar* text);
  explicit PVDvString(std::u16string_view text);
  PVDvString(PVDvStringBuffer* buffer, int offset, int length);
  PVDvString(const PVDvString& other);
  PVDvString& operator=(const PVDvString& other);
  virtual ~PVDvString();

  int Length() const { return length_; }
  bool IsEmpty() const { return length_ == 0; }
  std::u16string_view View() const;

  // The character at i, or 0 at or past the end.
  PVWChar CharAt(int i) const;
  int IndexOf(PVWChar c, int from = 0) const;
  // Whether other's characters stand at start (count must be other's length),
  // ASCII letters folded when ignoreCase.
  bool RegionMatches(const PVDvString& other, int start, int count, bool ignoreCase) const;
  int IndexOf(const PVDvString& other, int from, bool ignoreCase) const;
  bool Equals(const PVDvString& other, bool ignoreCase = false) const;
  bool EqualsText(const PVWChar* text) const;
  bool DiffersFromText(const PVWChar* text = nullptr) const { return !EqualsText(text); }

  PVDvString Concat(const PVDvString& other) const;
  PVDvString Append(PVWChar c) const;
  // A view on [begin, end); begin == end gives a fresh empty string.
  PVDvString Substring(int begin, int end) const;
  // Without leading and trailing spaces and tabs (line ends stay).
  PVDvString Trim() const;

  // The string's text, terminated. A view that does not end where its buffer
  // ends first takes a private copy, so the pointer stays valid until the
  // string is assigned or destroyed, and repeated calls give the same one.
  const PVWChar* CStr() const;

  // The text read as an unsigned 32-bit number in the base its prefix says
  // (0x hexadecimal, 0 octal, else decimal), as a signed 32-bit value.
  int ToInt() const;
  static PVDvString FromInt(long long n);
  bool IsAllDigits() const;

private:
  static PVDvStringBuffer* NewBuffer(int requiredSize);
  void Release();

  mutable PVDvStringBuffer* buffer_;
  mutable int offset_;
  int length_;
};

// The form in which the library holds every string it keeps.
class PVDvStringRef : public PVDvString {
public:
  using PVDvString::PVDvString;
  PVDvStringRef() = default;
  PVDvStringRef(const PVDvString& other) : PVDvString(other) {}
};

// Character sets of the library.
extern const PVDvStringRef gDvDigits;   // "0123456789"
extern const PVDvStringRef gDvTrimSet;  // space and tab

// Tab, line feed, carriage return and space.
bool PVDvIsXmlSpace(PVWChar c);
bool PVDvIsDigit(PVWChar c);
bool PVDvIsTrimSpace(PVWChar c);

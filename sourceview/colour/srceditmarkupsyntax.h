#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The markup states of the source colouring: the construct open at a place
// of the text, which a line records for its start.
enum SrcEditMarkupState : PVInt32 {
  kStateText = 1,
  kStateTag = 2,
  kStateComment = 3,
  kStateMarkedSection = 4,  // also CDATA sections
  kStateDeclaration = 5,
  kStateSubset = 6,         // a declaration's internal subset
  kStateServerBlock = 7,    // "<%" ... "%>"
  kStateScriptBody = 8,
  kStateScriptTag = 9,
  kStateOtherMarkup = 10,   // "<?" and other "<" not followed by a letter or "/"
};

// Run kinds beyond the states: quoted attribute values and entity references.
enum SrcEditRunKind : PVInt32 { kRunSingleQuoted = 11, kRunDoubleQuoted = 12, kRunEntityRef = 13 };

// Tag flavours of a tag run.
enum SrcEditTagFlavour : PVInt32 { kFlavourStartTag = 2, kFlavourEndTag = 3, kFlavourOther = 4 };

// Script states and run kinds.
enum SrcEditScriptState : PVInt32 {
  kScriptPlain = 1,
  kScriptKeyword = 2,
  kScriptNumber = 3,
  kScriptComment1 = 4,
  kScriptComment2 = 5,
  kScriptDoubleQuoted = 6,
  kScriptSingleQuoted = 7,
};

struct SrcEditMarkupStart {
  PVInt32 state;
  std::size_t opener;  // the characters the state machine moves past
};

// The construct that the "<" at i starts; none when it is text.
std::optional<SrcEditMarkupStart> pvMarkupStartAt(std::u16string_view text, std::size_t i);
// Whether the pattern stands at i, ignoring case.
bool pvStartsWithNoCase(std::u16string_view text, std::size_t i, std::u16string_view pattern);
// The first place from `from` where the pattern occurs, ignoring case.
std::size_t pvFindNoCase(std::u16string_view text, std::u16string_view pattern, std::size_t from);
// The length of the entity reference starting with the "&" at i; 0 when
// none starts there.
std::size_t pvEntityRefLengthAt(std::u16string_view text, std::size_t i);

inline constexpr std::u16string_view kScriptEndTag = u"</SCRIPT>";

#pragma once

// The extra lexical rule of a string-derived or binary type, by its type code.
enum PVDvTypeCode : int {
  kDvNoTypeCode = 0,
  kDvNormalizedStringCode = 1,
  kDvAnyUriCode = 2,
  kDvNameCode = 3,
  kDvNCNameCode = 4,
  kDvQNameCode = 5,
  kDvHexBinaryCode = 6,
  kDvTokenCode = 7,
  kDvBase64BinaryCode = 8,
};

#pragma once

#include <cstddef>
#include <cstdint>

// The layout of a lexicon file as the speller reads it and the lexicon
// writer writes it. Integers are little-endian; offsets count from the start
// of the file.
namespace sv::format {

// The first header (18 bytes) and the second (26 bytes at offset 16).
inline constexpr std::size_t kFirstHeaderSize = 18;
inline constexpr std::size_t kSecondHeaderOffset = 16;
inline constexpr std::size_t kSecondHeaderSize = 26;
inline constexpr std::uint8_t kSignature[4] = {0xFF, 'K', 'V', 'D'};
inline constexpr std::size_t kProductTypeOffset = 8;
inline constexpr std::size_t kFileTypeOffset = 9;
inline constexpr std::size_t kMajorVersionOffset = 10;
inline constexpr std::size_t kMinorVersionOffset = 11;
inline constexpr std::uint8_t kProductType = 1;
inline constexpr std::uint8_t kFileType = 11;
inline constexpr std::uint8_t kMajorVersion = 3;
inline constexpr std::uint8_t kMinorVersion = 0;
// Inside the second header.
inline constexpr std::size_t kFormatCodeAt = 0;
inline constexpr std::size_t kInfoOffsetAt = 2;
inline constexpr std::size_t kDirectoryOffsetAt = 10;
// Bytes from offset 0 up to the end of the second header.
inline constexpr std::size_t kHeadersEnd = kSecondHeaderOffset + kSecondHeaderSize;

// Information record: hyphen flag, main character set, block A (offset,
// size), sound data (offset, count).
inline constexpr std::size_t kInfoSize = 18;

// Table directory: twelve 32-bit values.
inline constexpr std::size_t kDirectoryEntries = 12;
inline constexpr std::size_t kDirectorySize = 4 * kDirectoryEntries;
enum DirectoryIndex : std::size_t {
  kAlphabetOffset, kAlphabetSize,
  kNibbleTableOffset, kNibbleTableSize,
  kCommonIndexOffset, kCommonIndexSize,
  kMainIndexOffset, kMainIndexSize,
  kCommonListOffset, kCommonListSize,
  kMainListBase,
  kDirectoryUnused,
};

// Letter codes are single bytes; 0 stands for no letter.
inline constexpr std::size_t kMaxLetters = 255;

// The nibble stream of the word lists.
inline constexpr std::uint8_t kEscapeNibble = 14;
inline constexpr std::uint8_t kSeparatorNibble = 15;
// The end of a list: this many escape nibbles (or more), then kEndNibble.
inline constexpr int kEndEscapes = 10;
inline constexpr std::uint8_t kEndNibble = 4;
inline constexpr int kReverseRows = 16;  // escape counts that the reverse table covers
inline constexpr int kReverseColumns = 14;

// Blocks of the two lists, in nibbles, and their index keys, in bytes.
inline constexpr std::size_t kCommonBlockNibbles = 256;
inline constexpr std::size_t kMainBlockNibbles = 512;
inline constexpr std::size_t kMainBlockBytes = kMainBlockNibbles / 2;
inline constexpr std::size_t kCommonKeyWidth = 4;
inline constexpr std::size_t kMainKeyWidth = 8;

// The character that stands for the capital marker (set 0, character 250),
// the hyphen, and the second apostrophe that is coded as the first.
inline constexpr char16_t kCapitalMarkerChar = 250;
inline constexpr char16_t kHyphenChar = u'-';
inline constexpr char16_t kApostrophe = u'\'';
inline constexpr char16_t kSecondApostrophe = 0x041C;

// The end mark of the 16-bit lists in the sound data.
inline constexpr std::uint16_t kListEnd = 0xFFFF;

}  // namespace sv::format

/*
 * Turns two word lists into one lexicon file, built wholly in memory and written out at the end.
 * Words are filtered, turned into letter codes, sorted without duplicates, then front-coded into
 * nibble blocks with index keys. Sound data, tables and lists are appended one after another, and
 * their offsets are patched into headers and a directory reserved earlier.
 */
#include "proofing/writer/svlexiconwriter.h"

#include "proofing/lexicon/svlexiconformat.h"
#include "proofing/writer/svenglishsounds.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>

namespace sv {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Codes = std::vector<std::uint8_t>;

// A character's position here plus one is its code: apostrophe 1, hyphen 2, a 3, z 28, capital
// marker 29. Code 0 is thus free to fill short index keys. Reordering the string changes the
// codes, the sorting and the tables written.
const std::u16string kAlphabet = std::u16string(u"'-abcdefghijklmnopqrstuvwxyz") + format::kCapitalMarkerChar;

std::uint8_t codeOf(char16_t c) { return std::uint8_t(kAlphabet.find(c) + 1); }
std::uint8_t marker() { return codeOf(format::kCapitalMarkerChar); }

// The nibble table's byte for a letter code: escapes in the high nibble.
std::uint8_t nibbleFor(std::uint8_t code) { return std::uint8_t((code / 14) << 4 | code % 14); }

void put16(Bytes& out, std::uint16_t value) {
  out.push_back(std::uint8_t(value));
  out.push_back(std::uint8_t(value >> 8));
}
void put32(Bytes& out, std::uint32_t value) {
  put16(out, std::uint16_t(value));
  put16(out, std::uint16_t(value >> 16));
}
void set32(Bytes& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

bool codable(const std::string& word) {
  if (word.empty() || word.size() > 60) return false;
  return std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '-';
  });
}

// A capital becomes the marker and then the code of its small letter, so Ab gives 29, 3, 4.
Codes coded(const std::string& word) {
  Codes codes;
  for (char c : word) {
    if (c >= 'A' && c <= 'Z') {
      codes.push_back(marker());
      c = char(c + 0x20);
    }
    codes.push_back(codeOf(char16_t(c)));
  }
  return codes;
}

Codes letters(const Codes& codes) {
  Codes out;
  for (std::uint8_t code : codes)
    if (code != marker()) out.push_back(code);
  return out;
}

// The set orders by plain letters first and coded form second, and drops repeated words. So polish
// comes just before Polish, as p is 18 and the marker 29.
std::vector<Codes> sortedList(const std::vector<std::string>& words) {
  std::set<std::pair<Codes, Codes>> unique;
  for (const std::string& word : words)
    if (codable(word)) unique.insert({letters(coded(word)), coded(word)});
  std::vector<Codes> list;
  for (const auto& entry : unique) list.push_back(entry.second);
  return list;
}

// A list as a nibble stream in blocks, with one index key per block.
struct EncodedList {
  std::vector<std::uint8_t> nibbles;
  Bytes index;
};

EncodedList encodeList(const std::vector<Codes>& list, std::size_t blockNibbles, std::size_t keyWidth) {
  constexpr std::size_t endMark = format::kEndEscapes + 1;
  EncodedList out;
  // The high nibble counts the escapes to write, each worth 14: l has code 14 and becomes one
  // escape and 0, while a, code 3, is the single nibble 3.
  const auto codeNibbles = [](std::vector<std::uint8_t>& into, std::uint8_t code) {
    const std::uint8_t nibble = nibbleFor(code);
    into.insert(into.end(), nibble >> 4, format::kEscapeNibble);
    into.push_back(nibble & 0x0F);
  };
  // Writes the number of codes shared with the entry before, 14 per escape, then the remaining
  // codes. After cat, the entry cats is separator, 3, escape, 7, as s has code 21.
  const auto entryNibbles = [&](const Codes& word, std::size_t shared) {
    std::vector<std::uint8_t> nibbles{format::kSeparatorNibble};
    std::size_t rest = shared;
    while (rest >= 14) {
      nibbles.push_back(format::kEscapeNibble);
      rest -= 14;
    }
    nibbles.push_back(std::uint8_t(rest));
    for (std::size_t i = shared; i < word.size(); ++i) codeNibbles(nibbles, word[i]);
    return nibbles;
  };
  const auto startBlock = [&](const Codes& first) {
    while (out.nibbles.size() % blockNibbles != 0) out.nibbles.push_back(format::kSeparatorNibble);
    const Codes key = letters(first);
    for (std::size_t i = 0; i < keyWidth; ++i) out.index.push_back(i < key.size() ? key[i] : 0);
  };

  const Codes* previous = nullptr;
  for (const Codes& word : list) {
    std::size_t shared = 0;
    if (previous)
      while (shared < word.size() && shared < previous->size() && word[shared] == (*previous)[shared]) ++shared;
    std::vector<std::uint8_t> nibbles = entryNibbles(word, previous ? shared : 0);
    const std::size_t used = out.nibbles.size() % blockNibbles;
    // An entry joins the current block only if its whole and its shared form both leave room for
    // the end mark, so the mark can follow it without crossing into another block. A block filled
    // exactly gives used 0 and also starts a new one.
    if (!previous || used == 0 || used + entryNibbles(word, 0).size() + endMark > blockNibbles ||
        used + nibbles.size() + endMark > blockNibbles) {
      startBlock(word);
      nibbles = entryNibbles(word, 0);
    }
    out.nibbles.insert(out.nibbles.end(), nibbles.begin(), nibbles.end());
    previous = &word;
  }
  // An empty list still gets one block, with an all-zero key and just the end mark.
  if (list.empty()) startBlock({});
  out.nibbles.insert(out.nibbles.end(), format::kEndEscapes, format::kEscapeNibble);
  out.nibbles.push_back(format::kEndNibble);
  return out;
}

// The first nibble of a pair goes into the high half: 1, 2, 3 become 0x12, 0x30. A multipleOf of 1
// adds no padding; it must not be 0.
Bytes packed(const std::vector<std::uint8_t>& nibbles, std::size_t multipleOf) {
  Bytes bytes((nibbles.size() + 1) / 2, 0);
  for (std::size_t i = 0; i < nibbles.size(); ++i) bytes[i / 2] |= std::uint8_t(i % 2 == 0 ? nibbles[i] << 4 : nibbles[i]);
  while (bytes.size() % multipleOf != 0) bytes.push_back(0);
  return bytes;
}

Bytes soundData() {
  const SVSoundTables tables = svEnglishSoundTables(kAlphabet);
  // Puts the content's length in bytes before it, in 16 bits; seven vowels and the end of list
  // make 16.
  const auto block = [](Bytes& out, const Bytes& content) {
    put16(out, std::uint16_t(content.size()));
    out.insert(out.end(), content.begin(), content.end());
  };
  Bytes out, content;
  for (char16_t vowel : tables.vowels) put16(content, vowel);
  put16(content, format::kListEnd);
  block(out, content);
  content.clear();
  for (const auto& [letter, soundClass] : tables.classes) {
    put16(content, letter);
    content.push_back(soundClass);
  }
  put16(content, format::kListEnd);
  block(out, content);
  content.clear();
  for (const auto& [letters, replacement] : tables.groups) {
    for (char16_t c : letters) put16(content, c);
    put16(content, 0);
    put16(content, replacement);
  }
  put16(content, format::kListEnd);
  block(out, content);
  // The first-sound tables, then the inner-sound tables: the same alternatives.
  for (int list = 0; list < 2; ++list) {
    // Class 0 has no alternatives but still gets a block with just the end of list, so a block's
    // position is its class number.
    for (const std::vector<std::u16string>& alternatives : tables.alternatives) {
      content.clear();
      for (const std::u16string& alternative : alternatives) {
        for (char16_t c : alternative) put16(content, c);
        put16(content, 0);
      }
      put16(content, format::kListEnd);
      block(out, content);
    }
    put16(out, format::kListEnd);
  }
  return out;
}

}  // namespace

// Appends to words and strips the carriage return of CR LF line ends. A read error gives false,
// with the words read so far kept.
bool svReadWordList(const std::string& path, std::vector<std::string>& words) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) words.push_back(line);
  }
  return !in.bad();
}

bool svWriteLexicon(const SVLexiconWords& words, const std::string& path, std::string& reason) {
  const EncodedList common = encodeList(sortedList(words.common), format::kCommonBlockNibbles, format::kCommonKeyWidth);
  const EncodedList main = encodeList(sortedList(words.main), format::kMainBlockNibbles, format::kMainKeyWidth);

  Bytes file(format::kHeadersEnd, 0);
  std::copy(std::begin(format::kSignature), std::end(format::kSignature), file.begin());
  file[format::kProductTypeOffset] = format::kProductType;
  file[format::kFileTypeOffset] = format::kFileType;
  file[format::kMajorVersionOffset] = format::kMajorVersion;
  file[format::kMinorVersionOffset] = format::kMinorVersion;
  file[format::kSecondHeaderOffset] = 'K';
  file[format::kSecondHeaderOffset + 1] = 'V';

  const Bytes sound = soundData();
  set32(file, format::kSecondHeaderOffset + format::kInfoOffsetAt, std::uint32_t(file.size()));
  // The sound data's offset is worked out before the info is written, so kInfoSize must equal the
  // 18 bytes pushed below.
  const std::size_t soundAt = file.size() + format::kInfoSize;
  file.push_back(1);  // hyphens are passed over in patterns
  file.push_back(0);  // main character set
  put32(file, 0);     // no block A
  put32(file, 0);
  put32(file, std::uint32_t(soundAt));
  put32(file, 1);
  file.insert(file.end(), sound.begin(), sound.end());

  set32(file, format::kSecondHeaderOffset + format::kDirectoryOffsetAt, std::uint32_t(file.size()));
  const std::size_t directory = file.size();
  file.resize(file.size() + format::kDirectorySize, 0);
  // Records start and length in two neighbouring directory slots, then appends the bytes. The
  // offset must be taken before the insert, and the order of the calls below is the order in the
  // file.
  const auto table = [&](std::size_t index, const Bytes& bytes) {
    set32(file, directory + 4 * index, std::uint32_t(file.size()));
    set32(file, directory + 4 * (index + 1), std::uint32_t(bytes.size()));
    file.insert(file.end(), bytes.begin(), bytes.end());
  };
  Bytes alphabet, nibbleTable;
  for (char16_t c : kAlphabet) {
    put16(alphabet, c);
    nibbleTable.push_back(nibbleFor(codeOf(c)));
  }
  table(format::kAlphabetOffset, alphabet);
  table(format::kNibbleTableOffset, nibbleTable);
  table(format::kCommonIndexOffset, common.index);
  table(format::kMainIndexOffset, main.index);
  table(format::kCommonListOffset, packed(common.nibbles, 1));
  while (file.size() % format::kMainBlockBytes != 0) file.push_back(0);
  // The main list starts on a block boundary and fills whole blocks; this slot gets its offset,
  // and no length is recorded.
  set32(file, directory + 4 * format::kMainListBase, std::uint32_t(file.size()));
  const Bytes mainBytes = packed(main.nibbles, format::kMainBlockBytes);
  file.insert(file.end(), mainBytes.begin(), mainBytes.end());

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // A failed open also makes write fail, and flush brings out errors that buffering would
  // otherwise hide.
  if (!out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size())) || !out.flush()) {
    reason = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace sv

/*
 * Opens a lexicon file, checks its headers, loads its tables into memory and looks coded words up
 * in its two word lists. Loading copies the alphabet, the indexes, the common-word list and the
 * sound data out of the file and then derives the lookup arrays from them, while the main list
 * stays on disk and is read through the open descriptor. For a lookup, a binary search over the
 * index keys picks a block, and a cursor reads entries from there until their letters pass the
 * word. Cursors refer to the loaded tables and the descriptor, so the lexicon must outlive them.
 */
#include "proofing/lexicon/svlexicon.h"

#include "proofing/lexicon/svchars.h"
#include "proofing/lexicon/svlexiconformat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace sv {
namespace {

std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

// At most this many sound tables in each list: the key bytes they serve end at 249.
constexpr std::size_t kMaxSoundTables = 256;

}  // namespace

SVLexicon::~SVLexicon() {
  if (fd_ >= 0) ::close(fd_);
}

Result SVLexicon::open(const char* path, std::unique_ptr<SVLexicon>& lexicon) {
  lexicon.reset();
  if (!path) return kUnreadable;  // nothing to read from
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return kCannotOpen;
  struct stat info {};
  // Only a regular file has a size that can serve as the bound for the reads that follow, so
  // directories and devices are refused here.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return kCannotOpen;
  }
  try {
    std::unique_ptr<SVLexicon> opened(new SVLexicon);
    // From here on the object owns the descriptor: when load fails or throws, destroying the
    // object closes the file.
    opened->fd_ = fd;
    opened->fileSize_ = std::uint64_t(info.st_size);
    const Result result = opened->load();
    if (result == kOk) lexicon = std::move(opened);
    return result;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

bool SVLexicon::readAt(std::uint64_t offset, void* into, std::size_t size) const {
  // The size is compared with what is left after the offset, never added to it, so large values
  // from the file cannot overflow the test.
  if (offset > fileSize_ || size > fileSize_ - offset) return false;
  // pread leaves the descriptor's file position alone, so cursors and loading can share it; a
  // short read counts as a failure.
  return ::pread(fd_, into, size, off_t(offset)) == ssize_t(size);
}

bool SVLexicon::readBytes(std::uint64_t offset, std::uint64_t size, std::vector<std::uint8_t>& into) const {
  // The range is checked before the vector grows, so a corrupt size cannot ask for more memory
  // than the file has bytes.
  if (offset > fileSize_ || size > fileSize_ - offset) return false;
  into.resize(std::size_t(size));
  return size == 0 || readAt(offset, into.data(), std::size_t(size));
}

// Must run once, on a fresh object: the alphabet and the sound data are appended to, not replaced.
// The identity checks come before the version check, so a foreign file is reported as kNotALexicon
// and not as kWrongVersion.
Result SVLexicon::load() {
  std::uint8_t first[format::kFirstHeaderSize];
  if (!readAt(0, first, sizeof first)) return kUnreadable;
  if (std::memcmp(first, format::kSignature, sizeof format::kSignature) != 0 ||
      first[format::kProductTypeOffset] != format::kProductType || first[format::kFileTypeOffset] != format::kFileType)
    return kNotALexicon;
  if (first[format::kMajorVersionOffset] != format::kMajorVersion ||
      first[format::kMinorVersionOffset] != format::kMinorVersion)
    return kWrongVersion;

  std::uint8_t second[format::kSecondHeaderSize];
  if (!readAt(format::kSecondHeaderOffset, second, sizeof second)) return kUnreadable;
  if (second[format::kFormatCodeAt] != 'K' && second[format::kFormatCodeAt + 1] != 'V') return kWrongFormat;

  std::uint8_t info[format::kInfoSize];
  if (!readAt(le32(second + format::kInfoOffsetAt), info, sizeof info)) return kUnreadable;
  hyphenFlag_ = info[0];
  mainSet_ = info[1];
  if (!readBytes(le32(info + 2), le32(info + 6), blockA_)) return kUnreadable;
  // The count only tells whether there is sound data at all; loadSoundData finds the end of each
  // list by itself.
  if (le32(info + 14) > 0) {
    const Result sound = loadSoundData(le32(info + 10));
    if (sound != kOk) return sound;
  }

  std::uint8_t directory[format::kDirectorySize];
  if (!readAt(le32(second + format::kDirectoryOffsetAt), directory, sizeof directory)) return kUnreadable;
  const auto entry = [&](std::size_t index) { return le32(directory + 4 * index); };

  std::vector<std::uint8_t> bytes;
  // The size is in bytes, two per letter. At most 255 letters are allowed, because a code is the
  // letter's position plus one and has to fit a byte with 0 kept free.
  if (entry(format::kAlphabetSize) % 2 != 0 || entry(format::kAlphabetSize) / 2 > format::kMaxLetters)
    return kNotALexicon;
  if (!readBytes(entry(format::kAlphabetOffset), entry(format::kAlphabetSize), bytes)) return kUnreadable;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) alphabet_.push_back(char16_t(le16(&bytes[i])));

  if (entry(format::kNibbleTableSize) > format::kMaxLetters) return kNotALexicon;
  if (!readBytes(entry(format::kNibbleTableOffset), entry(format::kNibbleTableSize), nibbleTable_))
    return kUnreadable;
  // Both indexes must consist of whole keys. The common index may be empty, which means that there
  // is no common list, but blockFor needs at least one key in the main index.
  if (entry(format::kCommonIndexSize) % format::kCommonKeyWidth != 0 ||
      entry(format::kMainIndexSize) % format::kMainKeyWidth != 0 || entry(format::kMainIndexSize) == 0)
    return kNotALexicon;
  if (!readBytes(entry(format::kCommonIndexOffset), entry(format::kCommonIndexSize), commonIndex_) ||
      !readBytes(entry(format::kMainIndexOffset), entry(format::kMainIndexSize), mainIndex_))
    return kUnreadable;

  // The common-word list follows the main index when its offset is 0.
  std::uint64_t listOffset = entry(format::kCommonListOffset);
  if (listOffset == 0) listOffset = std::uint64_t(entry(format::kMainIndexOffset)) + entry(format::kMainIndexSize);
  if (!readBytes(listOffset, entry(format::kCommonListSize), bytes)) return kUnreadable;
  // Each byte is split into two nibbles, the high one first: 0x3E becomes 3, 14. The cursor can
  // then address the list directly by nibble position.
  commonList_.resize(bytes.size() * 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    commonList_[2 * i] = bytes[i] >> 4;
    commonList_[2 * i + 1] = bytes[i] & 0x0F;
  }
  // Entries without an index could not be reached, since lookup and position take an empty common
  // index for a missing list.
  if (!commonList_.empty() && commonIndex_.empty()) return kNotALexicon;
  mainBase_ = entry(format::kMainListBase);
  if (mainBase_ >= fileSize_) return kUnreadable;
  // Runs last because it derives its arrays from the alphabet, the nibble table and the sound data
  // loaded above.
  buildTables();
  return kOk;
}

Result SVLexicon::loadSoundData(std::uint64_t offset) {
  // Reads a 16-bit size and then that many bytes, moving the captured offset past both, so
  // successive calls walk through consecutive blocks. A size equal to kListEnd has no bytes after
  // it and sets listEnd instead.
  const auto readBlock = [&](std::vector<std::uint8_t>& block, bool& listEnd) {
    std::uint8_t size[2];
    if (!readAt(offset, size, 2)) return false;
    offset += 2;
    listEnd = le16(size) == format::kListEnd;
    if (listEnd) return true;
    if (!readBytes(offset, le16(size), block)) return false;
    offset += le16(size);
    return true;
  };
  // 16-bit values of a block up to the list end (or the block's end).
  const auto values = [](const std::vector<std::uint8_t>& block) {
    std::vector<std::uint16_t> out;
    for (std::size_t i = 0; i + 1 < block.size(); i += 2) {
      const std::uint16_t value = le16(&block[i]);
      if (value == format::kListEnd) break;
      out.push_back(value);
    }
    return out;
  };

  std::vector<std::uint8_t> block;
  bool end = false;
  if (!readBlock(block, end) || end) return kUnreadable;
  for (std::uint16_t c : values(block)) sound_.vowels.push_back(char16_t(c));

  if (!readBlock(block, end) || end) return kUnreadable;
  // Each record takes three bytes: a 16-bit letter and its class.
  for (std::size_t i = 0; i + 2 < block.size() && le16(&block[i]) != format::kListEnd; i += 3)
    sound_.classes.emplace_back(char16_t(le16(&block[i])), block[i + 2]);

  if (!readBlock(block, end) || end) return kUnreadable;
  const std::vector<std::uint16_t> groups = values(block);
  // A group is its letters, a 0 and the replacement: the values a, b, 0, c give the letters "ab"
  // and the replacement c. A group that lacks letters or its replacement ends the reading, and the
  // groups before it are kept.
  for (std::size_t i = 0; i < groups.size();) {
    SVSoundGroup group;
    while (i < groups.size() && groups[i] != 0) group.letters.push_back(char16_t(groups[i++]));
    if (i + 1 >= groups.size() || group.letters.empty()) break;
    group.replacement = char16_t(groups[i + 1]);
    i += 2;
    sound_.groups.push_back(std::move(group));
  }

  for (std::vector<SVSoundData::Table>* tables : {&sound_.firstSound, &sound_.innerSound}) {
    for (;;) {
      if (!readBlock(block, end)) return kUnreadable;
      if (end) break;
      if (tables->size() >= kMaxSoundTables) return kNotALexicon;
      SVSoundData::Table table;
      std::u16string alternative;
      // A 0 closes each alternative, so a, 0, b, c, 0 yields "a" and "bc"; letters after the last
      // 0 are dropped.
      for (std::uint16_t c : values(block)) {
        if (c != 0) {
          alternative.push_back(char16_t(c));
          continue;
        }
        table.letters.push_back(std::move(alternative));
        alternative.clear();
      }
      tables->push_back(std::move(table));
    }
  }
  return kOk;
}

void SVLexicon::buildTables() {
  reverse_.fill(0);
  // The high nibble gives the number of escapes and the low one the final nibble. An entry of 0x23
  // at index 4 puts code 5 in slot 2 * 14 + 3 = 31. Slots left at 0 mean that no letter has that
  // sequence.
  for (std::size_t i = 0; i < nibbleTable_.size(); ++i) {
    const unsigned escapes = nibbleTable_[i] >> 4;
    const unsigned final = nibbleTable_[i] & 0x0F;
    // Entry i is the letter code i + 1.
    if (escapes < unsigned(format::kReverseRows) && final < unsigned(format::kReverseColumns))
      reverse_[escapes * format::kReverseColumns + final] = std::uint8_t(i + 1);
  }
  mainSetCodes_.fill(0);
  for (std::size_t i = 0; i < alphabet_.size(); ++i) {
    // The first occurrence of a repeated letter keeps its code, which agrees with the find that
    // codeOf uses for the other sets.
    if ((alphabet_[i] >> 8) == mainSet_ && mainSetCodes_[alphabet_[i] & 0xFF] == 0)
      mainSetCodes_[alphabet_[i] & 0xFF] = std::uint8_t(i + 1);
  }
  // codeOf reads mainSetCodes_, so these calls have to follow the loop that fills it.
  capitalMarker_ = codeOf(format::kCapitalMarkerChar);
  hyphenCode_ = codeOf(format::kHyphenChar);
  vowelCodes_.fill(false);
  for (char16_t vowel : sound_.vowels) vowelCodes_[codeOf(vowel)] = true;
  // Vowels missing from the alphabet were all marked under code 0, which must not count as a
  // vowel.
  vowelCodes_[0] = false;
  for (std::vector<SVSoundData::Table>* tables : {&sound_.firstSound, &sound_.innerSound}) {
    for (SVSoundData::Table& table : *tables) {
      for (const std::u16string& letters : table.letters) {
        Coded codes;
        for (char16_t c : letters) {
          const std::uint8_t code = codeOf(c);
          codes.push_back(code == 0 ? 255 : code);
        }
        table.codes.push_back(std::move(codes));
      }
    }
  }
}

// Characters whose high byte equals mainSet_ are answered by the 256-entry table, and the rest by
// a search of the alphabet. The marker character is kept from toLower so that it is looked up
// exactly as it stands.
std::uint8_t SVLexicon::codeOf(char16_t c) const {
  if (c == format::kSecondApostrophe) c = format::kApostrophe;
  if (c != format::kCapitalMarkerChar) c = toLower(c);
  if ((c >> 8) == mainSet_) return mainSetCodes_[c & 0xFF];
  const std::size_t at = alphabet_.find(c);
  return at == std::u16string::npos ? 0 : std::uint8_t(at + 1);
}

char16_t SVLexicon::charOf(std::uint8_t code) const {
  return code >= 1 && code <= alphabet_.size() ? alphabet_[code - 1] : 0;
}

bool SVLexicon::isVowel(char16_t c) const { return sound_.vowels.find(toLower(c)) != std::u16string::npos; }

std::uint8_t SVLexicon::soundClass(char16_t c) const {
  for (const auto& [letter, soundClass] : sound_.classes)
    if (letter == c) return soundClass;
  return 0;
}

Coded SVLexicon::code(std::u16string_view word, SVCasePattern* pattern) const {
  Coded coded;
  for (char16_t c : word) {
    if (c == u' ') {
      // Leading blanks give nothing, and a 0 already at the end absorbs further ones. With marker
      // M, "Ab  c" is coded as M, a, b, 0, c.
      if (!coded.empty() && coded.back() != 0) coded.push_back(0);
      continue;
    }
    if (isUpper(c) && capitalMarker_ != 0) coded.push_back(capitalMarker_);
    const std::uint8_t letter = codeOf(c);
    coded.push_back(letter == 0 ? hyphenCode_ : letter);
  }
  if (pattern) *pattern = patternOf(coded, capitalMarker_);
  return coded;
}

SVCasePattern SVLexicon::patternOf(const Coded& coded, std::uint8_t marker) {
  SVCasePattern pattern;
  for (std::uint8_t code : coded) {
    // Codes beyond the 64th are ignored, as the bits would shift out. M, a, b, M, c gives binary
    // 10010, that is 18, with length 5.
    if (pattern.length == 64) break;
    pattern.bits = pattern.bits << 1 | (code == marker && marker != 0 ? 1 : 0);
    ++pattern.length;
  }
  return pattern;
}

int SVLexicon::compareLetters(const Coded& a, const Coded& b) const {
  std::size_t i = 0, j = 0;
  for (;;) {
    while (capitalMarker_ != 0 && i < a.size() && a[i] == capitalMarker_) ++i;
    while (capitalMarker_ != 0 && j < b.size() && b[j] == capitalMarker_) ++j;
    // When one word is the start of the other, the shorter sorts first; both ending together gives
    // 0.
    if (i == a.size() || j == b.size()) return int(i < a.size()) - int(j < b.size());
    if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
    ++i;
    ++j;
  }
}

// Compares an index key (its codes up to its first 0 or its width) with a
// word: negative when every word of the key's block from its first on may
// sort before the word. A key that fills its width and matches the word's
// start compares equal, for the block's first word may still follow it.
int SVLexicon::compareKey(const std::uint8_t* key, std::size_t width, const Coded& word) const {
  std::size_t k = 0, w = 0;
  for (;;) {
    while (k < width && key[k] != 0 && (key[k] == capitalMarker_ || key[k] == hyphenCode_)) ++k;
    while (capitalMarker_ != 0 && w < word.size() && word[w] == capitalMarker_) ++w;
    const bool keyEnded = k == width || key[k] == 0;
    // With a width of 4, the key "ca" padded by zeros is a complete shorter word and sorts before
    // "cat", while "catt" may be cut off and so compares equal to "cattle".
    if (keyEnded) return k == width ? 0 : (w < word.size() ? -1 : 0);
    if (w == word.size()) return 1;
    if (key[k] != word[w]) return key[k] < word[w] ? -1 : 1;
    ++k;
    ++w;
  }
}

std::size_t SVLexicon::blockFor(SVList list, const Coded& word) const {
  const std::vector<std::uint8_t>& index = list == SVList::kCommon ? commonIndex_ : mainIndex_;
  const std::size_t width = list == SVList::kCommon ? format::kCommonKeyWidth : format::kMainKeyWidth;
  const std::size_t blocks = index.size() / width;
  std::size_t low = 0, high = blocks;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (compareKey(&index[middle * width], width, word) < 0)
      low = middle + 1;
    else
      high = middle;
  }
  // The search ends at the first key that does not sort before the word. The word may still lie in
  // the block ahead of that one, whose key is smaller, so reading starts there.
  std::size_t block = low == 0 ? 0 : low - 1;
  while (block > 0 && std::equal(&index[block * width], &index[block * width] + width, &index[(block - 1) * width]))
    --block;
  return block;
}

// Returns null both for a missing common list and for a block that cannot be read; callers that
// must tell them apart test the index first, as lookup does.
std::unique_ptr<SVListCursor> SVLexicon::position(SVList list, const Coded& word) {
  if (list == SVList::kCommon && commonIndex_.empty()) return nullptr;
  std::unique_ptr<SVListCursor> cursor =
      list == SVList::kCommon ? std::make_unique<SVListCursor>(commonList_, reverse_)
                              : std::make_unique<SVListCursor>(fd_, mainBase_, reverse_);
  if (!cursor->seek(blockFor(list, word))) return nullptr;
  return cursor;
}

SVLookup SVLexicon::lookup(SVList list, const Coded& word) {
  SVLookup result;
  if (list == SVList::kCommon && commonIndex_.empty()) return result;
  std::unique_ptr<SVListCursor> cursor = position(list, word);
  if (!cursor) {
    result.damaged = true;
    return result;
  }
  for (;;) {
    const SVListCursor::Step step = cursor->next();
    if (step == SVListCursor::Step::kDamaged) {
      result.damaged = true;
      return result;
    }
    if (step == SVListCursor::Step::kEnd) return result;
    const int order = compareLetters(cursor->entry(), word);
    // The block may begin well before the word, so smaller entries are skipped; the first larger
    // one proves that no match follows.
    if (order < 0) continue;
    if (order > 0) return result;
    // A match with other capitals is only noted, and the scan goes on, since an entry with the
    // same letters and the exact capitals may come next. If damage turns up meanwhile, found can
    // be 2 together with damaged, so callers should test damaged first.
    result.found = cursor->entry() == word ? 1 : 2;
    result.entryPattern = patternOf(cursor->entry(), capitalMarker_);
    result.entry = cursor->entry();
    if (result.found == 1) return result;
  }
}

}  // namespace sv

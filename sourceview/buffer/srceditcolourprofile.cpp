#include "sourceview/buffer/srceditcolourprofile.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvrc.h"
#include "base/streams/pvtextfile.h"
#include "platform/text/pvcase.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <new>

namespace {

constexpr std::size_t kProfileValueLimit = 255;
constexpr std::size_t kLongestHashedWord = 47;
constexpr std::size_t kLongestKeyword = 50;
constexpr std::size_t kLongestLookedUpWord = 519;
constexpr std::size_t kWorkListLimit = 0x1A000;

bool isAlnum(PVWChar c) { return std::iswalnum(static_cast<wint_t>(c)) != 0; }
bool isLetter(PVWChar c) { return std::iswalpha(static_cast<wint_t>(c)) != 0; }
bool isDecimal(PVWChar c) { return c >= u'0' && c <= u'9'; }

std::u16string limited(std::u16string text) {
  if (text.size() > kProfileValueLimit) text.resize(kProfileValueLimit);
  return text;
}

// The setting's file when it exists, else its file name in the data folder.
std::u16string resolveKeywordsFile(std::u16string_view setting) {
  const std::u16string name = pvNormalizeSeparators(setting.empty() ? u"Keywords" : setting);
  std::error_code error;
  const std::filesystem::path path(pvNativePath(name));
  if (std::filesystem::is_regular_file(path, error)) {
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return pvNormalizeSeparators(full.u16string());
  }
  std::unique_ptr<PVWChar, PVFreeDeleter> inData(pvPrependPvdir(pvGetFileNamePart(name.c_str())));
  return inData ? std::u16string(inData.get()) : name;
}

}  // namespace

SrcEditColour pvParseProfileColour(std::u16string_view text) {
  SrcEditColour colour = 0;
  std::size_t at = 0;
  for (int part = 0; part < 3; ++part) {
    const std::size_t comma = std::min(text.find(u',', at), text.size());
    unsigned value = 0;
    for (std::size_t i = at; i < comma && i < at + 5 && isDecimal(text[i]); ++i) value = value * 10 + (text[i] - u'0');
    colour |= (value % 256) << (8 * part);
    at = std::min(comma + 1, text.size());
  }
  return colour;
}

PVInt32 pvKeywordBucket(std::u16string_view word) {
  PVUInt16 h = 0;
  for (const char16_t c : word) h = PVUInt16(h * 33 + c);
  return h % SrcEditColourProfile::kTableSize;
}

void SrcEditColourProfile::MarkAll(CharTable& table, std::u16string_view characters) {
  table.reset();
  for (const char16_t c : characters)
    if (c > 0 && c < 256) table.set(c);
}

void SrcEditColourProfile::Load(const SrcEditProfileReader& profile, std::u16string_view keywordsPathSetting) {
  table_.reset();
  keywordsText_.clear();
  keywordsUnreadable_ = false;
  keywordsSection = u"Keywords";
  keywordsFile = resolveKeywordsFile(keywordsPathSetting);
  const auto read = [&](std::u16string_view key, std::u16string_view fallback) {
    return limited(profile.GetString(sectionName, key, fallback));
  };
  defaultText = pvParseProfileColour(read(u"Default Text", u"0,0,0"));
  background = pvParseProfileColour(read(u"Background", u"255,255,255"));
  commentStart1 = read(u"Comment Start 1", u"/*");
  commentStart2 = read(u"Comment Start 2", u"//");
  commentEnd1 = read(u"Comment End 1", u"*/");
  commentEnd2 = read(u"Comment End 2", u"");
  caseFlag_ = profile.GetInt(sectionName, u"Case", 1);
  for (CharTable* table : {&extraWordChars_, &terminatorChars_, &startChars_}) table->reset();
  if (!sectionName.empty()) {
    MarkAll(extraWordChars_, read(u"Extra word chars", u""));
    MarkAll(terminatorChars_, read(u"Terminator chars", u""));
    MarkAll(startChars_, read(u"Start chars", u""));
  }
  LoadKeywordTable();
}

bool SrcEditColourProfile::LoadKeywordTable() {
  table_.reset();
  keywordsText_.clear();
  try {
    PVFileEncoding encoding;
    bool hasBOM = false;
    std::unique_ptr<PVWChar, PVFreeDeleter> text(pvReadTextFileEx(keywordsFile.c_str(), &encoding, &hasBOM));
    if (!text) {
      keywordsUnreadable_ = true;
      return false;
    }
    keywordsText_ = text.get();
    std::u16string words;
    ReadProfileSection(keywordsSection, u"", u"", words);
    if (words.size() > kWorkListLimit) words.resize(kWorkListLimit);
    auto table = std::make_unique<std::array<SrcEditKeyword, kTableSize>>();
    std::size_t used = 0;
    for (std::size_t at = 0; at < words.size() && used < kTableSize;) {
      const std::size_t end = std::min(words.find(u'\0', at), words.size());
      const std::u16string word = Folded(std::u16string_view(words).substr(at, end - at));
      at = end + 1;
      if (word.empty() || word.size() > kLongestKeyword) continue;
      PVInt32 slot = pvKeywordBucket(word);
      while ((*table)[slot].length != 0) slot = (slot + 1) % kTableSize;
      std::copy(word.begin(), word.end(), (*table)[slot].text);
      (*table)[slot].length = PVInt32(word.size());
      ++used;
    }
    table_ = std::move(table);
    return true;
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
  } catch (const std::bad_alloc&) {
  }
  keywordsText_.clear();
  keywordsUnreadable_ = true;
  return false;
}

bool SrcEditColourProfile::IsWordChar(PVWChar c) const {
  return isAlnum(c) || InTable(extraWordChars_, c) || c == u'_';
}

bool SrcEditColourProfile::NextWord(std::u16string_view text, std::size_t from, std::size_t& start,
                                    std::size_t& length) const {
  if (text.size() <= 1) return false;
  if (!lineEnd_.empty() && text.ends_with(lineEnd_)) text.remove_suffix(lineEnd_.size());
  std::size_t i = from;
  while (i < text.size() && !IsWordChar(text[i])) ++i;
  if (i >= text.size()) return false;
  start = i;
  while (i < text.size() && IsWordChar(text[i])) {
    if (i > start && InTable(startChars_, text[i])) break;
    if (InTable(terminatorChars_, text[i++])) break;
  }
  length = i - start;
  return true;
}

std::u16string SrcEditColourProfile::Folded(std::u16string_view word) const {
  std::u16string folded(word);
  if (!KeepsCase())
    for (char16_t& c : folded) c = pvToLower(c);
  return folded;
}

std::size_t SrcEditColourProfile::SectionStart(std::u16string_view section) const {
  const std::u16string header = u"[" + std::u16string(section) + u"]";
  const std::u16string_view text(keywordsText_);
  if (KeepsCase()) return text.find(header);
  const std::u16string foldedText = Folded(text), foldedHeader = Folded(header);
  return foldedText.find(foldedHeader);
}

std::size_t SrcEditColourProfile::ReadProfileSection(std::u16string_view section, std::u16string_view key,
                                                     std::u16string_view defaultValue,
                                                     std::u16string& out) const {
  out.clear();
  const std::size_t header = keywordsText_.empty() ? std::u16string_view::npos : SectionStart(section);
  if (header == std::u16string_view::npos) {
    out = defaultValue;
    return 0;
  }
  const std::u16string_view text(keywordsText_);
  std::size_t at = header + section.size() + 2, start = 0, length = 0;
  while (NextWord(text, at, start, length)) {
    at = start + length;
    if (!isLetter(text[start])) continue;
    const std::u16string_view word = text.substr(start, length);
    if (key.empty()) {
      out += word;
      out += u'\0';
    } else if (word == key) {
      out = word;
      return word.size();
    }
  }
  if (key.empty()) {
    out += u'\0';
    return out.size();
  }
  return 0;
}

bool SrcEditColourProfile::InTable(std::u16string_view word) const {
  if (word.size() > kLongestHashedWord) {
    std::u16string found;
    return ReadProfileSection(keywordsSection, word, u"", found) != 0;
  }
  const PVInt32 bucket = pvKeywordBucket(word);
  PVInt32 slot = bucket;
  do {
    const SrcEditKeyword& entry = (*table_)[slot];
    if (entry.length == 0) return false;
    if (pvEqualNoCase(std::u16string_view(entry.text, entry.length), word)) return true;
    slot = (slot + 1) % kTableSize;
  } while (slot != bucket);
  return false;
}

int SrcEditColourProfile::FindNextKeyword(std::u16string_view text, std::size_t& cursor, std::size_t& start,
                                          std::size_t& end) {
  if (!table_ && !keywordsUnreadable_) LoadKeywordTable();
  std::size_t wordStart = 0, length = 0;
  while (cursor < text.size() && NextWord(text, cursor, wordStart, length)) {
    const std::u16string word = Folded(text.substr(wordStart, std::min(length, kLongestLookedUpWord)));
    int found = kNothing;
    if (std::all_of(word.begin(), word.end(), isDecimal))
      found = kNumber;
    else if (table_ && InTable(word))
      found = kKeyword;
    if (found != kNothing) {
      cursor = wordStart;
      start = wordStart;
      end = wordStart + length;
      return found;
    }
    cursor = wordStart + length;
  }
  return kNothing;
}

#include "parser/catalogs/pvextidmap.h"

#include "base/urls/pvextidentry.h"
#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "base/streams/pvtextfile.h"
#include "base/streams/pvfilestream.h"
#include "model/rules/pvrulesheader.h"
#include "model/rules/pvrulesid.h"
#include "model/rules/pvrulesregistry.h"
#include "parser/catalogs/pventityresolver.h"
#include "platform/ui/pvmessageboxes.h"

#include <array>
#include <optional>
#include <string>

namespace {

constexpr PVUInt16 kMsgMapLineError = 4790;
constexpr PVUInt16 kMsgTextAfterFields = 4795;
constexpr PVUInt16 kMsgOtherMapError = 4799;
constexpr int kErrorTextAfterFields = 4;
constexpr int kErrorFirstField = 5;

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(char16_t c) { return c == u'\n' || c == u'\r'; }

}  // namespace

// Reads one line of the map's text at a time.
class PVExtIdMap::LineReader {
public:
  LineReader(std::u16string_view text, PVInt32& lineNumber) : text_(text), line_(lineNumber) {}

  bool AtEnd() const { return pos_ >= text_.size(); }

  // 0 when the line was read (fields, when an entry, in fields_ and
  // hasEntry), else the error code; reaching the end of the text is no error.
  int ReadLine(bool& hasEntry) {
    hasEntry = false;
    SkipBlanks();
    if (AtEnd()) return 0;
    if (isLineEnd(Here()) || Here() == u'#') {
      SkipToLineEnd();
      StepOverLineEnd();
      return 0;
    }
    const PVInt32 startLine = line_;
    for (int i = 0; i < 3; ++i)
      if (!ReadField(fields_[i])) return kErrorFirstField + i;
    hasEntry = true;
    if (line_ != startLine) return 0;
    SkipBlanks();
    if (AtEnd()) return 0;
    if (Here() == u'#') SkipToLineEnd();
    if (AtEnd()) return 0;
    if (!isLineEnd(Here())) return kErrorTextAfterFields;
    StepOverLineEnd();
    return 0;
  }

  const std::u16string& Field(int i) const { return fields_[i]; }

private:
  char16_t Here() const { return text_[pos_]; }

  void SkipBlanks() {
    while (!AtEnd() && isBlank(Here())) ++pos_;
  }
  void SkipToLineEnd() {
    while (!AtEnd() && !isLineEnd(Here())) ++pos_;
  }
  // A line end (CR LF counts as one) and the line count.
  void StepOverLineEnd() {
    if (AtEnd()) return;
    if (Here() == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ++pos_;
    ++pos_;
    ++line_;
  }

  // A quoted field up to its own quote on the same line, or a bare one up
  // to a blank, a line end (stepped over: the next field comes from the
  // following line) or the end of the text.
  bool ReadField(std::u16string& field) {
    SkipBlanks();
    const std::size_t start = pos_;
    if (!AtEnd() && (Here() == u'"' || Here() == u'\'')) {
      const char16_t quote = Here();
      std::size_t end = start + 1;
      while (end < text_.size() && text_[end] != quote && !isLineEnd(text_[end])) ++end;
      if (end >= text_.size() || text_[end] != quote) return false;
      field.assign(text_.substr(start + 1, end - start - 1));
      pos_ = end + 1;
      return true;
    }
    while (!AtEnd() && !isBlank(Here()) && !isLineEnd(Here())) ++pos_;
    field.assign(text_.substr(start, pos_ - start));
    if (!AtEnd() && isLineEnd(Here())) StepOverLineEnd();
    return true;
  }

  std::u16string_view text_;
  PVInt32& line_;
  std::size_t pos_ = 0;
  std::array<std::u16string, 3> fields_;
};

PVExtIdMap::PVExtIdMap() = default;
PVExtIdMap::~PVExtIdMap() = default;

void PVExtIdMap::Load(const PVWChar* path) {
  if (!path || loaded_) return;
  path_ = path;
  std::vector<PVUInt8> bytes;
  if (!pvReadFileBytes(path, bytes)) return;
  // Each byte is one character: identifiers in the map are compared as
  // the Latin-1 text they were written in.
  std::u16string text(bytes.begin(), bytes.end());
  LoadText(text, path);
}

void PVExtIdMap::LoadText(std::u16string_view text, const PVWChar* path) {
  if (loaded_) return;
  path_ = path ? path : u"";
  entries_.clear();
  entries_.reserve(20);
  lineNumber_ = 1;
  errorCode_ = 0;
  LineReader reader(text, lineNumber_);
  while (!reader.AtEnd()) {
    bool hasEntry = false;
    const int error = reader.ReadLine(hasEntry);
    if (error) {
      errorCode_ = error;
      ReportError();
      break;
    }
    if (hasEntry)
      entries_.push_back(std::make_unique<PVExtIdEntry>(reader.Field(1).c_str(), reader.Field(0).c_str(),
                                                        reader.Field(2).c_str()));
  }
  loaded_ = true;
}

void PVExtIdMap::ReportError() const {
  const PVUInt16 reason = errorCode_ >= kErrorTextAfterFields && errorCode_ <= kErrorFirstField + 2
                              ? static_cast<PVUInt16>(kMsgTextAfterFields + errorCode_ - kErrorTextAfterFields)
                              : kMsgOtherMapError;
  std::array<PVWChar, 2048> buffer{};
  const std::string line = std::to_string(lineNumber_);
  const std::u16string lineText(line.begin(), line.end());
  pvFormatMessageText(std::span<PVWChar>(buffer), buffer.size(), kMsgMapLineError, path_.c_str(),
                      pvLoadMessage(reason), lineText.c_str());
  pvErrorBox(buffer.data());
}

const PVWChar* PVExtIdMap::Lookup(const PVWChar* publicId, const PVWChar* systemId) {
  cursor_ = 0;
  return Next(publicId, systemId);
}

const PVWChar* PVExtIdMap::Next(const PVWChar* publicId, const PVWChar* systemId) {
  if (!loaded_) return nullptr;
  while (cursor_ < entries_.size())
    if (const PVWChar* result = entries_[cursor_++]->Match(systemId, publicId)) return result;
  cursor_ = entries_.size() + 1;
  return nullptr;
}

const PVWChar* PVExtIdMap::FindRules(const PVWChar* publicId, const PVWChar* systemId, PVUInt8 kind,
                                     PVInt32* index) {
  if (index) *index = -1;
  static std::u16string found;
  std::unique_ptr<PVRulesId> identity;
  // A candidate that is not a compiled rules file of the expected signature
  // raises the registry's failure (reported); one not found is passed over.
  for (const PVWChar* candidate = Lookup(publicId, systemId); candidate; candidate = Next(publicId, systemId)) {
    found = candidate;
    std::unique_ptr<PVFileStream> stream(pvRulesRegistry().OpenRulesFile(found.c_str(), kind == 1, false, true));
    if (!stream) continue;
    identity = pvReadRulesIdentity(*stream, false);
    if (identity) break;
  }
  if (!identity) return nullptr;
  if (index) *index = pvRulesRegistry().FindMatching(*identity, kind);
  return found.c_str();
}

PVExtIdMap& pvEngineExtIdMap() {
  static PVExtIdMap map;
  static bool tried = false;
  if (!tried) {
    tried = true;
    std::unique_ptr<PVWChar, PVFreeDeleter> fallback(pvPrependPvdir(u"extid.map"));
    std::unique_ptr<PVWChar, PVFreeDeleter> path(pvGetIniString(u"extid_map", fallback.get()));
    map.Load(path ? path.get() : fallback.get());
  }
  return map;
}

const PVWChar* mapRulesExternalId(PVUInt8 kind, const PVWChar* publicId, const PVWChar* systemId) {
  return pvEngineExtIdMap().FindRules(publicId, systemId, kind, nullptr);
}

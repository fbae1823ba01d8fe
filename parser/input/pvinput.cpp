// Character input: the stack of sources, decoding, record ends, push-back,
// rollback, captures, delimiter contexts and the parse phase.
#include "parser/input/pvinput.h"

#include "base/memory/pvheap.h"
#include "parser/dtd/pventities.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/input/pvxmldecl.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <iterator>
#include <limits>
#include <vector>

namespace {

struct Source {
  const PVUInt8* text = nullptr;
  bool owned = false;
  const PVUInt8* position = nullptr;  // read position of this source
  std::size_t left = 0;               // bytes left
  PVInt32 encoding = kEncodingSingleByte;
  bool fixed = false;
  PVInt32 savedLine = 1;  // the line when a source was pushed on top of this one
  PVInt32 savedColumn = 0;
  PVInt32 kind = kInputDocument;
  bool endSignalled = false;
  bool openEntity = false;  // pushed by openEntity: its end closes the open entity
};

constexpr std::size_t kTokenCaptureLimit = 1024;

// The text of the tag being read, kept for the messages that quote it: at
// most kTokenCaptureLimit units (a last character beyond the basic plane
// passes it by one), in a buffer of its own so that a run taken is one copy.
class TokenCapture {
public:
  void Assign(std::u16string_view prefix) {
    size_ = 0;
    Append(prefix.data(), prefix.size());
  }
  void Append(const PVWChar* run, std::size_t count) {
    if (size_ >= kTokenCaptureLimit) return;
    count = std::min(count, kTokenCaptureLimit - size_);
    PVWChar* const to = units_ + size_;
    size_ += count;
    // Most runs of a tag are a name or a delimiter: a few units, copied
    // here rather than through a call.
    if (count > kShortRun) {
      std::copy(run, run + count, to);
      return;
    }
    for (std::size_t i = 0; i < count; ++i) to[i] = run[i];
  }
  // A character as getChar gives it: the end of input or of an entity is kept as a 0.
  void AppendChar(PVInt32 c) {
    if (size_ >= kTokenCaptureLimit) return;
    size_ += pvPutUtf16(c < 0 ? 0 : static_cast<char32_t>(c), units_ + size_);
  }
  void Drop(std::size_t units) { size_ = size_ >= units ? size_ - units : 0; }
  const PVWChar* Text() {
    units_[size_] = 0;
    return units_;
  }

private:
  static constexpr std::size_t kShortRun = 16;
  PVWChar units_[kTokenCaptureLimit + 2];
  std::size_t size_ = 0;
};

// The units of a text held back, in a buffer of their own: a reference a
// short reference stands for, a few units long.
struct HeldText {
  static constexpr std::size_t kCapacity = 32;
  PVWChar units[kCapacity];
  std::size_t size = 0;
  // What the position was lowered by besides the one entry standing for the
  // text among the characters pushed back.
  PVInt32 positionShift = 0;
  std::u16string_view View() const { return {units, size}; }
};

struct InputState {
  std::vector<Source> stack;
  PVInt32 defaultEncoding = kEncodingSingleByte;
  PVInt32 position = 0;
  PVInt32 line = 1;
  PVInt32 column = 0;  // characters read in the current line
  std::vector<PVInt32> lineLengths;  // columns of the lines ended, for LFs pushed back
  bool countPosition = true, countLines = true, detectRecordEnds = false;
  bool documentLevel = true;  // the topmost real source is the bottom one (or none): captures are fed
  bool lfSeen = false, crSeen = false;
  std::vector<PVInt32> pushback;
  // A text held back (holdBackText): kHeldText on top of the characters
  // pushed back stands for its units, which come first. Everything that
  // reads or adds to the characters pushed back puts them there first.
  HeldText held;
  bool recording = false;
  std::vector<PVInt32> recorded;
  bool tokenCaptureOn = false;
  TokenCapture tokenCapture;
  bool textCaptureOn = false;
  std::u16string textCapture;
  PVInt32 context = kContextContent;
  // The contexts under the current one, from the outermost: every one is
  // kept, as an element's content is a context and elements nest deeply.
  std::vector<PVInt32> contexts;
  PVInt32 phase = kPhaseNone;
  // deferUtf8Decision: the next document text with a high byte decides.
  bool utf8Undecided = false;
};


// One parse at a time: the state is process-wide, and a plain global so that
// the per-character paths reach it without a guard.
InputState gInput;

inline InputState& in() { return gInput; }

// What stands for a text held back among the characters pushed back: no
// character, entity end or end of input.
constexpr PVInt32 kHeldText = std::numeric_limits<PVInt32>::min();

// The text held back is no longer: the position counts the characters
// pushed back again.
void dropHeldText(InputState& s) {
  s.pushback.pop_back();
  s.position += s.held.positionShift;
  s.held = {};
}

[[gnu::noinline]] void putHeldTextBack(InputState& s) {
  const HeldText held = s.held;
  dropHeldText(s);
  const std::u16string_view text = held.View();
  s.pushback.insert(s.pushback.end(), text.rbegin(), text.rend());
}

// The text held back, if any, goes among the characters pushed back, where
// it is read first: every reader of those characters sees it as put back.
inline void releaseHeldText(InputState& s) {
  if (s.held.size != 0) putHeldTextBack(s);
}

void saveLineAndColumn() {
  InputState& s = in();
  if (s.stack.empty()) return;
  s.stack.back().savedLine = s.line;
  s.stack.back().savedColumn = s.column;
}

constexpr std::size_t kLineLengthsKept = 256;

void countLineEnd() {
  InputState& s = in();
  ++s.line;
  if (s.lineLengths.size() >= kLineLengthsKept) s.lineLengths.erase(s.lineLengths.begin(), s.lineLengths.begin() + kLineLengthsKept / 2);
  s.lineLengths.push_back(s.column);
  s.column = 0;
}

inline void countLineAndColumn(PVInt32 c) {
  if (c < 0) return;
  if (c != 10)
    ++in().column;
  else
    countLineEnd();
}

void uncountLineEnd() {
  InputState& s = in();
  if (s.line > 1) --s.line;
  s.column = s.lineLengths.empty() ? 0 : s.lineLengths.back();
  if (!s.lineLengths.empty()) s.lineLengths.pop_back();
}

inline void uncountLineAndColumn(PVInt32 c) {
  if (c < 0) return;
  if (c != 10) {
    if (in().column > 0) --in().column;
  } else {
    uncountLineEnd();
  }
}

Source* current() { return in().stack.empty() ? nullptr : &in().stack.back(); }

// Index of the topmost source that is not look-ahead, -1 when none.
long topRealSource() {
  const auto& stack = in().stack;
  for (long i = static_cast<long>(stack.size()) - 1; i >= 0; --i)
    if (stack[static_cast<std::size_t>(i)].kind != kInputLookahead) return i;
  return -1;
}

void recomputeCountingFlags() {
  InputState& s = in();
  long top = topRealSource();
  PVInt32 kind = top < 0 ? -1 : s.stack[static_cast<std::size_t>(top)].kind;
  s.countPosition = kind == -1 || kind == kInputDocument;
  s.countLines = kind == -1 || kind == kInputDocument || kind == kInputExternalEntity;
  s.detectRecordEnds = kind == kInputDocument;
  s.documentLevel = top <= 0;
}

void feedCaptures(PVInt32 c) {
  InputState& s = in();
  PVWChar unit = c < 0 ? 0 : static_cast<PVWChar>(c);
  if (s.tokenCaptureOn) s.tokenCapture.AppendChar(c);
  if (s.textCaptureOn) {
    if (c > 0xFFFF)
      pvAppendUtf16(s.textCapture, static_cast<char32_t>(c));
    else
      s.textCapture += unit;
  }
}

// What feedCaptures does for each of a run of characters of the basic plane.
inline void feedCapturesRun(const PVWChar* run, std::size_t count) {
  InputState& s = in();
  if (s.tokenCaptureOn) s.tokenCapture.Append(run, count);
  if (s.textCaptureOn) s.textCapture.append(run, count);
}

inline void appendToCaptures(PVInt32 c) {
  const InputState& s = in();
  if (s.documentLevel && (s.tokenCaptureOn || s.textCaptureOn)) feedCaptures(c);
}

// The last `units` units of the captures go: characters put back.
void removeFromCaptures(std::size_t units) {
  InputState& s = in();
  if (!s.documentLevel || !(s.tokenCaptureOn || s.textCaptureOn)) return;
  if (s.tokenCaptureOn) s.tokenCapture.Drop(units);
  if (s.textCaptureOn) s.textCapture.resize(s.textCapture.size() >= units ? s.textCapture.size() - units : 0);
}

PVUInt32 takeByte(Source& src) {
  --src.left;
  return *src.position++;
}

// One character of the source in its encoding; the source has bytes left.
PVInt32 decode(Source& src) {
  switch (src.encoding) {
    case kEncodingUtf8: {
      PVUInt32 lead = takeByte(src);
      int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
      PVUInt32 value = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
      for (int i = 0; i < extra && src.left > 0; ++i) value = (value << 6) | (takeByte(src) & 0x3F);
      return value > 0x10FFFF ? 0xFFFD : static_cast<PVInt32>(value);
    }
    case kEncodingUtf16LE:
    case kEncodingUtf16BE: {
      auto unit = [&src]() -> PVUInt32 {
        if (src.left < 2) {
          src.position += src.left;
          src.left = 0;
          return 0xFFFD;
        }
        PVUInt32 a = takeByte(src), b = takeByte(src);
        return src.encoding == kEncodingUtf16LE ? a | (b << 8) : (a << 8) | b;
      };
      PVUInt32 high = unit();
      if ((high & 0xFC00) != 0xD800 || src.left == 0) return static_cast<PVInt32>(high);
      PVUInt32 low = unit();
      PVInt32 value = static_cast<PVInt32>(high * 1024 + low) - 0x35FDC00;
      return value >= 0 && value <= 0x10FFFF ? value : 0xFFFD;
    }
    case kEncodingCodePoints: {
      if (src.left < 4) {
        src.position += src.left;
        src.left = 0;
        return 0xFFFD;
      }
      PVInt32 value;
      std::memcpy(&value, src.position, 4);
      src.position += 4;
      src.left -= 4;
      return value;
    }
    default:
      return static_cast<PVInt32>(takeByte(src));
  }
}

void popSource() {
  InputState& s = in();
  Source top = s.stack.back();
  s.stack.pop_back();
  if (top.owned) pvFree(const_cast<PVUInt8*>(top.text));
  if (!s.stack.empty()) {
    s.line = s.stack.back().savedLine;
    s.column = s.stack.back().savedColumn;
  }
  recomputeCountingFlags();
}

// Whether the source is an entity's text read to its end, and that end is
// still to be told.
inline bool endOfEntityAhead(const Source& src) {
  return src.left == 0 && (src.kind == kInputEntityText || src.kind == kInputExternalEntity) && !src.endSignalled;
}

// Leaves the current source, read to its end (and that end told if it is an
// entity's), closing the entity it is the text of.
void popEndedSource(InputState& s) {
  const Source& src = s.stack.back();
  const PVInt32 kind = src.kind;
  const bool wasOpenEntity = src.openEntity;
  popSource();
  if (wasOpenEntity) {
    if (kind == kInputExternalEntity) leaveEntitySet();
    closeEntity();
  }
}

PVInt32 rawRead() {
  InputState& s = in();
  for (;;) {
    while (!s.stack.empty() && s.stack.back().left == 0) {
      Source& src = s.stack.back();
      if (endOfEntityAhead(src)) {
        src.endSignalled = true;
        return kEntityEnd;
      }
      popEndedSource(s);
    }
    if (s.stack.empty()) {
      if (gParserCallbacks.import.needMoreInput) gParserCallbacks.import.needMoreInput();
      if (s.stack.empty() || s.stack.back().left == 0) {
        if (s.stack.empty()) return kEndOfInput;
        continue;
      }
    }
    break;
  }
  Source& src = s.stack.back();
  PVInt32 c = decode(src);
  if (s.detectRecordEnds) {
    if (c == 10) s.lfSeen = true;
    if (c == 13) s.crSeen = true;
  }
  if (c == 26) {
    // Ctrl-Z ends the text it is found in.
    if (src.kind == kInputDocument) {
      src.position += src.left;
      src.left = 0;
    }
    return kEndOfInput;
  }
  return c;
}

// Puts back a character read raw: -1 needs nothing, -2 is returned again.
void pushBackRaw(PVInt32 c) {
  if (c == kEndOfInput) return;
  if (c == kEntityEnd) {
    if (Source* src = current()) src->endSignalled = false;
    return;
  }
  releaseHeldText(in());
  in().pushback.push_back(c);
}

}  // namespace

// ---- Input stack -----------------------------------------------------------------------

namespace {

// The encoding of document text handed on while the choice of UTF-8 waits
// for a byte above 0x7F (deferUtf8Decision).
PVInt32 decideUtf8(InputState& s, const PVUInt8* bytes, std::size_t count) {
  const PVHighBytes high = highBytesOf(bytes, count);
  if (high == PVHighBytes::kNone) return kEncodingSingleByte;
  s.utf8Undecided = false;
  if (high == PVHighBytes::kOther) return kEncodingSingleByte;
  s.defaultEncoding = kEncodingUtf8;
  return kEncodingUtf8;
}

}  // namespace

PVInt32 pushInput(PVInt32 kind, const void* text, std::size_t byteCount, bool owned,
                  PVInt32 encoding, bool encodingFixedFlag) {
  InputState& s = in();
  if (!text && kind != kInputEntityText && kind != kInputExternalEntity) return 0;
  releaseHeldText(s);
  if (!s.pushback.empty()) {
    // Pushed-back characters are read after the new source, before the one below.
    std::vector<PVInt32> saved(s.pushback.rbegin(), s.pushback.rend());
    s.pushback.clear();
    auto* copy = static_cast<PVInt32*>(sgmlAlloc(saved.size() * sizeof(PVInt32), "look-ahead buffer"));
    std::memcpy(copy, saved.data(), saved.size() * sizeof(PVInt32));
    saveLineAndColumn();
    Source ahead;
    ahead.text = ahead.position = reinterpret_cast<const PVUInt8*>(copy);
    ahead.left = saved.size() * sizeof(PVInt32);
    ahead.owned = true;
    ahead.encoding = kEncodingCodePoints;
    ahead.fixed = true;
    ahead.kind = kInputLookahead;
    ahead.savedLine = s.line;
    ahead.savedColumn = s.column;
    s.stack.push_back(ahead);
  }
  if (s.utf8Undecided && kind == kInputDocument && encoding == kEncodingSingleByte && !encodingFixedFlag)
    encoding = decideUtf8(s, static_cast<const PVUInt8*>(text), byteCount);
  saveLineAndColumn();
  Source src;
  src.text = src.position = static_cast<const PVUInt8*>(text);
  src.left = text ? byteCount : 0;
  src.owned = owned && text;
  src.encoding = encoding;
  src.fixed = encodingFixedFlag;
  src.kind = kind;
  src.savedLine = s.line;
  src.savedColumn = s.column;
  s.stack.push_back(src);
  recomputeCountingFlags();
  return 0;
}

void pushDocumentText(const void* text, std::size_t byteCount) {
  pushInput(kInputDocument, text, byteCount, false, in().defaultEncoding, false);
}

void pushDocumentTextUtf16(const PVWChar* text, std::size_t count) {
  pushInput(kInputDocument, text, count * 2, false, kEncodingUtf16LE, true);
}

void pushEntityText(const PVWChar* text, std::size_t count) {
  pushInput(kInputEntityText, text, count * 2, false, kEncodingUtf16LE, true);
}

void pushLiteralText(const PVWChar* text, std::size_t count, bool owned) {
  pushInput(kInputLiteral, text, count * 2, owned, kEncodingUtf16LE, true);
}

void pushLookahead(const PVWChar* text, std::size_t count, PVInt32 line) {
  auto* copy = static_cast<PVWChar*>(sgmlAlloc(count * 2, "look-ahead buffer"));
  if (count) std::memcpy(copy, text, count * 2);
  pushInput(kInputLookahead, copy, count * 2, true, kEncodingUtf16LE, true);
  in().line = line;
  in().column = std::max<PVInt32>(0, in().column - static_cast<PVInt32>(count));
  if (in().countPosition) in().position -= static_cast<PVInt32>(count);
}

void popInput() {
  // The position a text held back lowered is counted as the source below counts it.
  releaseHeldText(in());
  if (!in().stack.empty()) popSource();
}

void closeAllInput() {
  InputState& s = in();
  while (!s.stack.empty()) popSource();
  s = InputState{};
}

bool inputStackEmpty() { return in().stack.empty(); }
std::size_t inputDepth() { return in().stack.size(); }

void setDefaultEncoding(PVInt32 encoding) { in().defaultEncoding = encoding; }
PVInt32 defaultEncoding() { return in().defaultEncoding; }
PVInt32 currentEncoding() { return current() ? current()->encoding : in().defaultEncoding; }
bool encodingFixed() { return current() && current()->fixed; }

namespace {

// The document's own text is being read, not an entity's or look-ahead:
// what is decided of its encoding holds for the rest of it.
bool readingDocumentText() { return topRealSource() == 0 && in().stack.front().kind == kInputDocument; }

void switchEncoding(PVInt32 encoding) {
  Source* src = current();
  if (!src) return;
  src->encoding = encoding;
  if (readingDocumentText()) in().defaultEncoding = encoding;
}

}  // namespace

bool detectByteOrderMark() {
  if (in().stack.empty() && gParserCallbacks.import.needMoreInput) gParserCallbacks.import.needMoreInput();
  Source* src = current();
  if (!src) return false;
  struct Signature {
    const char* bytes;
    std::size_t length;
    PVInt32 encoding;
    bool consumed;
  };
  static const Signature kSignatures[] = {{"\xFE\xFF", 2, kEncodingUtf16BE, true},
                                          {"\xFF\xFE", 2, kEncodingUtf16LE, true},
                                          {"\x00\x3C\x00\x3F", 4, kEncodingUtf16BE, false},
                                          {"\x3C\x00\x3F\x00", 4, kEncodingUtf16LE, false},
                                          {"\xEF\xBB\xBF", 3, kEncodingUtf8, true}};
  for (const Signature& sig : kSignatures) {
    if (src->left < sig.length || std::memcmp(src->position, sig.bytes, sig.length) != 0) continue;
    switchEncoding(sig.encoding);
    if (sig.consumed) {
      src->position += sig.length;
      src->left -= sig.length;
      releaseHeldText(in());
      in().pushback.push_back(0xFEFF);
    }
    return true;
  }
  return false;
}

void setUtf8Input() {
  if (!encodingFixed()) switchEncoding(kEncodingUtf8);
}

void setUtf16Input() {
  if (!encodingFixed()) switchEncoding(kEncodingUtf16LE);
}

void pushExternalEntity(const void* text, std::size_t byteCount) {
  pushInput(kInputExternalEntity, text, byteCount, false, kEncodingSingleByte, false);
  in().line = 1;
  in().column = 0;
  detectEncoding(false);
}

void markInputAsOpenEntity() {
  if (Source* src = current()) src->openEntity = true;
}

// ---- Reading ------------------------------------------------------------------------

namespace {

// Whether the encoding is read a byte at a time (UTF-8 and the single-byte
// ones): all but UTF-16 and the code points of look-ahead.
inline bool isBytewise(PVInt32 encoding) {
  return static_cast<PVUInt32>(encoding - kEncodingUtf16LE) > PVUInt32(kEncodingCodePoints - kEncodingUtf16LE);
}

// The next character of the current source when it is one that rawRead
// would return unchanged from a single byte or UTF-16 unit (not CR, not
// Ctrl-Z, not part of a multi-byte form or surrogate pair), with its width
// in bytes; -1 when the general road must read it. Nothing is consumed.
inline PVInt32 plainAhead(const InputState& s, std::size_t& width) {
  if (s.stack.empty()) return -1;
  const Source& src = s.stack.back();
  const PVUInt8* p = src.position;
  PVInt32 c;
  // The bytewise encodings, UTF-8 (nearly every XML document) and the
  // single-byte ones (most SGML documents), are told apart from the others
  // with one test.
  if (isBytewise(src.encoding)) {
    if (src.left == 0) return -1;
    c = p[0];
    if (c >= 0x80 && src.encoding == kEncodingUtf8) return -1;
    width = 1;
  } else if (src.encoding == kEncodingUtf16LE) {
    if (src.left < 2 || (p[1] & 0xF8) == 0xD8) return -1;
    width = 2;
    c = p[0] | (p[1] << 8);
  } else {
    return -1;
  }
  return c == 13 || c == 26 ? -1 : c;
}

// What taking a character does besides reading it: the captures, the line
// and column, the recording.
inline void noteTaken(InputState& s, PVInt32 c) {
  appendToCaptures(c);
  if (s.countLines) countLineAndColumn(c);
  if (s.recording && c != kEndOfInput) s.recorded.push_back(c);
}

}  // namespace

namespace {

// getChar for everything but a plain character other than a line feed taken
// in place: characters pushed back, decoding, record ends, the ends of
// sources, line feeds and the recording of a rollback.
[[gnu::noinline]] PVInt32 getCharAnyWay() {
  InputState& s = in();
  PVInt32 c;
  std::size_t width = 0;
  if (!s.pushback.empty()) {
    releaseHeldText(s);
    c = s.pushback.back();
    s.pushback.pop_back();
  } else if ((c = plainAhead(s, width)) >= 0) {
    Source& src = s.stack.back();
    src.position += width;
    src.left -= width;
    if (c == 10 && s.detectRecordEnds) s.lfSeen = true;
    if (s.countPosition) ++s.position;
  } else {
    c = rawRead();
    if (s.countPosition && c >= 0) ++s.position;
    if (c == 13) {
      c = 10;
      PVInt32 next = rawRead();
      if (next != 10) {
        if (s.countPosition && next >= 0) ++s.position;
        pushBackRaw(next);
      }
    }
  }
  noteTaken(s, c);
  return c;
}

[[gnu::noinline]] PVInt32 peekCharAnyWay() {
  // The end of an entity's text is told as reading it and putting it back
  // would tell it. Sources read to their end are left as reading would
  // leave them, and a plain character of the one below is looked at in
  // place: reading it and putting it back would leave it among the
  // characters pushed back, where no reader takes a run in place. A line
  // feed is read, as it tells a record end when it is read.
  InputState& s = in();
  if (s.pushback.empty()) {
    for (; !s.stack.empty(); popEndedSource(s)) {
      if (endOfEntityAhead(s.stack.back())) return kEntityEnd;
      if (s.stack.size() == 1 || s.stack.back().left != 0) break;
    }
    std::size_t width = 0;
    if (const PVInt32 plain = plainAhead(s, width); plain >= 0 && plain != 10) return plain;
  }
  PVInt32 c = getChar();
  unnextChar(c);
  return c;
}

}  // namespace

PVInt32 getChar() {
  // The common case taken in place: what rawRead and noteTaken would do for
  // it, with nothing else in the way.
  InputState& s = in();
  std::size_t width = 0;
  const PVInt32 c = s.pushback.empty() && !s.recording ? plainAhead(s, width) : -1;
  if (c < 0 || c == 10) return getCharAnyWay();
  Source& src = s.stack.back();
  src.position += width;
  src.left -= width;
  if (s.countPosition) ++s.position;
  if (s.countLines) ++s.column;
  // Inside a tag only its token is captured: its unit is stored here.
  if (s.documentLevel && s.tokenCaptureOn && !s.textCaptureOn)
    s.tokenCapture.AppendChar(c);
  else
    appendToCaptures(c);
  return c;
}

PVInt32 peekChar() {
  // A pushed-back character is the next one, and a plain one of the current
  // source is looked at in place: reading and pushing it back again would
  // leave everything as it is.
  InputState& s = in();
  if (!s.pushback.empty()) {
    releaseHeldText(s);
    return s.pushback.back();
  }
  std::size_t width = 0;
  if (const PVInt32 plain = plainAhead(s, width); plain >= 0) return plain;
  return peekCharAnyWay();
}

namespace {

// Plain data for readDataRun: an XML character of the basic plane that needs
// no look-ahead (no CR), is not DEL and cannot begin markup.
inline bool isPlainData(PVInt32 c) {
  if (c < 0x20) return c == 9 || c == 10;
  if (c >= 0xD800) return false;
  if (c < 256) return c != 127 && !mayBeginMarkup(c);
  return true;
}

// The character at p in the encoding, and its byte width; -1 when it is not
// wholly within the `left` bytes there or needs the general road.
inline PVInt32 decodeAt(PVInt32 encoding, const PVUInt8* p, std::size_t left, std::size_t& width) {
  switch (encoding) {
    case kEncodingUtf8:
      if (p[0] < 0x80) {
        width = 1;
        return p[0];
      }
      if (p[0] >= 0xE0 && p[0] < 0xF0 && left >= 3) {
        width = 3;
        return ((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
      }
      if (p[0] >= 0xC0 && p[0] < 0xE0 && left >= 2) {
        width = 2;
        return ((p[0] & 0x1F) << 6) | (p[1] & 0x3F);
      }
      return -1;  // four-byte forms and stray bytes take the general road
    case kEncodingUtf16LE:
    case kEncodingUtf16BE:
      if (left < 2) return -1;
      width = 2;
      return encoding == kEncodingUtf16LE ? p[0] | (p[1] << 8) : (p[0] << 8) | p[1];
    case kEncodingCodePoints:
      return -1;
    default:
      width = 1;
      return p[0];
  }
}

}  // namespace

namespace {

// The bytes that stand for no character of their own in a bytewise
// encoding: CR and Ctrl-Z, and in UTF-8 every byte above ASCII.
using ByteTable = std::array<bool, 256>;
constexpr ByteTable notPlainBytes(bool utf8) {
  ByteTable table{};
  table[13] = table[26] = true;
  for (std::size_t b = 0x80; b < 256; ++b) table[b] = utf8;
  return table;
}
constexpr ByteTable kNotPlainUtf8 = notPlainBytes(true), kNotPlainSingleByte = notPlainBytes(false);

}  // namespace

std::size_t peekPlainAhead(PVInt32* out, std::size_t max) {
  const InputState& s = in();
  if (!s.pushback.empty() || s.stack.empty()) return 0;
  const Source& src = s.stack.back();
  if (!(src.encoding <= kEncodingLatin1 || src.encoding == kEncodingUtf8)) return 0;
  const ByteTable& notPlain = src.encoding == kEncodingUtf8 ? kNotPlainUtf8 : kNotPlainSingleByte;
  const std::size_t n = std::min(max, src.left);
  std::size_t i = 0;
  for (; i < n && !notPlain[src.position[i]]; ++i) out[i] = src.position[i];
  return i;
}

PVInt32 peekAhead(std::size_t k) {
  InputState& s = in();
  releaseHeldText(s);
  const std::size_t held = s.pushback.size();
  if (k < held) return s.pushback[held - 1 - k];
  // Past the pushed-back characters: plain bytes of the current source can
  // be looked at in place; anything else is read and pushed back.
  if (!s.stack.empty()) {
    const Source& src = s.stack.back();
    const std::size_t at = k - held;
    const bool bytewise = src.encoding <= kEncodingLatin1 || src.encoding == kEncodingUtf8;
    if (bytewise && at < src.left) {
      bool plain = true;
      for (std::size_t i = 0; i <= at && plain; ++i) {
        const PVUInt8 byte = src.position[i];
        plain = byte != 13 && byte != 26 && (byte < 0x80 || src.encoding != kEncodingUtf8);
      }
      if (plain) return src.position[at];
    }
  }
  // Read up to the place and push everything back; a short look-ahead
  // (nearly all of them) needs no heap.
  PVInt32 near[16];
  std::vector<PVInt32> far;
  PVInt32* read = near;
  if (k >= std::size(near)) {
    far.resize(k + 1);
    read = far.data();
  }
  std::size_t n = 0;
  while (n <= k) {
    read[n] = getChar();
    if (read[n++] < 0) break;
  }
  const PVInt32 c = read[n - 1];
  while (n > 0) unnextChar(read[--n]);
  return c;
}

namespace {

// Line counting over a run of characters taken: kept in a local column and
// written back once, the line ends counted one by one as countLineEnd does.
class RunLineCounter {
public:
  explicit RunLineCounter(InputState& s) : s_(s), column_(s.column) {}
  ~RunLineCounter() {
    if (s_.countLines) s_.column = column_;
  }
  void Take(PVInt32 c) {
    if (c != 10) {
      ++column_;
      return;
    }
    lf_ = true;
    if (!s_.countLines) return;
    s_.column = column_;
    countLineEnd();
    column_ = 0;
  }
  // Characters other than line feeds, taken together.
  void TakeColumns(PVInt32 count) { column_ += count; }
  bool SawLf() const { return lf_; }

private:
  InputState& s_;
  PVInt32 column_;
  bool lf_ = false;
};

// Whether a run stops at the start of the record after a line feed, where
// the character at p stands: one of the stops' after-line-feed characters,
// or one that cannot be told in place.
inline bool stopsAfterLineFeed(const PVDataStops& stops, PVInt32 encoding, const PVUInt8* p, const PVUInt8* end) {
  if (p == end) return false;
  std::size_t width = 0;
  const PVInt32 c = decodeAt(encoding, p, static_cast<std::size_t>(end - p), width);
  if (c < 0) return true;
  return c < 128 ? stops.afterLineFeed.Has(c) : stops.afterLineFeedNonAscii;
}

// The bytes that end the in-place stretch of a data run, kept with the stops
// for the character classes in force: every byte above ASCII, the line feed,
// and every character that is no plain data or is one of the stops. Each of
// them is looked at on its own.
const PVDataStops::RunTable& runStopTable(const PVDataStops& stops) {
  const PVUInt32 classes = sgmlCharClassesVersion();
  if (stops.runTableClasses != classes) {
    for (PVInt32 c = 0; c < 256; ++c)
      stops.runTable[static_cast<std::size_t>(c)] = c >= 0x80 || c == 10 || !isPlainData(c) || stops.ascii.Has(c);
    stops.runTableClasses = classes;
  }
  return stops.runTable;
}

const PVDataStops kNoDataStops;

}  // namespace

std::size_t readDataRun(PVWChar* out, std::size_t max, const PVDataStops* stops, bool* blocked) {
  InputState& s = in();
  if (blocked) *blocked = false;
  if (!s.pushback.empty() || s.recording || s.stack.empty()) return 0;
  Source& src = s.stack.back();
  const PVUInt8* p = src.position;
  const PVUInt8* const end = p + src.left;
  const PVInt32 encoding = src.encoding;
  const bool bytewise = encoding <= kEncodingLatin1 || encoding == kEncodingUtf8;
  const PVDataStops::RunTable& inPlace = runStopTable(stops ? *stops : kNoDataStops);
  std::size_t n = 0;
  bool refused = false;  // stopped before a character the run does not take
  {
    RunLineCounter lines(s);
    while (n < max && p < end) {
      if (bytewise) {
        // A stretch of ASCII characters that need nothing but copying.
        const PVUInt8* const from = p;
        const PVUInt8* const stretchEnd = p + std::min(max - n, static_cast<std::size_t>(end - p));
        while (p < stretchEnd && !inPlace[*p]) out[n++] = *p++;
        lines.TakeColumns(static_cast<PVInt32>(p - from));
        if (p == stretchEnd) break;
      } else if (encoding == kEncodingUtf16LE) {
        // The same for the ASCII units of an entity's text.
        const PVUInt8* const from = p;
        const PVUInt8* const stretchEnd = p + 2 * std::min(max - n, static_cast<std::size_t>(end - p) / 2);
        while (p < stretchEnd && p[1] == 0 && !inPlace[p[0]]) {
          out[n++] = p[0];
          p += 2;
        }
        lines.TakeColumns(static_cast<PVInt32>((p - from) / 2));
        if (p == end || n == max) break;
      }
      PVInt32 c;
      std::size_t width = 1;
      if (bytewise && *p < 0x80) {
        c = *p;
      } else {
        c = decodeAt(encoding, p, static_cast<std::size_t>(end - p), width);
        if (c < 0) {
          refused = true;
          break;
        }
      }
      if (!isPlainData(c) || (stops && (c < 128 ? stops->ascii.Has(c) : stops->nonAscii))) {
        refused = true;
        break;
      }
      p += width;
      out[n++] = static_cast<PVWChar>(c);
      lines.Take(c);
      if (c == 10 && stops && stopsAfterLineFeed(*stops, encoding, p, end)) break;
    }
    if (lines.SawLf() && s.detectRecordEnds) s.lfSeen = true;
  }
  src.left -= static_cast<std::size_t>(p - src.position);
  src.position = p;
  if (s.countPosition) s.position += static_cast<PVInt32>(n);
  if (s.documentLevel && (s.tokenCaptureOn || s.textCaptureOn)) feedCapturesRun(out, n);
  if (blocked) *blocked = refused;
  return n;
}

namespace {

// The byte width of an ASCII character of the current source, 0 when its
// encoding is not read in place.
std::size_t asciiWidth(const Source& src) {
  if (isBytewise(src.encoding)) return 1;
  return src.encoding == kEncodingUtf16LE ? 2 : 0;
}

// The lines and columns of n characters taken that hold a line feed.
void countLinesOfRun(InputState& s, const PVWChar* chars, std::size_t n) {
  RunLineCounter lines(s);
  for (const PVWChar* c = chars; c != chars + n; ++c) lines.Take(*c);
  if (s.detectRecordEnds) s.lfSeen = true;
}

void recordRun(InputState& s, const PVWChar* chars, std::size_t n) {
  s.recorded.insert(s.recorded.end(), chars, chars + n);
}

// Takes the n ASCII characters `chars` (no CR, no Ctrl-Z) that stand at the
// read position of the current source, keeping every count, record and
// capture as getChar would for each. `mayHoldLineFeeds` is false where the
// caller knows that none of them is a line feed. Inlined: its callers take
// a few characters at a time, and the call cost as much as the work.
[[gnu::always_inline]] inline void takeAsciiInPlace(InputState& s, Source& src, const PVWChar* chars, std::size_t n,
                                                    std::size_t width, bool mayHoldLineFeeds) {
  if (n == 0) return;
  if (mayHoldLineFeeds && std::find(chars, chars + n, u'\n') != chars + n)
    countLinesOfRun(s, chars, n);
  else if (s.countLines)
    s.column += static_cast<PVInt32>(n);
  src.position += n * width;
  src.left -= n * width;
  if (s.countPosition) s.position += static_cast<PVInt32>(n);
  if (s.recording) [[unlikely]] recordRun(s, chars, n);
  if (s.documentLevel && (s.tokenCaptureOn || s.textCaptureOn)) feedCapturesRun(chars, n);
}

// readAsciiRun over characters pushed back: taken as getChar takes each.
std::size_t readPushedBackAsciiRun(InputState& s, PVWChar* out, std::size_t max, const PVAsciiSet& accept,
                                   const PVAsciiSet& first) {
  releaseHeldText(s);
  std::size_t n = 0;
  while (n < max && !s.pushback.empty() && (n == 0 ? first : accept).Has(s.pushback.back())) {
    const PVInt32 c = s.pushback.back();
    s.pushback.pop_back();
    noteTaken(s, c);
    out[n++] = static_cast<PVWChar>(c);
  }
  return n;
}

// How many of the `available` characters of width `Width` at p (ASCII when
// their high byte is zero) the sets take, copied to out: the first from
// `first`, the others from `accept`. `stoppedAt` is the character that ended
// the run, -1 when it ended at a character that is not one byte of ASCII.
template <std::size_t Width>
std::size_t scanAsciiRun(const PVUInt8* p, std::size_t available, PVWChar* out, const PVAsciiSet& accept,
                         const PVAsciiSet& first, PVInt32& stoppedAt) {
  stoppedAt = -1;
  // The first character is tested against its own set.
  for (std::size_t n = 0; n < available; ++n, p += Width) {
    if (Width == 2 && p[1] != 0) return n;
    const PVUInt8 c = p[0];
    const bool taken = n == 0 ? first.Has(c) : c < 128 && accept.members[c];
    if (!taken) {
      stoppedAt = c;
      return n;
    }
    out[n] = c;
  }
  return available;
}

}  // namespace

std::size_t readAsciiRun(PVWChar* out, std::size_t max, const PVAsciiSet& accept, const PVAsciiSet* first,
                         bool* endsBeforeAscii) {
  if (endsBeforeAscii) *endsBeforeAscii = false;
  InputState& s = in();
  const PVAsciiSet& firstSet = first ? *first : accept;
  if (!s.pushback.empty()) return readPushedBackAsciiRun(s, out, max, accept, firstSet);
  if (s.stack.empty()) return 0;
  Source& src = s.stack.back();
  const std::size_t width = asciiWidth(src);
  if (width == 0) return 0;
  const std::size_t available = std::min(max, src.left / width);
  PVInt32 stoppedAt = -1;
  const std::size_t n = width == 1 ? scanAsciiRun<1>(src.position, available, out, accept, firstSet, stoppedAt)
                                   : scanAsciiRun<2>(src.position, available, out, accept, firstSet, stoppedAt);
  if (endsBeforeAscii) *endsBeforeAscii = stoppedAt >= 0 && stoppedAt < 0x80 && stoppedAt != 13 && stoppedAt != 26;
  takeAsciiInPlace(s, src, out, n, width, accept.Has(u'\n') || firstSet.Has(u'\n'));
  return n;
}

namespace {

constexpr bool isPlainAscii(PVUInt32 c) { return c < 0x80 && c != 13 && c != 26; }

// What taking one character in place keeps besides the counts: the record of
// a rollback and the captures. Kept out of line, so that a take without them
// sets up no frame for them.
[[gnu::noinline]] void keepOneTaken(InputState& s, PVWChar c) {
  if (s.recording) recordRun(s, &c, 1);
  if (s.documentLevel && (s.tokenCaptureOn || s.textCaptureOn)) feedCapturesRun(&c, 1);
}

// takeAsciiText for a delimiter of one unit other than a line feed in a
// bytewise source with a byte left, the most common try: one byte compared,
// without the loop and the look for line feeds.
PVInt32 takeOneAsciiByte(InputState& s, Source& src, PVWChar want) {
  const PVUInt8 at = src.position[0];
  if (at != want) return isPlainAscii(want) && isPlainAscii(at) ? 0 : -1;
  if (!isPlainAscii(want)) return -1;
  if (s.countLines) ++s.column;
  ++src.position;
  --src.left;
  if (s.countPosition) ++s.position;
  if (s.recording || (s.documentLevel && (s.tokenCaptureOn || s.textCaptureOn))) keepOneTaken(s, want);
  return 1;
}

// What a byte of a bytewise source is where it stands for itself: plain
// ASCII (not CR, not Ctrl-Z), a line feed besides, or neither (0).
constexpr PVUInt8 kPlainByte = 1, kLineFeedByte = 2;
constexpr std::array<PVUInt8, 256> kAsciiByteKinds = [] {
  std::array<PVUInt8, 256> kinds{};
  for (PVUInt32 b = 0; b < 0x80; ++b) kinds[b] = isPlainAscii(b) ? kPlainByte : 0;
  kinds[u'\n'] |= kLineFeedByte;
  return kinds;
}();

// takeAsciiTextOfAnyWidth for a bytewise source: a byte compared and looked
// up for each character.
PVInt32 takeAsciiBytes(InputState& s, Source& src, std::u16string_view text) {
  if (text.size() > src.left) return -1;
  const PVUInt8* const p = src.position;
  PVUInt8 kinds = kPlainByte;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const PVUInt8 byte = p[i];
    if (byte != text[i]) return isPlainAscii(text[i]) && isPlainAscii(byte) ? 0 : -1;
    const PVUInt8 kind = kAsciiByteKinds[byte];
    if (kind == 0) return -1;
    kinds |= kind;
  }
  takeAsciiInPlace(s, src, text.data(), text.size(), 1, (kinds & kLineFeedByte) != 0);
  return 1;
}

// A name character of a bytewise source folded as names are.
PVInt32 foldNameByte(PVUInt8 byte) { return byte >= u'a' && byte <= u'z' ? byte - (u'a' - u'A') : foldNameChar(byte); }

// takeAsciiText for every other text and source.
[[gnu::noinline]] PVInt32 takeAsciiTextOfAnyWidth(InputState& s, Source& src, std::u16string_view text) {
  if (isBytewise(src.encoding)) return takeAsciiBytes(s, src, text);
  const std::size_t width = asciiWidth(src);
  if (width == 0 || text.size() * width > src.left) return -1;
  const PVUInt8* p = src.position;
  bool lineFeeds = false;
  for (std::size_t i = 0; i < text.size(); ++i, p += width) {
    const PVWChar want = text[i];
    const bool same = p[0] == want && (width == 1 || p[1] == 0);
    if (same && isPlainAscii(want)) {
      lineFeeds = lineFeeds || want == u'\n';
      continue;
    }
    // Only a plain ASCII character differs for certain: CR reads as LF, and
    // other bytes may decode to anything.
    if (!isPlainAscii(want) || !isPlainAscii(p[0]) || (width == 2 && p[1] != 0)) return -1;
    return 0;
  }
  takeAsciiInPlace(s, src, text.data(), text.size(), width, lineFeeds);
  return 1;
}

}  // namespace

PVInt32 takeAsciiText(std::u16string_view text) {
  InputState& s = in();
  if (!s.pushback.empty() || s.stack.empty()) return -1;
  Source& src = s.stack.back();
  if (text.size() == 1 && text[0] != u'\n' && isBytewise(src.encoding) && src.left > 0)
    return takeOneAsciiByte(s, src, text[0]);
  return takeAsciiTextOfAnyWidth(s, src, text);
}

namespace {

// The current source where its bytes can be looked at in place: a bytewise
// one, with nothing pushed back; null otherwise.
Source* bytewiseSourceInPlace(InputState& s) {
  if (!s.pushback.empty() || s.stack.empty()) return nullptr;
  Source& src = s.stack.back();
  return isBytewise(src.encoding) ? &src : nullptr;
}

// How many of the `available` bytes at p an ASCII name takes: its first of
// `nameStart`, the others of `nameChars`. `available` when it may go on.
std::size_t asciiNameLength(const PVUInt8* p, std::size_t available, const PVAsciiSet& nameStart,
                            const PVAsciiSet& nameChars) {
  if (available == 0 || !nameStart.Has(p[0])) return 0;
  std::size_t end = 1;
  while (end < available && nameChars.Has(p[end])) ++end;
  return end;
}

}  // namespace

std::size_t takeAsciiName(const PVAsciiSet& nameStart, const PVAsciiSet& nameChars, std::size_t longest,
                          PVWChar* name) {
  InputState& s = in();
  Source* const src = bytewiseSourceInPlace(s);
  if (!src) return 0;
  const PVUInt8* const p = src->position;
  const std::size_t available = std::min(src->left, longest + 1);
  const std::size_t n = asciiNameLength(p, available, nameStart, nameChars);
  if (n == 0 || n == available || kAsciiByteKinds[p[n]] == 0) return 0;
  std::copy(p, p + n, name);
  takeAsciiInPlace(s, *src, name, n, 1, false);
  return n;
}

std::size_t takeAsciiNameBetween(std::u16string_view open, PVWChar close, const PVAsciiSet& nameStart,
                                 const PVAsciiSet& nameChars, std::size_t longest, PVWChar* name) {
  InputState& s = in();
  Source* const src = bytewiseSourceInPlace(s);
  if (!src || !isPlainAscii(close) || src->left < open.size() + 2) return 0;
  const PVUInt8* const p = src->position;
  for (std::size_t i = 0; i < open.size(); ++i)
    if (p[i] != open[i] || !isPlainAscii(open[i])) return 0;
  PVWChar taken[kTokenCaptureLimit];
  const std::size_t at = open.size();
  const std::size_t available = std::min({src->left - at, longest + 1, std::size(taken) - at - 1});
  const std::size_t n = asciiNameLength(p + at, available, nameStart, nameChars);
  if (n == 0 || n == available || p[at + n] != close) return 0;
  std::copy(p, p + at + n + 1, taken);
  takeAsciiInPlace(s, *src, taken, at + n + 1, 1, false);
  std::copy(taken + at, taken + at + n, name);
  return n;
}

PVInt32 takeAsciiTextBefore(std::u16string_view close, const PVAsciiSet& plain, PVWChar* out, std::size_t room) {
  InputState& s = in();
  Source* const src = bytewiseSourceInPlace(s);
  if (!src || close.empty() || close.size() > room) return -1;
  const std::size_t max = room - close.size();
  const PVUInt8* const p = src->position;
  const std::size_t most = std::min(src->left, max + 1);
  std::size_t n = 0;
  while (n < most && plain.Has(p[n])) out[n] = p[n], ++n;
  if (n > max || n + close.size() > src->left) return -1;
  for (std::size_t i = 0; i < close.size(); ++i) {
    if (p[n + i] != close[i] || !isPlainAscii(close[i])) return -1;
    out[n + i] = close[i];
  }
  takeAsciiInPlace(s, *src, out, n + close.size(), 1, plain.Has(u'\n'));
  return static_cast<PVInt32>(n);
}

PVInt32 takeAsciiTextFoldingName(std::u16string_view text, std::size_t nameAt, std::size_t nameEnd,
                                 const PVAsciiSet& nameStart, const PVAsciiSet& nameChars) {
  InputState& s = in();
  Source* const src = bytewiseSourceInPlace(s);
  PVWChar actual[64];
  if (!src || text.size() > std::size(actual) || text.size() > src->left) return -1;
  const PVUInt8* const p = src->position;
  PVUInt8 kinds = kPlainByte;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const PVUInt8 byte = p[i];
    const PVUInt8 kind = kAsciiByteKinds[byte];
    if (kind == 0) return -1;
    const bool inName = i >= nameAt && i < nameEnd;
    if (inName ? !(i == nameAt ? nameStart : nameChars).Has(byte) || foldNameByte(byte) != text[i] : byte != text[i])
      return 0;
    kinds |= kind;
    actual[i] = byte;
  }
  takeAsciiInPlace(s, *src, actual, text.size(), 1, (kinds & kLineFeedByte) != 0);
  return 1;
}

void unnextChar(PVInt32 c) {
  InputState& s = in();
  removeFromCaptures(c > 0xFFFF ? 2 : 1);
  if (s.recording && c != kEndOfInput && !s.recorded.empty()) s.recorded.pop_back();
  if (c == kEndOfInput) return;
  if (c == kEntityEnd) {
    if (Source* src = current()) src->endSignalled = false;
    return;
  }
  if (s.countLines) uncountLineAndColumn(c);
  releaseHeldText(s);
  s.pushback.push_back(c);
}

namespace {

// What putting back a text without line feeds does besides adding its units
// to the characters pushed back: as unnextChar would do for each.
inline void uncountText(InputState& s, std::u16string_view text) {
  removeFromCaptures(text.size());
  if (s.recording) s.recorded.resize(s.recorded.size() - std::min(s.recorded.size(), text.size()));
  if (s.countLines && s.column > 0) s.column = std::max<PVInt32>(s.column - static_cast<PVInt32>(text.size()), 0);
}

// What taking a text without line feeds from the characters pushed back
// does besides removing its units: as getChar would do for each.
void countTextTaken(InputState& s, std::u16string_view text) {
  if (s.recording || (s.documentLevel && (s.tokenCaptureOn || s.textCaptureOn))) {
    for (PVWChar c : text) noteTaken(s, c);
  } else if (s.countLines) {
    s.column += static_cast<PVInt32>(text.size());
  }
}

bool holdsLineFeed(std::u16string_view text) { return text.find(u'\n') != std::u16string_view::npos; }

}  // namespace

void unnextText(std::u16string_view text) {
  if (holdsLineFeed(text)) {
    for (std::size_t i = text.size(); i-- > 0;) unnextChar(text[i]);
    return;
  }
  // Without line feeds the text is put back in one step, as unnextChar
  // would put back each of its units.
  InputState& s = in();
  releaseHeldText(s);
  uncountText(s, text);
  s.pushback.insert(s.pushback.end(), text.rbegin(), text.rend());
}

void holdBackText(std::u16string_view text) {
  InputState& s = in();
  if (text.empty() || text.size() > HeldText::kCapacity || holdsLineFeed(text)) {
    unnextText(text);
    return;
  }
  releaseHeldText(s);
  uncountText(s, text);
  std::memcpy(s.held.units, text.data(), text.size() * sizeof(PVWChar));
  s.held.size = text.size();
  // The position counts each unit put back, sgmlCurrentPosition the one entry.
  s.held.positionShift = s.countPosition ? static_cast<PVInt32>(text.size()) - 1 : 0;
  s.position -= s.held.positionShift;
  s.pushback.push_back(kHeldText);
}

bool takeHeldBackText(std::u16string_view text) {
  InputState& s = in();
  if (s.held.size == 0) return takePushedBackText(text);
  if (text.size() != s.held.size || std::memcmp(text.data(), s.held.units, text.size() * sizeof(PVWChar)) != 0)
    return false;
  dropHeldText(s);
  countTextTaken(s, text);
  return true;
}

bool takePushedBackText(std::u16string_view text) {
  InputState& s = in();
  releaseHeldText(s);
  const std::size_t held = s.pushback.size();
  if (held < text.size()) return false;
  // Compared from the top of the pushed-back characters, line feeds noted on the way.
  const PVInt32* next = s.pushback.data() + held;
  bool lineFeeds = false;
  for (const PVWChar unit : text) {
    if (*--next != unit) return false;
    lineFeeds = lineFeeds || unit == u'\n';
  }
  s.pushback.resize(held - text.size());
  if (s.recording || (s.documentLevel && (s.tokenCaptureOn || s.textCaptureOn)) || lineFeeds) {
    for (PVWChar c : text) noteTaken(s, c);
  } else if (s.countLines) {
    s.column += static_cast<PVInt32>(text.size());
  }
  return true;
}

PVInt32 sgmlCurrentPosition() {
  const InputState& s = in();
  return s.countPosition ? s.position - static_cast<PVInt32>(s.pushback.size()) : s.position;
}

PVInt32 sgmlCurrentLine() { return in().line; }
PVInt32 sgmlCurrentColumn() { return in().column; }
void restoreColumn(PVInt32 column) { in().column = column; }
bool lfSeen() { return in().lfSeen; }
bool crSeen() { return in().crSeen; }

const void* unreadText() {
  const Source* src = current();
  return src ? src->position : nullptr;
}

std::size_t unreadCount() {
  const Source* src = current();
  return src ? src->left : 0;
}

PVHighBytes highBytesOf(const PVUInt8* bytes, std::size_t count) {
  std::size_t i = 0;
  // Most text is ASCII: eight bytes at a time up to the first high one.
  for (std::uint64_t word; i + 8 <= count; i += 8) {
    std::memcpy(&word, bytes + i, 8);
    if (word & 0x8080808080808080ull) break;
  }
  bool high = false;
  while (i < count) {
    const PVUInt8 b = bytes[i];
    const std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > count) return PVHighBytes::kOther;
    for (std::size_t k = 1; k < length; ++k)
      if ((bytes[i + k] & 0xC0) != 0x80) return PVHighBytes::kOther;
    high = high || length > 1;
    i += length;
  }
  return high ? PVHighBytes::kUtf8 : PVHighBytes::kNone;
}

void deferUtf8Decision() {
  if (readingDocumentText()) in().utf8Undecided = true;
}

// ---- Rollback and captures --------------------------------------------------------------

void startRollback() {
  in().recording = true;
  in().recorded.clear();
}

void rollback() {
  InputState& s = in();
  releaseHeldText(s);
  s.recording = false;
  for (auto it = s.recorded.rbegin(); it != s.recorded.rend(); ++it) {
    if (*it == kEntityEnd) {
      if (Source* src = current()) src->endSignalled = false;
      continue;
    }
    s.pushback.push_back(*it);
    if (s.countLines) uncountLineAndColumn(*it);
  }
  s.recorded.clear();
}

void startTokenCapture(const PVWChar* prefix) {
  in().tokenCaptureOn = true;
  in().tokenCapture.Assign(prefix ? std::u16string_view(prefix) : std::u16string_view());
}

void resumeTokenCapture() { in().tokenCaptureOn = true; }
void pauseTokenCapture() { in().tokenCaptureOn = false; }
const PVWChar* capturedToken() { return in().tokenCapture.Text(); }

void startTextCapture() {
  in().textCaptureOn = true;
  in().textCapture.clear();
}

PVWChar* takeCapturedText() {
  InputState& s = in();
  std::size_t n = s.textCapture.size();
  auto* text = static_cast<PVWChar*>(sgmlAlloc((n + 1) * 2, "captured text"));
  std::memcpy(text, s.textCapture.c_str(), (n + 1) * 2);
  discardTextCapture();
  return text;
}

bool inputRecorded() {
  const InputState& s = in();
  return s.recording || s.tokenCaptureOn || s.textCaptureOn;
}

void discardTextCapture() {
  in().textCaptureOn = false;
  in().textCapture.clear();
}

// ---- Contexts and phases ------------------------------------------------------------------

void pushContext(PVInt32 context) {
  InputState& s = in();
  s.contexts.push_back(s.context);
  s.context = context;
}

PVInt32 popContext() {
  InputState& s = in();
  if (s.contexts.empty()) return 0;
  s.context = s.contexts.back();
  s.contexts.pop_back();
  return static_cast<PVInt32>(s.contexts.size());
}

PVInt32 currentContext() { return in().context; }
std::size_t contextDepth() { return in().contexts.size(); }

void resetContexts() {
  InputState& s = in();
  s.context = kContextContent;
  s.contexts.clear();
  s.phase = kPhaseNone;
}
void setParsePhase(PVInt32 phase) { in().phase = phase; }
void clearParsePhase() { in().phase = kPhaseNone; }
PVInt32 parsePhase() { return in().phase; }

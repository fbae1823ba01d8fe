#pragma once

#include "parser/input/pvparsertypes.h"

#include <array>
#include <cstddef>
#include <string_view>

// Character input: a stack of sources decoded into code points, record ends
// normalised to LF, push-back and rollback for look-ahead, captures, the
// delimiter context and the counters that locate messages.

enum InputKind : PVInt32 {
  kInputDocument = 0,
  kInputEntityText = 1,
  kInputExternalEntity = 2,
  kInputLiteral = 3,
  kInputLookahead = 4,
};

enum InputEncoding : PVInt32 {
  kEncodingUnknown = 0,
  kEncodingSingleByte = 1,
  kEncodingLatin1 = 2,
  kEncodingUtf8 = 4,
  kEncodingUtf16LE = 5,
  kEncodingUtf16BE = 6,
  kEncodingCodePoints = 7,  // 32-bit values in memory (look-ahead only)
};

enum DelimiterContext : PVInt32 {
  kContextNone = 0,
  kContextContent = 1,
  kContextSubset = 3,
  kContextLiteral = 5,
  kContextDeclaration = 6,
  kContextReference = 8,
  kContextTag = 9,
};

// ---- Input stack ---------------------------------------------------------------
PVInt32 pushInput(PVInt32 kind, const void* text, std::size_t byteCount, bool owned,
                  PVInt32 encoding, bool encodingFixed);
void pushDocumentText(const void* text, std::size_t byteCount);
void pushDocumentTextUtf16(const PVWChar* text, std::size_t count);
void pushEntityText(const PVWChar* text, std::size_t count);
void pushExternalEntity(const void* text, std::size_t byteCount);
void pushLiteralText(const PVWChar* text, std::size_t count, bool owned);
void pushLookahead(const PVWChar* text, std::size_t count, PVInt32 line);
void popInput();
// The source just pushed is the text of an open entity (pventities.h): its
// end pops the stack of open entities too.
void markInputAsOpenEntity();
void closeAllInput();
bool inputStackEmpty();
// Number of sources on the stack (look-ahead sources included).
std::size_t inputDepth();

void setDefaultEncoding(PVInt32 encoding);
PVInt32 defaultEncoding();
PVInt32 currentEncoding();
bool encodingFixed();
// Signature check at the start of the current source; true when one matched.
bool detectByteOrderMark();
void setUtf8Input();
void setUtf16Input();

// ---- Reading -------------------------------------------------------------------
PVInt32 getChar();
PVInt32 peekChar();
void unnextChar(PVInt32 c);
// Puts back the characters of the basic plane `text`, as unnextChar would
// put back each from the last to the first: they are read next, in order.
void unnextText(std::u16string_view text);
// Takes `text` where the characters put back begin with it, keeping every
// count, record and capture as getChar would for each; false, and nothing
// taken, where they do not.
bool takePushedBackText(std::u16string_view text);
// Puts back `text` as unnextText does, with every count, record and capture
// as it leaves them, but (for a short text without line feeds) keeps its
// characters aside until something reads the input: a caller that takes it at once with
// takeHeldBackText spares them the way into the characters pushed back and
// out again.
void holdBackText(std::u16string_view text);
// takePushedBackText for a text held back (or put back).
bool takeHeldBackText(std::u16string_view text);
// Reads at most `max` characters of plain data of the current source into
// `out`, as getChar would read them one by one, and returns how many. It stops
// before anything the data loop must look at itself: a character that may
// begin markup, CR, DEL, a control or non-character, one outside the basic
// plane, the end of the source, and whenever characters are pushed back or a
// rollback is being recorded.
// A set of ASCII characters for readAsciiRun and readDataRun.
struct PVAsciiSet {
  // One entry a character, so that a run tests each with one look.
  std::array<bool, 128> members{};
  void Add(PVInt32 c) { members[static_cast<std::size_t>(c)] = true; }
  void Remove(PVInt32 c) {
    if (c >= 0 && c < 128) members[static_cast<std::size_t>(c)] = false;
  }
  bool Has(PVInt32 c) const { return c >= 0 && c < 128 && members[static_cast<std::size_t>(c)]; }
};
// Further characters a data run stops before: the ASCII ones of the set,
// and every character above ASCII when `nonAscii` is set; after a line feed
// (at the start of the next record) also the ASCII ones of `afterLineFeed`,
// and every character above ASCII when `afterLineFeedNonAscii` is set.
struct PVDataStops {
  PVAsciiSet ascii;
  bool nonAscii = false;
  PVAsciiSet afterLineFeed;
  bool afterLineFeedNonAscii = false;
  // What readDataRun makes of these stops under the character classes in
  // force, kept here so that it is made once.
  using RunTable = std::array<bool, 256>;
  mutable RunTable runTable{};
  mutable PVUInt32 runTableClasses = 0;  // the class table's version it was made for; 0 none
};
// `blocked`, where given, tells whether the run stopped before a character
// it does not take (not at `max` or the end of the source): another run
// from there would take nothing.
std::size_t readDataRun(PVWChar* out, std::size_t max, const PVDataStops* stops = nullptr, bool* blocked = nullptr);
// Reads at most `max` characters of the current source into `out`, as getChar
// would read them one by one, while they are ASCII characters of `accept`
// (which must not hold CR or Ctrl-Z; the first character is taken from
// `first` where one is given), and returns how many. It stops at the first
// other character, the end of the source and at the end of the characters
// pushed back; the caller goes on with getChar from there. `endsBeforeAscii`,
// where given, tells whether the run stopped before a plain ASCII character
// that getChar would read as it stands (not CR or Ctrl-Z) and the set does
// not take: a caller whose sets hold every ASCII character it takes need not
// look at that one again.
std::size_t readAsciiRun(PVWChar* out, std::size_t max, const PVAsciiSet& accept,
                         const PVAsciiSet* first = nullptr, bool* endsBeforeAscii = nullptr);
// Compares the ASCII `text` with the next characters of the current source
// where they stand: 1 when they are the same (and are taken, as getChar
// would take them one by one), 0 when they differ (nothing taken), -1 when
// that cannot be told in place (pushed-back characters, an encoding read
// otherwise, a character that is not plain ASCII, the end of the source).
PVInt32 takeAsciiText(std::u16string_view text);
// takeAsciiText for a text that holds a folded name from `nameAt` to
// `nameEnd`: there the source's characters are taken where each is one of
// `nameChars` (of `nameStart` first) that foldNameChar makes the unit; what
// is taken is the source's characters as they stand. Only a bytewise source
// is looked at in place (-1 otherwise).
// Takes a name where it stands plain in a bytewise source: its first
// character one of `nameStart`, the others of `nameChars`, at most `longest`
// of them, and a plain ASCII character that is none of them after it. The
// name goes to `name` as it stands; its length, 0 when nothing was taken.
std::size_t takeAsciiName(const PVAsciiSet& nameStart, const PVAsciiSet& nameChars, std::size_t longest,
                          PVWChar* name);
// Takes the text `open`, a name and `close` where they stand plain in a
// bytewise source: the name's first character one of `nameStart`, the others
// of `nameChars`, at most `longest` of them, `close` right after them. The
// name goes to `name` as it stands; its length, 0 when nothing was taken.
std::size_t takeAsciiNameBetween(std::u16string_view open, PVWChar close, const PVAsciiSet& nameStart,
                                 const PVAsciiSet& nameChars, std::size_t longest, PVWChar* name);
PVInt32 takeAsciiTextFoldingName(std::u16string_view text, std::size_t nameAt, std::size_t nameEnd,
                                 const PVAsciiSet& nameStart, const PVAsciiSet& nameChars);
// Takes a text and then `close` where they stand plain in a bytewise
// source, as getChar would take them one by one: the text all of `plain`
// (which must not hold CR, Ctrl-Z or the close's first character), the
// close right after it. Both go to `out`, which has room for `room` units;
// the text's length, or -1 when nothing was taken.
PVInt32 takeAsciiTextBefore(std::u16string_view close, const PVAsciiSet& plain, PVWChar* out, std::size_t room);
// The character k places ahead (0: the one peekChar gives) without consuming
// anything; the end of input or of an entity ends the look-ahead (-1, -2).
PVInt32 peekAhead(std::size_t k);
// The next characters as peekAhead gives them, as far as they stand plain
// (one byte each, no CR or Ctrl-Z) in the current source: at most `max`,
// and none while characters are pushed back.
std::size_t peekPlainAhead(PVInt32* out, std::size_t max);
PVInt32 sgmlCurrentPosition();
PVInt32 sgmlCurrentLine();
// Characters read in the current line (the column of the last one read).
PVInt32 sgmlCurrentColumn();
// Sets the column back to one it had: text read in place of characters
// already counted (a short reference's delimiter) takes no columns.
void restoreColumn(PVInt32 column);
bool lfSeen();
bool crSeen();
// The current source's unread bytes: unreadCount() bytes from unreadText().
// Characters pushed back are not among them (they are no longer bytes).
const void* unreadText();
std::size_t unreadCount();

// What bytes above 0x7F a text holds: none, only well-formed UTF-8
// sequences, or others.
enum class PVHighBytes { kNone, kUtf8, kOther };
PVHighBytes highBytesOf(const PVUInt8* bytes, std::size_t count);
// The document's XML text read so far, without a signature or declaration,
// holds no byte above 0x7F: the first document text handed on later that
// holds one decides how it and the rest are read, as UTF-8 where its high
// bytes are well-formed UTF-8, else a byte at a time.
void deferUtf8Decision();

// ---- Rollback and captures -------------------------------------------------------
void startRollback();
void rollback();
void startTokenCapture(const PVWChar* prefix);
void resumeTokenCapture();
void pauseTokenCapture();
const PVWChar* capturedToken();
void startTextCapture();
PVWChar* takeCapturedText();  // a pvMalloc block; the capture stops
void discardTextCapture();
// Whether a rollback or a capture records what is read: a text that stands
// in the input's place must then be read from it.
bool inputRecorded();

// ---- Contexts and phases -----------------------------------------------------------
void pushContext(PVInt32 context);
PVInt32 popContext();
std::size_t contextDepth();
PVInt32 currentContext();
// Context 1 (content) with an empty stack, and phase 0.
void resetContexts();
void setParsePhase(PVInt32 phase);
void clearParsePhase();
PVInt32 parsePhase();

// Encoding detection from a byte-order mark or the XML declaration.
#include "parser/input/pvxmldecl.h"

#include "parser/input/pvinput.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvreport.h"
#include "parser/instance/pvxmlsyntax.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

struct EncodingName {
  std::u16string_view name;
  PVInt32 code;
};

// Order matters, because a name matches by prefix and the first match wins: "utf-16be" has to
// stand before "utf-16", or big-endian text would be given code 5 instead of 6.
constexpr EncodingName kEncodingNames[] = {
    {u"ANSI_X3.4-1968", 1}, {u"iso-ir-6", 1},    {u"ANSI_X3.4-1986", 1}, {u"ISO_646.irv:1991", 1},
    {u"ASCII", 1},          {u"ISO646-US", 1},   {u"US-ASCII", 1},       {u"us", 1},
    {u"IBM367", 1},         {u"cp367", 1},       {u"csASCII", 1},        {u"ISO_8859-1:1987", 2},
    {u"iso-ir-100", 2},     {u"ISO_8859-1", 2},  {u"ISO-8859-1", 2},     {u"latin1", 2},
    {u"l1", 2},             {u"IBM819", 2},      {u"CP819", 2},          {u"csISOLatin1", 2},
    {u"utf-8", 4},          {u"utf-16le", 5},    {u"utf-16be", 6},       {u"utf-16", 5},
};

// Carries what detectEncoding learnt over to declarationHandler, which runs later, when the parser
// delivers the declaration as a processing instruction. There is one such record, so one
// declaration at a time can be pending.
struct DeclarationState {
  bool pending = false;
  bool report = false;
  bool afterSignature = false;  // the encoding came from a byte-order mark or signature
  void (*savedHandler)(const PVWChar*) = nullptr;
};

DeclarationState gDeclaration;

PVWChar upper(PVWChar c) { return c >= u'a' && c <= u'z' ? static_cast<PVWChar>(c - 32) : c; }

// Folds ASCII letters only. A text shorter than the prefix never matches, so an empty name matches
// no table entry.
bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (upper(text[i]) != upper(prefix[i])) return false;
  return true;
}

bool isDeclSpace(PVWChar c) { return c == 9 || c == 10 || c == 13 || c == 32; }

// The text after the opening quote of the encoding pseudo-attribute; none when absent.
bool encodingValue(std::u16string_view text, std::u16string_view& value) {
  std::size_t at = text.find(u"encoding");
  if (at == std::u16string_view::npos) return false;
  // Steps over the 8 letters of "encoding"; white space may stand on both sides of the "=".
  std::size_t i = at + 8;
  while (i < text.size() && isDeclSpace(text[i])) ++i;
  if (i >= text.size() || text[i] != u'=') return false;
  ++i;
  while (i < text.size() && isDeclSpace(text[i])) ++i;
  if (i >= text.size() || (text[i] != u'"' && text[i] != u'\'')) return false;
  // The value runs on past the closing quote to the end of the text: encoding="utf-8"
  // standalone="yes" gives utf-8" standalone="yes". Prefix matching copes with that tail, while
  // messages cut it off with declaredName. It is a view into the caller's text and lives no longer
  // than that.
  value = text.substr(i + 1);
  return true;
}

void restoreHandlerAndDeliver(const PVWChar* text) {
  // Copied first because the reset clears it. The application's handler is back in place before it
  // is called, so later processing instructions go straight to it.
  auto saved = gDeclaration.savedHandler;
  resetXmlDeclaration();
  gParserCallbacks.app.appProcessingInstruction = saved;
  if (saved) saved(text);
}

// The unread bytes of the current source begin with "<?xml" and white space.
bool startsWithDeclaration() {
  // Looks at the raw bytes without taking them, so the input stays where it was.
  const auto* bytes = static_cast<const unsigned char*>(unreadText());
  std::size_t count = unreadCount();
  if (!bytes || count < 6 || std::memcmp(bytes, "<?xml", 5) != 0) return false;
  return bytes[5] == 9 || bytes[5] == 10 || bytes[5] == 13 || bytes[5] == 32;
}

// The declared name: the text up to the closing quote, at most 79 characters.
std::u16string declaredName(std::u16string_view value) {
  std::u16string name(value.substr(0, 79));
  return name.substr(0, name.find_first_of(u"\"'"));
}

// A byte-order mark or signature chose the encoding; the declaration must name
// the same family.
void checkSignatureAgrees(std::u16string_view value) {
  // "utf-16" has the little-endian code, so after a big-endian mark either UTF-16 code has to
  // count as agreement.
  PVInt32 declared = encodingCode(declaredName(value).c_str());
  bool sixteen = currentEncoding() == kEncodingUtf16LE || currentEncoding() == kEncodingUtf16BE;
  bool agrees = sixteen ? declared == kEncodingUtf16LE || declared == kEncodingUtf16BE
                        : declared == kEncodingUtf8;
  if (!agrees) xmlSyntaxError(213, declaredName(value).c_str());
}

void declarationHandler(const PVWChar* text) {
  std::u16string_view pi = text ? text : u"";
  if (xmlSyntaxChecks()) checkXmlDeclaration(pi, !gDeclaration.report);
  std::u16string_view value;
  // A declaration that names no encoding means UTF-8.
  PVInt32 code = kEncodingUtf8;
  if (gDeclaration.afterSignature) {
    if (xmlSyntaxChecks() && encodingValue(pi, value)) checkSignatureAgrees(value);
    // The signature's encoding stands, and detectEncoding has already made any report of it, so
    // only the delivery is left.
    restoreHandlerAndDeliver(text);
    return;
  }
  if (encodingValue(pi, value)) {
    code = encodingCode(std::u16string(value).c_str());
    // Text read byte by byte cannot be UTF-16.
    if (xmlSyntaxChecks() && (code == kEncodingUtf16LE || code == kEncodingUtf16BE))
      xmlSyntaxError(213, declaredName(value).c_str());
    if (code == kEncodingUnknown) {
      std::u16string name(value.substr(0, 79));
      name = name.substr(0, name.find_first_of(u"\"'"));
      sgmlFatalError(117, sgmlFormatAux(189, name.c_str()).c_str());
    }
  }
  if (gDeclaration.report && gParserCallbacks.import.encodingDetected)
    gParserCallbacks.import.encodingDetected(false, code);
  // Switched before the application's handler runs. The ASCII and Latin-1 codes leave the input as
  // it is.
  if (code == kEncodingUtf8) setUtf8Input();
  restoreHandlerAndDeliver(text);
}

}  // namespace

PVInt32 encodingCode(const PVWChar* name) {
  std::u16string_view value = name ? name : u"";
  for (const EncodingName& e : kEncodingNames)
    if (startsWithNoCase(value, e.name)) return e.code;
  return kEncodingUnknown;
}

PVInt32 declaredEncodingCode(std::u16string_view declaration) {
  std::u16string_view value;
  return encodingValue(declaration, value) ? encodingCode(std::u16string(value).c_str()) : 0;
}

// Runs at the start of a source. A signature settles the encoding at once; otherwise a declaration
// is only recognised here, and its encoding is applied when declarationHandler receives it. Apart
// from a byte-order mark, every character read is put back.
void detectEncoding(bool report) {
  bool signature = detectByteOrderMark();
  if (signature) {
    // The signature may have been recognised without a mark; then this is the text's first
    // character and goes back.
    PVInt32 c = getChar();
    bool mark = c == 0xFEFF;
    if (!mark) unnextChar(c);
    if (report && gParserCallbacks.import.encodingDetected)
      gParserCallbacks.import.encodingDetected(mark, currentEncoding());
    // A declaration may still follow; it is checked but changes no encoding.
    if (!xmlSyntaxChecks()) return;
  } else if (xmlSyntaxChecks() && currentEncoding() == kEncodingSingleByte && !encodingFixed() &&
             !startsWithDeclaration()) {
    // XML text without a signature or declaration is UTF-8 where its bytes
    // above 0x7F are well-formed UTF-8; with none yet, the first that come
    // decide.
    switch (highBytesOf(static_cast<const PVUInt8*>(unreadText()), unreadCount())) {
      case PVHighBytes::kUtf8: setUtf8Input(); break;
      case PVHighBytes::kNone: deferUtf8Decision(); break;
      case PVHighBytes::kOther: break;
    }
  }
  PVInt32 read[6];
  int n = 0;
  while (n < 6) {
    PVInt32 c = getChar();
    if (c == kEntityEnd || c == kEndOfInput) {
      // The end signal goes back before the characters read ahead of it, so it is met again after
      // them.
      unnextChar(c);
      break;
    }
    read[n++] = c;
  }
  static constexpr std::u16string_view kOpen = u"<?xml";
  // The sixth character must be white space: in "<?xml-stylesheet" it is "-", so that instruction
  // is not taken for a declaration.
  bool declaration = n == 6 && (read[5] == 9 || read[5] == 10 || read[5] == 13 || read[5] == 32);
  for (int i = 0; declaration && i < 5; ++i) declaration = read[i] == kOpen[static_cast<std::size_t>(i)];
  while (n > 0) unnextChar(read[--n]);
  // With a declaration already pending, the installed handler is declarationHandler itself; saving
  // it again would lose the application's.
  if (!declaration || gDeclaration.pending) return;
  gDeclaration.pending = true;
  gDeclaration.report = report;
  gDeclaration.afterSignature = signature;
  gDeclaration.savedHandler = gParserCallbacks.app.appProcessingInstruction;
  gParserCallbacks.app.appProcessingInstruction = declarationHandler;
}

bool xmlDeclarationPending() { return gDeclaration.pending; }

void resetXmlDeclaration() { gDeclaration = DeclarationState{}; }

// qntool encode: reads a text file in the encoding its byte-order mark, its
// XML declaration or the --from option gives, checks that its bytes are valid
// in that encoding and writes it again in a document output code (an XML
// declaration's encoding is changed to name the new one). The output
// replaces OUT whole (a temporary file renamed over it), and is not written at
// all when the input has errors.
#include "tools/qntool/qntool.h"

#include "base/encoding/pvcharcodec.h"
#include "base/encoding/pvencodingsniffer.h"
#include "base/core/pvfailure.h"
#include "base/streams/pvfilestream.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvreplacingfile.h"
#include "base/encoding/pvtextencoder.h"
#include "base/streams/pvtextfile.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr PVUInt16 kUsage = 8900;
constexpr PVUInt16 kUnknownInput = 8901;
constexpr PVUInt16 kUnknownOutput = 8902;
constexpr PVUInt16 kUnreadable = 8903;
constexpr PVUInt16 kInvalidBytes = 8904;
constexpr PVUInt16 kOddByte = 8905;
constexpr PVUInt16 kUnpairedSurrogate = 8906;
constexpr PVUInt16 kUnwritable = 8907;
constexpr PVUInt16 kUnrepresentable = 8908;
constexpr PVUInt16 kMoreFaults = 8909;
constexpr PVUInt16 kBadDeclaration = 8910;
constexpr PVUInt16 kNotWritten = 8911;

constexpr std::size_t kFaultsShown = 10;

struct InputName {
  std::string_view name;
  PVFileEncoding encoding;
};

// Names of --from and of encoding declarations.
constexpr InputName kInputNames[] = {
    {"latin1", PVFileEncoding::SingleByte},   {"iso-8859-1", PVFileEncoding::SingleByte},
    {"iso_8859-1", PVFileEncoding::SingleByte}, {"l1", PVFileEncoding::SingleByte},
    {"us-ascii", PVFileEncoding::SingleByte}, {"ascii", PVFileEncoding::SingleByte},
    {"utf-8", PVFileEncoding::Utf8},          {"utf8", PVFileEncoding::Utf8},
    {"utf-16le", PVFileEncoding::Utf16LE},    {"utf-16be", PVFileEncoding::Utf16BE},
    {"utf-16", PVFileEncoding::Utf16LE},
};

struct OutputName {
  std::string_view name;
  PVInt32 code;
};

constexpr OutputName kOutputNames[] = {
    {"1", PVTextEncoder::kUsAscii},    {"us-ascii", PVTextEncoder::kUsAscii},  {"ascii", PVTextEncoder::kUsAscii},
    {"2", PVTextEncoder::kIso8859_1},  {"iso-8859-1", PVTextEncoder::kIso8859_1},
    {"latin1", PVTextEncoder::kIso8859_1}, {"3", PVTextEncoder::kEightBit}, {"8bit", PVTextEncoder::kEightBit},
    {"4", PVTextEncoder::kUtf8},       {"utf-8", PVTextEncoder::kUtf8},        {"utf8", PVTextEncoder::kUtf8},
    {"5", PVTextEncoder::kUtf16LE},    {"utf-16le", PVTextEncoder::kUtf16LE},
    {"6", PVTextEncoder::kUtf16BE},    {"utf-16be", PVTextEncoder::kUtf16BE},
};

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<PVFileEncoding> inputEncodingNamed(std::string_view name) {
  for (const InputName& n : kInputNames)
    if (sameName(n.name, name)) return n.encoding;
  return std::nullopt;
}

std::optional<PVInt32> outputCodeNamed(std::string_view name) {
  for (const OutputName& n : kOutputNames)
    if (sameName(n.name, name)) return n.code;
  return std::nullopt;
}

const char* outputName(PVInt32 code) {
  static constexpr const char* kNames[] = {"", "US-ASCII", "ISO-8859-1", "the 8-bit set", "UTF-8", "UTF-16LE",
                                           "UTF-16BE"};
  return kNames[code];
}

template <class... A>
void say(PVUInt16 number, const A&... args) {
  std::u16string text;
  pvFormatMessageString(text, number, args...);
  std::fprintf(stderr, "qntool encode: %s\n", pvToUtf8(text).c_str());
}

struct Options {
  std::string from = "auto";
  std::string to;
  int bom = -1;  // -1 the code's default, 0 none, 1 always
  std::string in, out;
};

std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  std::vector<std::string> files;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--from" || arg == "--to") && i + 1 < argc) {
      (arg == "--from" ? options.from : options.to) = argv[++i];
    } else if (arg == "--bom" || arg == "--no-bom") {
      options.bom = arg == "--bom" ? 1 : 0;
    } else if (arg.starts_with("-") && arg != "-") {
      return std::nullopt;
    } else {
      files.emplace_back(arg);
    }
  }
  if (files.size() != 2 || options.to.empty()) return std::nullopt;
  options.in = files[0];
  options.out = files[1];
  return options;
}

// How the input is to be read.
struct InputForm {
  PVFileEncoding encoding;
  bool hasBOM;
};

// Where the value of encoding="..." lies in an XML declaration at the start of
// a text: its offset and length, or null when there is no such value.
template <class View>
std::optional<std::pair<std::size_t, std::size_t>> declaredEncodingSpan(View text) {
  using Char = typename View::value_type;
  static constexpr Char kOpen[] = {'<', '?', 'x', 'm', 'l', 0};
  static constexpr Char kClose[] = {'?', '>', 0};
  static constexpr Char kName[] = {'e', 'n', 'c', 'o', 'd', 'i', 'n', 'g', 0};
  static constexpr Char kBlanks[] = {' ', '\t', '\r', '\n', 0};
  if (!text.starts_with(kOpen)) return std::nullopt;
  const View declaration = text.substr(0, text.find(kClose));
  const std::size_t at = declaration.find(kName);
  if (at == View::npos) return std::nullopt;
  std::size_t i = declaration.find_first_not_of(kBlanks, at + 8);
  if (i == View::npos || declaration[i] != '=') return std::nullopt;
  i = declaration.find_first_not_of(kBlanks, i + 1);
  if (i == View::npos || (declaration[i] != '"' && declaration[i] != '\'')) return std::nullopt;
  const std::size_t end = declaration.find(declaration[i], i + 1);
  if (end == View::npos) return std::nullopt;
  return std::pair(i + 1, end - i - 1);
}

// The encoding an XML declaration in 8-bit bytes names, or null.
std::optional<std::string> declaredEncoding(const std::vector<PVUInt8>& bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const auto span = declaredEncodingSpan(text);
  if (!span) return std::nullopt;
  return std::string(text.substr(span->first, span->second));
}

// The name an XML declaration gives the output code; null for code 3, which
// has no name of its own.
const char16_t* declarationName(PVInt32 code, bool withBOM) {
  switch (code) {
    case PVTextEncoder::kUsAscii: return u"US-ASCII";
    case PVTextEncoder::kIso8859_1: return u"ISO-8859-1";
    case PVTextEncoder::kUtf8: return u"UTF-8";
    case PVTextEncoder::kUtf16LE: return withBOM ? u"UTF-16" : u"UTF-16LE";
    case PVTextEncoder::kUtf16BE: return withBOM ? u"UTF-16" : u"UTF-16BE";
  }
  return nullptr;
}

// An XML declaration that names an encoding is made to name the output's, so
// that the file written reads as it was written.
void redeclare(std::u16string& text, PVInt32 code, bool withBOM) {
  const char16_t* name = declarationName(code, withBOM);
  const auto span = declaredEncodingSpan(std::u16string_view(text));
  if (name && span) text.replace(span->first, span->second, name);
}

// The form of the input: its mark, else its declaration, else the assumed
// encoding (detected for "auto"). Null after reporting a declaration that
// cannot be followed.
std::optional<InputForm> chooseInputForm(const std::vector<PVUInt8>& bytes, const std::string& path,
                                         std::optional<PVFileEncoding> assumed) {
  // A mark counts even where the sniffer would not take it (an odd byte count
  // after a UTF-16 mark), so that the damage is reported.
  const auto startsWith = [&](std::initializer_list<PVUInt8> mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
  };
  if (startsWith({0xEF, 0xBB, 0xBF})) return InputForm{PVFileEncoding::Utf8, true};
  if (startsWith({0xFF, 0xFE})) return InputForm{PVFileEncoding::Utf16LE, true};
  if (startsWith({0xFE, 0xFF})) return InputForm{PVFileEncoding::Utf16BE, true};
  PVXmlEncodingSniffer xml(bytes.data(), bytes.size());
  const PVFileEncoding xmlEncoding = xml.GetEncoding();
  if (xmlEncoding == PVFileEncoding::Utf16LE || xmlEncoding == PVFileEncoding::Utf16BE)
    return InputForm{xmlEncoding, false};
  if (const std::optional<std::string> declared = declaredEncoding(bytes)) {
    const std::optional<PVFileEncoding> named = inputEncodingNamed(*declared);
    if (!named || *named == PVFileEncoding::Utf16LE || *named == PVFileEncoding::Utf16BE) {
      say(kBadDeclaration, pvFromUtf8(path), pvFromUtf8(*declared));
      return std::nullopt;
    }
    return InputForm{*named, false};
  }
  if (assumed) return InputForm{*assumed, false};
  PVEncodingSniffer sniffer(bytes.data(), bytes.size());
  return InputForm{sniffer.GetEncoding(), false};
}

// Length of the well-formed UTF-8 sequence at bytes[i], or 0 when none starts
// there (overlong forms, surrogates, values above U+10FFFF and the 5- and
// 6-byte forms are refused).
std::size_t validUtf8Length(const std::vector<PVUInt8>& bytes, std::size_t i) {
  const PVUInt8 lead = bytes[i];
  if (lead < 0x80) return 1;
  std::size_t trail;
  PVUInt8 low = 0x80, high = 0xBF;  // range of the first trailing byte
  if (lead >= 0xC2 && lead <= 0xDF) trail = 1;
  else if (lead == 0xE0) { trail = 2; low = 0xA0; }
  else if (lead == 0xED) { trail = 2; high = 0x9F; }
  else if (lead >= 0xE1 && lead <= 0xEF) trail = 2;
  else if (lead == 0xF0) { trail = 3; low = 0x90; }
  else if (lead == 0xF4) { trail = 3; high = 0x8F; }
  else if (lead >= 0xF1 && lead <= 0xF3) trail = 3;
  else return 0;
  if (i + trail >= bytes.size()) return 0;
  if (bytes[i + 1] < low || bytes[i + 1] > high) return 0;
  for (std::size_t k = 2; k <= trail; ++k)
    if ((bytes[i + k] & 0xC0) != 0x80) return 0;
  return trail + 1;
}

class FaultList {
public:
  explicit FaultList(const std::string& path) : path_(pvFromUtf8(path)) {}
  template <class... A>
  void Add(PVUInt16 number, const A&... args) {
    if (++count_ <= kFaultsShown) say(number, path_, args...);
  }
  bool Empty() const { return count_ == 0; }
  void Summarise() const {
    if (count_ > kFaultsShown) say(kMoreFaults, path_, count_, kFaultsShown);
  }

private:
  std::u16string path_;
  std::size_t count_ = 0;
};

void checkUtf8(const std::vector<PVUInt8>& bytes, std::size_t start, FaultList& faults) {
  for (std::size_t i = start; i < bytes.size();) {
    const std::size_t n = validUtf8Length(bytes, i);
    if (n) {
      i += n;
      continue;
    }
    // One fault for the bad byte and the trailing bytes that follow it.
    faults.Add(kInvalidBytes, i, "UTF-8");
    for (++i; i < bytes.size() && (bytes[i] & 0xC0) == 0x80; ++i) {
    }
  }
}

void checkUtf16(const std::vector<PVUInt8>& bytes, const std::u16string_view text, std::size_t start,
                FaultList& faults) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool high = text[i] >= 0xD800 && text[i] <= 0xDBFF;
    const bool low = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      ++i;
    } else if (high || low) {
      faults.Add(kUnpairedSurrogate, start + 2 * i);
    }
  }
  if (bytes.size() % 2 != 0) faults.Add(kOddByte, bytes.size() - 1);
}

// The text with every character the output code cannot carry (and, in the
// Unicode codes, every NUL, which documents never hold) made "?".
std::u16string carried(std::u16string_view text, PVInt32 code, std::size_t& replaced) {
  const char32_t limit = code == PVTextEncoder::kUsAscii ? 0x7F : 0xFF;
  const bool unicode = code >= PVTextEncoder::kUtf8;
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                      text[i + 1] <= 0xDFFF;
    const bool lost = unicode ? text[i] == 0 : text[i] > limit;
    if (lost) {
      ++replaced;
      out += u'?';
      if (pair) ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

// Writes the text in the output code; false after reporting a failure.
bool writeOutput(const std::string& path, std::u16string_view text, PVInt32 code, bool withBOM) {
  PVReplacingFile file(path);
  if (!file.IsOpen()) {
    say(kUnwritable, pvFromUtf8(path), pvFromUtf8(std::strerror(file.Error())));
    return false;
  }
  try {
    const std::u16string work = pvFromUtf8(file.WorkPath());
    PVFileStream stream(work.c_str(), PVStream::kCreateUpdateBinary);
    PVTextEncoder encoder(code, stream);
    if (withBOM) encoder.WriteBOM();
    encoder.WriteChars(text.data(), text.size());
  } catch (Failure* failure) {
    say(kUnwritable, pvFromUtf8(path), failure->GetDescription());
    pvDiscardFailure(failure);
    return false;
  }
  if (!file.Commit()) {
    say(kUnwritable, pvFromUtf8(path), pvFromUtf8(std::strerror(file.Error())));
    return false;
  }
  return true;
}

}  // namespace

int qnEncodeCommand(int argc, char** argv) {
  const std::optional<Options> options = parseOptions(argc, argv);
  if (!options) {
    say(kUsage);
    return kExitUsage;
  }
  std::optional<PVFileEncoding> assumed;
  if (!sameName(options->from, "auto")) {
    assumed = inputEncodingNamed(options->from);
    if (!assumed) {
      say(kUnknownInput, pvFromUtf8(options->from));
      return kExitUsage;
    }
  }
  const std::optional<PVInt32> code = outputCodeNamed(options->to);
  if (!code) {
    say(kUnknownOutput, pvFromUtf8(options->to));
    return kExitUsage;
  }

  const std::u16string inPath = pvFromUtf8(options->in);
  std::vector<PVUInt8> bytes;
  if (!pvReadFileBytes(inPath.c_str(), bytes)) {
    say(kUnreadable, inPath, pvFromUtf8(std::strerror(errno)));
    return kExitFatal;
  }
  const std::optional<InputForm> form = chooseInputForm(bytes, options->in, assumed);
  if (!form) return kExitInputErrors;

  FaultList faults(options->in);
  const std::size_t start = form->hasBOM ? (form->encoding == PVFileEncoding::Utf8 ? 3 : 2) : 0;
  if (form->encoding == PVFileEncoding::Utf8) checkUtf8(bytes, start, faults);
  std::size_t length = 0;
  std::unique_ptr<PVWChar, PVFreeDeleter> text(
      pvFindCodec(form->encoding)->DecodeAll(bytes.data(), bytes.size(), form->hasBOM, &length));
  const std::u16string_view decoded(text.get(), length);
  if (form->encoding == PVFileEncoding::Utf16LE || form->encoding == PVFileEncoding::Utf16BE)
    checkUtf16(bytes, decoded, start, faults);
  if (!faults.Empty()) {
    faults.Summarise();
    say(kNotWritten, pvFromUtf8(options->out));
    return kExitInputErrors;
  }

  std::size_t replaced = 0;
  std::u16string output = carried(decoded, *code, replaced);
  const bool withBOM = options->bom < 0 ? *code == PVTextEncoder::kUtf16LE || *code == PVTextEncoder::kUtf16BE
                                        : options->bom == 1;
  redeclare(output, *code, withBOM);
  if (!writeOutput(options->out, output, *code, withBOM)) return kExitFatal;
  if (replaced) {
    say(kUnrepresentable, pvFromUtf8(options->in), replaced, outputName(*code));
    return kExitInputErrors;
  }
  return kExitClean;
}

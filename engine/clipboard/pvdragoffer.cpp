/*
 * Offers dragged text, and a file when there is one, in a fixed set of formats. The constructor
 * lists the formats in order of preference, and QueryGetData decides which requests can be met.
 * GetData asks it first and then encodes the answer from the stored strings at each request.
 */
#include "engine/clipboard/pvdragoffer.h"

#include "platform/text/pvutf.h"

namespace {

std::string latin1(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  // Works per UTF-16 unit, so a character outside the basic plane becomes two question marks.
  for (char16_t c : text) out.push_back(c < 0x100 ? char(c) : '?');
  return out;
}

// A file URI with every byte outside the unreserved set escaped.
std::string fileUri(std::u16string_view path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  // Escaping goes by UTF-8 byte: é is C3 A9 and becomes %C3%A9. The unsigned type keeps both hex
  // digit indexes between 0 and 15.
  for (unsigned char c : pvToUtf8(path)) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      uri.push_back(char(c));
    } else {
      uri.push_back('%');
      uri.push_back(kHex[c >> 4]);
      uri.push_back(kHex[c & 15]);
    }
  }
  return uri + "\r\n";
}

}  // namespace

PVDragOffer::PVDragOffer(std::u16string text, std::u16string fileName)
    : text_(std::move(text)), fileName_(std::move(fileName)) {
  if (!fileName_.empty()) formats_.push_back(kFileListFormat);
  formats_.push_back(kUnicodeTextFormat);
  formats_.push_back(kTextFormat);
}

PVDragOffer::Answer PVDragOffer::QueryGetData(std::u16string_view format, bool contentAspect) const {
  if (!contentAspect) return Answer::kBadAspect;
  if (format == kUnicodeTextFormat || format == kTextFormat) return Answer::kOk;
  if (format == kFileListFormat && !fileName_.empty()) return Answer::kOk;
  return Answer::kBadFormat;
}

std::optional<std::string> PVDragOffer::GetData(std::u16string_view format) const {
  if (QueryGetData(format) != Answer::kOk || text_.empty()) return std::nullopt;
  if (format == kUnicodeTextFormat) return pvToUtf8(text_);
  if (format == kTextFormat) return latin1(text_);
  // Only the file list is left here, and QueryGetData has made sure that the file name is not
  // empty.
  return fileUri(fileName_);
}

std::unique_ptr<PVFormatEnumerator> PVDragOffer::EnumFormats(bool forReading) const {
  if (!forReading) return nullptr;
  return std::make_unique<PVFormatEnumerator>(formats_);
}

/*
 * Converts between UTF-16 text and the bytes of the locale's character set, with UTF-8 as the step
 * between. The set is read once at construction, and when it is UTF-8 iconv is not used. Encoding
 * fails on a character the set lacks, while decoding puts a replacement in its place and goes on.
 */
#include "remote/ftp/session/pvftpcodec.h"

#include "platform/text/pvutf.h"

#include <cerrno>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>

namespace {

std::string environmentCodeset() {
  const locale_t user = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (!user) return "UTF-8";
  // Copied into a string because the text belongs to the locale object, which is freed next.
  std::string codeset = ::nl_langinfo_l(CODESET, user);
  ::freelocale(user);
  return codeset;
}

// Runs the whole input through the converter; none when a character could
// not be converted and `replace` is false.
std::optional<std::string> convert(const char* to, const char* from, std::string_view input, bool replace) {
  const iconv_t converter = ::iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string output;
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char block[1024];
  while (inLeft > 0) {
    char* out = block;
    std::size_t outLeft = sizeof block;
    const std::size_t done = ::iconv(converter, &in, &inLeft, &out, &outLeft);
    output.append(block, out);
    // E2BIG only means the 1024-byte block is full: its content has been appended and iconv has
    // moved in and inLeft forward, so the next round goes on from there.
    if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    if (!replace) {
      ::iconv_close(converter);
      return std::nullopt;
    }
    // These bytes are UTF-8, so replace suits only a conversion to UTF-8, as in Decode.
    output += "\xEF\xBF\xBD";  // U+FFFD for a byte the set cannot read
    ++in, --inLeft;
  }
  ::iconv_close(converter);
  return output;
}

}  // namespace

PVFtpCodec::PVFtpCodec() : codeset_(environmentCodeset()) {
  utf8_ = ::strcasecmp(codeset_.c_str(), "UTF-8") == 0 || ::strcasecmp(codeset_.c_str(), "UTF8") == 0;
}

std::optional<std::string> PVFtpCodec::Encode(std::u16string_view text) const {
  const std::string utf8 = pvToUtf8(text);
  if (utf8_) return utf8;
  return convert(codeset_.c_str(), "UTF-8", utf8, false);
}

std::u16string PVFtpCodec::Decode(std::string_view bytes) const {
  if (utf8_) return pvFromUtf8(bytes);
  // With replace set, the only missing result is a converter that could not be opened, which
  // decodes to empty text.
  return pvFromUtf8(convert("UTF-8", codeset_.c_str(), bytes, true).value_or(std::string()));
}

/*
 * Builds the client's own texts: catalog messages for the result codes that have one, and the
 * progress line of a copy.
 */
#include "remote/ftp/session/pvftpmessages.h"

#include "base/core/pvmessages.h"
#include "base/core/pvsizetext.h"
#include "platform/text/pvutf.h"
#include "remote/ftp/session/pvftpsession.h"

namespace {

std::u16string catalogLine(std::uint16_t number) { return std::u16string(pvU16View(pvLoadMessage(number))) + u"\r\n"; }

}  // namespace

std::u16string pvFtpOwnResultText(int code) {
  switch (code) {
    case PVFtpSession::kUnsafeArgument: return catalogLine(ftpmsg::kUnsafeArgument);
    case PVFtpSession::kUnconvertibleName: return catalogLine(ftpmsg::kUnconvertibleName);
    case PVFtpSession::kUnreadableListing: return catalogLine(ftpmsg::kUnreadableListing);
    // Empty tells PVFtpSession::ErrorText to look for the text elsewhere.
    default: return {};
  }
}

// The percentage is shown as given, not worked out from the two sizes, so the caller keeps them in
// step.
std::u16string pvFtpCopiedText(std::uint64_t copied, std::uint64_t total, int percent, bool starting) {
  return u"Copied " + pvFileSizeText(copied) + u" of " + pvFileSizeText(total) + u" (" +
         pvFromUtf8(std::to_string(percent)) + (starting ? u"% complete)." : u"% complete)");
}

/*
 * Splits an http URL into server name, port and request target once, at construction, for derived
 * resources to read through the protected accessors. The scheme is compared without regard to
 * case, and the fragment is dropped. Text that does not fit raises CreationException, so a
 * constructed object has a non-empty server name and a port from 1 to 65535.
 */
#include "remote/webdav/pvwebdavresource.h"

#include "platform/net/pvhttpexceptions.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "remote/webdav/pvwebdavmessages.h"

#include <charconv>

namespace {

constexpr std::u16string_view kHttpScheme = u"http://";

}  // namespace

PVWebDavResource::PVWebDavResource(std::u16string url, bool lock, bool create)
    : lock_(lock), create_(create), url_(std::move(url)) {
  const auto refuse = [this] { throw CreationException(1, pvMessageWith(pvwebdav::kMsgCannotOpen, url_)); };
  const std::u16string_view text = url_;
  if (text.size() < kHttpScheme.size() || !pvEqualNoCase(text.substr(0, kHttpScheme.size()), kHttpScheme)) refuse();
  std::u16string_view rest = text.substr(kHttpScheme.size());
  rest = rest.substr(0, rest.find(u'#'));
  const std::size_t pathStart = rest.find_first_of(u"/?");
  std::u16string_view authority = rest.substr(0, pathStart);
  // User information goes before the port is sought: in user:pw@host:81 the first colon would
  // otherwise be taken for the port's.
  if (const std::size_t at = authority.rfind(u'@'); at != std::u16string_view::npos) authority.remove_prefix(at + 1);
  const std::size_t bracket = authority.starts_with(u'[') ? authority.find(u']') : 0;  // an IPv6 address
  // The search starts at the closing bracket, past the address's own colons; without a closing
  // bracket no port is read.
  const std::size_t colon = bracket == std::u16string_view::npos ? bracket : authority.find(u':', bracket);
  server_ = authority.substr(0, colon);
  if (colon != std::u16string_view::npos) {
    const std::string port = pvToUtf8(authority.substr(colon + 1));
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || error != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535)
      refuse();
    port_ = std::uint16_t(value);
  }
  if (server_.empty()) refuse();
  objectPath_ = pathStart == std::u16string_view::npos ? "/" : pvToUtf8(rest.substr(pathStart));
  // A request target begins with a slash: host?q=1 gives /?q=1.
  if (objectPath_.front() == '?') objectPath_.insert(0, 1, '/');
}

/*
 * Opens HTTP documents in two layers: a plain resource is made first, then offered to the locking
 * resource, which takes it over when the server supports WebDAV. Failures are translated on the
 * way, so that a cancelled log-in becomes null and a failed probe an IOException.
 */
#include "remote/webdav/locking/pvwebdavopen.h"

#include "platform/net/pvhttpconnection.h"
#include "platform/net/pvhttpexceptions.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvmessagetexts.h"
#include "remote/webdav/locking/pvwebdavlockingresource.h"
#include "remote/webdav/pvhttpresource.h"
#include "remote/webdav/pvwebdavmessages.h"

namespace {

bool isHttpUrl(const std::u16string& url) {
  constexpr std::u16string_view kScheme = u"http://";
  return url.size() > kScheme.size() && pvEqualNoCase(std::u16string_view(url).substr(0, kScheme.size()), kScheme);
}

// The plain resource made by `make`; a failure to make it is the server's
// (IOException), a cancelled log-in gives none.
template <class Make>
std::unique_ptr<PVHttpResource> plainResource(Make make) {
  try {
    return make();
  } catch (const CreationException& failure) {
    throw IOException(failure.GetCode(), failure.GetMessage());
  } catch (const CancelException&) {
    return nullptr;
  }
}

// The locking resource around the plain one, or the plain one on a server without WebDAV.
std::unique_ptr<PVWebDavResource> lockingOrPlain(std::unique_ptr<PVHttpResource> plain, bool lock, bool create) {
  try {
    // The constructor takes `plain` by reference and moves out of it after the WebDAV check has
    // passed. When that check throws, `plain` still owns the resource and can be returned.
    return std::make_unique<PVWebDavLockingResource>(plain, lock, create);
  } catch (const CreationException&) {
    return plain;
  }
}

}  // namespace

std::unique_ptr<PVWebDavResource> PVWebDavOpenResource(const std::u16string& url, bool lock, bool create) {
  if (!isHttpUrl(url)) return nullptr;
  std::unique_ptr<PVHttpResource> plain = plainResource(
      [&] { return std::make_unique<PVHttpResource>(url, lock, create, std::make_unique<PVUiHttpAuthHandler>()); });
  if (!plain) return nullptr;
  if (!lock) return plain;
  return lockingOrPlain(std::move(plain), lock, create);
}

std::unique_ptr<PVWebDavResource> PVWebDavNewResource(const std::u16string& url) {
  if (!isHttpUrl(url)) return nullptr;
  std::unique_ptr<PVHttpResource> plain =
      plainResource([&] { return std::make_unique<PVHttpResource>(url, std::make_unique<PVUiHttpAuthHandler>()); });
  if (!plain) return nullptr;
  // No lock is asked for, since there is no document yet; the locking resource requests one itself
  // once its first PUT answers 201.
  std::unique_ptr<PVWebDavResource> resource = lockingOrPlain(std::move(plain), false, false);
  if (!resource->IsMissing()) throw CreationException(1, pvMessageWith(pvwebdav::kMsgCannotCreate, url));
  return resource;
}

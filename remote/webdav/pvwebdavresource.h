#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PVHttpConnection;

// A document on an HTTP server, read and written whole: whether the editor
// may write it, whether it holds a lock on it, and whether it existed when it
// was probed. Failures are XException classes (platform/net/pvhttpexceptions.h).
class PVWebDavResource {
public:
  virtual ~PVWebDavResource() = default;
  PVWebDavResource(const PVWebDavResource&) = delete;
  PVWebDavResource& operator=(const PVWebDavResource&) = delete;

  // The connection the resource's requests go over.
  virtual PVHttpConnection& GetConnection() = 0;
  virtual bool IsReadOnly() const = 0;
  virtual bool IsLocked() const = 0;
  virtual bool IsMissing() const = 0;
  // The whole content (empty for an empty document); none when the server
  // does not have it. Throws IOException when the server cannot be asked or
  // refuses.
  virtual std::optional<std::vector<std::uint8_t>> Get() = 0;
  // Writes the whole content; throws IOException when it is refused.
  virtual void Put(const std::vector<std::uint8_t>& bytes) = 0;
  virtual std::u16string GetUrl() const { return url_; }

protected:
  // Throws CreationException (message 7004) for a URL that is not
  // http://host[:port]/path.
  PVWebDavResource(std::u16string url, bool lock, bool create);

  bool LockRequested() const { return lock_; }
  bool CreateRequested() const { return create_; }
  // The path and query of the URL, as the request line carries them.
  const std::string& ObjectPath() const { return objectPath_; }
  const std::u16string& ServerName() const { return server_; }
  std::uint16_t Port() const { return port_; }

private:
  bool lock_;
  bool create_;
  std::u16string url_;
  std::string objectPath_;
  std::u16string server_;
  std::uint16_t port_ = 80;
};

#pragma once

#include "remote/webdav/pvwebdavresource.h"

#include <memory>

class PVHttpAuthHandler;
class PVHttpResponse;

// A resource read with GET and written with PUT, without locking. Made, it
// probes the server: HEAD tells whether the document exists, OPTIONS whether
// PUT is allowed on it.
class PVHttpResource final : public PVWebDavResource {
public:
  // The opening form: a missing resource fails (CreationException, message
  // 7004) unless create is set, when it is made with an empty PUT (message
  // 7009 when that is refused). A cancelled log-in raises CancelException.
  PVHttpResource(std::u16string url, bool lock, bool create, std::unique_ptr<PVHttpAuthHandler> authHandler);
  // The probing form: a missing resource is reported as missing and read-only.
  PVHttpResource(std::u16string url, std::unique_ptr<PVHttpAuthHandler> authHandler);
  ~PVHttpResource() override;

  PVHttpConnection& GetConnection() override { return *connection_; }
  bool IsReadOnly() const override { return readOnly_; }
  // It holds no lock: whether one was asked for.
  bool IsLocked() const override { return LockRequested(); }
  bool IsMissing() const override { return missing_; }
  std::optional<std::vector<std::uint8_t>> Get() override;
  // Refused at once (IOException, message 7000) on a read-only resource;
  // an answer other than 200, 201 or 204 raises IOException with its status.
  void Put(const std::vector<std::uint8_t>& bytes) override;

  // True unless the server's Allow field lists PUT for the resource.
  bool IsPutDenied();

private:
  enum class Form { kOpening, kProbing };
  PVHttpResource(std::u16string url, bool lock, bool create, std::unique_ptr<PVHttpAuthHandler> authHandler,
                 Form form);
  void Probe(Form form);
  void ProbeOrFail(Form form);
  PVHttpResponse Send(const char* verb, std::vector<std::uint8_t> body = {}, bool onlyIfMissing = false);

  std::unique_ptr<PVHttpConnection> connection_;
  bool readOnly_ = true;
  bool missing_ = true;
};

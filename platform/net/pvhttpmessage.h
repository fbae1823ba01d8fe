#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Header fields by name, names kept as the server spelled them.
using PVHttpHeaders = std::map<std::string, std::string>;

// The fields of a raw header block: lines split at runs of CR and LF, the
// status line skipped, the name before the first ':' kept as it stands, the
// value after it trimmed of blanks; a later line of the same name wins and a
// line without ':' is skipped.
PVHttpHeaders pvParseHeaderBlock(std::string_view block);

// The value of the first field whose name equals `name` without regard to
// case, or empty.
std::string pvFindHeaderNoCase(const PVHttpHeaders& headers, std::string_view name);

// What is sent: a verb on an object path of the connection's server, with
// header fields and a body.
class PVHttpRequest {
public:
  void SetObject(std::string path) { object_ = std::move(path); }
  void SetVerb(std::string verb) { verb_ = std::move(verb); }
  // A second field of the same name replaces the first.
  void SetHeader(const std::string& name, std::string value) { headers_[name] = std::move(value); }
  void SetBody(std::vector<std::uint8_t> body) { body_ = std::move(body); }

  const std::string& GetObject() const { return object_; }
  const std::string& GetVerb() const { return verb_; }
  const PVHttpHeaders& GetHeaders() const { return headers_; }
  const std::vector<std::uint8_t>& GetBody() const { return body_; }

private:
  std::string object_;
  std::string verb_;
  PVHttpHeaders headers_;
  std::vector<std::uint8_t> body_;
};

// What the server answered: its status, its header fields and the whole body.
class PVHttpResponse {
public:
  // The largest body a response holds.
  static constexpr std::size_t kBodyLimit = std::size_t(256) << 20;

  PVHttpResponse(long status, std::string_view rawHeaders, std::vector<std::uint8_t> body)
      : status_(status), headers_(pvParseHeaderBlock(rawHeaders)), body_(std::move(body)) {}

  // 500 when the answer had no readable status.
  int GetStatus() const { return status_ >= 100 && status_ <= 999 ? int(status_) : 500; }
  // The value of the field of exactly that name, or empty.
  std::string GetHeader(const std::string& name) const;
  std::string FindHeaderNoCase(std::string_view name) const { return pvFindHeaderNoCase(headers_, name); }
  const PVHttpHeaders& GetHeaders() const { return headers_; }
  // The whole body. Throws IOException when the announced Content-Length is
  // not a length a response can hold (negative, unreadable or over the limit).
  std::vector<std::uint8_t> ReadBody() const;

private:
  long status_;
  PVHttpHeaders headers_;
  std::vector<std::uint8_t> body_;
};

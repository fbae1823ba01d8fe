#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <string_view>

// A URI reference, absolute or relative, split into its parts. Making one
// from a malformed text throws InvalidDatatypeValueException (by pointer)
// with the message of the first rule broken.
class PVDvUri {
public:
  explicit PVDvUri(std::u16string_view text);

  // Each setter checks its text by the rules of its part and throws as the
  // constructor does.
  void SetScheme(std::u16string_view scheme);
  // None, empty or blank clears the host, the user information and the port.
  void SetHost(std::optional<std::u16string_view> host);
  // 0 to 65535, or -1 for none.
  void SetPort(int port);
  void SetUserinfo(std::optional<std::u16string_view> userinfo);
  // The path with its query ("?") and fragment ("#").
  void SetPath(std::u16string_view text);

  const std::optional<std::u16string>& Scheme() const { return scheme_; }
  const std::optional<std::u16string>& Userinfo() const { return userinfo_; }
  const std::optional<std::u16string>& Host() const { return host_; }
  int Port() const { return port_; }
  const std::optional<std::u16string>& Path() const { return path_; }
  const std::optional<std::u16string>& Query() const { return query_; }
  const std::optional<std::u16string>& Fragment() const { return fragment_; }

private:
  void ParseAuthority(std::u16string_view authority);

  std::optional<std::u16string> scheme_;
  std::optional<std::u16string> userinfo_;
  std::optional<std::u16string> host_;
  int port_ = -1;
  std::optional<std::u16string> path_;
  std::optional<std::u16string> query_;
  std::optional<std::u16string> fragment_;
};

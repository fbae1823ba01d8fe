#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <string_view>

// The kinds of URL, from the scheme.
enum PVUrlKind : PVInt32 {
  kUrlOtherScheme = 0,  // a name the table does not hold, followed by "://"
  kUrlOtherColon = 1,   // a scheme name followed by ":" alone
  kUrlRelative = 2,     // no scheme: a relative reference or a local path
  kUrlFile = 3,
  kUrlHttp = 4,
  kUrlFtp = 5,
  kUrlGopher = 6,
  kUrlTelnet = 7,
  kUrlNntp = 8,
  kUrlNews = 9,
  kUrlWais = 10,
  kUrlMailto = 11,
  kUrlProspero = 12,
  kUrlRlogin = 13,
  kUrlTn3270 = 14,
};

// A URL split into its parts, each decoded once. Parsing never raises: a
// text that cannot be read leaves the URL invalid. A part that the text does
// not have is null.
class PVUrl {
public:
  explicit PVUrl(const PVWChar* text = nullptr) { Reset(text); }
  ~PVUrl() = default;
  PVUrl(const PVUrl&) = delete;
  PVUrl& operator=(const PVUrl&) = delete;

  // Parses again; null or the empty text leaves an invalid URL of kind 2.
  void Reset(const PVWChar* text);

  // The local file path the URL names ("/" separators), resolved against
  // the base (a path or a URL) when it is relative; cached and owned by the
  // URL. Null for a URL of another kind than file or relative, and for a
  // relative reference naming another host.
  const PVWChar* GetLocalPath(const PVWChar* base);

  PVUrlKind GetKind() const { return kind_; }
  bool IsValid() const { return valid_; }
  const PVWChar* GetScheme() const { return Get(scheme_); }
  const PVWChar* GetHost() const { return Get(host_); }
  const PVWChar* GetPort() const { return Get(port_); }
  const PVWChar* GetPath() const { return Get(path_); }
  const PVWChar* GetQuery() const { return Get(query_); }
  const PVWChar* GetFragment() const { return Get(fragment_); }

private:
  using Part = std::optional<std::u16string>;
  static const PVWChar* Get(const Part& part) { return part ? part->c_str() : nullptr; }

  void Parse(std::u16string text);
  std::optional<std::u16string> FindLocalPath(const PVWChar* base) const;

  PVUrlKind kind_ = kUrlRelative;
  bool valid_ = false;
  Part scheme_;
  Part host_;
  Part port_;
  Part path_;
  Part query_;
  Part fragment_;
  Part localPath_;
  bool localPathDone_ = false;
};

// The separator written after a scheme: that of the first known scheme the
// given one begins with (ignoring case), else "://".
std::u16string_view pvUrlSchemeSeparator(std::u16string_view scheme);

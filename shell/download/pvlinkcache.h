#pragma once

#include <cstdint>
#include <string>

// Local copies of remote files that the author drops as links (a picture
// dragged from a web page): fetched over http or https into the per-user
// cache ($XDG_CACHE_HOME/quenta/links), never larger than the size limit and
// never longer than the time limit. Other schemes, redirections to them,
// failed or oversized transfers give no copy and leave no file behind.
struct PVLinkFetchLimits {
  std::int64_t maxBytes = 32 * 1024 * 1024;
  long timeoutSeconds = 60;
};

// The local copy of the URL (fetched once; later calls find the copy the
// remote-edit manager recorded), named after the URL's last segment so
// that it keeps its extension. Empty when there is none.
std::u16string pvLocalCopyOfLink(const std::u16string& url, const PVLinkFetchLimits& limits = {});

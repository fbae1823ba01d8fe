/*
 * Reads the internet_session_* variables into one options structure, putting a default in place of
 * each unset variable and holding numbers within their ranges.
 */
#include "platform/net/pvinternetoptions.h"

#include "platform/os/pvconfigvalues.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string configText(const char16_t* name, const char* fallback) {
  const std::optional<std::u16string> value = pvLookUpConfig(name);
  return value ? pvToUtf8(*value) : std::string(fallback);
}

// A variable that is not a whole number gives the default.
int configInt(const char16_t* name, int fallback, int low, int high) {
  const std::string text = configText(name, "");
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // strtol stops at the first character it can't use, so "12x" leaves *end at 'x'; empty text
  // would leave it at the terminator and needs its own test.
  if (text.empty() || *end) return fallback;
  // Numbers out of range are moved to the nearest bound, not replaced by the default: a dialog
  // delay of 20000 becomes 15000.
  return static_cast<int>(std::clamp<long>(value, low, high));
}

}  // namespace

PVInternetSessionOptions pvGetInternetSessionOptions() {
  PVInternetSessionOptions options;
  options.agent = configText(u"internet_session_agent", "");
  options.accessType = configInt(u"internet_session_proxy_access", 0, 0, 3);
  options.proxy = configText(u"internet_session_proxy", "");
  options.proxyBypass = configText(u"internet_session_proxy_bypass", "");
  options.cache = configInt(u"internet_session_cache", 0, 0, 1) != 0;
  options.requestHeader = configText(u"internet_session_http_request_header", "Accept: */*\r\n");
  options.dialogDelayMs = configInt(u"internet_session_dialog_delay", 1000, 1000, 15000);
  return options;
}

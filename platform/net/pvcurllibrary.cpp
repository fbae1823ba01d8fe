/*
 * Loads libcurl at run time and hands out its entry points through a PVCurlLibrary of function
 * pointers. Open resolves every pointer before it runs the library's global initialisation, so a
 * caller gets either a complete, initialised table or none. pvCurlLibrary wraps that in one
 * attempt per process and keeps the outcome, and pvCurlMissingMessage turns the stored reason into
 * the text shown to the user.
 */
#include "platform/net/pvcurllibrary.h"

#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"

#include <dlfcn.h>

namespace {

// The text of a message the program adds: the network library cannot be loaded.
constexpr std::uint16_t kMsgNetworkLibraryMissing = 63062;

// Function is deduced from the member's own type, which comes from the curl header, so the cast
// from dlsym's void* always gives the declared signature.
template <class Function>
bool lookUp(void* library, const char* name, Function* function, std::string* why) {
  *function = reinterpret_cast<Function>(dlsym(library, name));
  if (!*function && why) *why = std::string(name) + " is missing from the library";
  return *function != nullptr;
}

}  // namespace

std::optional<PVCurlLibrary> PVCurlLibrary::Open(const char* file, std::string* why) {
  void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    if (why) *why = dlerror();
    return std::nullopt;
  }
  PVCurlLibrary curl{};
  decltype(&curl_global_init) globalInit = nullptr;
  // The && chain stops at the first missing name, so *why holds that one and is not overwritten by
  // later lookups.
  const bool found = lookUp(library, "curl_global_init", &globalInit, why) &&
                     lookUp(library, "curl_easy_init", &curl.easyInit, why) &&
                     lookUp(library, "curl_easy_setopt", &curl.easySetopt, why) &&
                     lookUp(library, "curl_easy_perform", &curl.easyPerform, why) &&
                     lookUp(library, "curl_easy_getinfo", &curl.easyGetinfo, why) &&
                     lookUp(library, "curl_easy_cleanup", &curl.easyCleanup, why) &&
                     lookUp(library, "curl_easy_reset", &curl.easyReset, why) &&
                     lookUp(library, "curl_easy_strerror", &curl.easyStrerror, why) &&
                     lookUp(library, "curl_slist_append", &curl.slistAppend, why) &&
                     lookUp(library, "curl_slist_free_all", &curl.slistFreeAll, why) &&
                     lookUp(library, "curl_url", &curl.url, why) &&
                     lookUp(library, "curl_url_set", &curl.urlSet, why) &&
                     lookUp(library, "curl_url_get", &curl.urlGet, why) &&
                     lookUp(library, "curl_url_cleanup", &curl.urlCleanup, why) &&
                     lookUp(library, "curl_free", &curl.free, why);
  if (!found) {
    dlclose(library);
    return std::nullopt;
  }
  // easyStrerror can be called here because the lookups succeeded; its text lies inside the
  // library, so it is copied into *why before dlclose.
  if (const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    if (why) *why = curl.easyStrerror(code);
    dlclose(library);
    return std::nullopt;
  }
  return curl;
}

// Both statics are set on the first call only, so a failed load is not tried again, and the kept
// reason serves callers that pass why later.
const PVCurlLibrary* pvCurlLibrary(std::string* why) {
  static std::string reason;
  static const std::optional<PVCurlLibrary> library = PVCurlLibrary::Open(QN_CURL_LIBRARY, &reason);
  if (!library && why) *why = reason;
  return library ? &*library : nullptr;
}

std::string pvCurlMissingMessage(const std::string& why) {
  const std::u16string file = pvFromUtf8(QN_CURL_LIBRARY), reason = pvFromUtf8(why);
  return pvToUtf8(pvMessageWith(kMsgNetworkLibraryMissing, file.c_str(), reason.c_str()));
}

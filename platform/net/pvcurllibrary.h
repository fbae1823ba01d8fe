#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>

// The functions of libcurl that the downloads and the HTTP client call, looked up in the library
// when the first transfer needs it: the library and the two dozen network,
// directory and crypto libraries it pulls in are not loaded at every start.
struct PVCurlLibrary {
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_perform) easyPerform;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_reset) easyReset;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
  decltype(&curl_url) url;
  decltype(&curl_url_set) urlSet;
  decltype(&curl_url_get) urlGet;
  decltype(&curl_url_cleanup) urlCleanup;
  decltype(&curl_free) free;

  // The library of that file name, opened (and kept open) and initialised;
  // none when it cannot be, with the reason in *why.
  static std::optional<PVCurlLibrary> Open(const char* file, std::string* why);
};

// The system's libcurl, opened once for the process: null when it cannot be,
// with the reason in *why (the same at every call).
const PVCurlLibrary* pvCurlLibrary(std::string* why = nullptr);
// The numbered message a transfer gives when the library cannot be opened.
std::string pvCurlMissingMessage(const std::string& why);

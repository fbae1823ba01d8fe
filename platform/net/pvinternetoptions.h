#pragma once

#include <string>

// How the program reaches the network (downloads and the HTTP client alike),
// from the configuration variables internet_session_*.
struct PVInternetSessionOptions {
  std::string agent;            // empty: the caller's own
  int accessType = 0;           // 0 system default, 1 direct, 3 through the named proxy
  std::string proxy;            // empty: none
  std::string proxyBypass;      // empty: none
  bool cache = false;
  std::string requestHeader = "Accept: */*\r\n";
  int dialogDelayMs = 1000;     // 1000 to 15000
};

// Fills the options from the configuration variables; before the
// configuration is read every option has its default.
PVInternetSessionOptions pvGetInternetSessionOptions();

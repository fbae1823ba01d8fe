#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class PVSite;

// The connection settings of one FTP server of the ZAR Uzevuvidevoz, as a
// new record holds them until the site list or FtpConfig.xml fills them.
struct PVFtpServerInfo {
  std::u16string name;
  std::u16string host;
  std::int32_t port = 21;
  std::u16string user;
  std::u16string password;  // in clear
  std::u16string account;
  std::int32_t passive = 0;
  std::u16string rootDirectory;
  std::u16string asciiExtensions;  // each followed by ";"
  std::int32_t firewallKind = -1;  // -1: no firewall; 0 to 7 a login method
  std::u16string firewallHost;
  std::int32_t firewallPort = 21;
  std::u16string firewallUser;
  std::u16string firewallPassword;
  std::int32_t connectionCount = 1;
  std::int32_t idleDisconnect = 600;  // seconds
  std::int32_t networkTimeout = 30;   // seconds

  // Takes the site's values under the given name; zero numbers become the
  // defaults (port 21, count 1, idle 600, time-out 60).
  void FromSite(std::u16string_view serverName, PVSite& site);
};

// Fills the record for the server: from the site of that name when there is
// one, else from the server's element in FtpConfig.xml. False when neither knows it.
bool pvFtpGetServerInfo(std::u16string_view serverName, PVFtpServerInfo& info);

// The scramble of the Password attributes of FtpConfig.xml: bits 0 to 4 of
// each character flipped by the key, so that scrambling twice gives the text
// back. Characters keep only their low eight bits.
std::u16string pvFtpScramblePassword(std::u16string_view text);
// The key in force: the configuration variable ftp_password_key when it is
// six printable ASCII characters, else the default "Q7m<K4".
std::u16string pvFtpScrambleKey();

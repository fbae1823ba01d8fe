#include "remote/ftp/neighborhood/pvftpserverinfo.h"

#include "base/xml/pvxmlchars.h"
#include "base/xml/pvxmlelement.h"
#include "platform/os/pvconfigvalues.h"
#include "remote/ftp/neighborhood/pvftpconfig.h"
#include "remote/ftp/neighborhood/pvftpnumber.h"
#include "remote/sites/pvsitelist.h"

namespace {

constexpr std::u16string_view kDefaultScrambleKey = u"Q7m<K4";
constexpr std::size_t kScrambleKeyLength = 6;

std::int32_t orDefault(std::int32_t value, std::int32_t fallback) { return value == 0 ? fallback : value; }

std::u16string textAttribute(const PVXmlElement& element, std::u16string_view name) {
  const PVWChar* value = element.GetAttribute(name);
  return value ? std::u16string(value) : std::u16string();
}

// A number attribute that is present replaces the field; a missing one keeps it.
void readNumber(const PVXmlElement& element, std::u16string_view name, std::int32_t& field) {
  if (const PVWChar* value = element.GetAttribute(name)) field = pvFtpReadNumber(value);
}

void readInlineSettings(const PVXmlElement& server, PVFtpServerInfo& info) {
  info.name = textAttribute(server, u"Name");
  for (PVXmlNode* node = server.FirstChild(); node; node = node->GetNext()) {
    if (!node->IsElement()) continue;
    const auto& child = static_cast<const PVXmlElement&>(*node);
    if (pvXmlEqualNoCase(child.GetName(), u"Host")) {
      info.host = textAttribute(child, u"Name");
      readNumber(child, u"Port", info.port);
      info.rootDirectory = textAttribute(child, u"Root");
      readNumber(child, u"Passive", info.passive);
    } else if (pvXmlEqualNoCase(child.GetName(), u"User")) {
      info.user = textAttribute(child, u"Name");
      info.password = pvFtpScramblePassword(textAttribute(child, u"Password"));
      info.account = textAttribute(child, u"Account");
    } else if (pvXmlEqualNoCase(child.GetName(), u"Connection")) {
      readNumber(child, u"Count", info.connectionCount);
      readNumber(child, u"IdleDisconnect", info.idleDisconnect);
      readNumber(child, u"NetworkTimeout", info.networkTimeout);
    }
  }
}

bool isUsableKey(std::u16string_view key) {
  if (key.size() != kScrambleKeyLength) return false;
  for (char16_t c : key)
    if (c < 0x21 || c > 0x7E) return false;
  return true;
}

}  // namespace

void PVFtpServerInfo::FromSite(std::u16string_view serverName, PVSite& site) {
  name = serverName;
  host = site.GetHost();
  user = site.GetUser();
  password = site.GetPassword();
  account = site.GetAccount();
  passive = site.GetPassive() ? 1 : 0;
  rootDirectory = site.GetRemoteDir();
  port = orDefault(pvFtpReadNumber(site.GetPort()), 21);
  asciiExtensions.clear();
  if (const auto& extensions = pvTextExtensions())
    for (const auto& extension : *extensions) asciiExtensions += extension + u";";
  firewallKind = site.GetUseFirewall() ? site.GetFirewallType() : -1;
  firewallHost = site.GetFirewallHost();
  firewallUser = site.GetFirewallUser();
  firewallPassword = site.GetFirewallPassword();
  firewallPort = orDefault(pvFtpReadNumber(site.GetFirewallPort()), 21);
  connectionCount = orDefault(site.GetConnectionCount(), 1);
  idleDisconnect = orDefault(site.GetIdleDisconnect(), 600);
  networkTimeout = orDefault(pvFtpReadNumber(site.GetTimeout()), 60);
}

bool pvFtpGetServerInfo(std::u16string_view serverName, PVFtpServerInfo& info) {
  if (PVSite* site = pvFindSite(serverName)) {
    info.FromSite(serverName, *site);
    return true;
  }
  const PVXmlElement* server = PVFtpConfig::Instance()->FindServer(serverName);
  if (!server) return false;
  readInlineSettings(*server, info);
  return true;
}

std::u16string pvFtpScrambleKey() {
  const auto configured = pvLookUpConfig(u"ftp_password_key");
  return configured && isUsableKey(*configured) ? *configured : std::u16string(kDefaultScrambleKey);
}

std::u16string pvFtpScramblePassword(std::u16string_view text) {
  if (text.empty()) return {};
  const std::u16string key = pvFtpScrambleKey();
  std::u16string result(text.size(), u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned c = text[i] & 0xFFu;
    const unsigned k = key[i % key.size()] & 0xFFu;
    result[i] = char16_t((c & 0xE0u) | ((c ^ k) & 0x1Fu));
  }
  return result;
}

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The values of a site: the FTP account, the firewall, the web server and
// the synchronisation filters. An empty string is an absent value.
struct PVSiteValues {
  std::u16string host;
  std::u16string hostType;      // the text chosen in the site manager's host-type box
  std::u16string user;
  std::u16string password;
  std::u16string account;
  std::int32_t connectionCount = 1;
  std::int32_t idleDisconnect = 0;  // seconds
  std::u16string port;
  std::u16string timeout;       // seconds, as text
  std::u16string remoteDir;
  bool passive = false;
  std::u16string firewallHost;
  std::u16string firewallUser;
  std::u16string firewallPassword;
  std::u16string firewallPort;
  bool useFirewall = false;
  std::int32_t firewallType = 0;
  std::u16string httpServer;
  std::u16string httpUser;
  std::u16string httpPassword;
  std::vector<std::u16string> filters;
  bool filtersOff = true;
};

// A configured site: a name and its values. A record made without a name
// shows the current site: every getter first loads the site list and, while
// the record has no name, takes the current site's values.
class PVSite {
public:
  PVSite();
  explicit PVSite(std::u16string name);

  const std::u16string& GetName() const { return name_; }
  void SetName(std::u16string name) { name_ = std::move(name); }

  const std::u16string& GetHost() { return Loaded().host; }
  const std::u16string& GetHostType() { return Loaded().hostType; }
  const std::u16string& GetUser() { return Loaded().user; }
  const std::u16string& GetPassword() { return Loaded().password; }
  const std::u16string& GetAccount() { return Loaded().account; }
  std::int32_t GetConnectionCount() { return Loaded().connectionCount; }
  std::int32_t GetIdleDisconnect() { return Loaded().idleDisconnect; }
  const std::u16string& GetPort() { return Loaded().port; }
  const std::u16string& GetTimeout() { return Loaded().timeout; }
  const std::u16string& GetRemoteDir() { return Loaded().remoteDir; }
  bool GetPassive() { return Loaded().passive; }
  const std::u16string& GetFirewallHost() { return Loaded().firewallHost; }
  const std::u16string& GetFirewallUser() { return Loaded().firewallUser; }
  const std::u16string& GetFirewallPassword() { return Loaded().firewallPassword; }
  const std::u16string& GetFirewallPort() { return Loaded().firewallPort; }
  bool GetUseFirewall() { return Loaded().useFirewall; }
  std::int32_t GetFirewallType() { return Loaded().firewallType; }
  const std::u16string& GetHttpServer() { return Loaded().httpServer; }
  const std::u16string& GetHttpUser() { return Loaded().httpUser; }
  const std::u16string& GetHttpPassword() { return Loaded().httpPassword; }
  const std::vector<std::u16string>& GetFilters() { return Loaded().filters; }
  bool GetFiltersOff() { return Loaded().filtersOff; }

  // The values as they stand, without loading: for the site manager and the profile.
  const PVSiteValues& Values() const { return values_; }
  PVSiteValues& Values() { return values_; }

  // Loads the record list when it is empty; a record without a name then takes the current site.
  void EnsureLoaded();
  // Makes the name the current site and takes that site's values; when there
  // is no such record, there is no current site.
  void Select(std::u16string_view name);
  // Every value but the name.
  void CopyValues(const PVSite& other) { values_ = other.values_; }
  // Appends a copy to the record list unless a record of that name is in it.
  void AddToList() const;
  // Takes this record out of the list when it is in it (the caller then owns
  // it), else deletes the list's record of this name.
  void RemoveFromList();

private:
  const PVSiteValues& Loaded() {
    EnsureLoaded();
    return values_;
  }

  std::u16string name_;
  PVSiteValues values_;
};

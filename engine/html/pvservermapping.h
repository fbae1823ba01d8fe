#pragma once

#include <optional>
#include <string>
#include <string_view>

class PVRegistry;

// Local files seen through the local web server: a file of one of the
// map_exts types under the server's document root becomes a URL of the
// server, so that a preview runs its server code. The server's folder and
// port come from the machine-wide registry (miva_key); with
// override_server_mappings, map_site serves the folder map_from instead.

// The machine-wide registry (not owned); none installed: every key is missing.
void pvSetMachineRegistry(const PVRegistry* registry);
// A value of the machine-wide key, numbers in decimal; none when missing.
std::optional<std::u16string> pvRegistryText(std::u16string_view key, std::u16string_view value);

// The server's document root as a file: URL; none when not registered.
std::optional<std::u16string> pvLocalServerRoot();
// miva_site_url, with ":port" when the registered port is neither empty nor 80.
std::u16string pvLocalServerUrl();
// The server URL of a file: URL; none when mapping is off or does not apply.
std::optional<std::u16string> pvMapToServerUrl(std::u16string_view fileUrl);
// The file: URL of the other path when given, else of the path, replaced by
// its server URL when mapping applies.
std::u16string pvFileUrlOrServerUrl(std::u16string_view path, std::optional<std::u16string_view> other = {});

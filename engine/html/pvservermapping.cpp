/*
 * Translates file: URLs into URLs of the local web server. pvMapToServerUrl needs mapping switched
 * on, a site, a folder prefix, a listed extension and a URL under that prefix; if one is missing
 * it gives nothing, and pvFileUrlOrServerUrl keeps the file: URL. Site and prefix come as a pair,
 * either from the settings or from the registry, so pvSetMachineRegistry has to run before
 * registered values can be found.
 */
#include "engine/html/pvservermapping.h"

#include "base/memory/pvheap.h"
#include "base/urls/pvurlpaths.h"
#include "engine/html/pvprogramlist.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvcase.h"

#include <memory>
#include <variant>

namespace {

using HeapText = std::unique_ptr<PVWChar, PVFreeDeleter>;

// Returns a reference to the pointer, so the setter can replace it through the same function.
const PVRegistry*& machineRegistry() {
  static const PVRegistry* registry = nullptr;
  return registry;
}

std::u16string_view settingText(const PVSettingText& setting) {
  return setting ? std::u16string_view(*setting) : std::u16string_view();
}

// Takes over the text and frees it after copying; null becomes none.
std::optional<std::u16string> heapResult(PVWChar* text) {
  const HeapText owned(text);
  if (!owned) return std::nullopt;
  return std::u16string(owned.get());
}

std::u16string_view extensionOf(std::u16string_view url) {
  const std::size_t dot = url.rfind(u'.');
  // A dot with a "/" somewhere after it belongs to a folder name, so "a.b/page" has no extension.
  if (dot == std::u16string_view::npos || url.find(u'/', dot) != std::u16string_view::npos) return {};
  return url.substr(dot + 1);
}

bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && pvEqualNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

void pvSetMachineRegistry(const PVRegistry* registry) { machineRegistry() = registry; }

std::optional<std::u16string> pvRegistryText(std::u16string_view key, std::u16string_view value) {
  const PVRegistry* registry = machineRegistry();
  const PVRegistry::Value* found = registry ? registry->FindValue(key, value) : nullptr;
  if (!found) return std::nullopt;
  if (const auto* text = std::get_if<std::u16string>(found)) return *text;
  // A port may be registered as a number: 8080 becomes the text "8080". The digits are plain
  // ASCII, so widening them one by one is exact. Values of other types count as missing.
  if (const auto* number = std::get_if<std::int64_t>(found)) {
    const std::string digits = std::to_string(*number);
    return std::u16string(digits.begin(), digits.end());
  }
  return std::nullopt;
}

std::optional<std::u16string> pvLocalServerRoot() {
  const PVStartupSettings& settings = pvSettings();
  const std::optional<std::u16string> folder =
      pvRegistryText(settingText(settings.miva_key), settingText(settings.miva_dir_key_name));
  if (!folder || folder->empty()) return std::nullopt;
  return heapResult(pvPathToFileUrl(folder->c_str()));
}

std::u16string pvLocalServerUrl() {
  const PVStartupSettings& settings = pvSettings();
  const std::u16string site(settingText(settings.miva_site_url));
  const std::optional<std::u16string> port =
      pvRegistryText(settingText(settings.miva_key), settingText(settings.miva_port_key_name));
  // The port is compared as text, which works for both kinds of registered value because
  // pvRegistryText has already made numbers into digits.
  if (!port || port->empty() || *port == u"80") return site;
  return site + u':' + *port;
}

std::optional<std::u16string> pvMapToServerUrl(std::u16string_view fileUrl) {
  const PVStartupSettings& settings = pvSettings();
  if (fileUrl.empty() || !settings.enable_mapping) return std::nullopt;
  std::optional<std::u16string> site, prefix;
  if (settings.override_server_mappings) {
    site = settings.map_site;
    prefix = settings.map_from;
  } else {
    site = pvLocalServerUrl();
    prefix = pvLocalServerRoot();
  }
  if (!site || site->empty() || !prefix || prefix->empty()) return std::nullopt;
  if (!pvMatchExtension(settingText(settings.map_exts), extensionOf(fileUrl))) return std::nullopt;
  if (!startsWithNoCase(fileUrl, *prefix)) return std::nullopt;
  // The rest is appended as it stands, with no slash added or removed. With prefix P and site S,
  // P/dir/a.htm becomes S/dir/a.htm, so both must agree on whether they end in a slash.
  return *site + std::u16string(fileUrl.substr(prefix->size()));
}

std::u16string pvFileUrlOrServerUrl(std::u16string_view path, std::optional<std::u16string_view> other) {
  const std::u16string local(other ? *other : path);
  const std::optional<std::u16string> fileUrl = heapResult(pvPathToFileUrl(local.c_str()));
  // A path that cannot be made into a URL is returned unchanged.
  if (!fileUrl) return local;
  return pvMapToServerUrl(*fileUrl).value_or(*fileUrl);
}

/*
 * Gathers the resolver's configuration into one cached object, filled on first use or replaced by
 * a reload or by the caller's own settings. Each replacement goes through one function, which also
 * passes on the character entity map path when it changed. The lookup log settings stay outside
 * the cache and are read at each call.
 */
#include "parser/catalogs/pvresolversettings.h"

#include "base/encoding/pvcharentmap.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "parser/input/pvlookuplog.h"

#include <memory>
#include <optional>

namespace {

std::u16string takeString(PVWChar* text) {
  std::unique_ptr<PVWChar, PVFreeDeleter> owner(text);
  return text ? std::u16string(text) : std::u16string();
}

std::u16string pvdirPath(const PVWChar* relative) { return takeString(pvPrependPvdir(relative)); }

std::u16string stringSetting(const PVWChar* name, const std::u16string& fallback) {
  // A variable set to nothing is treated like an unset one and gets the fallback.
  std::u16string value = takeString(pvGetIniString(name, nullptr));
  return value.empty() ? fallback : value;
}

PVResolverSettings readSettings() {
  PVResolverSettings s;
  s.rulesPath = stringSetting(u"rules_path", pvdirPath(u"Rules"));
  // Needs rules_path resolved first: setting that variable alone moves the entity and notation
  // paths with it.
  s.entityPath = stringSetting(u"entity_path", s.rulesPath);
  s.notationPath = stringSetting(u"notation_path", s.rulesPath);
  s.oasisOverride = pvGetIniBool(u"OASIS_override", true);
  s.useExtIdMapping = pvGetIniBool(u"use_extid_mapping", true);
  s.makeCatalogDumpFile = pvGetIniBool(u"make_catalog_dump_file", false);
  s.charEntityMapPath = stringSetting(u"undocumented_char_ent_map", pvdirPath(u"charentmap.xml"));
  return s;
}

std::optional<PVResolverSettings>& cached() {
  static std::optional<PVResolverSettings> settings;
  return settings;
}

void putInForce(const PVResolverSettings& settings) {
  // Compared before the cache is overwritten, or the old path would be lost; the first call counts
  // as a move.
  const bool mapMoved = !cached() || cached()->charEntityMapPath != settings.charEntityMapPath;
  cached() = settings;
  if (mapMoved) pvSetCharEntityMapPath(settings.charEntityMapPath.c_str());
}

}  // namespace

const PVResolverSettings& pvResolverSettings() {
  if (!cached()) putInForce(readSettings());
  return *cached();
}

void pvReloadResolverSettings() { putInForce(readSettings()); }

void pvSetResolverSettings(const PVResolverSettings& settings) { putInForce(settings); }

void pvApplyLookupLogSettings() {
  if (!pvGetIniBool(u"make_log_file", false)) return;
  const std::u16string path = stringSetting(u"log_file", pvdirPath(u"qn_lookup.log"));
  pvLookupLog().SetPath(path.c_str());
}

#include "assets/drop/pvfxsettings.h"

#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"

#include <memory>

namespace {

std::u16string iniText(const std::u16string& name, const std::u16string& fallback) {
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(name.c_str(), fallback.c_str()));
  return value ? std::u16string(value.get()) : std::u16string();
}

std::u16string numbered(std::u16string_view prefix, int n) {
  std::u16string name(prefix);
  for (char c : std::to_string(n)) name += char16_t(c);
  return name;
}

PVFxSettings readSettings() {
  PVFxSettings settings;
  settings.fxFolder = iniText(u"default_fx_dir", u"${PVDIR}");
  settings.remoteCommandFolder = iniText(u"fx_remote_cmd_dir", u"");
  // The default is taken as it stands: expanded once, it holds no reference.
  const std::u16string setDefault = settings.fxFolder + u"\\WdFx";
  for (int i = 0; i < PVFxSettings::kSetCount; ++i) {
    settings.setFolders[std::size_t(i)] = iniText(numbered(u"fx_locn_", i), setDefault);
    settings.remoteFolders[std::size_t(i)] = iniText(numbered(u"fx_remote_", i), u"");
  }
  settings.macrosFile = iniText(u"fx_macros_file", u"$$FXCMDDIR$$\\macros.cmd");
  settings.commandFolder = iniText(u"fx_cmd_dir", u"$$WDDIR$$\\FxCmd");
  return settings;
}

}  // namespace

const PVFxSettings& pvFxSettings() {
  static const PVFxSettings settings = readSettings();
  return settings;
}

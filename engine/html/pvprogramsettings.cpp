#include "engine/html/pvprogramsettings.h"

#include "base/core/pvmessages.h"
#include "base/pvrc/pvrc.h"
#include "engine/host/pvoutsideprograms.h"
#include "platform/ui/pvuserinterface.h"

std::u16string pvProgramFromSetting(PVSettingText& setting, const PVWChar* variable, PVUInt16 titleMessage) {
  if (setting && !setting->empty()) return *setting;
  const std::optional<std::u16string> chosen = pvUserInterface().ChooseFile(pvLoadMessage(titleMessage), u"");
  if (!chosen || chosen->empty()) return {};
  // The setting is a command: a blank inside the program's path must not split it.
  const std::u16string command = chosen->find(u' ') == std::u16string::npos ? *chosen : pvQuotePath(*chosen);
  setting = command;
  setrc(variable, command.c_str());
  return command;
}

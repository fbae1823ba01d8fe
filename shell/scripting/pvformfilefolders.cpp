#include "shell/scripting/pvformfilefolders.h"

#include "base/urls/pvpath.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/customization/pvcustomizationfolders.h"
#include "platform/os/pvformfilefolders.h"

std::vector<std::filesystem::path> pvFormFileFolders() {
  std::vector<std::filesystem::path> folders;
  for (const std::u16string& folder : pvCustomizationFileFolders()) folders.emplace_back(pvNativePath(folder));
  if (const PVSettingText& forms = pvSettings().qft_path; forms && !forms->empty())
    folders.emplace_back(pvNativePath(pvNormalizeSeparators(*forms)));
  return folders;
}

void pvGiveFormsTheirFolders() { pvSetFormFileFolders(pvFormFileFolders()); }

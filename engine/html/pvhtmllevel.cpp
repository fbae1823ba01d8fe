/*
 * Holds the HTML tools' process-wide state between start-up and shutdown. The two program lists
 * are filled by pvReadHtmlLevelState, chooser folders gather in memory, and
 * pvReleaseHtmlLevelState writes out what is due before emptying all of it.
 */
#include "engine/html/pvhtmllevel.h"

#include "base/pvrc/pvrc.h"
#include "engine/html/pvcolorchooser.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/html/pvprogramlist.h"

#include <map>
#include <string>

namespace {

constexpr char16_t kBrowserListName[] = u"html_browser";
constexpr char16_t kViewerListName[] = u"image_viewer";

std::map<std::u16string, std::u16string>& chooserFolders() {
  static std::map<std::u16string, std::u16string> folders;
  return folders;
}

int productCode() {
  const PVEngineHost* host = gEngine ? gEngine->GetHost() : nullptr;
  // Without an engine or a host the code is 0, which is neither product, so both mode questions
  // answer false.
  return host ? host->GetProductCode() : 0;
}

void writeBackIfChanged(PVProgramList& list, const char16_t* name) {
  if (list.changed) pvWriteProgramList(list, name);
  // The list is emptied even when it had no change to write.
  list = {};
}

}  // namespace

bool pvIsWendamarMode() { return productCode() == PVEngineHost::kHtmlEditorProduct; }
bool pvIsQuentaMode() { return productCode() == PVEngineHost::kQuentaProduct; }

void pvRememberChooserFolder(std::u16string_view variable, std::u16string_view folder) {
  chooserFolders()[std::u16string(variable)] = folder;
}

void pvReadHtmlLevelState() {
  pvReadProgramList(kBrowserListName, pvBrowserList());
  pvReadProgramList(kViewerListName, pvImageViewerList());
}

void pvReleaseHtmlLevelState() {
  // Only the writing depends on the settings being up; the clearing below happens either way.
  if (rcIsInitialised()) {
    writeBackIfChanged(pvBrowserList(), kBrowserListName);
    writeBackIfChanged(pvImageViewerList(), kViewerListName);
    for (const auto& [variable, folder] : chooserFolders()) {
      // An empty folder is skipped, so it does not overwrite the stored one.
      if (!folder.empty()) setrc(variable.c_str(), folder.c_str());
    }
  }
  chooserFolders().clear();
  pvReleaseColorChooser();
}

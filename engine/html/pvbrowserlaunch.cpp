/*
 * Starts outside programs on a page or file and tells the user how it went. pvShowInBrowser
 * settles the browser first and the page second, then hands both to pvOpenInProgram, which runs
 * the program and reports through the status line, the browser list or an error box. A browser
 * picked in the chooser goes onto the same list that later calls read their first entry from.
 */
#include "engine/html/pvbrowserlaunch.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "base/urls/pvpath.h"
#include "base/urls/pvurlpaths.h"
#include "engine/host/pvenginealerts.h"
#include "engine/html/pvprogramlist.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/os/pvspawn.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvuserinterface.h"

#include <memory>

namespace {

using HeapText = std::unique_ptr<PVWChar, PVFreeDeleter>;

// The browser's service name: its file name without ".exe".
std::u16string serviceName(std::u16string_view program) {
  std::u16string name(pvGetFileNamePart(std::u16string(program).c_str()));
  // The size test keeps a file named just ".exe" whole. The match is case-sensitive: "viewer.exe"
  // gives "viewer", while "VIEWER.EXE" stays as it is.
  if (name.size() > 4 && name.ends_with(u".exe")) name.resize(name.size() - 4);
  return name;
}

std::u16string pageOf(const char16_t* variable, std::u16string_view defaultPage) {
  if (!variable) return std::u16string(defaultPage);
  // HeapText frees the returned buffer, so the text is copied out before the function returns.
  const HeapText value(pvGetConfigVar(variable, std::u16string(defaultPage).c_str()));
  return value ? std::u16string(value.get()) : std::u16string(defaultPage);
}

}  // namespace

bool pvBrowserDdeShowUrl(bool, std::u16string_view, std::u16string_view) { return false; }

std::u16string pvSafeProgramArgument(std::u16string_view target) {
  if (target.starts_with(u'-')) return u"./" + std::u16string(target);
  return std::u16string(target);
}

bool pvOpenInProgram(std::u16string_view target, std::u16string_view program, bool reuse) {
  std::u16string status;
  pvFormatMessageString(status, kMsgOpeningInProgram, std::u16string(program).c_str(),
                        std::u16string(target).c_str());
  pvShowStatusText(status.c_str());
  bool shown = pvBrowserDdeShowUrl(reuse, serviceName(program), target);
  // An empty program name starts nothing and raises no error box; the result is simply false.
  if (!shown && !program.empty()) {
    shown = pvProgramLauncher().Launch({pvToUtf8(program), pvToUtf8(pvSafeProgramArgument(target))});
    if (shown) {
      pvAddProgramToList(pvBrowserList(), program, true);
    } else {
      std::u16string refusal;
      pvErrorBox(pvFormatMessageString(refusal, kMsgProgramNotStarted, std::u16string(program).c_str()).c_str());
    }
  }
  // Clears the status line on success and failure alike.
  pvShowStatusText(u"");
  return shown;
}

std::u16string pvChooseBrowserProgram() {
  const std::optional<std::u16string> chosen =
      pvUserInterface().ChooseFile(pvLoadMessage(kMsgChooseBrowser), u"");
  if (!chosen || chosen->empty()) return {};
  pvAddProgramToList(pvBrowserList(), *chosen, true);
  return *chosen;
}

bool pvShowInBrowser(const char16_t* variable, std::u16string_view defaultPage, bool asFileUrl, bool reuse) {
  const std::vector<std::u16string> browsers = pvListItems(pvBrowserList().items);
  const std::u16string browser = browsers.empty() ? pvChooseBrowserProgram() : browsers.front();
  if (browser.empty()) return false;
  std::u16string page = pageOf(variable, defaultPage);
  if (asFileUrl) {
    const HeapText url(pvPathToFileUrl(page.c_str()));
    // If no URL can be made, the page goes to the browser as the plain path.
    if (url) page = url.get();
  }
  return pvOpenInProgram(page, browser, reuse);
}

#include "shell/startup/pvcommandlineinfo.h"

#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <array>

namespace {

bool equalsNoCase(std::u16string_view a, std::u16string_view b) { return pvEqualNoCase(a, b); }

constexpr std::array<std::u16string_view, 3> kValueSwitches = {u"AppName", u"AppVersion", u"AUXDLLPath"};
constexpr std::array<std::u16string_view, 3> kShellCommandFlags = {u"p", u"pt", u"dde"};

// The flags that the "/" form may spell.
constexpr std::array<std::u16string_view, 13> kSlashFlags = {
    u"Automation", u"Embedding", u"RegServer", u"Register", u"UnregServer", u"Unregister",
    u"nosplash", u"AppName", u"AppVersion", u"AUXDLLPath", u"p", u"pt", u"dde"};

bool isSlashFlag(std::u16string_view text) {
  return std::any_of(kSlashFlags.begin(), kSlashFlags.end(),
                     [&](std::u16string_view flag) { return equalsNoCase(flag, text); });
}

}  // namespace

void PVCommandLineInfo::ParseParam(std::u16string_view text, bool isFlag, bool isLast) {
  if (isFlag) {
    appNamePending_ = appVersionPending_ = auxDllPathPending_ = false;
    if (text == kValueSwitches[0]) appNamePending_ = true;
    else if (text == kValueSwitches[1]) appVersionPending_ = true;
    else if (text == kValueSwitches[2]) auxDllPathPending_ = true;
    else ParseFlag(text);
  } else if (appNamePending_) {
    appName = text;
    appNamePending_ = false;
  } else if (appVersionPending_) {
    appVersion = text;
    appVersionPending_ = false;
  } else if (auxDllPathPending_) {
    auxDllPath = text;
    auxDllPathPending_ = false;
  } else {
    ParseWord(text);
  }
  if (isLast && shellCommand == kFileNew && !fileName.empty()) shellCommand = kFileOpen;
}

void PVCommandLineInfo::ParseFlag(std::u16string_view flag) {
  if (equalsNoCase(flag, u"pt")) {
    shellCommand = kFilePrintTo;
  } else if (equalsNoCase(flag, u"p")) {
    shellCommand = kFilePrint;
  } else if (equalsNoCase(flag, u"dde")) {
    showSplash = false;
    shellCommand = kFileDde;
  } else if (equalsNoCase(flag, u"Embedding")) {
    showSplash = false;
    runEmbedded = true;
  } else if (equalsNoCase(flag, u"Automation")) {
    showSplash = false;
    runAutomated = true;
  } else if (equalsNoCase(flag, u"RegServer") || equalsNoCase(flag, u"Register")) {
    shellCommand = kAppRegister;
  } else if (equalsNoCase(flag, u"UnregServer") || equalsNoCase(flag, u"Unregister")) {
    shellCommand = kAppUnregister;
  }
}

void PVCommandLineInfo::ParseWord(std::u16string_view word) {
  if (fileName.empty()) fileName = word;
  else if (shellCommand == kFilePrintTo && printerName.empty()) printerName = word;
  else if (shellCommand == kFilePrintTo && driverName.empty()) driverName = word;
  else if (shellCommand == kFilePrintTo && portName.empty()) portName = word;
}

void pvParseCommandLine(const std::vector<std::string>& words, PVCommandLineInfo& info) {
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::u16string word = pvFromUtf8(words[i]);
    const bool dash = !word.empty() && word[0] == u'-';
    const bool slash = !word.empty() && word[0] == u'/' && isSlashFlag(std::u16string_view(word).substr(1));
    const bool isFlag = dash || slash;
    info.ParseParam(isFlag ? std::u16string_view(word).substr(1) : std::u16string_view(word), isFlag,
                    i + 1 == words.size());
  }
}

PVShellSwitches pvTakeShellSwitches(std::vector<std::string>& words) {
  PVShellSwitches switches;
  for (std::size_t i = 1; i < words.size();) {
    const std::u16string word = pvFromUtf8(words[i]);
    const bool marked = word.size() > 1 && (word[0] == u'-' || word[0] == u'/');
    const std::u16string_view name = marked ? std::u16string_view(word).substr(1) : std::u16string_view();
    bool known = true;
    if (equalsNoCase(name, u"Automation") || equalsNoCase(name, u"Embedding")) switches.automation = true;
    else if (equalsNoCase(name, u"RegServer")) switches.registration = true;
    else if (equalsNoCase(name, u"UnregServer")) switches.unregistration = true;
    else known = equalsNoCase(name, u"nosplash");
    if (!known) {
      ++i;
      continue;
    }
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
    ++switches.removed;
  }
  return switches;
}

std::vector<std::string> pvEngineWords(const std::vector<std::string>& words) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const bool marked = i > 0 && word.size() > 1 && (word[0] == '-' || word[0] == '/');
    const std::u16string name = marked ? pvFromUtf8(word.substr(1)) : std::u16string();
    // The print and hand-over flags are the shell's; their files and
    // printer words are no options and stop the engine's reading as any
    // file name does.
    if (marked && std::any_of(kShellCommandFlags.begin(), kShellCommandFlags.end(),
                              [&](std::u16string_view flag) { return equalsNoCase(flag, name); }))
      continue;
    const bool valueSwitch = marked && std::any_of(kValueSwitches.begin(), kValueSwitches.end(),
                                                   [&](std::u16string_view value) { return name == value; });
    if (valueSwitch) {
      // Its value goes with it; a flag after it is no value.
      if (i + 1 < words.size() && !words[i + 1].starts_with('-')) ++i;
      continue;
    }
    out.push_back(word);
  }
  return out;
}

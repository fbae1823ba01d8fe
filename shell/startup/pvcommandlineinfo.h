#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's command line as the start-up reads it: what to do with the
// files named, the automation and registration switches, and the values of
// AppName, AppVersion and AUXDLLPath, each taken from the word after it.
class PVCommandLineInfo {
public:
  enum ShellCommand { kFileNew, kFileOpen, kFilePrint, kFilePrintTo, kFileDde, kAppRegister,
                      kAppUnregister, kFileNothing };

  // One word: `isFlag` when it began with "-" or "/" (the text comes without
  // it), `isLast` for the last word.
  void ParseParam(std::u16string_view text, bool isFlag, bool isLast);

  bool showSplash = true;
  bool runEmbedded = false;
  bool runAutomated = false;
  ShellCommand shellCommand = kFileNew;
  std::u16string fileName;
  std::u16string printerName;
  std::u16string driverName;
  std::u16string portName;

  std::u16string appName;
  std::u16string appVersion;
  std::u16string auxDllPath;

private:
  void ParseFlag(std::u16string_view flag);
  void ParseWord(std::u16string_view word);

  bool appNamePending_ = false;
  bool appVersionPending_ = false;
  bool auxDllPathPending_ = false;
};

// Reads every word after the program name into the record. A word that
// begins with "-" is a flag; one that begins with "/" only when it names a
// switch the program knows, since absolute paths begin with "/" here.
void pvParseCommandLine(const std::vector<std::string>& words, PVCommandLineInfo& info);

// The automation, registration and splash switches, taken out of the words.
struct PVShellSwitches {
  bool automation = false;       // -Automation, -Embedding: no user control
  bool registration = false;     // -RegServer
  bool unregistration = false;   // -UnregServer
  int removed = 0;               // the switch words taken out (-nosplash counts)
};
// Every word (after the program name) equal, without regard to case, to one
// of the switches in its "-" or "/" form is removed; later words move down.
PVShellSwitches pvTakeShellSwitches(std::vector<std::string>& words);

// The words the engine reads its own options from: the program's value
// switches (AppName, AppVersion, AUXDLLPath) with their values, and the
// print and hand-over flags (-p, -pt, -dde), are left out, since the
// engine's option reader would refuse them.
std::vector<std::string> pvEngineWords(const std::vector<std::string>& words);

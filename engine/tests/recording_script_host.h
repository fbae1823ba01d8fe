#pragma once

// A script host that runs nothing: it logs every request as
// "scope:file-stem:macro" and answers as told per macro name (true unless
// told otherwise).
#include "engine/macros/pvmacrosource.h"
#include "platform/text/pvutf.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

class RecordingScriptHost : public PVScriptRunHost {
public:
  bool Run(const PVMacroSource& request) override {
    const std::string name = pvToUtf8(request.macroName);
    const std::string file = std::filesystem::path(pvToUtf8(request.filePath)).stem().string();
    log.push_back(std::to_string(request.scope) + ":" + file + ":" + name);
    arguments.push_back(request.arguments);
    if (during) during(name);
    const auto told = answers.find(name);
    return told == answers.end() || told->second;
  }

  std::vector<std::string> log;
  std::vector<std::vector<std::u16string>> arguments;
  std::map<std::string, bool> answers;
  std::function<void(const std::string&)> during;
};

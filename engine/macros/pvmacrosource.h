#pragma once

#include <string>
#include <vector>

// One script to run: a macro taken from a macro file, or a script prepared
// by its caller. The scope is the one the macro was raised in (0 to 3).
struct PVMacroSource {
  std::u16string macroName;
  std::u16string language;
  std::u16string script;
  std::u16string filePath;  // the macro file; empty for a prepared script
  std::u16string projectId;  // the macro file's project
  int scope = 0;
  std::vector<std::u16string> arguments;
};

// The scripting side that runs the engine's macros. Errors inside a script
// are its own to report; the answer is the macro's.
class PVScriptRunHost {
public:
  virtual ~PVScriptRunHost() = default;
  // True when the script ran and answered true.
  virtual bool Run(const PVMacroSource& request) = 0;
};

// The key bindings of the keyed macros (command 340), kept by the key tables.
class PVMacroKeySink {
public:
  virtual ~PVMacroKeySink() = default;
  virtual void ResetMacroKeys() = 0;
  virtual void AddMacroKey(std::u16string_view text) = 0;
};

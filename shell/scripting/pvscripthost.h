#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The script host and the macro sets it runs: application macros, and the
// active document's macros. Scopes of a run: 0 document then application
// macros, 1 application macros, 2 every application macro file that has the
// macro, 3 document macros only.
class PVScriptHost {
public:
  virtual ~PVScriptHost() = default;

  virtual void AddNamedItem(std::u16string_view name) = 0;
  virtual void AddScriptEngine(std::u16string_view language) = 0;

  // True when a macro ran.
  virtual bool RunMacro(std::u16string_view name, int scope) = 0;
  // Whether the application's (or, with `document`, the active document's)
  // macros define the name.
  virtual bool HasMacro(std::u16string_view name, bool document) const = 0;
  // The names of the application's macro set, or of the active document's.
  virtual std::vector<std::u16string> MacroNames(bool document) const = 0;
  // The macro files agree to the program closing.
  virtual bool MacroFilesAllowClose() = 0;
  // False while a script runs.
  virtual bool CanCloseNow() const = 0;
  // The last step of command routing.
  virtual bool RouteCommand(int) { return false; }
};

// The script host until the scripting subsystem replaces it: it runs the
// macros it is given (each run only recorded) and lists every run asked of it,
// in order, so that the start-up's event macros can be followed.
class PVRecordingScriptHost : public PVScriptHost {
public:
  struct Run {
    std::u16string name;
    int scope;
    bool ran;
  };

  void AddNamedItem(std::u16string_view name) override { namedItems.emplace_back(name); }
  void AddScriptEngine(std::u16string_view language) override { engines.emplace_back(language); }
  bool RunMacro(std::u16string_view name, int scope) override;
  bool HasMacro(std::u16string_view name, bool document) const override;
  std::vector<std::u16string> MacroNames(bool document) const override {
    return document ? documentMacros : applicationMacros;
  }
  bool MacroFilesAllowClose() override { return allowClose; }
  bool CanCloseNow() const override { return !scriptRunning; }

  std::vector<std::u16string> applicationMacros;
  std::vector<std::u16string> documentMacros;
  std::vector<std::u16string> namedItems;
  std::vector<std::u16string> engines;
  std::vector<Run> runs;
  bool allowClose = true;
  bool scriptRunning = false;
};

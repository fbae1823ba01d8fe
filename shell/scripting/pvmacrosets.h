#pragma once

#include <string>
#include <string_view>
#include <vector>

// The engine's macro sets as the application asks them: application macros
// and the active document's. Scopes of a run: 0 document then application
// macros, 1 application macros, 2 every application macro file that has the
// macro, 3 document macros only. The runs themselves go to the script host.
class PVMacroSets {
public:
  virtual ~PVMacroSets() = default;

  // True when a macro ran.
  virtual bool RunMacro(std::u16string_view name, int scope) = 0;
  // Whether the application's (or, with `document`, the active document's)
  // macros define the name.
  virtual bool HasMacro(std::u16string_view name, bool document) const = 0;
  // The names of the application's macro set, or of the active document's.
  virtual std::vector<std::u16string> MacroNames(bool document) const = 0;
};

// The macro sets of the tests: the macros they are given, each run only
// recorded, every run asked of them listed in order, so that the start-up's
// event macros can be followed.
class PVRecordingMacroSets : public PVMacroSets {
public:
  struct Run {
    std::u16string name;
    int scope;
    bool ran;
  };

  bool RunMacro(std::u16string_view name, int scope) override;
  bool HasMacro(std::u16string_view name, bool document) const override;
  std::vector<std::u16string> MacroNames(bool document) const override {
    return document ? documentMacros : applicationMacros;
  }

  std::vector<std::u16string> applicationMacros;
  std::vector<std::u16string> documentMacros;
  std::vector<Run> runs;
};

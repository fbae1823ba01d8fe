#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PVDocEditor;

// One asset drop command of the PV.FX family: its name and its named text
// arguments in the order they were added.
struct PVFxCommand {
  std::u16string name;
  std::vector<std::pair<std::u16string, std::u16string>> arguments;

  void Add(std::u16string_view argument, std::u16string_view value) { arguments.emplace_back(argument, value); }
};

// What runs the asset drop commands on a document: the asset manager lends
// one when it starts. Without one no command is handled.
class PVFxRunner {
public:
  virtual ~PVFxRunner() = default;
  // True when the command was handled at the editor's selection.
  virtual bool Run(PVDocEditor& editor, const PVFxCommand& command) = 0;
};

// Lends the runner (not owned); null removes it.
void pvSetFxRunner(PVFxRunner* runner);
PVFxRunner* pvFxRunner();

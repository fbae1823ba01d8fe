#pragma once

#include "base/memory/pvheap.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/commands/pvoperation.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A macro recorder for tests: installed for its lifetime, recording only
// while `recording` is set, with its own command names and language.
class FakeMacroRecorder : public PVMacroRecorder {
public:
  explicit FakeMacroRecorder(std::u16string lang = u"VBScript") : language(std::move(lang)) {
    previous_ = pvSetMacroRecorder(this);
  }
  ~FakeMacroRecorder() override { pvSetMacroRecorder(previous_); }

  void RecordOperation(PVOperation& operation) override {
    if (!recording) return;
    PVWChar* text = operation.GetScriptText();
    if (!text) return;
    steps.emplace_back(operation.GetCommandId(), text);
    pvFree(text);
  }
  void RecordUndoRedo(PVInt32 commandId) override {
    if (recording && (commandId == PVOperation::kUndoCommand || commandId == PVOperation::kRedoCommand))
      steps.emplace_back(commandId, GetCommandName(commandId));
  }
  const PVWChar* GetCommandName(PVInt32 commandId) const override {
    const auto it = names.find(commandId);
    return it == names.end() ? u"" : it->second.c_str();
  }
  const PVWChar* GetMacroLanguage() const override { return language.c_str(); }

  bool recording = false;
  std::u16string language;
  std::map<PVInt32, std::u16string> names;
  std::vector<std::pair<PVInt32, std::u16string>> steps;

private:
  PVMacroRecorder* previous_;
};

#include "engine/qftforms/pvdocmacros.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvmacrorecorder.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/macrorun/pvrunmacrooperation.h"
#include "engine/macros/pvenginemacros.h"

#include <string>

namespace {

// Makes the target the active document while it lives.
class ActiveEditorScope {
public:
  explicit ActiveEditorScope(PVDocEditor* target) : previous_(gActiveEditor) { gActiveEditor = target; }
  ActiveEditorScope(const ActiveEditorScope&) = delete;
  ActiveEditorScope& operator=(const ActiveEditorScope&) = delete;
  ~ActiveEditorScope() { gActiveEditor = previous_; }

private:
  PVDocEditor* previous_;
};

void dispatchForTarget(PVDocEditor& target, PVCommand& command) {
  const ActiveEditorScope active(&target);
  const PVRecordingPause recording;
  pvDispatchCommand(target, command);
}

}  // namespace

bool pvIsDocMacroDefined(PVDocEditor* target, std::u16string_view name) {
  return !name.empty() && pvHasMacro(name, target);
}

void pvRunDocMacro(PVDocEditor* target, std::u16string_view name) {
  if (!target || name.empty()) return;
  const std::u16string text(name);
  PVCommand command(PVRunMacroOperation::kRunMacro, nullptr);
  command.SetString(text.c_str());
  dispatchForTarget(*target, command);
}

void pvRunDocScript(PVDocEditor* target, std::u16string_view language, std::u16string_view script) {
  if (!target) return;
  const std::u16string languageText(language), scriptText(script);
  PVCommand command(PVRunMacroOperation::kRunScript, nullptr);
  command.AddStringArg(languageText.c_str());
  command.AddStringArg(scriptText.c_str());
  dispatchForTarget(*target, command);
}

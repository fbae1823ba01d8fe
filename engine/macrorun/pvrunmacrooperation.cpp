/*
 * Turns a command into a macro run: ExecuteCommand collects the name, key or script, Do runs it
 * inside an edit bracket on the active editor, and GetScriptText gives the statement that stands
 * for the run. The command id decides which of the stored texts are read.
 */
#include "engine/macrorun/pvrunmacrooperation.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/commands/pvinputevent.h"
#include "base/commands/pvkeycombo.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/commands/pvscriptcall.h"
#include "base/memory/pvwcs.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/macrorun/pvmacroeditbracket.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacrosource.h"

namespace {

// A command sent with a pointer to the macro's name.
constexpr PVInt32 kEventWithNamePointer = 17;

}  // namespace

PVRunMacroOperation::PVRunMacroOperation(PVInt32 commandId, PVCmdTarget* target) : PVOperation(commandId, target) {}

void PVRunMacroOperation::ExecuteCommand(PVCommand& command) {
  const PVInt32 id = GetCommandId();
  const bool byName = id == kRunMacro || id == kRunMacroFileMacro;
  // A string in the command wins over arguments and events; a keyed or pointer event is looked at
  // only when there is none.
  if (const PVWChar* text = command.GetString()) {
    if (id == kRunKeyedMacro) keyText_ = text;
    if (byName) macroName_ = text;
  } else if (PVCommandArgs* args = command.GetArgs(); args && id == kRunScript) {
    args->Rewind();
    // The arguments are read in a fixed order: language, script, then an optional statement. A
    // null string leaves its field as it was.
    const PVWChar* language = args->NextString();
    const PVWChar* script = args->NextString();
    if (language) argument1_ = language;
    if (script) argument2_ = script;
    if (!args->AtEnd())
      if (const PVWChar* statement = args->NextString()) statementText_ = statement;
  } else if (id == kRunKeyedMacro && !command.HasValue() && command.GetEventKind() == PVInputEvent::kTypedCharacter) {
    // The key the author pressed names the macro, as the key tables write it.
    const PVInputEvent& key = *command.GetEvent();
    keyText_ = PVKeyCombo(key.IsCmd(), key.IsCtrl(), key.IsAlt(), key.IsShift(), key.charCode).GetText();
  } else if (byName && command.GetEventKind() == kEventWithNamePointer) {
    if (const auto* name = static_cast<const PVWChar*>(command.GetPointer())) macroName_ = name;
  }
}

PVWChar* PVRunMacroOperation::GetScriptText() {
  switch (GetCommandId()) {
    // A script sent without its third argument has no statement, so null is returned, as for 342.
    case kRunScript: return statementText_ ? pvWcsDup(statementText_->c_str()) : nullptr;
    case kRunKeyedMacro: return pvScriptCallWithString(u"Application.RunKeyedMacro", keyText_.c_str(), true);
    case kRunMacro: return pvScriptCallWithString(u"Application.Run", macroName_.c_str(), true);
    default: return nullptr;
  }
}

bool PVRunMacroOperation::RunMacro() {
  PVEngineMacros* macros = pvEngineMacros();
  if (!macros) return false;
  switch (GetCommandId()) {
    case kRunScript: {
      // Whatever the script answers, it ran when there is a host to run it.
      if (!macros->GetScriptHost()) return false;
      PVMacroSource request;
      request.language = argument1_;
      request.script = argument2_;
      macros->RunScript(&request);
      return true;
    }
    // Here the answer of the run counts, so a key bound to no macro makes Do fail; the two runs by
    // name below count as run whatever they answer.
    case kRunKeyedMacro: return macros->RunMacroChecked(keyText_, 0);
    case kRunMacro: macros->RunMacro(macroName_, 0); return true;
    case kRunMacroFileMacro: macros->RunAppMacro(macroName_); return true;
    default: return false;
  }
}

void PVRunMacroOperation::Do() {
  // The editor is taken before the run, since a macro can make another one active.
  PVMacroEditBracket edits(gActiveEditor);
  bool ran = false;
  try {
    const PVRecordingPause recording;
    ran = RunMacro();
  } catch (...) {
    // The edits have to be undone explicitly before the exception goes on, because the bracket's
    // destructor would keep them.
    edits.Close(false);
    throw;
  }
  edits.Close(ran);
  // Thrown after the bracket is closed, so the base Do is reached only by a macro that ran.
  if (!ran) pvThrowFailure(&gDefaultFailure);
  PVOperation::Do();
}

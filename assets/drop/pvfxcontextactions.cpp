// PV.FX.SCRIPT and PV.FX.EXTERNALCMD: a script run at the drop point, and
// the commands of a file run as part of the drop.
#include "assets/access/pvfxfiles.h"
#include "assets/drop/pvfxaction.h"
#include "assets/drop/pvfxactions.h"
#include "assets/drop/pvfxcommand.h"
#include "assets/drop/pvfxcontext.h"
#include "assets/drop/pvfxreadroots.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacrosource.h"

namespace {

// Runs the text of SCRIPT, or else of the file named by SRC, through the engine's macros while the
// drop span is published for contexts the script may run.
class ScriptAction final : public PVFxAction {
public:
  ScriptAction(PVDocEditor* target, PVFxCommand& command, const PVFxVariables& variables)
      : PVFxAction(target, command) {
    variables_.CopyFrom(variables);
  }

  bool Run(PVSpan& span) override {
    PVEngineMacros* macros = pvEngineMacros();
    if (!macros || !macros->GetScriptHost()) return false;
    PVMacroSource request;
    // An empty SCRIPT counts as absent, so SRC gets its turn.
    if (const PVWChar* script = Argument(u"SCRIPT"); script && *script) {
      request.script = script;
    } else if (const PVWChar* source = Argument(u"SRC"); source && *source) {
      if (!pvFxMayRead(source, variables_)) {
        pvFxReportMissingFile(source);
        return false;
      }
      request.script = pvFxOpenTextFile(source).value_or(u"");
    }
    if (const PVWChar* language = Argument(u"LANG")) request.language = language;
    // The previous span is kept because scripts can nest: a script may run a context whose command
    // is a script again. Putting it back, also when an exception passes through, gives the outer
    // script its own span again and leaves no pointer to a span that has ended.
    PVSpan* outer = PVFxContext::CurrentScriptSpan();
    PVFxContext::SetCurrentScriptSpan(&span);
    try {
      macros->RunScript(&request);
    } catch (...) {
      PVFxContext::SetCurrentScriptSpan(outer);
      throw;
    }
    PVFxContext::SetCurrentScriptSpan(outer);
    // True means that the script was handed over, whatever came of it.
    return true;
  }

private:
  PVFxVariables variables_;  // the context's when built: the folders a SRC may lie in
};

// The file is read when the action is built, so Run and CanRun work on commands that already
// exist. When CMDSRC is absent or yields no command, own_ has no target and both answer false.
class ExternalCommandsAction final : public PVFxAction {
public:
  ExternalCommandsAction(PVDocEditor* target, PVFxCommand& command, const PVFxVariables& variables)
      : PVFxAction(target, command) {
    own_.Variables().CopyFrom(variables);
    // The arguments join the variables so that the file's text can be expanded with them. A CMDSRC
    // among them also keeps own_ from loading the macros file.
    own_.Variables().CopyFrom(command.Arguments());
    if (const PVWChar* file = Argument(u"CMDSRC")) own_.ReadCommandFile(file, target);
  }

  bool Run(PVSpan& span) override { return own_.Run(&span); }
  bool CanRun(PVSpan& span) override { return own_.CanRun(&span); }

private:
  PVFxContext own_;
};

}  // namespace

std::unique_ptr<PVFxAction> pvMakeFxScript(PVDocEditor* target, PVFxCommand& command, PVFxVariables& variables) {
  return std::make_unique<ScriptAction>(target, command, variables);
}

std::unique_ptr<PVFxAction> pvMakeFxExternalCommands(PVDocEditor* target, PVFxCommand& command,
                                                     PVFxVariables& variables) {
  return std::make_unique<ExternalCommandsAction>(target, command, variables);
}

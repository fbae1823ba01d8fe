#pragma once

#include "engine/assetdrop/pvfxdropcommands.h"
#include "engine/settings/pvnamevaluelist.h"

#include <memory>
#include <string_view>
#include <vector>

class PVDocEditor;
class PVFxCommand;
class PVSpan;

// A list of asset drop commands for one document, with the variables their
// text is expanded with: the FX folders, the document's folder, the
// definitions of the macros file and of PV.FX.MACRO commands. Engine
// command 72 runs it as one undo step.
class PVFxContext final : public PVFxDropCommands {
public:
  // Reads the FX settings on first use and defines their variables.
  PVFxContext();
  ~PVFxContext() override;
  PVFxContext(const PVFxContext&) = delete;
  PVFxContext& operator=(const PVFxContext&) = delete;

  // Replaces the commands with those of the text (a script, a drag message
  // or plain command text; with dragMessageOnly only a drag message counts).
  // True when a command was read; the target is kept only then.
  bool Parse(std::u16string_view text, PVDocEditor* target, bool dragMessageOnly);

  // Runs every command in order at the span: the given one, else the span
  // of the script running a PV.FX.SCRIPT command, else the engine's drop
  // point in the target's document, else the target's selection. False
  // without a target or commands, and at the first command that fails.
  bool Run(PVSpan* span) override;
  // Whether every command can run there; false without a target or commands.
  bool CanRun(PVSpan* span);

  // Reads a file of drop commands into this context for the target. A file
  // outside the read roots, or one being read already (a file that names
  // itself, a cycle of files), fails like a missing one.
  bool ReadCommandFile(std::u16string_view path, PVDocEditor* target);

  // A built command taken over; the target it was built for becomes the context's.
  void Append(std::unique_ptr<PVFxCommand> command, PVDocEditor* target);
  const std::vector<std::unique_ptr<PVFxCommand>>& Commands() const { return commands_; }
  PVFxVariables& Variables() { return variables_; }
  const PVFxVariables& Variables() const { return variables_; }
  PVDocEditor* GetTarget() const { return target_; }

  // The span of the PV.FX.SCRIPT command whose script runs; null when none.
  static PVSpan* CurrentScriptSpan();
  static void SetCurrentScriptSpan(PVSpan* span);

private:
  void DefineDocumentFolder(PVDocEditor* target);
  void LoadMacrosFile(PVDocEditor* target);
  // The span the commands run at when none is given, copied into `holder`.
  PVSpan* FallbackSpan(std::unique_ptr<PVSpan>& holder) const;

  std::vector<std::unique_ptr<PVFxCommand>> commands_;
  PVFxVariables variables_;
  PVDocEditor* target_ = nullptr;  // not owned
};

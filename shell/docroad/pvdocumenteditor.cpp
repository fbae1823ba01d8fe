#include "shell/docroad/pvdocumenteditor.h"

#include "base/commands/pvcommand.h"
#include "shell/docroad/pvsavefileop.h"

PVOperation* PVShellDocEditor::CreateOperation(PVCommand& command) {
  const PVInt32 id = command.GetCommandId();
  if (id == kCmdSave || id == kCmdSaveAs) return new PVSaveFileOp(id, this);
  return PVDocEditor::CreateOperation(command);
}

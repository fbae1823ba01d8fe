/*
 * Holds the one factory that the program shares for style commands and passes each command on to
 * it; lending again replaces the earlier factory.
 */
#include "engine/editor/pvstylecommandfactory.h"

#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvunknowncommandfailure.h"

namespace {

PVStyleCommandFactory& factory() {
  // Built on first use, so the order of static initialisation across files does not matter.
  static PVStyleCommandFactory lent;
  return lent;
}

}  // namespace

void pvSetStyleCommandFactory(PVStyleCommandFactory lent) { factory() = std::move(lent); }

PVOperation* pvCreateStyleCommandOperation(PVDocEditor& editor, PVCommand& command) {
  if (!factory()) pvThrowUnknownCommand(command.GetCommandId());
  return factory()(editor, command);
}

/*
 * Chooses by origin how dropped asset text is run. A local item's text is parsed into a context
 * made for this one drop, which pvRunFxContext then hands to the engine as a single command.
 */
#include "assets/drop/pvfxdrop.h"

#include "assets/drop/pvfxcontext.h"
#include "assets/drop/pvfxtext.h"
#include "engine/assetdrop/pvfxdroptext.h"
#include "base/commands/pvcommand.h"
#include "engine/assetdrop/pvfxoperation.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/macros/pvscriptclip.h"

bool pvRunFxContext(PVDocEditor& editor, PVFxContext& context, PVSpan* span) {
  // The argument lives on the stack and holds pointers to the context and the span, so both must
  // last until the dispatch returns.
  PVFxDropArgument argument{&context, span};
  PVCommand command(PVFxOperation::kCommandId, &argument, nullptr);
  return pvDispatchCommand(editor, command);
}

bool pvRunAssetDropText(PVDocEditor& editor, PVSpan* span, std::u16string_view text, PVFxDropOrigin origin) {
  // A web folder's script is the server's: the author decides. Its drag
  // messages never run.
  if (origin == PVFxDropOrigin::kRemoteFolder) return pvFxIsScriptText(text) && pvRunScriptClip(text);
  if (!pvFxIsDropText(text)) return false;
  PVFxContext context;
  // A failed Parse stops here, so no engine command is dispatched for it.
  return context.Parse(text, &editor, true) && pvRunFxContext(editor, context, span);
}

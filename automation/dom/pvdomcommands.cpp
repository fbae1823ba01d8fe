/*
 * Sends the DOM layer's commands to the editor, and makes and recognizes the free-standing trees
 * that are changed without commands.
 */
#include "automation/dom/pvdomcommands.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"

#include <memory>

bool pvSendDOMCommand(PVDocEditor& editor, PVInt32 id, std::initializer_list<void*> objects) {
  PVCommand command(id, nullptr);
  auto args = std::make_unique<PVCommandArgs>();
  // The arguments keep the order of the list, target before source for a replace. They are plain
  // pointers: the objects stay the caller's and must live through the dispatch.
  for (void* object : objects) args->Append(PVCommandArg::MakeObject(object));
  command.SetArgs(std::move(args));
  return pvDispatchCommand(editor, command);
}

bool pvIsScratchRoot(const PVNode* node) {
  return node && node->GetKind() == kKindDocRoot && static_cast<const PVDocRoot*>(node)->GetScratchFlag();
}

std::unique_ptr<PVDocument> pvNewScratchDocument(const PVDocument& like) {
  auto document = like.GetRules() ? std::make_unique<PVDocument>(like.GetRules()) : std::make_unique<PVDocument>();
  document->GetRoot()->SetScratchFlag(true);
  return document;
}

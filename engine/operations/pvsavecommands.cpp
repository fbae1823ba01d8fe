#include "engine/operations/pvsavecommands.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "base/commands/pvoperation.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvengineservices.h"
#include "engine/operations/pvsaveoperation.h"
#include "model/document/pvdocument.h"
#include "model/document/pventitytable.h"
#include "platform/ui/pvmessageboxes.h"

#include <new>
#include <string>

namespace {

constexpr PVInt32 kCmdSaveToDms = 53;
constexpr PVInt32 kCmdSaveNamed = 115;
constexpr PVInt32 kCmdSaveSelection = 116;
constexpr int kFileSavePane = 4;

constexpr PVUInt16 kMsgSaveQuestion = 3503;
constexpr PVUInt16 kMsgSaveDetail = 3507;
constexpr PVUInt16 kMsgLocalEntitiesQuestion = 3508;
constexpr PVUInt16 kMsgLocalEntitiesDetail = 3512;

// True when the author answers no.
bool refused(PVUInt16 question, PVUInt16 detail) {
  const std::u16string text = pvLoadMessage(question);
  const std::u16string more = pvLoadMessage(detail);
  return pvConfirmRefused(text.c_str(), nullptr, more.c_str());
}

// Entities declared in the document itself are lost when the document type
// declaration that holds them is not written.
bool losesLocalEntities(const PVDocument& document) {
  if (pvGetIniBool(u"export_doc_type_dec", true)) return false;
  return document.GetEntityTable().CountLocalEntities() > 0;
}

PVOperation* showFilePane() {
  if (auto* services = dynamic_cast<PVEngineServices*>(gEngine)) return services->ShowPaneHandled(kFileSavePane);
  return pvHandledOperation();
}

PVOperation* saveOperation(PVDocEditor& editor, PVInt32 id) {
  return pvCheckAlloc(new (std::nothrow) PVSaveOperation(id, editor));
}

}  // namespace

PVOperation* pvCreateSaveCommandOperation(PVDocEditor& editor, PVCommand& command, bool& failed) {
  const PVInt32 id = command.GetCommandId();
  PVDocument* document = editor.GetDocument();
  switch (id) {
    case kCmdSaveToDms:
      if (!command.HasValue()) {
        // No document-management system takes the command here: it saves
        // under a name instead.
        PVCommand named(kCmdSaveNamed, nullptr);
        pvDispatchCommand(editor, named);
        return pvHandledOperation();
      }
      if (editor.IsStructureEditable() && refused(kMsgSaveQuestion, kMsgSaveDetail)) return pvHandledOperation();
      return saveOperation(editor, id);
    case kCmdSaveNamed:
      if (!command.HasValue()) return showFilePane();
      if (editor.IsStructureEditable() && refused(kMsgSaveQuestion, kMsgSaveDetail)) return pvHandledOperation();
      if (document && losesLocalEntities(*document) && refused(kMsgLocalEntitiesQuestion, kMsgLocalEntitiesDetail))
        return pvHandledOperation();
      return saveOperation(editor, id);
    case kCmdSaveSelection:
      if (!editor.GetSelection() || editor.GetSelection()->IsCollapsed()) {
        failed = true;
        return pvHandledOperation();
      }
      if (!command.HasValue()) return showFilePane();
      return saveOperation(editor, id);
    default:
      return nullptr;
  }
}

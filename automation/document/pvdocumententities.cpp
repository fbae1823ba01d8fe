// The Document object's entity-declaration members: each asks the
// document's entity table what the name is declared as and sends the
// editor the declaration command of that kind, with the name and the
// values as the command's arguments.
#include "automation/document/pvdocumentmembers.h"

#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/document/pventitytable.h"
#include "platform/com/pvbstr.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace {

using Member = PVMember<PVDocumentObj>;

// What a name is declared as in the document's own table.
enum class Declared { kNot, kInternal, kExternalText, kExternalData, kOther };

Declared declaredAs(const PVDocument& document, const std::u16string& name) {
  const PVEntityTable& table = document.GetEntityTable();
  const PVUInt16 id = table.Lookup(name.c_str());
  if (id == PVEntityTable::kNoId || table.IsUndeclared(id)) return Declared::kNot;
  if (table.IsInternalEntity(id)) return Declared::kInternal;
  if (table.IsExternalTextEntity(id)) return Declared::kExternalText;
  if (table.IsExternalDataEntity(id)) return Declared::kExternalData;
  return Declared::kOther;
}

PVDocEditor* editorOf(const PVDocumentObj& self) {
  PVDocLink* link = self.GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  return editor && editor->GetDocument() ? editor : nullptr;
}

std::u16string textOf(BSTR text) { return std::u16string(pvBstrView(text)); }

// The declaration command with its arguments: texts, then an int when given.
HRESULT sendDeclaration(PVDocEditor& editor, PVInt32 id, std::initializer_list<std::u16string> texts,
                        std::optional<LONG> number) {
  PVCommand command(id, nullptr);
  auto args = std::make_unique<PVCommandArgs>();
  for (const std::u16string& text : texts) args->Append(PVCommandArg::MakeString(text.c_str()));
  if (number) args->Append(PVCommandArg::MakeInt(*number));
  command.SetArgs(std::move(args));
  return pvAutomationDispatch(&editor, command);
}

// The steps the declaring members share: the document, then nothing when
// it allows no structure edits, else the command of the name's kind (a
// new name's or a declared one's of the member's kind); any other kind is
// refused.
template <class Send>
HRESULT declare(PVDocumentObj& self, PVInvokeArgs& args, Declared changes, Send send) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return pvReportAutomationError(u"Error: Invalid document object");
  if (!editor->IsStructureEditable()) return S_OK;
  const std::u16string name = textOf(args.String(0));
  const Declared now = declaredAs(*editor->GetDocument(), name);
  if (now != Declared::kNot && now != changes) return pvReportAutomationError(u"Error: Cannot change entity type.");
  return send(*editor, name, now == Declared::kNot);
}

HRESULT isEntityDeclared(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return pvReportAutomationError(u"Error: Invalid document object");
  // Declared in the document's own table or in a set its document type links.
  const PVEntityTable& table = editor->GetDocument()->GetEntityTable();
  const PVEntityRefEntry entry = table.GetEntityRef(textOf(args.String(0)).c_str());
  const bool declared = entry.kind == 2 || (entry.kind == 1 && !table.IsUndeclared(entry.id));
  return args.GiveBool(S_OK, declared ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT declareTextEntity(PVDocumentObj& self, PVInvokeArgs& args) {
  return declare(self, args, Declared::kInternal, [&](PVDocEditor& editor, const std::u16string& name, bool isNew) {
    return sendDeclaration(editor, isNew ? 294 : 28, {name, textOf(args.String(1))}, args.Long(2));
  });
}

HRESULT declareExternalEntity(PVDocumentObj& self, PVInvokeArgs& args) {
  return declare(self, args, Declared::kExternalText, [&](PVDocEditor& editor, const std::u16string& name, bool isNew) {
    return sendDeclaration(editor, isNew ? 290 : 19, {name, textOf(args.String(1)), textOf(args.String(2))},
                           std::nullopt);
  });
}

HRESULT declareGraphicEntity(PVDocumentObj& self, PVInvokeArgs& args) {
  return declare(self, args, Declared::kExternalData, [&](PVDocEditor& editor, const std::u16string& name, bool isNew) {
    return sendDeclaration(editor, isNew ? 289 : 18,
                           {name, textOf(args.String(1)), textOf(args.String(2)), textOf(args.String(3))},
                           args.Long(4));
  });
}

HRESULT deleteEntityDeclaration(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return pvReportAutomationError(u"Error: Invalid document object");
  if (!editor->IsStructureEditable()) return S_OK;
  const std::u16string name = textOf(args.String(0));
  switch (declaredAs(*editor->GetDocument(), name)) {
    case Declared::kInternal: return sendDeclaration(*editor, 69, {name}, std::nullopt);
    case Declared::kExternalData: return sendDeclaration(*editor, 64, {name}, std::nullopt);
    case Declared::kExternalText: return sendDeclaration(*editor, 65, {name}, std::nullopt);
    default: return S_OK;
  }
}

constexpr Member kMembers[] = {
    {31, kGet, isEntityDeclared},
    {32, kMethod, deleteEntityDeclaration},
    {33, kMethod, declareTextEntity},
    {34, kMethod, declareExternalEntity},
    {35, kMethod, declareGraphicEntity},
};

}  // namespace

std::span<const PVMember<PVDocumentObj>> pvDocumentEntityMembers() { return kMembers; }

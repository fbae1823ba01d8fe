/*
 * Turns table parameters into an HTML table and puts it at a place near the selection. One builder
 * serves two uses: the operation fills its own fragment with it, and the text function fills a
 * temporary document that is then written out as markup. The operation reads parameters and place
 * first, builds and checks the fragment from them, and after the insertion searches the place for
 * the new table to select its first cell.
 */
#include "engine/tables/pvinserttableoperation.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/commands/pvcommandnametable.h"
#include "base/commands/pvscriptcall.h"
#include "base/commands/pvscriptquote.h"
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "commands/pvtablegrid.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/tables/pvtablecursor.h"
#include "engine/tables/pvtablemarkup.h"
#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvvalidator.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvtableelement.h"
#include "platform/text/pvutf.h"

#include <new>

namespace {

using TEI = PVTableElementIds;

std::optional<std::u16string> nonEmpty(const std::optional<std::u16string>& text) {
  return text && !text->empty() ? text : std::nullopt;
}

std::optional<std::u16string> nonEmpty(const PVWChar* text) {
  return text && *text ? std::optional<std::u16string>(text) : std::nullopt;
}

// Sets the attribute whose name matches without regard to case.
void setAttr(PVDocType& doctype, PVElement* part, const PVWChar* name, const std::optional<std::u16string>& value) {
  if (!value || value->empty()) return;
  // The lookup ignores case, but the value is set under the name as the document type spells it.
  // An attribute that is not defined for this element gives a negative id and is skipped without
  // an error.
  const PVInt16 id = doctype.AttributeIdByName(name, part->GetElementId(), false);
  if (id >= 0) (void)static_cast<PVAttrElement*>(part)->SetAttrValueByString(doctype.AttributeName(id), &doctype, value->c_str());
}

PVElement* newPart(PVInt16 elementId, PVInt32 role) {
  return pvCheckAlloc(new (std::nothrow) PVTableElement(elementId, role, kPVModelHtml));
}

void append(PVNode* parent, PVNode* child) { parent->InsertChild(child, parent->GetLength()); }

// Whether an element of the type may go at the end of the part.
bool mayAppend(PVValidator& validator, PVNode* part, PVInt16 elementId) {
  // The empty span stands for the point after the part's present children. The answer changes as
  // children are added, so it has to be asked again before each new one.
  validator.SetPosition(PVSpan(part, part->GetLength(), part->GetLength()));
  return validator.CanInsertElement(elementId);
}

// A column count of zero or less still appends the row, only without cells.
void addRow(PVNode* parent, const PVTableElementIds& ids, PVInt32 columns) {
  PVElement* row = newPart(ids[TEI::kRow], kPVRoleRow);
  append(parent, row);
  for (PVInt32 c = 0; c < columns; ++c) append(row, newPart(ids[TEI::kCell], kPVRoleCell));
}

// The cast turns 0xFFFF into the 16-bit id -1, which is refused before the document type is asked
// about it.
bool isElement(const PVDocType& doctype, PVInt16 id) { return id != PVInt16(0xFFFF) && doctype.IsValidElementId(id); }

}  // namespace

PVInsertTableParams pvCopyInsertTableParams(const PVInsertTableParams& params) {
  PVInsertTableParams copy;
  copy.rows = params.rows;
  copy.columns = params.columns;
  copy.background = nonEmpty(params.background);
  copy.width = nonEmpty(params.width);
  // The test looks at the copy, not at the source: a width given as an empty text has become none
  // by now and takes its unit with it.
  if (copy.width) copy.widthUnit = nonEmpty(params.widthUnit);
  copy.border = nonEmpty(params.border);
  // An empty caption text becomes none, and the builder then makes no caption. Any other text asks
  // for one, but the builder does not write the text into it.
  copy.caption = nonEmpty(params.caption);
  copy.padding = nonEmpty(params.padding);
  copy.spacing = nonEmpty(params.spacing);
  copy.head = params.head;
  copy.foot = params.foot;
  return copy;
}

bool pvBuildHtmlTable(PVDocument& scratch, const PVInsertTableParams& params) {
  PVDocType* doctype = scratch.GetDocType();
  bool cals = false;
  // Having table elements is not enough. A document type reported as cals is refused too, before
  // any node is made, because the roles and attribute names below are those of HTML.
  if (!doctype || !pvHasTableElements(*doctype, &cals) || cals) return false;
  const PVTableElementIds& ids = doctype->GetTableElementIds();
  if (!isElement(*doctype, ids[TEI::kTable]) || !isElement(*doctype, ids[TEI::kRow]) ||
      !isElement(*doctype, ids[TEI::kCell]))
    return false;
  PVElement* table = newPart(ids[TEI::kTable], kPVRoleTable);
  // Number and unit form one value: "50" with "%" gives "50%", and "50" without a unit stays "50".
  if (params.width) setAttr(*doctype, table, u"WIDTH", *params.width + params.widthUnit.value_or(u""));
  setAttr(*doctype, table, u"BGCOLOR", params.background);
  setAttr(*doctype, table, u"BORDER", params.border);
  setAttr(*doctype, table, u"CELLPADDING", params.padding);
  setAttr(*doctype, table, u"CELLSPACING", params.spacing);
  append(scratch.GetRoot(), table);

  PVValidator validator(doctype);
  // Gives null both when the document type lacks the element and when the table cannot take it at
  // its present end; the part is then left out. Parts are only ever appended, so the order of the
  // calls below is the order in the table.
  const auto section = [&](int position, PVInt32 role) -> PVNode* {
    const PVInt16 id = ids[position];
    if (!isElement(*doctype, id) || !mayAppend(validator, table, id)) return nullptr;
    PVElement* part = newPart(id, role);
    append(table, part);
    return part;
  };
  if (params.caption) section(TEI::kCaption, kPVRoleCaption);
  if (params.head)
    if (PVNode* head = section(TEI::kThead, kPVRoleHead)) addRow(head, ids, params.columns);
  if (params.foot)
    if (PVNode* foot = section(TEI::kTfoot, kPVRoleFoot)) addRow(foot, ids, params.columns);
  PVNode* body = nullptr;
  // Three choices for the body rows: the table itself when neither head nor foot was asked for and
  // rows may stand there, else a body section, else the table without a further check. Asking for
  // a head or foot rules out the first choice even if that section could not be made.
  if (!params.head && !params.foot && mayAppend(validator, table, ids[TEI::kRow])) body = table;
  if (!body) body = section(TEI::kTbody, kPVRoleBody);
  if (!body) body = table;
  // Zero or negative counts still give one row. Head and foot rows come on top of the count: 2
  // rows with a head make 3 rows in all.
  for (PVInt32 r = 0; r < std::max<PVInt32>(params.rows, 1); ++r) addRow(body, ids, params.columns);
  return true;
}

PVInsertTableOperation::PVInsertTableOperation(PVDocEditor* editor)
    : PVInsertOperation(kCommandId, editor), editor_(editor) {
  changesDocument = true;
}

bool pvReadInsertTableParams(PVCommand& command, PVInsertTableParams& params) {
  if (PVCommandArgs* args = command.GetArgs()) {
    // The list is positional, so the reads must keep this order, starting from the first argument.
    // It carries no unit, caption, padding or spacing; those fields stay as the caller passed them
    // in.
    args->Rewind();
    params.rows = args->NextInt();
    params.columns = args->NextInt();
    params.background = nonEmpty(args->NextString());
    params.width = nonEmpty(args->NextString());
    params.border = nonEmpty(args->NextString());
    params.head = args->NextInt() != 0;
    params.foot = args->NextInt() != 0;
    args->ExpectEnd();
    return true;
  }
  // The pointer is looked at only when there is no argument list. The cast cannot check it, so the
  // sender must have set a PVInsertTableParams.
  if (const auto* given = static_cast<const PVInsertTableParams*>(command.GetPointer())) {
    params = pvCopyInsertTableParams(*given);
    return true;
  }
  return false;
}

std::u16string pvBuildHtmlTableText(const PVDocument& document, const PVInsertTableParams& params) {
  if (!document.GetRules()) return {};
  PVDocument scratch(document.GetRules());
  if (!pvBuildHtmlTable(scratch, params)) return {};
  return pvScratchTableMarkup(scratch, document);
}

PVWChar* pvInsertTableStatement(const PVInsertTableParams& params) {
  std::u16string text = pvFromUtf8(std::to_string(params.rows) + ", " + std::to_string(params.columns));
  // For 2 rows and 3 columns the text begins with 2, 3 and goes on with six literals. A missing
  // value is written as an empty literal, so that the ones after it keep their positions. Caption,
  // head and foot are not part of the statement.
  for (const std::optional<std::u16string>* value :
       {&params.background, &params.width, &params.widthUnit, &params.border, &params.padding, &params.spacing}) {
    PVWChar* literal = pvScriptStringLiteral(*value ? (*value)->c_str() : u"", true);
    text += u", ";
    text += literal ? literal : u"\"\"";
    pvFree(literal);
  }
  return pvScriptCallWithString(PVCommandNameTable::GetName(PVInsertTableOperation::kCommandId), text.c_str(), false);
}

void PVInsertTableOperation::TakeArguments(PVCommand& command) {
  if (!pvReadInsertTableParams(command, params_)) pvThrowFailure(&gDefaultFailure);
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection) pvThrowFailure(&gDefaultFailure);
  // Only the selection's start counts: the span is empty, so selected content is not replaced. The
  // search works on this span, and its result is read back from it.
  PVSpan place(selection->GetContainerNode(), selection->GetStart(), selection->GetStart());
  if (!editor_->FindTableInsertionPoint(place)) pvThrowFailure(&gDefaultFailure);
  GetPlace().Set(place.GetStart(), place.GetEnd(), place.GetContainer());
}

void PVInsertTableOperation::BuildFragment() {
  if (!GetDocument() || !GetDocument()->GetRules()) pvThrowFailure(&gDefaultFailure);
  PVInsertOperation::BuildFragment();
  if (!pvBuildHtmlTable(*GetFragment(), params_)) pvThrowFailure(&gDefaultFailure);
}

PVInt32 PVInsertTableOperation::Perform() {
  return editor_->MayPasteNode(GetPlace(), GetFragment()->GetRoot(), true);
}

PVWChar* PVInsertTableOperation::GetScriptText() { return pvInsertTableStatement(params_); }

// The content of the new table's first cell becomes the selection.
void PVInsertTableOperation::AfterInsert() {
  PVSpan& place = GetPlace();
  PVNode* container = place.GetContainer();
  PVNode* table = nullptr;
  // The new table is the first child at or after the start of the place that has the table role.
  // One standing earlier is passed over: with tables at anchors 2 and 8 and a start of 5, the one
  // at 8 is taken.
  for (PVNode* n = container ? container->GetFirstChild() : nullptr; n && !table; n = n->GetNext())
    if (n->GetAnchor() >= place.GetStart() && pvTableRoleOf(GetDocument(), n) == kPVRoleTable) table = n;
  if (!table) return;
  PVTableCursor cursor(*editor_, table);
  PVNode* row = cursor.FirstRow();
  PVNode* cell = row ? cursor.FirstCell(row) : nullptr;
  if (cell) editor_->SelectSpan(PVSpan(cell, 0, cell->GetLength()));
}

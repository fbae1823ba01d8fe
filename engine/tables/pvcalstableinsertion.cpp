/*
 * Builds a new CALS table as nodes and puts it into the edited document. The operation reads its
 * arguments, settles a legal place and a shape, has the table built into its fragment, and moves
 * the caret into the new table after the insertion. The building itself needs no editor: it takes
 * a document for its entities, a scratch document to fill and a shape, so the same code also
 * serves the markup text form. TakeArguments has to run before BuildFragment, because it decides
 * between a named table element, a bare tgroup and an entry table, and BuildFragment works from
 * that shape.
 */
#include "engine/tables/pvcalstableinsertion.h"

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
#include "engine/operations/pvnewnodes.h"
#include "engine/tables/pvtablecursor.h"
#include "engine/tables/pvtablemarkup.h"
#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvvalidator.h"
#include "model/doctype/pvvalidatormessagepause.h"
#include "model/document/pvdocument.h"
#include "model/document/pventityreflist.h"
#include "model/document/pventitytable.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvdocroot.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <string_view>

namespace {

using TEI = PVTableElementIds;

// Counts outside the limits are clamped, not refused: 0 becomes 1 and 500 becomes 150. With both
// at their limit the body alone holds 22500 entries.
constexpr PVInt32 kMostColumns = 150;
constexpr PVInt32 kMostRows = 150;
// Guards against a content model that requires without end.
constexpr int kMostRequiredDepth = 16;
// Bounds the children made for one element, so the loop ends even if the validator keeps asking
// for another child after each append.
constexpr int kMostRequiredChildren = 32;

// Declared attribute types that take entity names, and those with a list of allowed values.
constexpr PVUInt8 kEntityType = 1, kEntitiesType = 2, kNameTokenGroup = 10, kNotationGroup = 15;

std::u16string number(PVInt32 n) { return pvFromUtf8(std::to_string(n)); }

// Folds case for ASCII letters alone; units from 128 up must match exactly. The size test comes
// first because std::equal would otherwise read past the end of a shorter b.
bool equalNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](PVWChar x, PVWChar y) {
           return (x < 128 ? PVWChar(std::tolower(x)) : x) == (y < 128 ? PVWChar(std::tolower(y)) : y);
         });
}

// Makes elements of the scratch document's type and fills in what that type requires. Element and
// attribute ids come from the doctype, while entity names come from the document the table is
// meant for. It keeps references to both, so neither may go away while a Builder is in use.
class Builder {
public:
  Builder(const PVDocument& document, PVDocType& doctype)
      : document_(document), doctype_(doctype), ids_(doctype.GetTableElementIds()), validator_(&doctype) {}

  bool Has(int position) const { return doctype_.IsValidElementId(ids_[position]); }

  // A new element of the type with the content its type requires.
  PVElement* Make(PVInt16 id, int depth = 0) {
    PVElement* element = pvNewElementOfType(&doctype_, id);
    GiveRequiredAttributes(element);
    // Make and GiveRequiredChildren call each other, with depth counting the levels. An element at
    // depth 16 still gets its attributes but no children, which ends the recursion.
    if (depth < kMostRequiredDepth) GiveRequiredChildren(element, depth);
    return element;
  }
  PVElement* MakePart(int position) { return Make(ids_[position]); }

  void Set(PVElement* element, const PVWChar* name, const std::u16string& value) {
    // An attribute the type does not declare for this element is skipped without an error, so
    // callers can set colwidth or spanname without asking first. The value is then stored under
    // the name as the document type spells it.
    const PVInt16 id = doctype_.AttributeIdByName(name, element->GetElementId(), false);
    if (id >= 0 && element->IsAttrElement())
      (void)static_cast<PVAttrElement*>(element)->SetAttrValueByString(doctype_.AttributeName(id), &doctype_,
                                                                         value.c_str());
  }

  // Inserting at the current length puts the child behind all existing content, so the order of
  // the Append calls is the document order.
  static void Append(PVNode* parent, PVNode* child) { parent->InsertChild(child, parent->GetLength()); }

  // The section may also be the tgroup or entry table itself, when the type has no tbody. Columns
  // count from 1, so three columns give col1, col2 and col3, the same names the colspecs get.
  void AddRow(PVNode* section, PVInt32 columns) {
    PVElement* row = MakePart(TEI::kRow);
    Append(section, row);
    for (PVInt32 c = 1; c <= columns; ++c) {
      PVElement* entry = MakePart(TEI::kCell);
      Set(entry, u"colname", u"col" + number(c));
      Append(row, entry);
    }
  }

private:
  // The attributes set by the builder itself never get generated values.
  static bool SetByBuilder(const PVWChar* name) {
    // Without this exclusion a required cols would be filled with the text "cols-value" instead of
    // being left for the column count. The comparison ignores ASCII case, so COLS is recognised
    // too.
    for (const char16_t* own : {u"cols", u"colname", u"colnum", u"colwidth"})
      if (equalNoCase(name, own)) return true;
    return false;
  }

  // The first external data entity by name that the document can refer
  // to, its own or a linked set's.
  std::optional<std::u16string> FirstDataEntity() const {
    const PVEntityRefList entities(document_.GetEntityTable());
    // The name is returned as a string of its own, since the entity list is local to this call.
    if (const PVEntityRefList::Slot* first = entities.FirstOfKind(PVEntityTable::kNData)) return first->name;
    return std::nullopt;
  }

  // An entity attribute takes the first data entity and a group takes its first allowed value.
  // Everything else, including an entity attribute when there is no data entity, falls through to
  // a text made from the name: label gives "label-value".
  std::u16string GeneratedValue(PVInt16 attr, const PVWChar* name) const {
    const PVUInt8 type = doctype_.GetAttributeType(attr);
    if (type == kEntityType || type == kEntitiesType) {
      if (std::optional<std::u16string> entity = FirstDataEntity()) return *entity;
    } else if ((type == kNameTokenGroup || type == kNotationGroup) && doctype_.GetValueCount(attr) > 0) {
      if (const PVWChar* first = doctype_.GetValue(attr, 0)) return first;
    }
    return std::u16string(name) + u"-value";
  }

  void GiveRequiredAttributes(PVElement* element) {
    if (!element->IsAttrElement()) return;
    const PVInt16 id = element->GetElementId();
    const PVInt16 first = doctype_.FirstAttributeId(id);
    // An element's attributes have consecutive ids starting at first. A negative first means there
    // are none, and the count of 0 then skips the loop.
    for (PVInt32 i = 0, n = first < 0 ? 0 : doctype_.GetAttributeCount(id); i < n; ++i) {
      const PVInt16 attr = PVInt16(first + i);
      const PVWChar* name = doctype_.AttributeName(attr);
      if (!name || doctype_.GetDefaultKind(attr) != kPVDefaultRequired || SetByBuilder(name)) continue;
      (void)static_cast<PVAttrElement*>(element)->SetAttrValueByString(name, &doctype_,
                                                                         GeneratedValue(attr, name).c_str());
    }
  }

  // Tells the required-content loop where to stop. If it made these parts as well, the table would
  // get rows or groups beyond those the shape asks for.
  bool IsTablePart(PVInt16 id) const {
    for (int position : {TEI::kTgroup, TEI::kTbody, TEI::kThead, TEI::kTfoot, TEI::kRow, TEI::kCell, TEI::kEntrytbl,
                         TEI::kColspec, TEI::kSpanspec})
      if (ids_[position] == id) return true;
    return false;
  }

  // Each element the type requires next is made and appended, until none
  // is required or the next one is a table part, which the builder makes.
  void GiveRequiredChildren(PVElement* element, int depth) {
    for (int k = 0; k < kMostRequiredChildren; ++k) {
      // The empty span at the element's end moves with each appended child, so the validator is
      // asked afresh about what must follow the content so far.
      validator_.SetPosition(PVSpan(element, element->GetLength(), element->GetLength()));
      PVAllowedList required;
      validator_.ListRequiredElement(required, nullptr);
      // The first entry of the list decides. For a model of title followed by tgroup, the first
      // pass makes the title and the second stops at tgroup, which the caller then appends behind
      // the title.
      if (required.empty() || IsTablePart(required.front().id)) return;
      Append(element, Make(required.front().id, depth + 1));
    }
  }

  const PVDocument& document_;
  PVDocType& doctype_;
  const PVTableElementIds& ids_;
  PVValidator validator_;
};

}  // namespace

// Every false return comes before the first append, so a refused build leaves the scratch root as
// it was. The type must have a tgroup even when an entry table is wanted.
bool pvBuildCalsTable(const PVDocument& document, PVDocument& scratch, const PVCalsTableShape& shape) {
  PVDocType* doctype = scratch.GetDocType();
  if (!doctype) return false;
  Builder builder(document, *doctype);
  if (!builder.Has(TEI::kTgroup) || !builder.Has(TEI::kRow) || !builder.Has(TEI::kCell)) return false;
  const PVInt32 columns = std::clamp<PVInt32>(shape.columns, 1, kMostColumns);
  const PVInt32 rows = std::clamp<PVInt32>(shape.rows, 1, kMostRows);

  PVNode* tgroup = nullptr;
  // An entry table takes precedence over tableElement. Whichever branch runs, tgroup ends up as
  // the node that receives cols, the colspecs and the sections.
  if (shape.entryTable) {
    if (!builder.Has(TEI::kEntrytbl)) return false;
    PVElement* entryTable = builder.MakePart(TEI::kEntrytbl);
    for (const auto& [name, value] : {std::pair{u"colname", &shape.colname}, std::pair{u"spanname", &shape.spanname},
                                      std::pair{u"namest", &shape.namest}, std::pair{u"nameend", &shape.nameend}})
      if (!value->empty()) builder.Set(entryTable, name, *value);
    Builder::Append(scratch.GetRoot(), entryTable);
    // An entry table has no tgroup inside it; it holds the colspecs and sections directly.
    tgroup = entryTable;
  } else if (shape.tableElement >= 0) {
    PVElement* table = builder.Make(shape.tableElement);
    Builder::Append(scratch.GetRoot(), table);
    tgroup = builder.MakePart(TEI::kTgroup);
    Builder::Append(table, tgroup);
  } else {
    tgroup = builder.MakePart(TEI::kTgroup);
    Builder::Append(scratch.GetRoot(), tgroup);
  }
  auto* group = static_cast<PVElement*>(tgroup);
  builder.Set(group, u"cols", number(columns));
  // The colspecs have to precede the sections. Two columns give colnum 1 with col1 and colnum 2
  // with col2, both of width "*", which in CALS means equal proportional shares.
  if (builder.Has(TEI::kColspec)) {
    for (PVInt32 c = 1; c <= columns; ++c) {
      PVElement* colspec = builder.MakePart(TEI::kColspec);
      builder.Set(colspec, u"colnum", number(c));
      builder.Set(colspec, u"colname", u"col" + number(c));
      builder.Set(colspec, u"colwidth", u"*");
      Builder::Append(tgroup, colspec);
    }
  }
  const auto section = [&](int position, PVInt32 count) {
    // A section the document type lacks is dropped quietly; asking for a head then still gives a
    // table, just without one.
    if (!builder.Has(position)) return;
    PVElement* part = builder.MakePart(position);
    Builder::Append(tgroup, part);
    for (PVInt32 r = 0; r < count; ++r) builder.AddRow(part, columns);
  };
  if (shape.head) section(TEI::kThead, 1);
  // CALS places tfoot before tbody, hence this order, and its entrytbl has no tfoot, so a
  // requested foot is ignored there.
  if (shape.foot && !shape.entryTable) section(TEI::kTfoot, 1);
  if (builder.Has(TEI::kTbody)) section(TEI::kTbody, rows);
  else for (PVInt32 r = 0; r < rows; ++r) builder.AddRow(tgroup, columns);
  return true;
}

// The scratch document shares the rules of the given one, so both have the same element types. It
// is local, and the markup is taken from it before it is destroyed.
std::u16string pvBuildCalsTableText(const PVDocument& document, const PVCalsTableShape& shape) {
  if (!document.GetRules()) return {};
  PVDocument scratch(document.GetRules());
  if (!pvBuildCalsTable(document, scratch, shape)) return {};
  return pvScratchTableMarkup(scratch, document);
}

PVInsertCALSTableOperation::PVInsertCALSTableOperation(PVDocEditor* editor)
    : PVInsertOperation(kCommandId, editor), editor_(editor) {
  changesDocument = true;
}

// Arguments are read strictly by position, after a rewind in case the list was read before. A
// missing count stays 0 here and becomes 1 in the builder, so leaving out both gives a body of one
// entry.
PVCalsTableRequest pvReadCalsTableRequest(PVCommandArgs& args) {
  PVCalsTableRequest request;
  args.Rewind();
  request.shape.rows = args.IsNextInt() ? args.NextInt() : 0;
  request.shape.columns = args.IsNextInt() ? args.NextInt() : 0;
  const PVWChar* name = args.IsNextString() ? args.NextString() : nullptr;
  request.shape.head = args.NextBool();
  request.shape.foot = args.NextBool();
  request.elementName = name ? name : u"";
  return request;
}

// Writes the counts as requested, not as clamped: 500 rows stay 500 in the statement. A null
// literal is replaced by an empty quoted string so that the two flags keep their positions. The
// literal is freed once its text has been copied.
PVWChar* pvCalsTableStatement(const PVCalsTableRequest& request) {
  PVWChar* element = pvScriptStringLiteral(request.elementName.c_str(), true);
  const std::u16string text = number(request.shape.rows) + u", " + number(request.shape.columns) + u", " +
                              (element ? element : u"\"\"") + u", " + (request.shape.head ? u"true" : u"false") +
                              u", " + (request.shape.foot ? u"true" : u"false");
  pvFree(element);
  return pvScriptCallWithString(PVCommandNameTable::GetName(PVInsertCALSTableOperation::kCommandId), text.c_str(),
                                false);
}

void PVInsertCALSTableOperation::TakeArguments(PVCommand& command) {
  request_ = pvReadCalsTableRequest(pvRequireArgs(command));

  PVDocType* doctype = editor_->GetDocType();
  const PVCaretPos& selection = pvRequireSelection(editor_);
  if (!doctype) pvThrowFailure(&gDefaultFailure);
  // The checks of where the table goes ask quietly; a refusal is silent.
  const PVValidatorMessagePause quiet(editor_->GetValidator());
  // The search starts from an empty span at the start of the selection, so the extent of a
  // selected range plays no part in it.
  PVSpan place(selection.GetContainerNode(), selection.GetStart(), selection.GetStart());
  if (!editor_->FindTableInsertionPoint(place)) pvThrowFailure(&gDefaultFailure);
  const PVInt16 tgroup = doctype->GetTableElementIds()[TEI::kTgroup];
  // A named table element has no fallback: an unknown name, or one not allowed at the place, fails
  // the command. The entry table is tried only when no name was given.
  if (!request_.elementName.empty()) {
    request_.shape.tableElement = doctype->ElementIdByName(request_.elementName.c_str());
    if (request_.shape.tableElement < 0 || editor_->MayInsertElement(place, request_.shape.tableElement, false) != PVDocTarget::kAllowed)
      pvThrowFailure(&gDefaultFailure);
  } else if (!doctype->IsValidElementId(tgroup) ||
             editor_->MayInsertElement(place, tgroup, false) != PVDocTarget::kAllowed) {
    PVNode* entry = EntryToReplace(place);
    if (!entry) pvThrowFailure(&gDefaultFailure);
    request_.shape.entryTable = true;
    // Looks for a value specified on the entry, then for the type's default, then settles for
    // empty. The cast relies on EntryToReplace having accepted only attribute elements.
    const auto name = [&](const PVWChar* attribute) -> std::u16string {
      const PVInt16 id = doctype->AttributeIdByName(attribute, entry->GetElementId(), false);
      if (id < 0) return {};
      const PVWChar* value = static_cast<PVAttrElement*>(entry)->GetSpecifiedValue(id, doctype);
      if (!value) value = doctype->GetDefaultValue(id);
      return value ? value : u"";
    };
    request_.shape.colname = name(u"colname");
    request_.shape.spanname = name(u"spanname");
    request_.shape.namest = name(u"namest");
    request_.shape.nameend = name(u"nameend");
    // The insertion takes the entry's place.
    GetPlace().Set(entry->GetAnchor(), entry->GetAnchor() + 1, entry->GetParent());
    return;
  }
  GetPlace().Set(place.GetStart(), place.GetEnd(), place.GetContainer());
}

// The container of the place must itself be the entry; no ancestors are searched. The parent is
// required because the caller addresses the entry through it.
PVNode* PVInsertCALSTableOperation::EntryToReplace(const PVSpan& place) const {
  PVDocType* doctype = editor_->GetDocType();
  const PVTableElementIds& ids = doctype->GetTableElementIds();
  PVNode* entry = place.GetContainer();
  if (!doctype->IsValidElementId(ids[TEI::kEntrytbl]) || !entry || !entry->IsAttrElement() ||
      entry->GetElementId() != ids[TEI::kCell] || !entry->GetParent())
    return nullptr;
  return editor_->MayChangeContainerTo(place, ids[TEI::kEntrytbl], false) == PVDocTarget::kAllowed ? entry : nullptr;
}

void PVInsertCALSTableOperation::BuildFragment() {
  // Fails before the base class has done its part when there are no rules to build by.
  if (!GetDocument() || !GetDocument()->GetRules()) pvThrowFailure(&gDefaultFailure);
  PVInsertOperation::BuildFragment();
  if (!pvBuildCalsTable(*GetDocument(), *GetFragment(), request_.shape)) pvThrowFailure(&gDefaultFailure);
}

PVInt32 PVInsertCALSTableOperation::Perform() {
  // Uses the finished fragment, root included, so BuildFragment must have succeeded before this
  // runs.
  return editor_->MayPasteNode(GetPlace(), GetFragment()->GetRoot(), true);
}

PVWChar* PVInsertCALSTableOperation::GetScriptText() { return pvCalsTableStatement(request_); }

// The caret goes to the start of the first entry of the new table.
void PVInsertCALSTableOperation::AfterInsert() {
  PVSpan& place = GetPlace();
  PVNode* container = place.GetContainer();
  for (PVNode* top = container ? container->GetFirstChild() : nullptr; top; top = top->GetNext()) {
    // Passes over content that stood before the insertion, so an earlier table in the same
    // container does not get the caret. With a start of 5, children anchored at 2 and 4 are
    // skipped.
    if (top->GetAnchor() < place.GetStart()) continue;
    for (PVNode* n = top; n; n = n->NextInSubtree(top)) {
      if (pvTableRoleOf(GetDocument(), n) != kPVRoleCell) continue;
      // The cell found merely leads to its table; the cursor then gives the first cell of the
      // first row. The search ends here even if the cursor has no cell, and the selection then
      // stays as it is.
      PVTableCursor cursor(*editor_, n);
      PVNode* row = cursor.FirstRow();
      PVNode* cell = row ? cursor.FirstCell(row) : nullptr;
      if (cell) editor_->SelectSpan(PVSpan(cell, 0, 0));
      return;
    }
  }
}

/*
 * Holds the values of the two Insert Table dialogs and turns them into commands. For both,
 * AvailabilityAt examines the selection, Update stores the answer and drops values that no longer
 * fit, and Apply dispatches. The HTML dialog also loads its starting values from configuration
 * variables, saves them on Apply and passes a parameter record by pointer. The CALS dialog keeps
 * its counts as text and passes them as positional arguments.
 */
#include "panes/tables/pvinserttabledialog.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdoctarget.h"
#include "model/nodes/pvtableroles.h"
#include "commands/pvtablegrid.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

using TEI = PVTableElementIds;

// Takes ownership of the string the getter returns and frees it after copying; a null result
// becomes an empty text.
std::u16string iniText(const PVWChar* name, const PVWChar* fallback) {
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(name, fallback));
  return value ? std::u16string(value.get()) : std::u16string();
}

std::u16string decimal(PVInt32 n) {
  std::u16string text;
  for (char c : std::to_string(n)) text += char16_t(c);
  return text;
}

// Reads leading digits after optional spaces and ignores what follows: " 12x" gives 12 and "abc"
// gives 0. No digit is added once the number reaches 100000, so the result cannot exceed 999999
// and cannot overflow; "12345678" gives 123456.
PVInt32 numberOf(const std::u16string& text) {
  PVInt32 n = 0;
  std::size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9' && n < 100000; ++i) n = n * 10 + (text[i] - u'0');
  return n;
}

bool hasElement(PVDocType& docType, int position) { return docType.IsValidElementId(docType.GetTableElementIds()[position]); }

}  // namespace

PVInsertHtmlTableDialog::PVInsertHtmlTableDialog(Dispatch dispatch) : dispatch_(dispatch) {
  values_.rows = pvGetIniInt(u"itd_rows", 2, 1, 20);
  values_.columns = pvGetIniInt(u"itd_columns", 2, 1, 20);
  values_.width = iniText(u"itd_width", u"");
  // Just the exact text "%" selects percent; SaveSettings writes an empty text for the other unit.
  values_.percent = iniText(u"itd_width_units", u"%") == u"%";
  values_.border = iniText(u"itd_border", u"1");
  values_.withBorder = pvGetIniBool(u"itd_border_bool", true);
  values_.spacing = iniText(u"itd_spacing", u"");
  values_.padding = iniText(u"itd_padding", u"");
  values_.background = iniText(u"itd_bgcolor", u"");
}

PVInsertHtmlTableDialog::Availability PVInsertHtmlTableDialog::AvailabilityAt(PVDocEditor* editor) {
  Availability found;
  const PVCaretPos* selection = editor ? editor->GetSelection() : nullptr;
  PVDocType* docType = editor ? editor->GetDocType() : nullptr;
  // Without a selection or document type, or in source mode, the default answer stands: no
  // insertion and no optional boxes.
  if (!selection || !docType || editor->IsSourceMode()) return found;
  found.canInsert = editor->CanInsertTable(PVSpan(selection->GetContainerNode(), selection->GetStart(), selection->GetEnd()));
  found.showHead = hasElement(*docType, TEI::kThead);
  found.showFoot = hasElement(*docType, TEI::kTfoot);
  const PVInt16 table = docType->GetTableElementIds()[TEI::kTable];
  found.hasBackground = docType->IsValidElementId(table) && docType->AttributeIdByName(u"bgcolor", table, false) >= 0;
  return found;
}

void PVInsertHtmlTableDialog::Update(const Availability& availability) {
  availability_ = availability;
  // The clearing lasts: if the caret later returns to a place that offers a head, the box starts
  // unticked.
  if (!availability.showHead) values_.head = false;
  if (!availability.showFoot) values_.foot = false;
  if (!availability.hasBackground) values_.background.clear();
}

PVInsertTableParams PVInsertHtmlTableDialog::BuildParams() const {
  PVInsertTableParams params;
  // The same limit of 150 serves rows and columns: 500 becomes 150, and 0 or a negative number
  // becomes 1.
  params.rows = std::clamp(values_.rows, 1, kMaxRows);
  params.columns = std::clamp(values_.columns, 1, kMaxRows);
  params.background = values_.background;
  if (!values_.width.empty()) {
    params.width = values_.width;
    // The unit is set inside the width test, so an empty width does not leave a lone percent sign
    // in the record.
    if (values_.percent) params.widthUnit = u"%";
  }
  if (values_.withBorder) params.border = values_.border;
  params.spacing = values_.spacing;
  params.padding = values_.padding;
  // Checked again because GetValues hands out a mutable reference, through which the boxes can be
  // set after Update.
  params.head = values_.head && availability_.showHead;
  params.foot = values_.foot && availability_.showFoot;
  return pvCopyInsertTableParams(params);
}

// The head and foot choices are not saved, so a new dialog starts without them. Rows and columns
// are saved as entered, before the clamping in BuildParams.
void PVInsertHtmlTableDialog::SaveSettings() const {
  setrc(u"itd_width_units", values_.percent ? u"%" : u"");
  setrc(u"itd_border_bool", values_.withBorder ? u"true" : u"false");
  setrc(u"itd_border", values_.border.c_str());
  setrc(u"itd_bgcolor", values_.background.c_str());
  setrc(u"itd_width", values_.width.c_str());
  setrc(u"itd_spacing", values_.spacing.c_str());
  setrc(u"itd_padding", values_.padding.c_str());
  setrc(u"itd_rows", decimal(values_.rows).c_str());
  setrc(u"itd_columns", decimal(values_.columns).c_str());
}

bool PVInsertHtmlTableDialog::Apply(PVDocEditor* editor) const {
  if (!editor || !dispatch_) return false;
  SaveSettings();
  PVInsertTableParams params = BuildParams();
  PVCommand command(PVInsertTableOperation::kCommandId, nullptr);
  // The command points to a local record, which lives until this function returns; a receiver that
  // needs it longer must copy it.
  command.SetPointer(&params);
  dispatch_(*editor, command);
  return true;
}

PVInsertCalsTableDialog::Availability PVInsertCalsTableDialog::AvailabilityAt(PVDocEditor* editor) {
  Availability found;
  const PVCaretPos* selection = editor ? editor->GetSelection() : nullptr;
  PVDocType* docType = editor ? editor->GetDocType() : nullptr;
  if (!selection || !docType) return found;
  // Both ends are the selection's start, so a range is treated as a caret there. The loop below
  // builds its own span, so a change made to this one during the search does not reach its checks.
  PVSpan place(selection->GetContainerNode(), selection->GetStart(), selection->GetStart());
  found.canInsert = editor->IsSourceMode() || editor->FindTableInsertionPoint(place);
  PVNode* at = selection->GetContainerNode();
  // Inside a cell no wrapping element is offered and a foot is refused; in CALS a table nested in
  // a row is an entrytbl, which has no tfoot.
  const bool inCell = pvTableRoleOf(editor->GetDocument(), at) == kPVRoleCell;
  if (!inCell) {
    const PVSpan caret(selection->GetContainerNode(), selection->GetStart(), selection->GetStart());
    const TEI& ids = docType->GetTableElementIds();
    // The candidate ids occupy the positions before kTable, and a -1 ends the list early. Source
    // mode accepts them without asking the editor, and an id without a name is skipped.
    for (int i = TEI::kTgroupParents; i < TEI::kTable && ids[i] != -1; ++i)
      if (editor->IsSourceMode() || editor->MayInsertElement(caret, ids[i], false) == PVDocTarget::kAllowed)
        if (const PVWChar* name = docType->ElementName(ids[i])) found.elements.emplace_back(name);
  }
  found.allowHead = hasElement(*docType, TEI::kThead);
  found.allowFoot = hasElement(*docType, TEI::kTfoot) && !inCell;
  return found;
}

void PVInsertCalsTableDialog::Update(const Availability& availability) {
  availability_ = availability;
  const auto& offered = availability.elements;
  // With "table" chosen and only "informaltable" offered, the choice becomes "informaltable"; with
  // nothing offered it becomes empty.
  if (std::find(offered.begin(), offered.end(), element) == offered.end())
    element = offered.empty() ? std::u16string() : offered.front();
  if (!availability.allowHead) head = false;
  if (!availability.allowFoot) foot = false;
}

// Empty or non-numeric text counts as 0 and is raised to 1; the upper bound is the one numberOf
// sets.
PVInt32 PVInsertCalsTableDialog::Rows() const { return std::max<PVInt32>(numberOf(rows), 1); }
PVInt32 PVInsertCalsTableDialog::Columns() const { return std::max<PVInt32>(numberOf(columns), 1); }

bool PVInsertCalsTableDialog::Apply(PVDocEditor* editor) const {
  if (!editor || !dispatch_) return false;
  PVCommand command(206, nullptr);
  PVCommandArgs& args = command.Args();
  // The arguments have no names, so their order is the contract with the command: rows, columns,
  // element, head, foot.
  args.Append(PVCommandArg::MakeInt(Rows()));
  args.Append(PVCommandArg::MakeInt(Columns()));
  args.Append(PVCommandArg::MakeString(element.c_str()));
  args.Append(PVCommandArg::MakeBool(head));
  args.Append(PVCommandArg::MakeBool(foot));
  dispatch_(*editor, command);
  return true;
}

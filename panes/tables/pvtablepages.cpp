/*
 * Describes the property pages of CALS and HTML tables as lists of controls, and moves values
 * between those controls and a PVTableProperties record. A PVTablePage picks its list by table
 * model and page kind and holds one value per control, at the same index. Load converts record
 * texts to texts or choice indexes through the pvtablemaps functions, and Store converts them
 * back. The two switches behind them mirror each other, so a new control kind needs a case in
 * both. EnableControls then decides which controls can be used, according to the document type and
 * the record's flags.
 */
#include "panes/tables/pvtablepages.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"

namespace {

using P = PVTableProperties;
using K = PVTableControlKind;
using L = PVTablePartLevel;
namespace maps = pvtablemaps;

constexpr PVUInt16 kDuplicateColumnName = 8805;

// An entry gives the control's kind, its record field, the level whose element must have the
// attribute, the attribute's name and the label. Frame is asked of the table, while the separators
// and the alignment are asked of the group.
const PVTablePageSpec kCalsTable{5131, 134, u"Table",
                                 {{K::kFrame, P::kTableFrame, L::kTable, u"frame", u"Frame"},
                                  {K::kText, P::kTableColSep, L::kGroup, u"colsep", u"Column separator"},
                                  {K::kText, P::kTableRowSep, L::kGroup, u"rowsep", u"Row separator"},
                                  {K::kCalsAlign, P::kTableAlign, L::kGroup, u"align", u"Alignment"}}};
// Width is one control over two record fields: the entry names the number's field, and the unit's
// field is handled in loaded and store.
const PVTablePageSpec kCalsColumn{5130, 136, u"Column",
                                  {{K::kColumnName, P::kColumnName, L::kColumn, u"colname", u"Name"},
                                   {K::kText, P::kColumnColSep, L::kColumn, u"colsep", u"Column separator"},
                                   {K::kText, P::kColumnRowSep, L::kColumn, u"rowsep", u"Row separator"},
                                   {K::kCalsAlign, P::kColumnAlign, L::kColumn, u"align", u"Alignment"},
                                   {K::kColumnWidth, P::kColumnWidth, L::kColumn, u"colwidth", u"Width"}}};
// A section is the part of the table a row lies in, not an attribute; level kNone makes
// EnableControls skip the attribute query.
const PVTablePageSpec kCalsRow{5129, 135, u"Row",
                               {{K::kText, P::kRowRowSep, L::kRow, u"rowsep", u"Row separator"},
                                {K::kCalsVAlign, P::kRowVAlign, L::kRow, u"valign", u"Vertical alignment"},
                                {K::kSection, P::kRowSection, L::kNone, nullptr, u"Section"}}};
// Shared by the pages for one cell and for several. It must stand before the two specs built from
// it, because objects in a file are initialized in the order of their definitions.
const std::vector<PVTableControlSpec> kCalsCellControls{
    {K::kText, P::kCellColSep, L::kCell, u"colsep", u"Column separator"},
    {K::kText, P::kCellRowSep, L::kCell, u"rowsep", u"Row separator"},
    {K::kCalsAlign, P::kCellAlign, L::kCell, u"align", u"Alignment"},
    {K::kCalsVAlign, P::kCellVAlign, L::kCell, u"valign", u"Vertical alignment"}};
const PVTablePageSpec kCalsCell{5132, 137, u"Cell", kCalsCellControls};
const PVTablePageSpec kCalsCells{5138, 163, u"Cells", kCalsCellControls};

// Width and its unit are separate controls with separate fields, but both name the attribute
// "width", so they are enabled or disabled together.
const PVTablePageSpec kHtmlTable{5133, 28, u"Table",
                                 {{K::kColour, P::kTableBgColor, L::kTable, u"bgcolor", u"Background colour"},
                                  {K::kNumber, P::kTableWidth, L::kTable, u"width", u"Width"},
                                  {K::kWidthUnit, P::kTableWidthUnit, L::kTable, u"width", u"Width unit"},
                                  {K::kBorder, P::kTableBorder, L::kTable, u"border", u"Border"},
                                  {K::kNumber, P::kCellPadding, L::kTable, u"cellpadding", u"Cell padding"},
                                  {K::kNumber, P::kCellSpacing, L::kTable, u"cellspacing", u"Cell spacing"}}};
// The attributes are asked of the cell, matching elementPosition, which maps an HTML column to the
// cell element.
const PVTablePageSpec kHtmlColumn{5134, 96, u"Column",
                                  {{K::kColour, P::kColumnBgColor, L::kCell, u"bgcolor", u"Background colour"},
                                   {K::kNumber, P::kColumnWidth, L::kCell, u"width", u"Width"},
                                   {K::kWidthUnit, P::kColumnWidthUnit, L::kCell, u"width", u"Width unit"},
                                   {K::kHtmlVAlign, P::kColumnVAlign, L::kCell, u"valign", u"Vertical alignment"},
                                   {K::kHtmlAlign, P::kColumnAlign, L::kCell, u"align", u"Alignment"},
                                   {K::kCellType, P::kColumnCellType, L::kNone, nullptr, u"Cell type"}}};
// Height is the exception on this page: it is asked of the cell, while the colour and the
// alignments are asked of the row.
const PVTablePageSpec kHtmlRow{5135, 95, u"Row",
                               {{K::kColour, P::kRowBgColor, L::kRow, u"bgcolor", u"Background colour"},
                                {K::kNumber, P::kRowHeight, L::kCell, u"height", u"Height"},
                                {K::kHtmlVAlign, P::kRowVAlign, L::kRow, u"valign", u"Vertical alignment"},
                                {K::kHtmlAlign, P::kRowAlign, L::kRow, u"align", u"Alignment"},
                                {K::kCellType, P::kRowCellType, L::kNone, nullptr, u"Cell type"},
                                {K::kSection, P::kRowSection, L::kNone, nullptr, u"Section"}}};
// Cell type names no attribute, since in HTML a header cell and a data cell are different
// elements, th and td.
const std::vector<PVTableControlSpec> kHtmlCellControls{
    {K::kColour, P::kCellBgColor, L::kCell, u"bgcolor", u"Background colour"},
    {K::kNumber, P::kCellWidth, L::kCell, u"width", u"Width"},
    {K::kWidthUnit, P::kCellWidthUnit, L::kCell, u"width", u"Width unit"},
    {K::kNumber, P::kCellHeight, L::kCell, u"height", u"Height"},
    {K::kHtmlVAlign, P::kCellVAlign, L::kCell, u"valign", u"Vertical alignment"},
    {K::kHtmlAlign, P::kCellAlign, L::kCell, u"align", u"Alignment"},
    {K::kCellType, P::kCellType, L::kNone, nullptr, u"Cell type"}};
const PVTablePageSpec kHtmlCell{5136, 94, u"Cell", kHtmlCellControls};
const PVTablePageSpec kHtmlCells{5137, 162, u"Cells", kHtmlCellControls};

// Builds a fresh value with default enabling, so a caller that wants to keep the enabled flags
// must carry them over, as Load does.
PVTableControlValue loaded(const PVTableControlSpec& spec, const P& record) {
  const std::u16string& text = record[spec.field];
  PVTableControlValue value;
  switch (spec.kind) {
    case K::kText: case K::kColour: case K::kNumber: case K::kFrame: case K::kColumnName: value.text = text; break;
    case K::kBorder:
      value.text = maps::BorderShown(text);
      // An empty border text selects index 1, "No border"; any other text selects index 0,
      // "Border".
      value.choice.index = text.empty() ? 1 : 0;
      break;
    case K::kColumnWidth: {
      // The stored width and unit are split anew for display: the number goes to the text box and
      // the unit is kept as text in choice.other.
      auto [number, unit] = maps::ColumnWidth(text, record[P::kColumnWidthUnit]);
      value.text = number;
      value.choice.other = unit;
      break;
    }
    case K::kWidthUnit: value.choice.index = maps::WidthUnit(text); break;
    case K::kCalsAlign: value.choice.index = maps::CalsAlign(text); break;
    // The flag separates the two models: true is passed for HTML, whose list has a fourth entry
    // "Other". The whole choice is taken, not just the index, so a value outside the list has a
    // place to go.
    case K::kCalsVAlign: value.choice = maps::VAlign(text, false); break;
    case K::kHtmlVAlign: value.choice = maps::VAlign(text, true); break;
    case K::kHtmlAlign: value.choice = maps::HtmlAlign(text); break;
    case K::kSection: value.choice.index = maps::Section(text); break;
    case K::kCellType: value.choice.index = maps::CellType(text); break;
  }
  return value;
}

// The reverse of loaded: each case writes the field its counterpart read, so a kind must use the
// same map pair in both.
void store(const PVTableControlSpec& spec, const PVTableControlValue& value, P& record) {
  std::u16string& field = record[spec.field];
  switch (spec.kind) {
    case K::kText: case K::kColour: case K::kNumber: case K::kFrame: case K::kColumnName: field = value.text; break;
    // "No border" wins over the text box: index 1 with the text "1" still stores an empty border.
    case K::kBorder: field = value.choice.index == 1 ? std::u16string() : value.text; break;
    case K::kColumnWidth:
      field = value.text;
      // The second field has to be written here, because no control entry names it and the loop in
      // Store would miss it.
      record[P::kColumnWidthUnit] = maps::ColumnWidthUnitText(value.choice.other);
      break;
    case K::kWidthUnit: field = maps::WidthUnitText(value.choice.index); break;
    case K::kCalsAlign: field = maps::CalsAlignText(value.choice.index); break;
    case K::kCalsVAlign: field = maps::VAlignText(value.choice, false); break;
    case K::kHtmlVAlign: field = maps::VAlignText(value.choice, true); break;
    case K::kHtmlAlign: field = maps::HtmlAlignText(value.choice); break;
    case K::kSection: field = maps::SectionText(value.choice.index); break;
    case K::kCellType: field = maps::CellTypeText(value.choice.index); break;
  }
}

}  // namespace

// Both arrays follow the order of PVTablePageKind, whose value is the index. The specs have static
// storage, so a page may keep the reference.
const PVTablePageSpec& pvTablePageSpec(bool cals, PVTablePageKind kind) {
  static const PVTablePageSpec* const cal[] = {&kCalsTable, &kCalsColumn, &kCalsRow, &kCalsCell, &kCalsCells};
  static const PVTablePageSpec* const html[] = {&kHtmlTable, &kHtmlColumn, &kHtmlRow, &kHtmlCell, &kHtmlCells};
  return *(cals ? cal : html)[static_cast<int>(kind)];
}

// A text's position is its choice index, so the order must agree with the maps and with the code
// here: "No border" is 1, and Head, Body, Foot match the flags set in EnableControls. Kinds
// without a fixed list give an empty one.
std::vector<std::u16string> pvTableChoiceTexts(PVTableControlKind kind) {
  switch (kind) {
    case K::kBorder: return {u"Border", u"No border"};
    case K::kWidthUnit: return {u"Percent", u"Pixels"};
    case K::kCalsAlign: return {u"Left", u"Center", u"Right", u"Justify", u"Character"};
    case K::kCalsVAlign: return {u"Top", u"Middle", u"Bottom"};
    case K::kHtmlVAlign: return {u"Top", u"Middle", u"Bottom", u"Other"};
    case K::kHtmlAlign: return {u"Left", u"Center", u"Right", u"Other"};
    case K::kSection: return {u"Head", u"Body", u"Foot"};
    case K::kCellType: return {u"Header cell", u"Data cell"};
    default: return {};
  }
}

// The size of values_ comes from spec_, so spec_ must be declared before values_ in the class;
// members are initialized in that order, whatever the order written here.
PVTablePage::PVTablePage(bool cals, PVTablePageKind kind)
    : cals_(cals), kind_(kind), spec_(pvTablePageSpec(cals, kind)), values_(spec_.controls.size()) {}

void PVTablePage::Load(const P& record) {
  for (std::size_t i = 0; i < values_.size(); ++i) {
    // Loading replaces the contents but not the enabling, which EnableControls sets on its own;
    // without this copy a reload would reset disabled controls.
    const bool enabled = values_[i].enabled;
    std::vector<bool> choices = values_[i].choiceEnabled;
    values_[i] = loaded(spec_.controls[i], record);
    values_[i].enabled = enabled;
    values_[i].choiceEnabled = std::move(choices);
  }
  // A record without frame values leaves the list empty instead of keeping that of the previous
  // record.
  frameValues_ = record.frameValues.value_or(std::vector<std::u16string>{});
  // Filling the page from a record is not an edit.
  modified_ = false;
}

// Disabled controls are written too, with the values they were loaded with or last given. Fields
// without a control on this page stay as they are in the record, so pages can store into one
// record in turn.
void PVTablePage::Store(P& record) const {
  for (std::size_t i = 0; i < values_.size(); ++i) store(spec_.controls[i], values_[i], record);
}

void PVTablePage::EnableControls(bool enable, const P& record, const PVTableAttributeQuery& hasAttribute) {
  for (std::size_t i = 0; i < values_.size(); ++i) {
    const PVTableControlSpec& spec = spec_.controls[i];
    PVTableControlValue& value = values_[i];
    // A control without a level needs no attribute, and an empty query counts as permission.
    // Passing false for enable switches the whole page off without asking the query.
    value.enabled = enable && (spec.level == L::kNone || !hasAttribute || hasAttribute(spec.level, spec.attribute));
    // The order is Head, Body, Foot, as in the choice texts. A row that may become a head or body
    // row but not a foot row gets {true, true, false}.
    if (spec.kind == K::kSection)
      value.choiceEnabled = {enable && record.flags[P::kMayBecomeHeadRow], enable && record.flags[P::kMayBecomeBodyRow],
                             enable && record.flags[P::kMayBecomeFootRow]};
  }
}

// EnableControls assigns the flag anew, so this has to run after it or its effect is lost.
void PVTablePage::DisableControls(PVTableControlKind kind) {
  for (std::size_t i = 0; i < values_.size(); ++i)
    if (spec_.controls[i].kind == kind) values_[i].enabled = false;
}

std::optional<std::u16string> PVTablePage::ChangeColumnName(std::size_t index, const std::u16string& text,
                                                            const std::vector<std::u16string>& names, int own) {
  // An index past the controls changes nothing and gives no warning, so the caller cannot tell it
  // from an accepted name.
  if (index >= values_.size()) return std::nullopt;
  for (std::size_t column = 0; column < names.size(); ++column) {
    // The column's own entry is skipped, so typing its present name again is no duplicate. An own
    // index of -1 matches no column, and the text is compared with all the names.
    if (int(column) == own || names[column] != text) continue;
    // The message counts columns from 1: a clash with the entry at index 2 is reported as column
    // 3. The return leaves the control's text and the modified flag untouched.
    const PVFormatArg args[] = {PVFormatArg(text.c_str()), PVFormatArg(PVInt32(column + 1))};
    return pvFormatMessageToString(pvLoadMessage(kDuplicateColumnName), PVFormatArgs(args, 2));
  }
  values_[index].text = text;
  modified_ = true;
  return std::nullopt;
}

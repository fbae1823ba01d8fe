#pragma once

#include "engine/tables/pvtableproperties.h"
#include "panes/tables/pvtablevaluemaps.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pages of the table property sheets: each control of a page stands
// for one field of the table properties record (and an attribute of one
// table part, which decides whether the control is enabled).
enum class PVTableControlKind {
  kText,        // an edit field
  kColour,      // an edit field with a colour button
  kNumber,      // an edit field with a spin control, 0 to 32767
  kFrame,       // a list of the frame values
  kBorder,      // the border list with the choice of no border
  kColumnName,  // an edit field whose text must name no other column
  kColumnWidth, // a number and a unit
  kWidthUnit,   // percent or pixels
  kCalsAlign,
  kCalsVAlign,
  kHtmlAlign,   // with the choice other and its text
  kHtmlVAlign,
  kSection,     // head, body, foot, each enabled by the record's flags
  kCellType,    // header cell or data cell
};

// The table part whose attribute a control edits.
enum class PVTablePartLevel { kTable, kGroup, kColumn, kRow, kCell, kNone };

struct PVTableControlSpec {
  PVTableControlKind kind;
  PVTableProperties::Field field;
  PVTablePartLevel level;
  const char16_t* attribute;  // the attribute behind the control
  const char16_t* label;
};

// What a control shows: its text, the choice (index -1 for none) with the
// text of the choice other, or a number and unit (text and other).
struct PVTableControlValue {
  std::u16string text;
  pvtablemaps::Choice choice;
  bool enabled = true;
  std::vector<bool> choiceEnabled;  // per choice, where the choices differ
  bool operator==(const PVTableControlValue&) const = default;
};

struct PVTablePageSpec {
  int templateId;
  unsigned long helpTopic;
  const char16_t* title;
  std::vector<PVTableControlSpec> controls;
};

enum class PVTablePageKind { kTable, kColumn, kRow, kCell, kCellVariant };
const PVTablePageSpec& pvTablePageSpec(bool cals, PVTablePageKind kind);
// The texts of a choice control's choices.
std::vector<std::u16string> pvTableChoiceTexts(PVTableControlKind kind);

// Whether the document type gives the part's element the attribute.
using PVTableAttributeQuery = std::function<bool(PVTablePartLevel level, std::u16string_view attribute)>;

// One page: the values of its controls, kept apart from any window.
class PVTablePage {
public:
  PVTablePage(bool cals, PVTablePageKind kind);

  const PVTablePageSpec& GetSpec() const { return spec_; }
  PVTablePageKind GetKind() const { return kind_; }
  unsigned long HelpTopic() const { return spec_.helpTopic; }
  std::vector<PVTableControlValue>& Values() { return values_; }
  const std::vector<PVTableControlValue>& Values() const { return values_; }
  // The frame values the record allows (shown by the frame list).
  const std::vector<std::u16string>& FrameValues() const { return frameValues_; }

  void Load(const PVTableProperties& record);
  void Store(PVTableProperties& record) const;
  // Each control enabled when the part has its attribute; the section
  // choices by the record's flags.
  void EnableControls(bool enable, const PVTableProperties& record, const PVTableAttributeQuery& hasAttribute);
  // The controls of the kind are disabled.
  void DisableControls(PVTableControlKind kind);

  // A new column name typed into control `index`: when another column
  // (names: every column's, own: this column's index) already has it, the
  // warning to show (message 8805) and the previous name is kept.
  std::optional<std::u16string> ChangeColumnName(std::size_t index, const std::u16string& text,
                                                 const std::vector<std::u16string>& names, int own);

  bool IsModified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

private:
  bool cals_;
  PVTablePageKind kind_;
  const PVTablePageSpec& spec_;
  std::vector<PVTableControlValue> values_;
  std::vector<std::u16string> frameValues_;
  bool modified_ = false;
};

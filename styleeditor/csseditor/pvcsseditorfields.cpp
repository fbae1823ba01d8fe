/*
 * Keeps the state of the editor's dialog controls in memory, so that the editor can read and write
 * them by number. The constructor enters each control of the table with its kind, and the methods
 * then reach it through operator[]. The kind decides how text and selection are tied: a combo's
 * text follows its selection but can also be set freely, while a list box's text is looked up from
 * the selected entry.
 */
#include "styleeditor/csseditor/pvcsseditorfields.h"

#include "platform/text/pvcase.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct KindGroup {
  PVEditorFieldKind kind;
  // An initializer_list does not own its numbers; these last because kControls has static
  // lifetime.
  std::initializer_list<int> ids;
};

// The 160 controls of the editor's dialog, by kind.
const KindGroup kControls[] = {
    {PVEditorFieldKind::Combo, {5080, 5237, 5238, 5239, 5236, 5224, 5225, 5227, 3032, 3034, 2036, 2037, 3046, 3028,
                                3030, 4430, 2045, 2050, 2034, 2047, 2049, 5069, 5075, 5059, 5053, 5058, 5063, 5054,
                                5034, 5042, 5032, 5030, 5028, 5046, 3330, 5026, 5048, 5038, 5050, 5007, 5006}},
    {PVEditorFieldKind::Edit, {5240, 5226, 5228, 3033, 3035, 3045, 3029, 3031, 4331, 2046, 2051, 2048, 5073, 5076,
                               5071, 5066, 5060, 5062, 5056, 5041, 5033, 5031, 5029, 5045, 3331, 5027, 5051}},
    {PVEditorFieldKind::Button, {5259, 5253, 5248, 5246, 5235, 5229, 5219, 5220, 5222, 5221, 2052, 2053, 5094, 5138,
                                 5139, 5093, 5092, 2092, 5091, 5090, 5081, 57601, 1,    2,    5002, 5003, 57671, 57672,
                                 57673, 5015, 5036, 5057, 5052, 5049, 5040, 5039, 5037, 5013, 5014, 5005}},
    {PVEditorFieldKind::ListBox, {5095, 5047}},
    {PVEditorFieldKind::Spin, {5100}},
    {PVEditorFieldKind::Tab, {5004}},
    {PVEditorFieldKind::Static, {5242, 5243, 5244, 5245, 5241, 5230, 5231, 5232, 5214, 5215, 5216, 5217,
                                 3044, 3023, 3024, 4324, 2026, 2028, 2035, 2027, 2023, 5083, 5010, 5074,
                                 5070, 5078, 5077, 5072, 5068, 5061, 5065, 5067, 5064, 5055, 5035, 5043,
                                 5025, 5024, 5023, 5044, 3324, 5018, 5020, 5016, 5022, 5012, 5009, 5008}},
};

bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && pvEqualNoCase(text.substr(0, prefix.size()), prefix);
}

// The result counts from the start of entries, not from the given offset; an offset past the end
// gives -1.
int findWith(const std::vector<std::u16string>& entries, auto matches, std::size_t from = 0) {
  for (std::size_t i = from; i < entries.size(); ++i)
    if (matches(entries[i])) return int(i);
  return -1;
}

}  // namespace

PVEditorFields::PVEditorFields() {
  // The one place that adds fields; operator[] of this class uses at(), which never creates one.
  for (const KindGroup& group : kControls)
    for (int id : group.ids) fields_[id].kind = group.kind;
}

PVEditorField& PVEditorFields::operator[](int id) { return fields_.at(id); }

const PVEditorField& PVEditorFields::operator[](int id) const { return fields_.at(id); }

std::u16string PVEditorFields::Text(int id) const {
  const PVEditorField& field = (*this)[id];
  // For a list box, text stored by SetText is not what comes back here.
  if (field.kind == PVEditorFieldKind::ListBox)
    return field.selection >= 0 && field.selection < int(field.entries.size()) ? field.entries[std::size_t(field.selection)]
                                                                              : std::u16string();
  return field.text;
}

// Leaves the selection alone, so a combo can show text that differs from its selected entry.
void PVEditorFields::SetText(int id, std::u16string_view text) { (*this)[id].text = std::u16string(text); }

void PVEditorFields::Select(int id, int n) {
  PVEditorField& field = (*this)[id];
  // Out of range means no selection: with three entries, n = 3 gives -1, and a combo's text
  // becomes empty.
  field.selection = n >= 0 && n < int(field.entries.size()) ? n : -1;
  if (field.kind == PVEditorFieldKind::Combo)
    field.text = field.selection >= 0 ? field.entries[std::size_t(field.selection)] : std::u16string();
}

int PVEditorFields::AddEntry(int id, std::u16string_view text) {
  PVEditorField& field = (*this)[id];
  field.entries.emplace_back(text);
  // The index of the new entry, usable with Select; selection and text stay as they were.
  return int(field.entries.size()) - 1;
}

void PVEditorFields::ClearEntries(int id) {
  PVEditorField& field = (*this)[id];
  field.entries.clear();
  // The old index would point at an entry that is gone.
  field.selection = -1;
  if (field.kind == PVEditorFieldKind::Combo) field.text.clear();
}

int PVEditorFields::FindExact(int id, std::u16string_view text) const {
  return findWith((*this)[id].entries, [&](const std::u16string& entry) { return pvEqualNoCase(entry, text); });
}

int PVEditorFields::FindPrefix(int id, std::u16string_view text, int from) const {
  // A negative start is raised to 0 before the cast, which would turn it into a huge offset. To
  // find the next match, pass the last result plus one.
  return findWith(
      (*this)[id].entries, [&](const std::u16string& entry) { return startsWithNoCase(entry, text); },
      std::size_t(std::max(from, 0)));
}

// Compares exactly, case included, unlike FindExact, which ignores case.
int findComboText(const PVEditorFields& fields, int combo, std::u16string_view text) {
  return findWith(fields[combo].entries, [&](const std::u16string& entry) { return entry == text; });
}

int findListText(const PVEditorFields& fields, int list, std::u16string_view text) {
  return findComboText(fields, list, text);
}

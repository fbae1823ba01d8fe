/*
 * Translates between the quick styles model's cell texts and the states of the buttons and size
 * fields. One direction reduces the selected rows to common values and derives what each control
 * shows; the other joins a number and a size entry into a cell text. Both treat an empty size cell
 * as "inherit".
 */
#include "styleeditor/quickstyles/pvquickstylescontrols.h"

#include "platform/text/pvcase.h"
#include "styleeditor/quickstyles/pvquickstylesmodel.h"

namespace {

using Model = PVQuickStylesModel;

PVToggleState toggle(const std::optional<std::u16string>& common, std::u16string_view keyword) {
  if (!common) return PVToggleState::kIndeterminate;
  // An exact comparison is enough because GetCommonValue returns its text in lower case.
  return *common == keyword ? PVToggleState::kChecked : PVToggleState::kUnchecked;
}

bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && pvEqualNoCase(text.substr(0, prefix.size()), prefix);
}

// A size keyword: no number goes before it.
bool isSizeKeyword(std::u16string_view word) {
  return pvEqualNoCase(word, u"inherit") || pvEqualNoCase(word, u"medium") ||
         word.find(u"small") != std::u16string_view::npos || word.find(u"large") != std::u16string_view::npos;
}

}  // namespace

bool pvSizeEntryTakesNumber(std::u16string_view entry) {
  // Only the text before the first blank is judged; an entry that is empty or starts with a blank
  // takes no number.
  const std::u16string_view word = entry.substr(0, entry.find(u' '));
  return !word.empty() && !isSizeKeyword(word);
}

std::optional<std::u16string> pvQuickStylesSizeValue(std::u16string_view number, std::u16string_view entry) {
  std::u16string value = std::u16string(number) + std::u16string(entry);
  // The cut comes after joining, so "12" with "pt (points)" gives "12pt", and a keyword entry with
  // no number gives the keyword itself.
  value = value.substr(0, value.find(u' '));
  if (value.empty()) return std::nullopt;
  if (pvEqualNoCase(value, u"inherit")) return std::u16string();
  return value;
}

PVQuickStylesControls pvQuickStylesControls(const Model& model, const std::vector<std::u16string>& sizeEntries) {
  PVQuickStylesControls controls;
  // GetCommonValue returns nullopt for an empty selection as well as for differing cells.
  // Returning here leaves "differing" as its only meaning below.
  if (model.GetSelection().empty()) return controls;
  controls.enabled = true;
  const std::optional<std::u16string> align = model.GetCommonValue(Model::kAlign);
  if (align) {
    controls.align = {*align == u"left", *align == u"center", *align == u"right"};
  }
  controls.block = toggle(model.GetCommonValue(Model::kBlock), u"block");
  controls.bold = toggle(model.GetCommonValue(Model::kBold), u"bold");
  controls.italic = toggle(model.GetCommonValue(Model::kItalic), u"italic");

  const std::optional<std::u16string> size = model.GetCommonValue(Model::kSize);
  if (!size) return controls;
  const std::u16string value = size->empty() ? u"inherit" : *size;
  // Splits the number from its unit: "1.5em" has numberEnd 3, which gives "1.5" and "em".
  // "x-small" has numberEnd 0, so the whole word is looked up and the number field stays disabled.
  const std::size_t numberEnd = value.find_first_not_of(u"0123456789.");
  const std::u16string rest = numberEnd == std::u16string::npos ? std::u16string() : value.substr(numberEnd);
  for (std::size_t i = 0; i < sizeEntries.size(); ++i)
    if (startsWithNoCase(sizeEntries[i], rest)) {
      controls.sizeEntry = int(i);
      break;
    }
  controls.sizeNumberEnabled = !isSizeKeyword(rest);
  if (controls.sizeNumberEnabled) controls.sizeNumber = value.substr(0, numberEnd);
  return controls;
}

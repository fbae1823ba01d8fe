// The number, unit and colour pairs of the pages kept consistent while the
// author types and picks.
#include "styleeditor/csseditor/pvcsseditorupdating.h"
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include "platform/text/pvcase.h"
#include "platform/ui/pvsystemcolors.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <optional>

namespace {

// The selected entry's number in the unit list picks the word of the message that tells what the
// entry stands for, so entries and words must keep the same order.
struct ValuePair {
  int box;
  int units;
  PVUInt16 tokens;
  bool decidesEnabling;
};

struct ColorPair {
  int list;
  int box;
  PVUInt16 tokens;
  bool background;
};

struct Pass {
  // The list does not own its elements; the braces in kPasses give the arrays behind it the
  // table's own lifetime.
  std::initializer_list<ValuePair> pairs;
  std::optional<ColorPair> color;
};

const Pass kPasses[] = {
    {{{5027, 5026, 30106, true}, {5051, 5050, 30108, true}}, std::nullopt},
    {{{5031, 5030, 30114, true},
      {5029, 5028, 30114, true},
      {5045, 5046, 30114, true},
      {3331, 3330, 30114, true},
      {3033, 3032, 30152, true},
      {3035, 3034, 30152, true},
      {3031, 3030, 30114, true},
      {3029, 3028, 30114, true},
      {3045, 3046, 30114, true},
      {4331, 4430, 30114, true},
      {5033, 5032, 30114, true},
      {2046, 2045, 30144, true},
      {2048, 2047, 30144, true},
      {2051, 2050, 30146, true}},
     ColorPair{5042, 5041, 30118, false}},
    {{{5062, 5063, 30122, false}, {5056, 5054, 30124, true}}, ColorPair{5053, 5060, 30120, true}},
    {{{5226, 5224, 30160, true}}, ColorPair{5227, 5228, 30118, false}},
};

constexpr std::u16string_view kNumberChars = u"0123456789+-. \t";
constexpr std::u16string_view kLengthUnits[] = {u"cm", u"mm", u"in", u"pt", u"px", u"pc", u"em", u"ex", u"%"};

bool isLengthUnit(std::u16string_view word) {
  return std::any_of(std::begin(kLengthUnits), std::end(kLengthUnits),
                     [&](std::u16string_view unit) { return pvEqualNoCase(unit, word); });
}

std::u16string withoutLeadingBlanks(std::u16string text) {
  text.erase(0, std::min(text.find_first_not_of(u" \t"), text.size()));
  return text;
}

std::u16string hexColor(std::uint32_t value) {
  // Room for "#", six digits and the closing zero, which is not copied. The mask keeps larger
  // values to six digits; 255 becomes "#0000FF".
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", unsigned(value & 0xFFFFFF));
  return std::u16string(text, text + 7);
}

}  // namespace

void PVCssEditorWnd::RefreshValueStates() {
  UpdatingScope updating(updating_);
  for (const Pass& pass : kPasses) {
    for (const ValuePair& pair : pass.pairs) SyncValueBox(pair.box, pair.units, pair.tokens, pair.decidesEnabling);
    if (pass.color) ShowColorState(pass.color->list, pass.color->box, pass.color->tokens, pass.color->background);
  }
}

// Moves a unit typed in the box to the list, settles number and unit by which of the two has the
// focus, then may disable the box.
void PVCssEditorWnd::SyncValueBox(int valueBox, int unitList, PVUInt16 tokens, bool decideEnabling) {
  // Entry 0 or no selection gives an empty word, which is no unit.
  const auto unitWord = [&] { return messageWord(tokens, std::max(fields_.Selection(unitList), 0)); };
  const auto selectPoints = [&] {
    if (const int points = fields_.FindPrefix(unitList, u"pt", 1); points > 0) fields_.Select(unitList, points);
  };
  PVEditorField& box = fields_[valueBox];
  const std::size_t letter = box.text.find_first_not_of(kNumberChars);
  // With no letter found, blanks are what is removed: "1 2" becomes "12".
  char16_t removed = u' ';
  if (letter != std::u16string::npos) {
    removed = box.text[letter];
    // For "12p" the letter is at 2: the first entry beginning with "p" is selected, the text
    // becomes "12" and a caret at 3 moves back to 2. The search starts at 1 to pass over the
    // placeholder.
    if (const int entry = fields_.FindPrefix(unitList, std::u16string_view(box.text).substr(letter), 1); entry > 0)
      fields_.Select(unitList, entry);
  } else if (focusOwner_ == valueBox && !box.text.empty() && !isLengthUnit(unitWord())) {
    selectPoints();
  }
  if (const std::size_t first = box.text.find(removed); first != std::u16string::npos) {
    std::erase(box.text, removed);
    if (box.caretStart > int(first)) --box.caretStart;
    if (box.caretEnd > int(first)) --box.caretEnd;
  }
  // With the focus on the list, an entry that is no length unit takes no number, so the number is
  // cleared.
  if (focusOwner_ == unitList) {
    if (!isLengthUnit(unitWord())) box.text.clear();
  } else if (focusOwner_ != valueBox) {
    // With the focus elsewhere, a unit without a number falls back to the placeholder, and a
    // number without a unit chosen gets points.
    if (box.text.empty() && isLengthUnit(unitWord()))
      fields_.Select(unitList, 0);
    else if (!box.text.empty() && fields_.Selection(unitList) == 0)
      selectPoints();
  }
  if (!decideEnabling) return;
  const std::u16string value = withoutLeadingBlanks(box.text + u" " + unitWord());
  const std::size_t number = std::min(value.find_first_not_of(u"0123456789+-."), value.size());
  const std::u16string rest = withoutLeadingBlanks(value.substr(number));
  // A second number after the first, as in "12 100", disables the box. Nothing here enables it
  // again; EnableEditors does, so it has to run earlier, as in OnSelectionChanged.
  if (!rest.empty() && rest[0] >= u'0' && rest[0] <= u'9') box.enabled = false;
}

// Under "RGB" the box keeps the author's text; otherwise it is disabled and shows the entry's
// value. With no entry chosen that is "#FFFFFF" for a background and "#000000" for other colours.
void PVCssEditorWnd::ShowColorState(int colorList, int colorBox, PVUInt16 tokens, bool background) {
  const std::u16string word = messageWord(tokens, std::max(fields_.Selection(colorList), 0));
  if (pvEqualNoCase(word, u"RGB")) {
    fields_.Enable(colorBox, true);
    return;
  }
  fields_.Enable(colorBox, false);
  std::uint32_t value = 0;
  // hexColor writes the highest byte as red, so red and blue of the system colour change places
  // first.
  if (background && pvEqualNoCase(word, u"TRANSP"))
    value = swapRedBlue(pvButtonFaceColor());
  else if (word.empty())
    value = background ? 0xFFFFFF : 0;
  else
    value = cssHexValue(word);
  fields_.SetText(colorBox, hexColor(value));
}

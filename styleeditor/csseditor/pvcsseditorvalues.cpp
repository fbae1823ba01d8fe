// The field operations every group of the editor's pages uses.
#include "styleeditor/csseditor/pvcsseditorupdating.h"
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include "base/core/pvmessages.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

namespace {

constexpr PVUInt16 kMsgColorValues = 30118;

bool isNumberChar(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.'; }

std::u16string trimEnd(std::u16string text) {
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.pop_back();
  return text;
}

// A term given by the caller wins over the declaration's first child. With neither the result is
// null, which the callers treat as empty text.
const PVCssRuleItem* termOf(const PVCssRuleItem* declaration, const PVCssRuleItem* term) {
  return term ? term : declaration ? declaration->Child(0) : nullptr;
}

}  // namespace

std::u16string messageWord(PVUInt16 number, int n) {
  std::u16string_view rest = pvU16View(pvLoadMessage(number));
  std::u16string word;
  // An n of 0 takes no token, so the placeholder entry gives an empty word; for "cm mm in" and 2
  // the result is "mm".
  for (int i = 0; i < n && !rest.empty(); ++i) word = nextToken(&rest, u" ");
  return word;
}

std::u16string cssValueOfEntry(std::u16string_view entry) {
  const std::size_t open = entry.find(u'(');
  // Without a "(" the position is npos and the whole entry is kept. "pt (points)" gives "pt"; an
  // entry that starts with "(" gives empty text, so ListTermText leaves its number without a unit.
  return trimEnd(std::u16string(entry.substr(0, open)));
}

std::u16string PVCssEditorWnd::ListTermText(int list, int valueBox) const {
  if (fields_.Selection(list) <= 0) return {};
  const std::u16string value = cssValueOfEntry(fields_.Text(list));
  // Number and unit are joined without a blank, "12" and "pt" to "12pt"; a valueBox of 0 means a
  // list without a number box.
  return (valueBox ? fields_.Text(valueBox) : std::u16string()) + value;
}

std::u16string PVCssEditorWnd::ColorFieldValue(int colorList, int colorBox) const {
  if (fields_.Selection(colorList) <= 0) return {};
  const std::u16string name = fields_.Text(colorList);
  // "RGB" is not a CSS colour itself, so the text of the box stands in its place.
  return name == u"RGB" ? fields_.Text(colorBox) : name;
}

void PVCssEditorWnd::WriteListProperty(PVCssRuleItem& rule, std::u16string_view property, int list, int valueBox) {
  PVCssRuleItem declaration;
  declaration.SetOnlySelector(property);
  if (const std::u16string term = ListTermText(list, valueBox); !term.empty())
    declaration.AddNewChild(u"", u"").SetOnlySelector(term);
  rule.PutRule(declaration);
}

// The result tells whether the text was taken. Empty text selects the placeholder; text that is
// missing and may not be added leaves the selection as it was.
bool PVCssEditorWnd::SelectListText(int list, std::u16string_view text, bool addIfMissing) {
  UpdatingScope updating(updating_);
  if (text.empty()) {
    fields_.Select(list, 0);
    return false;
  }
  int entry = fields_.FindExact(list, text);
  if (entry < 0) {
    if (!addIfMissing) return false;
    entry = fields_.AddEntry(list, text);
  }
  fields_.Select(list, entry);
  return true;
}

bool PVCssEditorWnd::SelectListValue(int list, const PVCssRuleItem* declaration, const PVCssRuleItem* term,
                                     bool addIfMissing) {
  const PVCssRuleItem* shown = termOf(declaration, term);
  return SelectListText(list, shown ? shown->GetSelector(0) : std::u16string(), addIfMissing);
}

bool PVCssEditorWnd::ShowLengthText(int valueBox, int unitList, std::u16string_view text) {
  UpdatingScope updating(updating_);
  if (text.empty()) {
    fields_.Select(unitList, 0);
    return false;
  }
  // Splits the text at the first character that cannot be part of a number: "12pt" gives the
  // number "12" and leaves "pt".
  std::size_t digits = 0;
  while (digits < text.size() && isNumberChar(text[digits])) ++digits;
  const std::u16string number(text.substr(0, digits));
  std::u16string search;
  if (number.empty()) {
    search = std::u16string(text);
  } else if (digits == text.size()) {
    // A bare number: the list's entry without unit where it has one (a
    // line height's factor), else points.
    search = u"(";
  } else {
    // At least one number character and one other are present here, so the text has two characters
    // or more and the start position cannot wrap. "1.5em" gives "em" and the search text "em (".
    std::u16string unit(text.back() == u'%' ? text.substr(text.size() - 1) : text.substr(text.size() - 2));
    while (!unit.empty() && unit.front() == u' ') unit.erase(0, 1);
    search = unit + u" (";
  }
  // Entry 0 is the placeholder, never a unit.
  int entry = fields_.FindPrefix(unitList, search, 1);
  // A number whose search finds no entry goes to points; a word without a number has no such
  // fallback and leaves both fields alone.
  if (entry < 0 && !number.empty()) entry = fields_.FindPrefix(unitList, u"pt (");
  if (entry < 0) return false;
  fields_.Select(unitList, entry);
  // For a keyword entry the number is empty, which clears the box.
  fields_.SetText(valueBox, number);
  return true;
}

bool PVCssEditorWnd::ShowLengthValue(int valueBox, int unitList, const PVCssRuleItem* declaration,
                                     const PVCssRuleItem* term) {
  const PVCssRuleItem* shown = termOf(declaration, term);
  return ShowLengthText(valueBox, unitList, shown ? shown->GetSelector(0) : std::u16string());
}

bool PVCssEditorWnd::ShowColorText(int colorBox, int colorList, std::u16string_view text) {
  UpdatingScope updating(updating_);
  if (text.empty()) {
    fields_.Select(colorList, 0);
    return false;
  }
  if (const int entry = fields_.FindPrefix(colorList, text); entry > 0) {
    fields_.Select(colorList, entry);
    // The entry's number picks the word of the message, so the colour list and the message must
    // keep the same order.
    fields_.SetText(colorBox, messageWord(kMsgColorValues, entry));
    return true;
  }
  // Any other colour stands under "RGB"; a word that is no colour is not taken.
  const bool colorValue = text[0] == u'#' || (text.size() > 4 && pvEqualNoCase(text.substr(0, 4), u"rgb("));
  const int rgb = fields_.FindExact(colorList, u"RGB");
  // A refusal here leaves the list and the box as they were.
  if (rgb < 0 || !colorValue) return false;
  fields_.Select(colorList, rgb);
  fields_.SetText(colorBox, text);
  return true;
}

bool PVCssEditorWnd::ShowColorValue(int colorBox, int colorList, const PVCssRuleItem* declaration,
                                    const PVCssRuleItem* term) {
  const PVCssRuleItem* shown = termOf(declaration, term);
  return ShowColorText(colorBox, colorList, shown ? shown->GetSelector(0) : std::u16string());
}

bool PVCssEditorWnd::ShowUrlValue(int urlBox, const PVCssRuleItem* declaration, const PVCssRuleItem* term) {
  const PVCssRuleItem* shown = termOf(declaration, term);
  const std::u16string text = shown ? shown->GetSelector(0) : std::u16string();
  const std::size_t open = text.find(u'(');
  const std::size_t close = text.find(u')');
  if (text.find(u"url") == std::u16string::npos || open == std::u16string::npos || close == std::u16string::npos ||
      close < open)
    return false;
  UpdatingScope updating(updating_);
  // "url(a.gif)" has its brackets at 3 and 9, so the five characters from 4 are shown. Quotes
  // inside the brackets stay in the text.
  fields_.SetText(urlBox, std::u16string_view(text).substr(open + 1, close - open - 1));
  return true;
}

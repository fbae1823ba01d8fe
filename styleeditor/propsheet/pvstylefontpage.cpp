/*
 * Translates a rule's font properties into edit texts and check boxes, and back. Weight and style
 * share one edit, so Load joins them and remembers the joined text, and WriteFontStyle splits it
 * again only after a change. The decoration boxes are likewise written only once decorationChanged
 * is set, while the plain text fields go through pvWriteStyleText, which compares with the rule
 * itself.
 */
#include "styleeditor/propsheet/pvstylefontpage.h"

#include "platform/text/pvcase.h"
#include "style/pvsheetnodes.h"

namespace {

const std::u16string kStyleEntries[] = {u"normal", u"italic", u"bold", u"bold italic"};
const std::u16string kSizeEntries[] = {u"6",  u"7",  u"8",  u"9",  u"10", u"11", u"12", u"14", u"16", u"18",
                                       u"20", u"22", u"24", u"26", u"28", u"36", u"48", u"72"};

// Names compare without case when the page loads.
bool named(const std::u16string* name, std::u16string_view wanted) { return name && pvEqualNoCase(*name, wanted); }

}  // namespace

const std::u16string* PVStyleFontPage::StyleEntries(int* count) {
  *count = int(std::size(kStyleEntries));
  return kStyleEntries;
}

const std::u16string* PVStyleFontPage::SizeEntries(int* count) {
  *count = int(std::size(kSizeEntries));
  return kSizeEntries;
}

void PVStyleFontPage::Load(const PVCssNode& rule) {
  // The page object is reused for one rule after another, so whatever the new rule lacks must not
  // keep the previous rule's value.
  family.clear(), fontStyle.clear(), size.clear(), color.clear(), background.clear();
  overline = underline = lineThrough = inheritDecoration = decorationChanged = false;
  std::u16string weight, style;
  for (int i = 0; const std::u16string* name = rule.GetPropertyName(i); ++i) {
    const std::u16string* found = rule.GetPropertyValue(*name);
    const std::u16string value = found ? *found : std::u16string();
    if (named(name, u"font-family")) family = value;
    else if (named(name, u"font-size")) size = value;
    else if (named(name, u"color")) color = value;
    else if (named(name, u"background-color")) background = value;
    else if (named(name, u"font-style")) style = value;
    else if (named(name, u"font-weight")) weight = value;
    else if (named(name, u"text-decoration")) {
      // Each text-decoration met starts from cleared boxes, so "normal" can simply move on to the
      // next property.
      overline = underline = lineThrough = inheritDecoration = false;
      if (pvStyleTextHas(value, u"normal")) continue;
      if (pvStyleTextHas(value, u"inherit")) {
        inheritDecoration = true;
        continue;
      }
      underline = pvStyleTextHas(value, u"underline");
      overline = pvStyleTextHas(value, u"overline");
      lineThrough = pvStyleTextHas(value, u"line-through");
    }
  }
  // Weight "bold" with style "italic" gives "bold italic"; equal values such as "normal" and
  // "normal" are shown once. A weight alone leaves a trailing space, which is trimmed below.
  if (!weight.empty()) fontStyle = weight + u" " + (style != weight ? style : std::u16string());
  else fontStyle = style;
  // The loaded text compares with the edit's as the edit shows it.
  while (!fontStyle.empty() && fontStyle.back() == u' ') fontStyle.pop_back();
  // Kept so that WriteFontStyle can tell an untouched edit from a changed one.
  loadedStyle_ = fontStyle;
}

void PVStyleFontPage::WriteFontStyle(PVCssNode& rule) const {
  if (fontStyle.empty()) {
    rule.RemoveProperty(u"font-weight");
    rule.RemoveProperty(u"font-style");
    return;
  }
  // An unchanged text leaves the rule alone, so a weight such as "700", which the word tests below
  // do not know, survives.
  if (fontStyle == loadedStyle_) return;
  if (pvStyleTextHas(fontStyle, u"normal")) {
    rule.SetProperty(u"font-style", u"normal");
    rule.SetProperty(u"font-weight", u"normal");
    return;
  }
  // The text describes both properties together, so a missing word removes its property: "italic"
  // sets font-style and drops font-weight.
  if (pvStyleTextHas(fontStyle, u"bold")) rule.SetProperty(u"font-weight", u"bold");
  else rule.RemoveProperty(u"font-weight");
  if (pvStyleTextHas(fontStyle, u"italic")) rule.SetProperty(u"font-style", u"italic");
  else rule.RemoveProperty(u"font-style");
}

void PVStyleFontPage::WriteDecoration(PVCssNode& rule) const {
  if (!decorationChanged) return;
  // Inherit takes precedence over the three line boxes, which are then not looked at.
  if (inheritDecoration) return rule.SetProperty(u"text-decoration", u"inherit");
  std::u16string value;
  if (overline) value += u"overline ";
  if (underline) value += u"underline ";
  if (lineThrough) value += u"line-through  ";
  // With no box ticked, "none" replaces an existing decoration, but a rule that had none does not
  // gain the property.
  if (!value.empty()) rule.SetProperty(u"text-decoration", value);
  else if (rule.FindProperty(u"text-decoration")) rule.SetProperty(u"text-decoration", u"none");
}

void PVStyleFontPage::Write(PVCssNode& rule) const {
  pvWriteStyleText(rule, u"font-family", family);
  WriteFontStyle(rule);
  pvWriteStyleText(rule, u"font-size", size);
  WriteDecoration(rule);
  pvWriteStyleText(rule, u"color", color);
  pvWriteStyleText(rule, u"background-color", background);
}

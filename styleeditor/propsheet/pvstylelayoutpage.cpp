/*
 * Maps display, alignment, margins and white space between a rule and the page's controls. Load
 * records in displayState_ and alignState_ what the rule held, including values no box can show.
 * Write compares the boxes with these states and touches a property only where they differ; white
 * space depends on its own changed flag instead, and margins are compared as text.
 */
#include "styleeditor/propsheet/pvstylelayoutpage.h"

#include "base/core/pvmessages.h"
#include "platform/text/pvcase.h"
#include "style/pvsheetnodes.h"

namespace {

constexpr PVUInt16 kMsgPreviewSample = 20399;
const std::u16string kWhiteSpaceValues[] = {u"", u"normal", u"pre", u"nowrap", u"inherit"};
constexpr std::u16string_view kAlignValues[] = {u"left", u"right", u"center", u"inherit"};
constexpr std::u16string_view kMargins[] = {u"margin-left", u"margin-right", u"margin-top", u"margin-bottom"};

bool beginsNoCase(std::u16string_view text, std::u16string_view prefix) {
  return prefix.size() <= text.size() && pvEqualNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

const std::u16string* PVStyleLayoutPage::WhiteSpaceEntries(int* count) {
  *count = int(std::size(kWhiteSpaceValues));
  return kWhiteSpaceValues;
}

std::u16string PVStyleLayoutPage::PreviewSample() const {
  const PVWChar* text = pvLoadMessage(kMsgPreviewSample);
  // A message that cannot be loaded gives an empty sample, since a string must not be built from
  // null.
  return text ? text : u"";
}

void PVStyleLayoutPage::Load(const PVCssNode& rule) {
  displayInline = displayBlock = whiteSpaceChanged = false;
  align = {};
  margins = {};
  whiteSpace = 0;
  displayState_ = alignState_ = 0;
  for (int i = 0; const std::u16string* name = rule.GetPropertyName(i); ++i) {
    const std::u16string* found = rule.GetPropertyValue(*name);
    const std::u16string value = found ? *found : std::u16string();
    if (pvEqualNoCase(*name, u"display")) {
      displayInline = pvStyleTextHas(value, u"inline");
      // Inline is tested first and excludes block, so "inline-block" ticks only the inline box and
      // has state 1; Write then leaves the value as it is.
      displayBlock = !displayInline && pvStyleTextHas(value, u"block");
      displayState_ = displayInline ? 1 : displayBlock ? 2 : 3;
    } else if (pvEqualNoCase(*name, u"text-align")) {
      align = {};
      // Stands until one of the four values is found: "center" at index 2 gives state 3, while
      // "justify" keeps 5.
      alignState_ = 5;
      for (int a = 0; a < kAlignments; ++a) {
        if (!pvStyleTextHas(value, kAlignValues[a])) continue;
        align[std::size_t(a)] = true;
        alignState_ = a + 1;
        break;
      }
    } else if (pvEqualNoCase(*name, u"white-space")) {
      whiteSpace = 0;
      // The entry has to begin with the rule's value, so "now" selects "nowrap" and "no" the
      // earlier "normal", whereas "pre-wrap" selects nothing. An empty value would be a prefix of
      // every entry and is therefore excluded.
      for (int w = 1; w < int(std::size(kWhiteSpaceValues)); ++w)
        if (!value.empty() && beginsNoCase(kWhiteSpaceValues[w], value)) {
          whiteSpace = w;
          break;
        }
    } else {
      for (std::size_t m = 0; m < margins.size(); ++m)
        if (pvEqualNoCase(*name, kMargins[m])) margins[m] = value;
    }
  }
}

void PVStyleLayoutPage::Write(PVCssNode& rule) const {
  if (displayInline) {
    if (displayState_ != 1) rule.SetProperty(u"display", u"inline");
  } else if (displayBlock) {
    // State 3 with both boxes clear matches no branch, so a value such as "table" stays in the
    // rule.
    if (displayState_ != 2) rule.SetProperty(u"display", u"block");
  } else if (displayState_ == 1 || displayState_ == 2) {
    rule.RemoveProperty(u"display");
  }

  int ticked = -1;
  for (int a = 0; a < kAlignments && ticked < 0; ++a)
    if (align[std::size_t(a)]) ticked = a;
  if (ticked >= 0) {
    // States are one above the box index, hence the added 1. Clearing the boxes removes only the
    // four known values, not state 5.
    if (alignState_ != ticked + 1) rule.SetProperty(u"text-align", kAlignValues[ticked]);
  } else if (alignState_ >= 1 && alignState_ <= 4) {
    rule.RemoveProperty(u"text-align");
  }

  for (std::size_t m = 0; m < margins.size(); ++m) pvWriteStyleText(rule, kMargins[m], margins[m]);

  if (!whiteSpaceChanged) return;
  if (whiteSpace <= 0 || whiteSpace >= int(std::size(kWhiteSpaceValues)))
    rule.RemoveProperty(u"white-space");
  else
    rule.SetProperty(u"white-space", kWhiteSpaceValues[whiteSpace]);
}

/*
 * Gives the pages their deferred loading and the text helpers they share: SetRule marks a changed
 * choice, Activate loads it when the page is shown, and WriteTo stays silent until then.
 */
#include "styleeditor/propsheet/pvstyleproppage.h"

#include "style/pvsheetnodes.h"

#include <algorithm>

void PVStylePropPage::SetRule(const PVCssRowList* list, int index) {
  if (list != list_ || index != index_) needsLoad_ = true;
  list_ = list;
  index_ = index;
}

void PVStylePropPage::Activate() {
  // Without a list the flag stays set, so a later Activate can still load.
  if (!needsLoad_ || !list_) return;
  if (const PVCssNode* rule = pvStyleCandidateAt(*list_, index_)) Load(*rule);
  needsLoad_ = false;
}

void PVStylePropPage::WriteTo(PVCssNode& rule) const {
  if (!needsLoad_) Write(rule);
}

void pvWriteStyleText(PVCssNode& rule, std::u16string_view name, const std::u16string& text) {
  if (!text.empty()) {
    if (!rule.HasPropertyValue(name, text)) rule.SetProperty(name, text);
  } else if (rule.FindProperty(name)) {
    rule.RemoveProperty(name);
  }
}

std::u16string pvWithPointUnit(const std::u16string& text) {
  const bool bare = !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'.';
  });
  // "12.5" becomes "12.5pt"; "1em" and an empty text come back unchanged.
  return bare ? text + u"pt" : text;
}

const PVCssNode* pvStyleCandidateAt(const PVCssRowList& list, int index) {
  const PVCssNode* rule = list.GetSiblingAt(index);
  return rule ? rule : list.First();
}

/*
 * Carries the content property between a rule and the page's text, scanning the declaration nodes
 * on load and writing through the shared text helper.
 */
#include "styleeditor/propsheet/pvstylecontentpage.h"

#include "platform/text/pvcase.h"
#include "style/pvsheetnodes.h"

void PVStyleContentPage::Load(const PVCssNode& rule) {
  content = u"\"\"";
  // Of several content declarations the last counts.
  for (const PVCssNode* node = rule.GetDeclarations(); node; node = node->Next()) {
    // A declaration counts only as a name node directly followed by its value node.
    const PVCssNode* value = node->Next();
    if (node->GetTokenKind() != PVCssItem::kPropertyName || !value ||
        value->GetTokenKind() != PVCssItem::kPropertyValue || !pvEqualNoCase(*node->GetTokenText(), u"content"))
      continue;
    content = *value->GetTokenText();
  }
}

void PVStyleContentPage::Write(PVCssNode& rule) const { pvWriteStyleText(rule, u"content", content); }

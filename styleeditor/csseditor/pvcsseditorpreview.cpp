// The preview of the selected rule on a sample paragraph, built in memory:
// no page is written to disk.
#include "styleeditor/csseditor/pvcsseditorcontrols.h"
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include "base/core/pvmessages.h"
#include "platform/text/pvutf.h"

namespace {

using namespace pvcsseditor;

constexpr PVUInt16 kMsgSample = 30135;
constexpr PVUInt16 kMsgNoStyle = 30136;

// Style text cannot end the style element early: "<" goes as a CSS escape.
std::u16string styleElementText(std::u16string_view css) {
  std::u16string text;
  for (char16_t c : css) {
    // The blank after 3C ends the escape, so a hex digit that follows is not read as part of it: a
    // "<" before "a" comes out as "\3C a".
    if (c == u'<') text += u"\\3C ";
    else text += c;
  }
  return text;
}

// One pass over the input: the "&" that starts an inserted entity is already output and is not
// escaped a second time.
std::u16string htmlEscaped(std::u16string_view plain) {
  std::u16string text;
  for (char16_t c : plain) {
    switch (c) {
      case u'<': text += u"&lt;"; break;
      case u'>': text += u"&gt;"; break;
      case u'&': text += u"&amp;"; break;
      case u'"': text += u"&quot;"; break;
      default: text += c;
    }
  }
  return text;
}

}  // namespace

void PVCssEditorWnd::RefreshPreview() {
  if (fields_.Checked(kAutomaticPreview)) ShowPreview();
}

void PVCssEditorWnd::ShowPreview() {
  if (preview_) preview_(PreviewPage());
}

std::u16string PVCssEditorWnd::PreviewPage() {
  const std::u16string selector =
      fields_.Selection(kElementList) >= 0 ? fields_.Text(kElementList) : fields_.Text(kRuleList);
  // Without a row of this text in the rule list the page gets neither style nor sample.
  const bool isRow = !selector.empty() && findListText(fields_, kRuleList, selector) >= 0;
  std::u16string style;
  if (const PVCssRuleItem* rule = isRow ? working_->FindRuleBySelectors(selector) : nullptr) {
    // The selector is changed on a copy, since the found rule belongs to the working copy and
    // would lose its own selectors.
    PVCssRuleItem body(*rule);
    body.SetOnlySelector(u"BODY");
    style.reserve(1024);
    PVCssSheetDoc::WriteRule(style, body);
  }
  std::u16string page = u"<HTML><HEAD><META charset=\"utf-8\">"
                        u"<META http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'\"><STYLE>";
  page += styleElementText(style);
  page += u"</STYLE></HEAD>\n<BODY>";
  if (const std::u16string sample = isRow ? GetSampleText() : std::u16string(); !sample.empty())
    page += u"<P>" + htmlEscaped(sample) + u"</P>";
  return page + u"</BODY></HTML>";
}

std::u16string PVCssEditorWnd::GetSampleText() {
  // An empty rule is filled from the page fields, not from the stored rule. If it still equals a
  // fresh rule, the pages wrote nothing into it and the other message is shown.
  PVCssRuleItem written;
  WritePages(written);
  return std::u16string(pvU16View(pvLoadMessage(written.Equals(PVCssRuleItem()) ? kMsgNoStyle : kMsgSample)));
}

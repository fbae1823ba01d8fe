/*
 * Builds the preview's HTML in one pass, with the rule's properties as the body style and the
 * sample as a paragraph, each escaped for the place it lands in.
 */
#include "styleeditor/propsheet/pvstylepreviewtext.h"

#include "style/pvsheetnodes.h"
#include "styleeditor/propsheet/pvstyleproppage.h"

namespace {

// "<" as a CSS escape, so that no text of the rule closes the style element.
std::u16string styleSafe(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text) {
    // The space ends the hexadecimal escape; without it "<a" would become "\3Ca", a different
    // character.
    if (c == u'<') out += u"\\3C ";
    else out += c;
  }
  return out;
}

std::u16string htmlEscaped(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text) {
    switch (c) {
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      case u'&': out += u"&amp;"; break;
      case u'"': out += u"&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::u16string pvStylePreviewPage(const PVCssNode& rule, std::u16string_view sample) {
  std::u16string page =
      u"<HTML><HEAD><META charset=\"utf-8\">"
      u"<META http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'\"><STYLE>\nBODY {\n";
  for (int i = 0; const std::u16string* name = rule.GetPropertyName(i); ++i) {
    const std::u16string* value = rule.GetPropertyValue(*name);
    if (!value) continue;
    // A bare size such as "12" is shown as "12pt", because CSS ignores a nonzero length without a
    // unit in standards mode; the rule itself is not changed.
    const std::u16string shown = *name == u"font-size" ? pvWithPointUnit(*value) : *value;
    page += styleSafe(*name) + u" : " + styleSafe(shown) + u";\n";
  }
  page += u"}\n</STYLE></HEAD>\n<BODY><P>" + htmlEscaped(sample) + u"</P></BODY></HTML>";
  return page;
}

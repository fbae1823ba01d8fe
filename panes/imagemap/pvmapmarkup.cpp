/*
 * Builds the MAP text in one pass over the areas, appending to a single string. Tag and attribute
 * names go through one helper that settles their case, attribute values through another that
 * escapes them. Comments have a helper of their own, since escapes are not decoded inside a markup
 * comment.
 */
#include "panes/imagemap/pvmapmarkup.h"

#include "engine/html/pvmarkuptext.h"
#include "platform/text/pvutf.h"

namespace {

// A space goes between adjacent hyphens and after a final one, so "a--b-" becomes "a- -b- ".
std::u16string commentText(std::u16string_view text) {
  std::u16string out;
  for (const char16_t c : text) {
    if (c == u'-' && !out.empty() && out.back() == u'-') out += u' ';
    out += c;
  }
  if (!out.empty() && out.back() == u'-') out += u' ';
  return out;
}

std::u16string cased(std::u16string_view name, bool xml) {
  std::u16string out(name);
  if (xml)
    for (char16_t& c : out)
      if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
  return out;
}

void attribute(std::u16string& out, const char16_t* name, std::u16string_view value, bool xml) {
  out += u' ';
  out += cased(name, xml);
  out += u"=\"";
  out += pvEscapeAttributeValue(value);
  out += u'"';
}

}  // namespace

std::u16string pvMapMarkup(const std::optional<std::u16string>& name, const std::vector<PVMapAreaText>& areas,
                           bool xml) {
  std::u16string out = u"<" + cased(u"MAP", xml);
  if (name && !name->empty()) attribute(out, u"NAME", *name, xml);
  out += u">\n";
  for (const PVMapAreaText& area : areas) {
    if (!area.comment.empty()) out += u"<!--" + commentText(area.comment) + u"-->";
    out += u" <" + cased(u"AREA", xml);
    attribute(out, u"SHAPE", cased(area.shape, xml), xml);
    // Integers and commas need no escaping, so COORDS is put together directly.
    out += u' ' + cased(u"COORDS", xml) + u"=\"";
    for (std::size_t i = 0; i < area.coords.size(); ++i) {
      if (i) out += u',';
      out += pvFromUtf8(std::to_string(area.coords[i]));
    }
    out += u'"';
    // HREF is written even when empty; ALT and TARGET are left out then.
    attribute(out, u"HREF", area.href, xml);
    if (!area.alt.empty()) attribute(out, u"ALT", area.alt, xml);
    if (!area.target.empty()) attribute(out, u"TARGET", area.target, xml);
    if (!area.extra.empty()) out += area.extra;
    out += xml ? u"/>\n" : u">\n";
  }
  out += u"</" + cased(u"MAP", xml) + u">";
  return out;
}

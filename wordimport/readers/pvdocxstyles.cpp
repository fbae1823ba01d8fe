/*
 * Works out the bold, italic and underline of .docx text by laying partial settings over one
 * another, from the most general to the most specific. Read fills the style table and the document
 * defaults, and has to run before the lookups, which leave both unchanged. Paragraph lookups start
 * from the defaults, while character styles are laid over a format the caller already has.
 */
#include "wordimport/readers/pvdocxstyles.h"

#include "wordimport/readers/pvwordpackage.h"

namespace {

// Styles based on styles deeper than this are taken as a loop.
constexpr int kMaxStyleChain = 32;

// A property that is present without a value counts as on: a bare w:b means bold, while w:b with
// the value 0 states not bold.
bool onOff(const PVXmlDomNode& property) {
  const std::u16string value = pvWordAttribute(property, u"w:val");
  return !(value == u"0" || value == u"false" || value == u"off");
}

int underlineKind(const std::u16string& value) {
  struct Kind {
    std::u16string_view name;
    int kind;
  };
  static constexpr Kind kKinds[] = {
      {u"none", kPVWordUnderlineNone},     {u"single", kPVWordUnderlineSingle}, {u"words", kPVWordUnderlineWords},
      {u"double", kPVWordUnderlineDouble}, {u"dotted", kPVWordUnderlineDotted}, {u"thick", kPVWordUnderlineThick},
      {u"dash", 7},                        {u"dotDash", 9},                     {u"dotDotDash", 10},
      {u"wave", 11},
  };
  // A w:u element with no w:val still underlines, as a single line.
  if (value.empty()) return kPVWordUnderlineSingle;
  for (const Kind& known : kKinds)
    if (value == known.name) return known.kind;
  return 7;  // one of the heavy or long variants: underlined, not singly
}

}  // namespace

// An explicit false is written too, so a style can switch off the bold of its base; an unset value
// leaves the format as it was.
void PVDocxRunProperties::ApplyTo(PVWordCharFormat& format) const {
  if (bold) format.bold = *bold;
  if (italic) format.italic = *italic;
  if (underline) format.underline = *underline;
}

PVDocxRunProperties pvReadDocxRunProperties(const PVXmlDomNode& rPr) {
  PVDocxRunProperties properties;
  // A null node gives all values unset, so callers can pass on a child lookup that found nothing.
  if (!rPr) return properties;
  if (PVXmlDomNode b = pvWordChild(rPr, u"w", u"b")) properties.bold = onOff(b);
  if (PVXmlDomNode i = pvWordChild(rPr, u"w", u"i")) properties.italic = onOff(i);
  if (PVXmlDomNode u = pvWordChild(rPr, u"w", u"u")) properties.underline = underlineKind(pvWordAttribute(u, u"w:val"));
  return properties;
}

void PVDocxStyles::Read(const PVXmlDomDocument& styles) {
  const PVXmlDomNode root = styles.documentElement();
  if (PVXmlDomNode defaults = pvWordChild(root, u"w", u"docDefaults"))
    if (PVXmlDomNode rPrDefault = pvWordChild(defaults, u"w", u"rPrDefault"))
      defaults_ = pvReadDocxRunProperties(pvWordChild(rPrDefault, u"w", u"rPr"));
  const PVXmlDomNodeList children = root.childNodes();
  for (std::size_t i = 0; i < children.length(); ++i) {
    const PVXmlDomNode node = children.item(i);
    if (!pvWordIs(node, u"w", u"style")) continue;
    Style style;
    const std::u16string id = pvWordAttribute(node, u"w:styleId");
    const std::u16string type = pvWordAttribute(node, u"w:type");
    style.kind = type == u"character" ? PVWordStyleKind::kCharacter
                 : type == u"table"   ? PVWordStyleKind::kTable
                 : type == u"numbering" ? PVWordStyleKind::kList
                                        : PVWordStyleKind::kParagraph;
    PVXmlDomNode name = pvWordChild(node, u"w", u"name");
    style.name = name ? pvWordAttribute(name, u"w:val") : id;
    if (PVXmlDomNode basedOn = pvWordChild(node, u"w", u"basedOn")) style.basedOn = pvWordAttribute(basedOn, u"w:val");
    style.run = pvReadDocxRunProperties(pvWordChild(node, u"w", u"rPr"));
    // The first definition of an id wins; emplace ignores a later duplicate.
    byId_.emplace(id, std::move(style));
  }
}

// Recurses to the base before applying the style itself, so the nearest setting wins: a bold base
// sets true, then a derived style with w:b 0 sets false. Two styles based on each other stop once
// the depth passes 32.
void PVDocxStyles::ApplyChain(const std::u16string& styleId, PVWordCharFormat& format, int depth) const {
  auto found = byId_.find(styleId);
  if (found == byId_.end() || depth > kMaxStyleChain) return;
  if (!found->second.basedOn.empty()) ApplyChain(found->second.basedOn, format, depth + 1);
  found->second.run.ApplyTo(format);
}

PVWordCharFormat PVDocxStyles::ParagraphFormat(const std::u16string& styleId) const {
  PVWordCharFormat format;
  defaults_.ApplyTo(format);
  // A paragraph that names no style gets the one with the id Normal; if that is undefined, the
  // defaults stand alone.
  ApplyChain(styleId.empty() ? std::u16string(u"Normal") : styleId, format, 0);
  return format;
}

void PVDocxStyles::ApplyCharacterStyle(const std::u16string& styleId, PVWordCharFormat& format) const {
  ApplyChain(styleId, format, 0);
  format.charStyle = NameOf(styleId);
}

std::u16string PVDocxStyles::NameOf(const std::u16string& styleId) const {
  auto found = byId_.find(styleId);
  return found == byId_.end() ? styleId : found->second.name;
}

void PVDocxStyles::AddTo(std::map<std::u16string, PVWordStyle>& styles) const {
  for (const auto& [id, style] : byId_) styles.emplace(style.name, PVWordStyle{style.name, style.kind});
}

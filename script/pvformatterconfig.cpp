#include "script/pvformatterconfig.h"

#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "platform/msxml/pvxmldom.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "script/slgenericformater.h"

namespace {

using ApplySetting = void (*)(CSLGenericFormater&, std::u16string_view);

struct FormatterSetting {
  std::u16string_view element;  // compared with case
  ApplySetting apply;
};

bool isYes(std::u16string_view value) {
  return pvEqualNoCase(value, u"true") || pvEqualNoCase(value, u"yes") || value == u"1";
}

bool isSpace(PVWChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// A comment opener stands where colouring looks, at the first character that
// is not white space: blanks around it in the file would keep it from ever matching.
std::u16string_view trimmed(std::u16string_view value) {
  while (!value.empty() && isSpace(value.front())) value.remove_prefix(1);
  while (!value.empty() && isSpace(value.back())) value.remove_suffix(1);
  return value;
}

void addKeywords(CSLGenericFormater& formatter, std::u16string_view words) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= words.size(); ++i) {
    if (i < words.size() && words[i] != u' ' && words[i] != u'\t' && words[i] != u'\n') continue;
    if (i > start) formatter.AddWord(words.substr(start, i - start), kSLKeyword);
    start = i + 1;
  }
}

constexpr FormatterSetting kSettings[] = {
    {u"CaseSensitive", [](CSLGenericFormater& f, std::u16string_view v) { f.SetCaseSensitive(isYes(v)); }},
    {u"SubDeclaration", [](CSLGenericFormater& f, std::u16string_view v) { f.SetSubDeclaration(v); }},
    {u"FuncDeclaration", [](CSLGenericFormater& f, std::u16string_view v) { f.SetFuncDeclaration(v); }},
    {u"SubHeader", [](CSLGenericFormater& f, std::u16string_view v) { f.SetEventSubDeclaration(v); }},
    {u"SubFooter", [](CSLGenericFormater& f, std::u16string_view v) { f.SetSubEnd(v); }},
    {u"FunctionHeader", [](CSLGenericFormater& f, std::u16string_view v) { f.SetEventFuncDeclaration(v); }},
    {u"FunctionFooter", [](CSLGenericFormater& f, std::u16string_view v) { f.SetFuncEnd(v); }},
    {u"SingleLineComment", [](CSLGenericFormater& f, std::u16string_view v) { f.SetLineComment(trimmed(v)); }},
    {u"MultiLineCommentBegin",
     [](CSLGenericFormater& f, std::u16string_view v) { f.SetBlockCommentStart(trimmed(v)); }},
    {u"MultiLineCommentEnd", [](CSLGenericFormater& f, std::u16string_view v) { f.SetBlockCommentEnd(trimmed(v)); }},
    {u"Keywords", &addKeywords},
    {u"Operators", [](CSLGenericFormater& f, std::u16string_view v) { f.SetOperatorChars(v); }},
    {u"KeywordBeginChars", [](CSLGenericFormater& f, std::u16string_view v) { f.SetIdentifierChars(v); }},
    {u"StringEscapeChar",
     [](CSLGenericFormater& f, std::u16string_view v) { f.SetEscapeChar(v.empty() ? PVWChar(0) : v[0]); }},
    {u"StringQuotes", [](CSLGenericFormater& f, std::u16string_view v) { f.SetQuoteChars(v); }},
};

void applySetting(CSLGenericFormater& formatter, const PVXmlDomNode& node) {
  const std::u16string name = node.nodeName();
  for (const FormatterSetting& setting : kSettings) {
    if (setting.element != name) continue;
    setting.apply(formatter, node.text());
    return;
  }
}

}  // namespace

std::u16string pvFormatterConfigPath() {
  if (!rcIsInitialised()) return {};
  PVWChar* path = pvPrependPvdir(u"QFT/scriptFormatters.cfg");
  std::u16string result(pvU16View(path));
  pvFree(path);
  // Without a data folder the name would be looked up in the current folder.
  if (!result.starts_with(u"/")) return {};
  return result;
}

std::unique_ptr<PVXmlDomDocument> pvCreateXmlDocument() {
  for (std::u16string_view progId : kPVXmlDomProgIds)
    if (std::unique_ptr<PVXmlDomDocument> document = pvCreateXmlDomByProgId(progId)) return document;
  return nullptr;
}

int pvLoadFormatterConfig(PVXmlDomDocument& document, std::u16string_view path) {
  if (!path.empty() && document.load(path)) return 0;
  return document.loadXML(pvDefaultFormatterConfig()) ? 0 : 1;
}

int pvLoadFormatterConfig(PVXmlDomDocument& document) {
  return pvLoadFormatterConfig(document, pvFormatterConfigPath());
}

void pvConfigureFormatter(CSLGenericFormater& formatter, std::u16string_view language, std::u16string_view path) {
  formatter.SetCaseSensitive(false);
  const std::unique_ptr<PVXmlDomDocument> document = pvCreateXmlDocument();
  if (!document || pvLoadFormatterConfig(*document, path) != 0) return;
  const PVXmlDomNodeList sections = document->getElementsByTagName(language);
  for (std::size_t s = 0; s < sections.length(); ++s) {
    const PVXmlDomNodeList settings = sections.item(s).childNodes();
    for (std::size_t i = 0; i < settings.length(); ++i) applySetting(formatter, settings.item(i));
  }
}

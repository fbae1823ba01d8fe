// Catalog-file syntax: entries separated by white space and comments, each a
// keyword followed by its parameters.
#include "parser/catalogs/pvcatalogfile.h"

#include "parser/catalogs/pvcatalogsink.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <array>

namespace {

struct KeywordInfo {
  std::u16string_view text;
  PVCatalogKeyword keyword;
};

// Read in both directions, from text to code when parsing and from code to text when dumping.
// kCatalogNone and kCatalogOther are left out, so they have no text.
constexpr std::array<KeywordInfo, 13> kKeywords{{
    {u"ENTITY", kCatalogEntity},     {u"DOCTYPE", kCatalogDoctype},   {u"LINKTYPE", kCatalogLinktype},
    {u"NOTATION", kCatalogNotation}, {u"SGMLDECL", kCatalogSgmldecl}, {u"DOCUMENT", kCatalogDocument},
    {u"BASE", kCatalogBase},         {u"CATALOG", kCatalogCatalog},   {u"PUBLIC", kCatalogPublic},
    {u"DTDDECL", kCatalogDtddecl},   {u"SYSTEM", kCatalogSystem},     {u"DELEGATE", kCatalogDelegate},
    {u"OVERRIDE", kCatalogOverride},
}};

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }
bool isQuote(char16_t c) { return c == u'"' || c == u'\''; }
// Ends a keyword, not a parameter. In CATALOG"x" the name stops at the quote, and the entry then
// fails for want of a separator.
bool endsName(char16_t c) {
  return isSpace(c) || isQuote(c) || c == u'.' || c == u'/' || c == u'<' || c == u'>' || c == u'\\';
}

// Half-open offsets into the catalog text: end is one past the last character, and equal values
// mean empty.
struct Span {
  std::size_t start = 0;
  std::size_t end = 0;
};

// A reader over the catalog text reporting to the sink.
class CatalogParser {
public:
  CatalogParser(std::u16string_view text, PVCatalogEntrySink& sink) : text_(text), sink_(sink) {}

  void Run() {
    while (SkipSeparators()) {
      if (!ParseEntry()) return;
    }
  }

private:
  bool AtEnd() const { return pos_ >= text_.size(); }

  // Skips white space and comments; false at the end of the text or after an
  // unclosed comment. Records whether a separator was seen.
  bool SkipSeparators() {
    // The start of the text counts as separated, so the first entry needs no leading space.
    separated_ = pos_ == 0;
    while (!AtEnd()) {
      const char16_t c = text_[pos_];
      if (isSpace(c)) {
        ++pos_;
        separated_ = true;
      } else if (c == u'-') {
        // A hyphen where a parameter is expected therefore starts a comment, so a value that
        // begins with one, like "-//W3C//DTD", has to be quoted.
        const std::size_t start = pos_ + 2;  // the second hyphen is taken on trust
        const std::size_t close = start <= text_.size() ? text_.find(u"--", start) : std::u16string_view::npos;
        if (close == std::u16string_view::npos) {
          // The clamp matters when the text ends in a single hyphen: for "-" the start would be 2
          // in a text of length 1, and becomes 1, an empty comment.
          sink_.AddEntry(kCatalogEntryComment, kCatalogNone, text_, std::min(start, text_.size()), text_.size());
          return false;
        }
        // Recorded at once, so a comment between a keyword and its parameter comes before that
        // entry in the list.
        sink_.AddEntry(kCatalogEntryComment, kCatalogNone, text_, start, close);
        pos_ = close + 2;
        separated_ = true;
      } else {
        return true;
      }
    }
    return false;
  }

  // A quoted literal without its quotes.
  bool Literal(Span& span) {
    if (AtEnd() || !isQuote(text_[pos_])) return false;
    const char16_t quote = text_[pos_];
    // Only the same kind of quote closes a literal, so the other kind may appear inside it. There
    // is no escape, and line breaks are allowed.
    const std::size_t close = text_.find(quote, pos_ + 1);
    // The position is left alone on failure. Parameter then tries a token, which stops at once on
    // the opening quote, so an unclosed literal fails as a whole.
    if (close == std::u16string_view::npos) return false;
    span = {pos_ + 1, close};
    pos_ = close + 1;
    return true;
  }

  // Characters up to white space, a quote or (for names) one of . / < > \ .
  bool Token(Span& span, bool pathLike) {
    const std::size_t start = pos_;
    while (!AtEnd() && !(pathLike ? isSpace(text_[pos_]) || isQuote(text_[pos_]) : endsName(text_[pos_]))) ++pos_;
    span = {start, pos_};
    return pos_ > start;
  }

  // A parameter after its separator: a literal or a path-like token (which
  // covers names too).
  bool Parameter(Span& span) {
    // Each parameter needs white space or a comment before it: in PUBLIC "a""b" the second literal
    // is refused and parsing ends.
    if (!SkipSeparators() || !separated_) return false;
    return Literal(span) || Token(span, true);
  }

  bool ParseEntry() {
    // Entries must be separated as well; CATALOG "a"CATALOG "b" yields only the first one.
    if (!separated_) return false;
    Span word;
    if (!Token(word, false)) return false;
    const std::u16string_view name = text_.substr(word.start, word.end - word.start);
    for (const KeywordInfo& k : kKeywords)
      if (pvEqualNoCase(name, k.text)) return ParseKnown(k.keyword);
    return ParseOther(word);
  }

  bool ParseKnown(PVCatalogKeyword keyword) {
    Span id;
    Span file;
    // Keywords not listed here take two parameters, identifier and file. One added to the table
    // without a case of its own is read that way too.
    switch (keyword) {
      case kCatalogSgmldecl:
      case kCatalogDocument:
      case kCatalogBase:
      case kCatalogCatalog:
        if (!Parameter(file)) return false;
        sink_.AddEntry(kCatalogEntryExternalId, keyword, text_, file.start, file.end);
        return true;
      case kCatalogOverride: {
        if (!Parameter(file)) return false;
        const std::u16string_view value = text_.substr(file.start, file.end - file.start);
        // Any other value ends the parse. AddEntry relies on this check, as it looks only at the
        // first letter.
        if (!pvEqualNoCase(value, u"YES") && !pvEqualNoCase(value, u"NO")) return false;
        sink_.AddEntry(kCatalogEntryNoId, keyword, text_, file.start, file.end);
        return true;
      }
      default:
        if (!Parameter(id) || !Parameter(file)) return false;
        sink_.AddEntry(kCatalogEntryExternalId, keyword, text_, id.start, id.end, file.start, file.end);
        return true;
    }
  }

  // An unknown keyword: a required first parameter, then further ones while
  // they come; the rest span runs from the first to the last.
  bool ParseOther(Span word) {
    Span first;
    if (!Parameter(first)) return false;
    Span rest = first;
    for (;;) {
      // The position before the separator is restored when no parameter follows. Otherwise the
      // next entry would start right at its keyword, with no separator seen, and be refused. FOO a
      // b CATALOG c gives "a b" as the rest and leaves CATALOG for the next round.
      const std::size_t save = pos_;
      Span next;
      if (!SkipSeparators() || !separated_ || !(Literal(next) || LooksPathLike(next))) {
        pos_ = save;
        break;
      }
      rest.end = next.end;
    }
    sink_.AddEntry(kCatalogEntryOtherInfo, kCatalogOther, text_, word.start, word.end, first.start, rest.end);
    separated_ = false;
    return true;
  }

  // A further parameter of other info: a token that is no keyword.
  bool LooksPathLike(Span& span) {
    const std::size_t save = pos_;
    if (!Token(span, true)) return false;
    const std::u16string_view token = text_.substr(span.start, span.end - span.start);
    // Only known keywords end the list, so FOO a BAR b is a single entry with the rest "a BAR b".
    // A quoted keyword is taken as a parameter, since literals are not checked here.
    for (const KeywordInfo& k : kKeywords)
      if (pvEqualNoCase(token, k.text)) {
        pos_ = save;
        return false;
      }
    return true;
  }

  std::u16string_view text_;
  PVCatalogEntrySink& sink_;
  std::size_t pos_ = 0;
  // Set by each SkipSeparators call and read right after it by ParseEntry and Parameter.
  bool separated_ = true;
};

bool startsWithDrive(std::u16string_view s) {
  return s.size() >= 2 && s[1] == u':' && ((s[0] >= u'a' && s[0] <= u'z') || (s[0] >= u'A' && s[0] <= u'Z'));
}

// The format must hold exactly one %s, which receives the text as UTF-8.
void writeLine(std::FILE* stream, const char* format, std::u16string_view text) {
  std::fprintf(stream, format, pvToUtf8(text).c_str());
}

// Indexed by PVCatalogEntryType, so the order must follow the enum's values 0 to 4.
constexpr const char* kEntryTypeNames[] = {"unknown", "extended external identifier entry",
                                           "no identifier entry", "other info", "comment"};

}  // namespace

std::u16string_view pvCatalogKeywordText(PVCatalogKeyword keyword) {
  for (const KeywordInfo& k : kKeywords)
    if (k.keyword == keyword) return k.text;
  return {};
}

void PVCatalogEntrySink::AddEntry(PVCatalogEntryType kind, PVCatalogKeyword keyword, std::u16string_view text,
                                  std::size_t idStart, std::size_t idEnd, std::size_t fileStart,
                                  std::size_t fileEnd) {
  // Requires idStart <= idEnd <= fileStart <= fileEnd <= text size. Anything else is printed to
  // standard output and the entry dropped, while parsing goes on.
  if (idEnd < idStart || fileStart < idEnd || fileEnd < fileStart || fileEnd > text.size()) {
    std::printf("ERROR: offsets: %d, %d, %d, %d\n", static_cast<int>(idStart), static_cast<int>(idEnd),
                static_cast<int>(fileStart), static_cast<int>(fileEnd));
    return;
  }
  // Copies, so the entries do not depend on the catalog text, which readCatalog frees when it
  // returns.
  const auto span = [&](std::size_t a, std::size_t b) { return std::u16string(text.substr(a, b - a)); };
  PVCatalogEntry entry;
  entry.type = kind;
  entry.keyword = keyword;
  switch (kind) {
    case kCatalogEntryExternalId:
      // An empty literal leaves the identifier unset, which lookupInFile treats as matching
      // anything.
      if (idEnd > idStart) entry.identifier = span(idStart, idEnd);
      entry.fsi = span(fileStart, fileEnd);
      // Only names with a drive letter are changed: "c:/dtd/a.dtd" becomes "c:\dtd\a.dtd", while
      // "dtd/a.dtd" keeps its slashes.
      if (startsWithDrive(*entry.fsi))
        for (char16_t& c : *entry.fsi)
          if (c == u'/') c = u'\\';
      break;
    case kCatalogEntryNoId:
      // After the YES or NO check in ParseKnown, a first letter other than n or N can only mean
      // YES.
      entry.override = fileEnd > fileStart && text[fileStart] != u'n' && text[fileStart] != u'N';
      break;
    case kCatalogEntryOtherInfo:
      entry.keywordText = span(idStart, idEnd);
      entry.identifier = span(fileStart, fileEnd);
      break;
    case kCatalogEntryComment:
      entry.comment = span(fileStart, fileEnd);
      break;
    case kCatalogEntryUnknown:
      break;
  }
  file_.Entries().push_back(std::move(entry));
}

// Entries are appended, so a second call would add to those of the first.
void PVCatalogFile::Parse(std::u16string_view text) {
  PVCatalogEntrySink sink(*this);
  CatalogParser(text, sink).Run();
}

void PVCatalogEntry::Dump(std::FILE* stream, const PVCatalogEntry& entry) {
  std::fputs("\n", stream);
  std::fprintf(stream, "CatalogEntryType: %s\n", kEntryTypeNames[entry.type]);
  if (entry.type == kCatalogEntryComment) {
    writeLine(stream, "comment string: %s\n", entry.comment);
    return;
  }
  if (entry.type == kCatalogEntryNoId) {
    std::fputs("Keyword: OVERRIDE\n", stream);
    std::fprintf(stream, "Override: %s\n", entry.override ? "YES" : "NO");
    return;
  }
  if (entry.type == kCatalogEntryOtherInfo)
    writeLine(stream, "Keyword: %s\n",
              entry.keywordText.empty() ? u"other - why isn't it in fKeywordStr?" : entry.keywordText);
  else
    writeLine(stream, "Keyword: %s\n", pvCatalogKeywordText(entry.keyword));
  if (entry.identifier) writeLine(stream, "Identifier: %s\n", *entry.identifier);
  if (entry.fsi) writeLine(stream, "FSISpecification: %s\n", *entry.fsi);
  // Link lines apply only to the two keywords that followLink handles.
  if (entry.keyword != kCatalogCatalog && entry.keyword != kCatalogDelegate) return;
  // Links are filled in after parsing, so a dump made before that reports them as not found. The
  // number is the registry slot, counted from 0.
  if (entry.link)
    std::fprintf(stream, "Link to %s; entry number %d\n", pvToUtf8(entry.fsi.value_or(u"")).c_str(), entry.linkSlot);
  else
    std::fputs("Link to catalog not found\n", stream);
}

void PVCatalogFile::Dump(std::FILE* stream, std::u16string_view loadedPath) const {
  writeLine(stream, "Dump of catalog file: %s\n\n", loadedPath);
  for (const PVCatalogEntry& entry : entries_) PVCatalogEntry::Dump(stream, entry);
}

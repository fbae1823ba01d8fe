/*
 * Answers from two tables of HTML names whether one element may stand directly in another, and
 * whether it is barred from another. The rows are written as space-separated words; on first use
 * BuildMap splits them, expands the group words and stores a set of names per element. After that
 * a question costs a few hash lookups without regard to case. Names the tables do not know are
 * neither refused as content nor excluded.
 */
#include "model/writer/pretty/pvprettyhtmlcontent.h"

#include "model/writer/pretty/pvprettyelementrules.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The tables hold names in upper case; a tag's name is looked up as written.
struct UpperHash {
  using is_transparent = void;
  std::size_t operator()(std::u16string_view name) const { return pvPrettyNameHashNoCase(name); }
};
// Has to agree with UpperHash: names equal here must hash alike, or a tag written in lower case
// would not be found.
struct UpperEqual {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const { return pvPrettySameNameNoCase(a, b); }
};
using NameSet = std::unordered_set<std::u16string, UpperHash, UpperEqual>;

// "%INLINE" and "%BLOCK" stand for the two name groups.
constexpr std::u16string_view kInline =
    u"TT I B U S STRIKE BIG SMALL EM STRONG DFN CODE SAMP KBD VAR CITE ABBR ACRONIM A IMG APPLET OBJECT BR "
    u"SCRIPT MAP Q SUB SUP SPAN BDO FONT BASEFONT IFRAME INPUT SELECT TEXTAREA LABEL BUTTON";
constexpr std::u16string_view kBlock =
    u"P H1 H2 H3 H4 H5 H6 UL OL PRE DL DIV NOSCRIPT BLOCKQUOTE FORM HR TABLE FIELDSET ADDRESS CENTER NOFRAMES "
    u"ISINDEX";

struct ContentRow {
  std::u16string_view elements;
  std::u16string_view content;
};

// Searched in this order: the first row that names an element is its row.
constexpr ContentRow kContent[] = {
    {u"BR AREA LINK IMG PARAM HR INPUT", u""},
    {u"COL BASE META BASEFONT ISINDEX", u""},
    {u"TT I B U S STRIKE BIG SMALL EM STRONG DFN CODE SAMP KBD VAR CITE ABBR ACRONIM", u"%INLINE"},
    {u"SUB SUP SPAN BDO A P", u"%INLINE"},
    {u"H1 H2 H3 H4 H5 H6 PRE Q LEGEND FONT", u"%INLINE"},
    {u"BODY", u"%BLOCK %INLINE INS DEL"},
    {u"DIV INS DEL CENTER IFRAME NOFRAMES", u"%BLOCK %INLINE"},
    {u"MAP", u"%BLOCK AREA"},
    {u"OBJECT APPLET", u"%BLOCK %INLINE PARAM"},
    {u"BLOCKQUOTE FORM", u"%BLOCK %INLINE"},
    {u"DL", u"DT DD"},
    {u"DT LABEL", u"%INLINE"},
    {u"DD LI BUTTON", u"%BLOCK %INLINE"},
    {u"OL UL", u"LI"},
    {u"SELECT", u"OPTGROUP OPTION"},
    {u"OPTGROUP", u"OPTION"},
    {u"OPTION TEXTAREA", u""},
    {u"FIELDSET", u"LEGEND %BLOCK %INLINE"},
    {u"TABLE", u"CAPTION COL COLGROUP THEAD TFOOT TBODY TR"},
    {u"CAPTION", u"%INLINE"},
    {u"THEAD TFOOT TBODY", u"TR"},
    {u"COLGROUP", u"COL"},
    {u"TR", u"TH TD"},
    {u"TH TD", u"%BLOCK %INLINE"},
    {u"HEAD", u"TITLE BASE ISINDEX SCRIPT STYLE META LINK OBJECT"},
    {u"TITLE", u""},
    {u"STYLE SCRIPT", u""},
    {u"NOSCRIPT", u"%BLOCK %INLINE"},
    {u"HTML", u"HEAD BODY FRAMESET FRAME NOFRAMES TITLE BASE ISINDEX SCRIPT STYLE META LINK OBJECT %BLOCK %INLINE "
              u"INS DEL"},
    {u"FRAMESET", u"FRAMESET FRAME NOFRAMES"},
    {u"ADDRESS", u"P %INLINE"},
};

// Needed beside the content rows: A allows %INLINE, which holds A itself, so it is this table that
// bars A inside A.
constexpr ContentRow kExclusions[] = {
    {u"A", u"A"},
    {u"PRE", u"IMG OBJECT BIG SMALL SUB SUP FONT BASEFONT APPLET"},
    {u"FORM", u"FORM"},
    {u"LABEL", u"LABEL"},
    {u"BUTTON", u"A INPUT SELECT TEXTAREA LABEL BUTTON FORM FIELDSET IFRAME ISINDEX"},
    {u"TITLE", u"SCRIPT STYLE META LINK OBJECT"},
};

std::vector<std::u16string> Words(std::u16string_view text) {
  std::vector<std::u16string> words;
  for (std::size_t at = 0; at < text.size();) {
    // When no space is left the end of the text is used, and at then becomes size + 1, which ends
    // the loop. "TH TD" gives TH from 0 and TD from 3.
    const std::size_t space = std::min(text.find(u' ', at), text.size());
    if (space > at) words.emplace_back(text.substr(at, space - at));
    at = space + 1;
  }
  return words;
}

void AddNames(NameSet& set, std::u16string_view names) {
  for (const std::u16string& word : Words(names)) {
    // The recursion goes one level deep, as neither group holds a group word. Names given twice,
    // such as ISINDEX in the HTML row and in %BLOCK, merge in the set.
    if (word == u"%INLINE") AddNames(set, kInline);
    else if (word == u"%BLOCK") AddNames(set, kBlock);
    else set.insert(word);
  }
}

// Element name to the names it may contain (or exclude); the first row
// that names an element wins.
using ContentMap = std::unordered_map<std::u16string, NameSet, UpperHash, UpperEqual>;

template <std::size_t N>
ContentMap BuildMap(const ContentRow (&rows)[N]) {
  ContentMap map;
  for (const ContentRow& row : rows) {
    for (const std::u16string& element : Words(row.elements)) {
      if (map.count(element)) continue;
      // map[element] creates the set before names are added, so BR, whose content is empty, is
      // still a known element that allows nothing.
      AddNames(map[element], row.content);
    }
  }
  return map;
}

const ContentMap& Content() {
  // Built once, at the first call, even if several threads arrive together, and only read
  // afterwards.
  static const ContentMap map = BuildMap(kContent);
  return map;
}

const ContentMap& Exclusions() {
  static const ContentMap map = BuildMap(kExclusions);
  return map;
}


}  // namespace

bool pvHtmlMayContain(std::u16string_view parent, std::u16string_view child) {
  const ContentMap& content = Content();
  const auto row = content.find(parent);
  // Both names need a row of their own for a refusal. P with DIV gives false, as %INLINE lacks
  // DIV; P with FRAME gives true, as FRAME has no row.
  if (row == content.end() || content.find(child) == content.end()) return true;
  return row->second.find(child) != row->second.end();
}

bool pvHtmlExcludes(std::u16string_view parent, std::u16string_view child) {
  const ContentMap& exclusions = Exclusions();
  const auto row = exclusions.find(parent);
  // A parent without a row excludes nothing.
  return row != exclusions.end() && row->second.find(child) != row->second.end();
}

/*
 * Checks two steps in preparing attribute values, each with a table of inputs and exact outputs:
 * escaping typed text, and resolving quotes.
 */
#include "model/writer/pvtypedattrvalue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
  std::u16string in;
  std::u16string out;
};

std::string narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

}  // namespace

// An ampersand stays only where it starts a complete reference that ends in a semicolon; in
// "&&amp;" the first is escaped and the second kept. Hexadecimal references need a small x, so
// "&#X26;" is escaped.
TEST(TypedXmlAttrValue, EscapesWhatWouldBreakTheMarkupAndKeepsTypedReferences) {
  const TextCase cases[] = {
      {u"plain", u"plain"},
      {u"", u""},
      {u"a<b", u"a&lt;b"},
      {u"R&D", u"R&amp;D"},
      {u"&", u"&amp;"},
      {u"&&amp;", u"&amp;&amp;"},
      {u"&amp; &lt; &copy;", u"&amp; &lt; &copy;"},
      {u"&#38; &#x26; &#xaF;", u"&#38; &#x26; &#xaF;"},
      {u"&#; &#x; &#12a; &#X26;", u"&amp;#; &amp;#x; &amp;#12a; &amp;#X26;"},
      {u"&name", u"&amp;name"},        // no closing semicolon
      {u"&1st;", u"&amp;1st;"},        // a name cannot start with a digit
      {u"&a b;", u"&amp;a b;"},
      {u"&\u00e9t\u00e9;", u"&\u00e9t\u00e9;"},
      {u"quotes \" and ' stay", u"quotes \" and ' stay"},
      {u"trailing &", u"trailing &amp;"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(pvTypedXmlAttrValue(c.in), c.out) << narrow(c.in);
}

// A value with one kind of quote can be delimited by the other, so it stays as it is.
TEST(AttrValueQuotes, OnlyAValueWithBothQuoteKindsHasItsDoubleQuotesReferenced) {
  const TextCase cases[] = {
      {u"say \"hi\"", u"say \"hi\""},
      {u"it's", u"it's"},
      {u"\"it's\"", u"&quot;it's&quot;"},
      {u"'\"", u"'&quot;"},
      {u"", u""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(pvAttrValueWithQuotesResolved(c.in), c.out) << narrow(c.in);
}

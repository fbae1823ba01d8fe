/*
 * Checks how a qualified name is split, changed and compared, and how a namespace URI alters those
 * rules. Names built from a qualified string alone are not namespace-aware; supplying a URI makes
 * them so, and the comparisons depend on that flag. A short test of name and value pairs follows.
 */
#include "base/encoding/pvqname.h"

#include <gtest/gtest.h>

#include <string>

TEST(QName, SplitsPrefixAndLocalName) {
  // The first colon that is not at the start splits the name, so "a:b:c" gives "a" and "b:c". The
  // qualified text is kept as given, even for "a:" with its empty local name.
  struct Case {
    std::u16string qualified, prefix, local;
  } cases[] = {
      {u"xs:element", u"xs", u"element"},
      {u"element", u"", u"element"},
      {u":x", u"", u":x"},  // a leading colon stays in the local name
      {u"a:b:c", u"a", u"b:c"},
      {u"a:", u"a", u""},
      {u"", u"", u""},
  };
  for (const Case& c : cases) {
    const PVQName name = PVQName::FromQualified(c.qualified);
    EXPECT_EQ(name.GetPrefix(), c.prefix);
    EXPECT_EQ(name.GetLocalName(), c.local);
    EXPECT_EQ(name.GetQualifiedName(), c.qualified);
    EXPECT_FALSE(name.IsNamespaceAware());
    EXPECT_TRUE(name.GetNamespace().empty());
  }
}

TEST(QName, ConstructorsSetTheNamespaceFlag) {
  const PVQName withUri(u"urn:x", u"p:para");
  EXPECT_TRUE(withUri.IsNamespaceAware());
  EXPECT_EQ(withUri.GetNamespace(), u"urn:x");
  EXPECT_EQ(withUri.GetLocalName(), u"para");

  const PVQName parts = PVQName::FromParts(u"urn:x", u"para");
  EXPECT_TRUE(parts.IsNamespaceAware());
  // Parts with a URI carry no qualified name, since no prefix is known; with an empty URI the
  // local name serves as the qualified one.
  EXPECT_TRUE(parts.GetQualifiedName().empty());
  EXPECT_EQ(PVQName::FromParts(u"", u"para").GetQualifiedName(), u"para");

  const PVQName empty;
  EXPECT_FALSE(empty.IsNamespaceAware());
  EXPECT_TRUE(empty.GetQualifiedName().empty());
}

TEST(QName, SettersKeepTheFieldsConsistent) {
  PVQName name(u"urn:x", u"a:b");
  // Changing the prefix rebuilds the qualified name, and an empty prefix takes the colon away too:
  // "a:b" becomes "b", then "q:b".
  name.SetPrefix(u"");
  EXPECT_EQ(name.GetQualifiedName(), u"b");
  name.SetPrefix(u"q");
  EXPECT_EQ(name.GetQualifiedName(), u"q:b");
  // A new qualified name drops the old URI along with the flag.
  name.SetQualified(u"r:s");
  EXPECT_FALSE(name.IsNamespaceAware());
  EXPECT_TRUE(name.GetNamespace().empty());
  EXPECT_EQ(name.GetPrefix(), u"r");
  name.SetNamespaceAndName(u"urn:y", u"t");
  EXPECT_TRUE(name.IsNamespaceAware());
  EXPECT_EQ(name.GetLocalName(), u"t");
  EXPECT_TRUE(name.GetPrefix().empty());
  // As with FromParts, the qualified name is emptied here, not left at its former value.
  name.SetParts(u"urn:z", u"u");
  EXPECT_TRUE(name.GetQualifiedName().empty());
  EXPECT_EQ(name.GetLocalName(), u"u");
  PVQName copy;
  copy.Copy(name);
  EXPECT_TRUE(copy.Equals(name));
  name.Clear();
  EXPECT_FALSE(name.IsNamespaceAware());
  EXPECT_TRUE(name.GetLocalName().empty());
}

TEST(QName, EqualsComparesByNamespaceOnlyWhenBothAreAware) {
  EXPECT_TRUE(PVQName::FromQualified(u"a:b").Equals(PVQName(u"urn:x", u"a:b")));
  // When both names are aware, the URI and local name decide and prefixes are ignored; otherwise
  // the qualified texts must be equal.
  EXPECT_TRUE(PVQName(u"urn:x", u"a:b").Equals(PVQName(u"urn:x", u"c:b")));
  EXPECT_FALSE(PVQName(u"urn:x", u"a:b").Equals(PVQName(u"urn:y", u"a:b")));
  EXPECT_FALSE(PVQName::FromQualified(u"a:b").Equals(PVQName::FromQualified(u"c:b")));
}

TEST(QName, MatchesWithWildcards) {
  struct Case {
    PVQName a, b;
    bool matches;
  } cases[] = {
      {PVQName(u"*", u"any:thing"), PVQName(u"urn:q", u"x"), false},  // local names differ
      {PVQName(u"*", u"x"), PVQName(u"urn:q", u"p:x"), true},
      {PVQName(u"*", u"*"), PVQName(u"urn:q", u"x"), true},
      {PVQName(u"urn:a", u"x"), PVQName(u"urn:b", u"x"), false},
      {PVQName(u"urn:a", u"*"), PVQName(u"urn:a", u"y"), true},
      {PVQName::FromQualified(u"*"), PVQName::FromQualified(u"p:x"), true},
      {PVQName::FromQualified(u"p:x"), PVQName(u"urn:a", u"p:x"), true},  // one flag: qualified names
      {PVQName::FromQualified(u"p:x"), PVQName::FromQualified(u"q:x"), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.Matches(c.b), c.matches) << c.a.GetLocalName().size();
    // The swapped call shows that a wildcard works on either side.
    EXPECT_EQ(c.b.Matches(c.a), c.matches);
  }
}

TEST(NameValuePair, HoldsTwoStrings) {
  PVNameValuePair pair(u"id", u"a1");
  EXPECT_TRUE(pair.HasName(u"id"));
  // Names are compared with regard to case.
  EXPECT_FALSE(pair.HasName(u"ID"));
  pair.Set(u"class", u"x");
  EXPECT_EQ(pair.GetValue(), u"x");
  EXPECT_TRUE(pair.HasName(u"class"));
}

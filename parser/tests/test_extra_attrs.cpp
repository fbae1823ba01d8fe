/*
 * Checks the list of namespace and other special attributes kept for an element, and the stack of
 * open elements that resolves prefixes through such lists. A list is filtered out of a start tag
 * by a mask of attribute kinds, or filled by Add. The stack looks for a prefix from the innermost
 * element outwards and asks the namespace context only when no open element declares it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "parser/builders/pvelementscopestack.h"
#include "model/nodes/pvextraattrs.h"
#include "parser/instance/pvxmlattrs.h"

namespace {

// Packs names and values into one pool as null-terminated strings. Entries hold offsets, not
// pointers, as the pool may move while it grows, and each offset is taken just before its text is
// appended. For a="1" followed by xmlns:p, the offsets are 0 and 2, then 4 and 12.
XmlAttrList startTag(std::initializer_list<std::tuple<PVInt32, const char16_t*, const char16_t*>> attributes) {
  XmlAttrList list;
  for (const auto& [kind, name, value] : attributes) {
    XmlAttrEntry entry;
    entry.kind = kind;
    entry.position = static_cast<PVInt16>(list.entries.size());
    entry.name = static_cast<PVUInt32>(list.pool.size());
    list.pool += name;
    list.pool += u'\0';
    entry.value = static_cast<PVUInt32>(list.pool.size());
    list.pool += value;
    list.pool += u'\0';
    list.entries.push_back(entry);
  }
  return list;
}

TEST(ExtraAttrs, PositionsSkipClassifiedAttributesLeftOut) {
  XmlAttrList list = startTag({{0, u"a", u"1"}, {2, u"xmlns:p", u"urn:p"}, {8, u"xsi:type", u"T"}, {0, u"b", u"2"}});
  std::unique_ptr<PVExtraAttrs> onlyNamespaces(PVExtraAttrs::FromStartTag(&list, 1 | 2));
  ASSERT_TRUE(onlyNamespaces);
  ASSERT_EQ(onlyNamespaces->GetCount(), 1);
  // The position counts the ordinary attribute "a" before it, although the list does not hold that
  // one.
  EXPECT_EQ(onlyNamespaces->GetPosition(0), 1u);
  std::unique_ptr<PVExtraAttrs> withType(PVExtraAttrs::FromStartTag(&list, 1 | 2 | 8));
  ASSERT_EQ(withType->GetCount(), 2);
  EXPECT_EQ(withType->GetPosition(0), 1u);
  EXPECT_EQ(withType->GetPosition(1), 2u);
  EXPECT_EQ(std::u16string(withType->GetLocalName(1)), u"type");
  EXPECT_EQ(std::u16string(withType->GetClassNamespace(1)), kXsiNamespace);
  // When no attribute has a kind in the mask the result is null, not an empty list.
  EXPECT_EQ(PVExtraAttrs::FromStartTag(&list, 64), nullptr);
}

TEST(ExtraAttrs, PrefixesAndValues) {
  PVExtraAttrs extra;
  // A null prefix of length 0 asks for the default namespace.
  EXPECT_EQ(extra.NamespaceOfPrefix(nullptr, 0), nullptr);
  extra.Add(PVExtraAttrs::kPrefixedNamespace, u"xmlns:p", u"urn:p", 0);
  extra.Add(PVExtraAttrs::kDefaultNamespace, u"xmlns", u"urn:d", 1);
  EXPECT_EQ(std::u16string(extra.NamespaceOfQName(u"p:x")), u"urn:p");
  EXPECT_EQ(std::u16string(extra.NamespaceOfQName(u"x")), u"urn:d");
  EXPECT_EQ(std::u16string(extra.PrefixOfNamespace(u"urn:d", false)), u"");
  // With true, the default declaration is no answer, since it offers no prefix to write; with
  // false it gives the empty prefix.
  EXPECT_EQ(extra.PrefixOfNamespace(u"urn:d", true), nullptr);
  // The new value is longer than the old one, so the checks below make sure that neighbouring
  // strings survive the change.
  extra.SetValue(0, u"urn:a-much-longer-namespace");
  EXPECT_EQ(std::u16string(extra.GetName(0)), u"xmlns:p");
  EXPECT_EQ(std::u16string(extra.GetValue(0)), u"urn:a-much-longer-namespace");
  EXPECT_EQ(std::u16string(extra.GetValue(1)), u"urn:d");
  extra.RemoveAt(0);
  // Removing an entry moves the later positions down: xmlns was at 1 and is now at 0.
  EXPECT_EQ(extra.GetPosition(0), 0u);
  extra.RemoveAt(0);
  EXPECT_EQ(extra.GetCount(), 0);
  extra.Add(PVExtraAttrs::kDefaultNamespace, u"xmlns", u"urn:again", 0);
  EXPECT_EQ(std::u16string(extra.NamespaceOfPrefix(nullptr, 0)), u"urn:again");
}

class FixedContext : public PVNamespaceContext {
public:
  const PVWChar* NamespaceOfPrefix(std::u16string_view prefix) override {
    return prefix == u"q" ? u"urn:context" : nullptr;
  }
};

TEST(ElementScopeStack, ResolvesThroughOpenElementsThenTheContext) {
  PVElementScopeStack stack;
  auto* outer = new PVExtraAttrs;
  outer->Add(PVExtraAttrs::kPrefixedNamespace, u"xmlns:p", u"urn:p", 0);
  // The stack takes over the list, so the test does not delete it.
  stack.Push(1, nullptr, outer, false);
  stack.Push(2, nullptr, nullptr, true);
  stack.Push(3, nullptr, nullptr, false);
  EXPECT_EQ(std::u16string(stack.NamespaceOfQName(u"p:x")), u"urn:p");
  EXPECT_EQ(stack.NamespaceOfQName(u"q:x"), nullptr);
  FixedContext context;
  stack.SetNamespaceContext(&context);
  EXPECT_EQ(std::u16string(stack.NamespaceOfQName(u"q:x")), u"urn:context");
  // Element 3 on top was pushed with false, so the search goes down to 2, the one pushed with
  // true.
  EXPECT_EQ(stack.InnermostEmptyTagElement(), 2);
  EXPECT_EQ(stack.ParentElementId(), 2);
  stack.Disable();
  stack.Push(4, nullptr, new PVExtraAttrs, false);  // dropped, and its list freed
  EXPECT_EQ(stack.TopElementId(), 3);
  stack.PopAll();
  EXPECT_EQ(stack.Count(), 0);
  // PopAll also undoes Disable, so the stack can be used again.
  EXPECT_TRUE(stack.Enabled());
}

}  // namespace

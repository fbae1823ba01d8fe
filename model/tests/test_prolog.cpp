/*
 * Checks how a list of processing instructions and comments is written in XML and in SGML form,
 * searched by target, and edited through the name and value pairs inside an instruction's data.
 * The adding calls return the new number of items, whereas the other calls take indexes from 0 in
 * the order of adding.
 */
#include "model/document/pvprologitems.h"

#include "base/memory/pvwidebuffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string Written(const PVPrologItems& items, bool xml, PVInt32 lineEnd) {
  PVWideBuffer out;
  // lineEnd picks what follows an item: 1 gives LF, 2 CR, 3 CR LF, and 7 nothing.
  items.Write(out, xml, lineEnd);
  return std::u16string(out.GetData(), out.GetLength());
}

TEST(PrologItems, WriteXmlAndSgml) {
  PVPrologItems items;
  EXPECT_EQ(items.AddPI(u"qn-view", u"mode=\"tags\""), 1);
  EXPECT_EQ(items.AddComment(u" note "), 2);
  // The data brings its own leading space, and the output has no second one after the target.
  items.AddPI(u"xml-stylesheet", u" href=\"a.css\"");
  EXPECT_EQ(Written(items, true, 1),
            u"<?xml version=\"1.0\"?>\n<?qn-view mode=\"tags\"?>\n<!-- note -->\n"
            u"<?xml-stylesheet href=\"a.css\"?>\n");
  EXPECT_EQ(Written(items, false, 3),
            u"<?qn-view mode=\"tags\">\r\n<!-- note -->\r\n<?xml-stylesheet href=\"a.css\">\r\n");
  EXPECT_EQ(Written(items, false, 7), u"<?qn-view mode=\"tags\"><!-- note --><?xml-stylesheet href=\"a.css\">");
}

TEST(PrologItems, ExistingXmlDeclarationIsNotRepeated) {
  PVPrologItems items;
  items.AddPI(u"xml", u"version=\"1.0\" encoding=\"UTF-8\"");
  items.AddPI(nullptr, nullptr);
  // The second literal is cut in two because its question marks and the closing bracket would form
  // a trigraph in one piece.
  EXPECT_EQ(Written(items, true, 2), u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<?" u"?>\r");
  EXPECT_EQ(Written(items, false, 1), u"<?>\n");
}

TEST(PrologItems, FindNextPISkipsComments) {
  PVPrologItems items;
  items.AddPI(u"a", u"1");
  items.AddComment(u"a");
  items.AddPI(u"b", u"");
  items.AddPI(u"a", u"2");
  EXPECT_EQ(items.FindNextPI(u"a", -1), 0);
  // The search starts behind the given index, so from 0 it passes the comment at 1 and finds 3.
  EXPECT_EQ(items.FindNextPI(u"a", 0), 3);
  EXPECT_EQ(items.FindNextPI(u"a", 3), -1);
  EXPECT_EQ(items.FindNextPI(u"a", 99), -1);
  EXPECT_EQ(items.FindNextPI(u"A", -1), -1);
  EXPECT_EQ(items.FindNextPI(u"a", -50), 0);
}

TEST(PrologItems, PseudoAttributes) {
  PVPrologItems items;
  items.AddPI(u"qn", u"a='1' b=\"2\"");
  items.AddPI(u"qn", u"  name = 'x'   nam=\"y\" broken = novalue other");
  items.AddPI(u"qn", u"open='never closed");

  ASSERT_TRUE(items.SetPseudoAttribute(0, u"b", u"3"));
  EXPECT_EQ(items.GetItem(0)->data, u"a='1' b=\"3\"");
  ASSERT_TRUE(items.SetPseudoAttribute(0, u"c", u"4"));
  EXPECT_EQ(items.GetItem(0)->data, u"a='1' b=\"3\" c=\"4\"");

  EXPECT_EQ(std::u16string(items.GetPseudoAttributeValue(1, u"name")), u"x");
  EXPECT_EQ(std::u16string(items.GetPseudoAttributeValue(1, u"nam")), u"y");
  // Names match whole: na is merely the start of two of them.
  EXPECT_EQ(items.GetPseudoAttributeValue(1, u"na"), nullptr);
  EXPECT_EQ(items.GetPseudoAttributeValue(1, u"broken"), nullptr);
  EXPECT_EQ(items.GetPseudoAttributeValue(2, u"open"), nullptr);
  std::size_t start = 0;
  std::size_t length = 0;
  ASSERT_TRUE(items.GetPseudoAttribute(1, u"nam", &start, &length));
  // Offsets count from 0 in the data and leave the quotes out: the quote is at 19, the y at 20.
  EXPECT_EQ(start, 20u);
  EXPECT_EQ(length, 1u);

  EXPECT_EQ(items.GetPseudoAttributeValue(7, u"a"), nullptr);
  EXPECT_FALSE(items.SetPseudoAttribute(-1, u"a", u"1"));
  EXPECT_EQ(items.GetCount(), 3);
}

}  // namespace

// A JScript macro walks and changes a document through its Document object,
// as a macro of the editor does.
#include "automation/tests/dom_test_support.h"
#include "platform/script/pvactivescript.h"
#include "platform/script/pvscriptengines.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

namespace {

// Runs real JScript against a loaded document and checks what the script logs and the tree it
// leaves. SetUp registers the script engines and gives the site two named objects: Host, whose Log
// member appends to log, and ActiveDocument, the Document object. Run hands the text and those
// names to the engine. Errors the script does not catch end up in site.errors, so each test looks
// there before it compares the log. A test that loads another document must put the new Document
// object into site.items before it calls Run.
class DomJScriptTest : public domtest::DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    // The interface is a member of the fixture, so TearDown has to clear this pointer before ui is
    // destroyed.
    pvSetUserInterface(&ui);
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
    Load("<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p|q)*><!ELEMENT p (#PCDATA|b)*>"
         "<!ELEMENT b (#PCDATA)><!ELEMENT q EMPTY>]><d><p>abc<b>x</b>def</p><!--c--><q/></d>");
    pvAddLogMember(host, log);
    site.items[u"Host"] = &host;
    // Taken after Load, so that the script gets the object of the document just loaded.
    site.items[u"ActiveDocument"] = Document();
  }
  void TearDown() override {
    pvRevokeScriptEngines();
    pvSetUserInterface(nullptr);
    DomFixture::TearDown();
  }
  // The names listed here must match the keys in site.items, because the script reaches its
  // objects through them.
  void Run(std::u16string_view text) { pvRunJScript(site, {u"Host", u"ActiveDocument"}, text); }

  PVHeadlessUserInterface ui{false};
  PVRecordingSite site;
  PVFakeDispatch host;
  std::vector<std::string> log;
};

TEST_F(DomJScriptTest, AMacroWalksTheTreeAndMovesANode) {
  // Before the move, p holds "abc", b and "def", hence 3 1 3. appendChild takes p from the front
  // of d and puts it at the end, so the first child becomes the comment and the log shows 8 1. The
  // last line fails on purpose: t is a child of p, not of d.
  Run(u"var d = ActiveDocument.firstChild;\n"
      u"var p = d.firstChild;\n"
      u"var t = p.firstChild;\n"
      u"Host.Log(t.nodeType + ' ' + t.nextSibling.nodeType + ' ' + t.nextSibling.nextSibling.nodeType);\n"
      u"Host.Log(p.lastChild.previousSibling.nodeType + ' ' + p.hasChildNodes());\n"
      u"Host.Log(d.lastChild.nodeType + ' ' + d.lastChild.previousSibling.hasChildNodes());\n"
      u"Host.Log(p.parentNode.parentNode.nodeType);\n"
      u"d.appendChild(p);\n"
      u"Host.Log(d.firstChild.nodeType + ' ' + d.lastChild.nodeType);\n"
      u"try { d.removeChild(t); } catch (e) { Host.Log(e.description); }\n");
  // The failing removeChild is caught inside the script, so no error may reach the site. The first
  // description is printed to show what went wrong.
  EXPECT_TRUE(site.errors.empty()) << (site.errors.empty() ? "" : pvToUtf8(site.errors[0].description));
  EXPECT_EQ(log, (std::vector<std::string>{"3 1 3", "1 true", "1 false", "9", "8 1", "Unable to remove node, not a child."}));
  EXPECT_EQ(domtest::written(*editor.GetDocument()), "<d><!--c--><q/><p>abc<b>x</b>def</p></d>");
  EXPECT_EQ(host.count, 0u);
}

// A macro loops over a node list while it changes the tree, and sees every
// attribute change it makes, refused ones reported.
TEST_F(DomJScriptTest, AMacroLoopsOverALiveListAndRebindsAttributes) {
  Load("<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>"
       "<!ATTLIST p role CDATA #IMPLIED>]><d><p role=\"a\">1</p><p>2</p><p>3</p><p>4</p></d>");
  // SetUp stored the Document object of the first markup; without this line the script would be
  // given that one.
  site.items[u"ActiveDocument"] = Document();
  // Removing item 1 takes out the second p, so the same list then reads 134 and its item 1 is the
  // third p. That p had no role, so setNamedItem returns null and the new attribute is bound to
  // it. The first p gives up its attribute, whose object still answers a but has no owner.
  Run(u"var list = ActiveDocument.getElementsByTagName('p'); var seen = '';\n"
      u"for (var i = 0; i < list.length; i++) seen += list.item(i).firstChild.data;\n"
      u"Host.Log(seen + ' ' + list.length);\n"
      u"list.item(0).parentNode.removeChild(list.item(1));\n"
      u"seen = ''; for (var i = 0; i < list.length; i++) seen += list.item(i).firstChild.data;\n"
      u"Host.Log(seen);\n"
      u"var role = ActiveDocument.createAttribute('role'); role.value = 'b';\n"
      u"var old = list.item(1).attributes.setNamedItem(role);\n"
      u"Host.Log((old == null) + ' ' + list.item(1).getAttribute('role') + ' ' + (role.ownerElement != null));\n"
      u"var first = list.item(0).getAttributeNode('role');\n"
      u"Host.Log(list.item(0).removeAttributeNode(first).value + ' ' + (first.ownerElement == null));\n");
  EXPECT_TRUE(site.errors.empty()) << (site.errors.empty() ? "" : pvToUtf8(site.errors[0].description));
  EXPECT_EQ(log, (std::vector<std::string>{"1234 4", "134", "true b true", "a true"}));
  // The tree must show the same result as the log: no role on the first p, b on the third.
  EXPECT_EQ(domtest::written(*editor.GetDocument()), "<d><p>1</p><p role=\"b\">3</p><p>4</p></d>");
}

}  // namespace

/*
 * Checks the text of script statements in their VBScript and JScript forms. A case is a callable
 * that builds one statement; expectForms runs it under a recorder of each language in turn and
 * compares the results. The builder calls name no language, so the recorder alive at the time is
 * what selects it. Calls that must yield null are compared directly, outside any recorder.
 */
#include "base/commands/pvcommandargs.h"
#include "base/memory/pvheap.h"
#include "base/encoding/pvqname.h"
#include "base/tests/fake_macro_recorder.h"
#include "commands/pvscripttext.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes ownership: the text is copied to UTF-8 first and then freed, so a caller must not use the
// pointer again. Null becomes "(null)", which makes an unexpected refusal show up as a readable
// mismatch.
std::string take(PVWChar* text) {
  if (!text) return "(null)";
  std::string result = pvToUtf8(pvU16View(text));
  pvFree(text);
  return result;
}

// The same statement in both languages.
struct Forms {
  const char* vb;
  const char* js;
};

// The builder runs twice, so it must give the same statement each time and hand over a fresh text,
// since take frees each one. The inner block ends the VBScript recorder before the JScript one is
// made.
template <class Build>
void expectForms(const Forms& forms, Build build) {
  {
    FakeMacroRecorder recorder(u"VBScript");
    EXPECT_EQ(take(build()), forms.vb);
  }
  FakeMacroRecorder recorder(u"JScript");
  EXPECT_EQ(take(build()), forms.js);
}

}  // namespace

TEST(ScriptStatements, Assignments) {
  expectForms({"Selection.ContainerName = \"para\"", "Selection.ContainerName = \"para\";"},
              [] { return pvScriptAssignStatement(u"Selection.ContainerName", u"para", true, nullptr); });
  // With the flag false the value goes in unquoted, as 3 and not "3". The note follows the
  // statement, in JScript after the semicolon.
  expectForms({"Selection.InlineStyle = 3 'pvToggle", "Selection.InlineStyle = 3; //pvToggle"},
              [] { return pvScriptAssignStatement(u"Selection.InlineStyle", u"3", false, u"pvToggle"); });
  // In VBScript the ampersand leaves the literal as chr(38), joined with plus signs; JScript keeps
  // "a&b" whole.
  expectForms({"Selection.ElementAttribute(\"id\", \"sec\", 2) = \"a\"+chr(38)+\"b\"",
               "Selection.ElementAttribute(\"id\", \"sec\", 2) = \"a&b\";"},
              [] {
                return pvScriptIndexedAssignStatement(u"Selection.ElementAttribute", u"id", u"sec", 2, u"a&b", true,
                                                      nullptr);
              });
  // A null value or an empty target gives no statement, but an empty value is a real assignment of
  // "". With no recorder alive, that last text has the VBScript form, without a semicolon.
  EXPECT_EQ(pvScriptAssignStatement(u"Selection.ContainerName", nullptr, true, nullptr), nullptr);
  EXPECT_EQ(pvScriptAssignStatement(u"", u"x", true, nullptr), nullptr);
  EXPECT_EQ(take(pvScriptAssignStatement(u"Selection.ContainerName", u"", true, nullptr)),
            "Selection.ContainerName = \"\"");
  EXPECT_EQ(pvScriptIndexedAssignStatement(u"N", u"", u"sec", 0, u"v", true, nullptr), nullptr);
  EXPECT_EQ(pvScriptIndexedAssignStatement(u"N", u"id", nullptr, 0, u"v", true, nullptr), nullptr);
}

TEST(ScriptStatements, NamespaceForms) {
  // A name made from its qualified form alone selects the plain statement and keeps its prefix. A
  // name made with a URI selects the NS form, even when that URI is empty, as noUri shows.
  const PVQName plain = PVQName::FromQualified(u"x:para");
  const PVQName aware(u"urn:x", u"x:para");
  const PVQName noUri(u"", u"para");
  expectForms({"Selection.InsertElement \"x:para\"", "Selection.InsertElement(\"x:para\");"},
              [&] { return pvScriptCallNS(u"Selection.InsertElement", plain); });
  expectForms({"Selection.InsertElementNS \"urn:x\", \"para\"", "Selection.InsertElementNS(\"urn:x\", \"para\");"},
              [&] { return pvScriptCallNS(u"Selection.InsertElement", aware); });
  expectForms({"Selection.InsertElementNS \"\", \"para\"", "Selection.InsertElementNS(\"\", \"para\");"},
              [&] { return pvScriptCallNS(u"Selection.InsertElement", noUri); });
  expectForms({"Selection.ContainerName = \"x:para\"", "Selection.ContainerName = \"x:para\";"},
              [&] { return pvScriptAssignNS(u"Selection.ContainerName", plain); });
  // An assignment has room for one string only, so URI and local name are joined as {urn:x}para; a
  // call passes them as two arguments.
  expectForms({"Selection.ContainerNameNS = \"{urn:x}para\"", "Selection.ContainerNameNS = \"{urn:x}para\";"},
              [&] { return pvScriptAssignNS(u"Selection.ContainerName", aware); });
  EXPECT_EQ(pvScriptCallNS(nullptr, aware), nullptr);
  EXPECT_EQ(pvScriptAssignNS(u"", aware), nullptr);
}

TEST(ScriptStatements, IndexedNamespaceAssignment) {
  const PVQName id = PVQName::FromQualified(u"id");
  const PVQName section(u"urn:x", u"sec");
  // One name with a URI is enough for the NS form: id has none and is written with "" as its URI.
  expectForms({"Selection.ElementAttributeNS(\"\", \"id\", \"urn:x\", \"sec\", 0) = \"a1\"",
               "Selection.ElementAttributeNS(\"\", \"id\", \"urn:x\", \"sec\", 0) = \"a1\";"},
              [&] { return pvScriptIndexedAssignNS(u"Selection.ElementAttribute", id, section, 0, u"a1"); });
  const PVQName plainSection = PVQName::FromQualified(u"s:sec");
  // With two plain names the NS form is not used, and the index -1 is written as it stands. A
  // value ending in a quote ends in chr(34), whereas a name ending in one gets an empty literal
  // after it.
  expectForms({"Selection.ElementAttribute(\"id\", \"s:sec\", -1) = \"say \"+chr(34)",
               "Selection.ElementAttribute(\"id\", \"s:sec\", -1) = \"say \\\"\";"},
              [&] { return pvScriptIndexedAssignNS(u"Selection.ElementAttribute", id, plainSection, -1, u"say \""); });
  EXPECT_EQ(pvScriptIndexedAssignNS(u"N", PVQName(), section, 0, u"v"), nullptr);
  EXPECT_EQ(pvScriptIndexedAssignNS(u"N", id, section, 0, nullptr), nullptr);
}

// Names and URIs come from documents: a double quote or a line end in one
// stays inside its literal, so a replayed macro runs no code it carried.
TEST(ScriptStatements, NamesFromTheDocumentStayData) {
  const PVQName hostile(u"urn:\"+Evil()+\"", u"x:p");
  // Each quote in the URI becomes chr(34) between two literals, or a backslash and quote in
  // JScript, so +Evil()+ remains string text.
  expectForms({"Selection.InsertElementNS \"urn:\"+chr(34)+\"+Evil()+\"+chr(34)+\"\", \"p\"",
               "Selection.InsertElementNS(\"urn:\\\"+Evil()+\\\"\", \"p\");"},
              [&] { return pvScriptCallNS(u"Selection.InsertElement", hostile); });
  expectForms({"Selection.ContainerNameNS = \"{urn:\"+chr(34)+\"+Evil()+\"+chr(34)+\"}p\"",
               "Selection.ContainerNameNS = \"{urn:\\\"+Evil()+\\\"}p\";"},
              [&] { return pvScriptAssignNS(u"Selection.ContainerName", hostile); });
  expectForms({"Selection.ElementAttributeNS(\"\", \"id\", \"urn:\"+chr(34)+\"+Evil()+\"+chr(34)+\"\", \"p\", 0) = \"v\"",
               "Selection.ElementAttributeNS(\"\", \"id\", \"urn:\\\"+Evil()+\\\"\", \"p\", 0) = \"v\";"},
              [&] {
                return pvScriptIndexedAssignNS(u"Selection.ElementAttribute", PVQName::FromQualified(u"id"),
                                               hostile, 0, u"v");
              });
  // The statement without namespaces escapes its names too: the line feed becomes chr(10) or \n.
  expectForms({"N(\"a\"+chr(10)+\"\", \"b\"+chr(34)+\"\", 1) = \"v\"", "N(\"a\\n\", \"b\\\"\", 1) = \"v\";"},
              [] { return pvScriptIndexedAssignStatement(u"N", u"a\n", u"b\"", 1, u"v", true, nullptr); });
}

TEST(ScriptStatements, ArgumentLists) {
  PVCommandArgs args;
  args.Append(PVCommandArg::MakeString(u"para"));
  args.Append(PVCommandArg::MakeBool(true));
  args.Append(PVCommandArg::MakeInt(3));
  // A null string still holds its place in the list, written as "".
  args.Append(PVCommandArg::MakeString(nullptr));
  args.Append(PVCommandArg::MakeObject(&args));  // ends the list
  args.Append(PVCommandArg::MakeInt(4));
  args.NextArg();  // the cursor does not matter: the list is read from its first argument
  expectForms({"N \"para\", true, 3, \"\" 'note", "N(\"para\", true, 3, \"\"); //note"},
              [&] { return pvScriptArgumentList(u"N", &args, u"note"); });

  PVCommandArgs objectFirst;
  // An object ends the list by its type, even when its pointer is null. Being first here, it
  // leaves no arguments: VBScript keeps the blank after the name, JScript the empty parentheses.
  objectFirst.Append(PVCommandArg::MakeObject(nullptr));
  objectFirst.Append(PVCommandArg::MakeBool(false));
  expectForms({"N ", "N();"}, [&] { return pvScriptArgumentList(u"N", &objectFirst, nullptr); });

  // A missing list gives no statement at all, unlike a list that yields no arguments.
  EXPECT_EQ(pvScriptArgumentList(u"N", nullptr, nullptr), nullptr);
  EXPECT_EQ(pvScriptArgumentList(u"", &args, nullptr), nullptr);
}

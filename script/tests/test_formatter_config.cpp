/*
 * Configures the generic formatter from XML and checks the word classes, comment marks and
 * declaration texts that result. The settings come from a file if it can be read and parsed,
 * otherwise from a built-in default with sections for JScript and PerlScript. A usable file takes
 * the place of the default as a whole. Most tests go through configured, which writes a temporary
 * file; one uses the real path lookup and changes process-wide settings, which it undoes at its
 * end.
 */
#include "script/pvscriptformatter.h"
#include "script/slgenericformater.h"
#include "script/slvbscriptformater.h"

#include "base/pvrc/pvrc.h"
#include "base/tests/temp_folder.h"
#include "platform/msxml/pvxmldom.h"

#include "class_pattern.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Configurable = PVScriptFormatter<CSLGenericFormater>;

// A formatter configured for the language from a file with the text (none: no file at all).
Configurable configured(std::u16string_view language, const char* file = nullptr) {
  // The folder is local, so Configure has to take in everything it needs from the file before this
  // function returns.
  TempFolder folder;
  if (file) folder.Write("scriptFormatters.cfg", file);
  Configurable formatter;
  // The name missing.cfg is never written, so without a text Configure meets a path that has no
  // file.
  formatter.Configure(language, file ? folder.Wide("scriptFormatters.cfg") : folder.Wide("missing.cfg"));
  return formatter;
}

// Compares the default element by element, blanks included, because blanks in the declaration
// texts end up in the output.
TEST(FormatterConfig, TheDefaultTextHoldsEveryValueExactly) {
  struct Value {
    const char16_t* element;
    std::u16string_view jscript;
    std::u16string_view perlscript;
  };
  // The rows follow the order of the elements in the XML; a setting that moves there must move
  // here too.
  const Value values[] = {
      {u"CaseSensitive", u"true", u"true"},
      {u"SubDeclaration", u" function %s(%s) ", u" sub %s(%s) "},
      {u"FuncDeclaration", u" function %s(%s) %s ", u" sub %s(%s) "},
      {u"FunctionHeader", u" function %s_%s(%s) { ", u" sub %s_%s(%s) { "},
      {u"FunctionFooter", u" } ", u" } "},
      {u"SubHeader", u" function %s_%s(%s) { ", u" sub %s_%s(%s) { "},
      {u"SubFooter", u" } ", u" } "},
      {u"Keywords",
       u" break false in this void continue for new true while delete\tfunction null typeof with else if return "
       u"var case debugger export super catch\tdefault extends switch class do finally throw const enum import try "
       u"@cc_on @if\t@elif @else @end @set ",
       u" sub false for new true while else if "},
      {u"Operators", u"+-*/^%&|!~?:<>=,", u"+-*/^%&|!~?:<>=,"},
      {u"KeywordBeginChars", u"@", u"$&"},
      {u"StringEscapeChar", u"\\", u"\\"},
      {u"StringQuotes", u"\"", u"\""},
      {u"SingleLineComment", u" // ", u" # "},
  };
  EXPECT_TRUE(pvDefaultFormatterConfig().starts_with(u"<?xml version=\"1.0\"?>"));
  PVXmlDomDocument document;
  ASSERT_TRUE(document.loadXML(pvDefaultFormatterConfig()));
  for (const char16_t* language : {u"JScript", u"PerlScript"}) {
    const PVXmlDomNodeList settings = document.getElementsByTagName(language).item(0).childNodes();
    std::size_t found = 0;
    for (std::size_t i = 0; i < settings.length(); ++i) {
      const PVXmlDomNode setting = settings.item(i);
      // The blank text between two settings shows up as a node of its own. It is checked and
      // skipped without using up a row.
      if (setting.nodeName() == u"#text") {
        EXPECT_EQ(setting.text(), u"\t ");
        continue;
      }
      // Guards the array access below in case a section has more settings than the table.
      ASSERT_LT(found, std::size(values));
      const Value& value = values[found++];
      EXPECT_EQ(setting.nodeName(), value.element);
      // The language is wrapped in a string_view because comparing two plain pointers would
      // compare addresses, not text.
      EXPECT_EQ(setting.text(), language == std::u16string_view(u"JScript") ? value.jscript : value.perlscript)
          << "setting " << found;
    }
    // Catches settings missing at the end, which the loop alone would not notice.
    EXPECT_EQ(found, std::size(values));
  }
}

// The file is absent, so the default text applies; for a language without a section there, hardly
// anything is set.
TEST(FormatterConfig, WithoutTheFilePerlScriptIsCaseSensitiveAndKnowsSub) {
  Configurable perl = configured(u"PerlScript");
  EXPECT_TRUE(perl.IsCaseSensitive());
  EXPECT_EQ(perl.GetWordClass(u"sub"), kSLKeyword);
  EXPECT_EQ(perl.GetWordClass(u"SUB"), kSLPlain);
  EXPECT_EQ(perl.GetLineComment(), u"#") << "a comment opener is taken without its blanks";
  EXPECT_EQ(perl.GetEscapeChar(), u'\\');
  // One letter stands for each character: "sub" is a keyword, "$x" a plain word, and the comment
  // ends before the CR LF. The last "Sub" is plain because case counts.
  EXPECT_EQ(colorized(perl, u"sub $x # c\r\nSub"), "kkk_pp_ccc__ppp");
  // The blanks around the declaration belong to the template and are kept, unlike those around a
  // comment opener.
  EXPECT_EQ(perl.FormatProcDeclaration(u"f", u"a", 0), u" sub f(a) ");
  EXPECT_EQ(perl.FormatEventDeclaration(u"o", u"e", u"", 3), u" sub o_e() { ");
  EXPECT_EQ(perl.FormatEndStatement(u"f", u"", 0), u" } ");

  Configurable jscript = configured(u"JScript");
  EXPECT_EQ(jscript.GetWordClass(u"@set"), kSLKeyword);
  // The built-in JScript formatter classes this word as an operator; the configured one knows it
  // from the Keywords list.
  EXPECT_EQ(jscript.GetWordClass(u"delete"), kSLKeyword);
  // The backslash keeps the second quote from ending the string, so five characters are coloured
  // as string before the comment begins.
  EXPECT_EQ(colorized(jscript, u"x = \"a\\\"\" // c"), "p_o_sssss_cccc");

  // Other languages get nothing but case blindness.
  Configurable other = configured(u"Python");
  EXPECT_FALSE(other.IsCaseSensitive());
  EXPECT_EQ(other.GetWordClass(u"SUB"), kSLPlain);
  EXPECT_EQ(other.GetLineComment(), u"");
}

// Both sections for VBScript are applied in order: their keywords add up, while a single value
// such as the comment opener is replaced.
TEST(FormatterConfig, AFileSectionChangesOnlyTheConfigurableFormatter) {
  // Tab and line break both separate keywords. The element Unknown and the lower-case keywords are
  // there to be ignored.
  const char* file =
      "<?xml version=\"1.0\"?>\n<ScriptFormatters>\n"
      "<VBScript><Keywords>Foo\tBar\nBaz</Keywords><SingleLineComment> ; </SingleLineComment>"
      "<MultiLineCommentBegin>(*</MultiLineCommentBegin><MultiLineCommentEnd>*)</MultiLineCommentEnd>"
      "<Unknown>x</Unknown><keywords>Lower</keywords></VBScript>\n"
      "<VBScript><Keywords>More</Keywords><SingleLineComment>!</SingleLineComment></VBScript>\n"
      "</ScriptFormatters>\n";
  Configurable vbscript = configured(u"VBScript", file);
  // Neither section sets CaseSensitive, so the words match in any case, and "more" from the second
  // section is known as well.
  for (const char16_t* word : {u"FOO", u"bar", u"Baz", u"more"}) EXPECT_EQ(vbscript.GetWordClass(word), kSLKeyword);
  EXPECT_EQ(vbscript.GetWordClass(u"Lower"), kSLPlain) << "element names compare with case";
  EXPECT_EQ(vbscript.GetLineComment(), u"!") << "a later section replaces the value";
  EXPECT_EQ(vbscript.GetBlockCommentStart(), u"(*");
  EXPECT_EQ(vbscript.GetBlockCommentEnd(), u"*)");
  // The block comment covers 7 characters with its marks, and "! y" is a line comment by the later
  // opener.
  EXPECT_EQ(colorized(vbscript, u"foo (* x *) ! y"), "kkk_ccccccc_ccc");

  // The built-in formatter keeps its own words; the file's JScript-less text leaves JScript bare.
  EXPECT_EQ(CSLVBScriptFormater().GetWordClass(u"FOO"), kSLPlain);
  // The default lists "break" for JScript. It is plain here because the file replaces the default
  // instead of adding to it.
  EXPECT_EQ(configured(u"JScript", file).GetWordClass(u"break"), kSLPlain);
}

TEST(FormatterConfig, ReadsCaseSensitiveAndTheEscapeCharacter) {
  // Only "true", "yes" and "1" turn the setting on, with letter case ignored. The text is not
  // trimmed, so " yes" counts as false.
  const std::pair<const char*, bool> caseValues[] = {{"true", true}, {"TRUE", true}, {"Yes", true}, {"1", true},
                                                     {"on", false},  {"0", false},   {"", false},   {" yes", false}};
  for (const auto& [value, expected] : caseValues) {
    const std::string file = std::string("<ScriptFormatters><L><CaseSensitive>") + value +
                             "</CaseSensitive></L></ScriptFormatters>";
    EXPECT_EQ(configured(u"L", file.c_str()).IsCaseSensitive(), expected) << value;
  }
  // Only the first character counts, so "^~" gives "^". An empty element gives 0, meaning no
  // escape character.
  const std::pair<const char*, PVWChar> escapes[] = {{"<StringEscapeChar/>", 0},
                                                     {"<StringEscapeChar></StringEscapeChar>", 0},
                                                     {"<StringEscapeChar>^~</StringEscapeChar>", u'^'}};
  for (const auto& [element, expected] : escapes) {
    const std::string file = std::string("<ScriptFormatters><L>") + element + "</L></ScriptFormatters>";
    EXPECT_EQ(configured(u"L", file.c_str()).GetEscapeChar(), expected) << element;
  }
}

// Nothing is taken from a text that does not parse; the formatter gets the default's words, just
// as if there were no file.
TEST(FormatterConfig, AMalformedFileFallsBackToTheDefault) {
  Configurable perl = configured(u"PerlScript", "<ScriptFormatters><PerlScript>");
  EXPECT_TRUE(perl.IsCaseSensitive());
  EXPECT_EQ(perl.GetWordClass(u"while"), kSLKeyword);
}

TEST(FormatterConfig, TheFileLiesInTheDataFolder) {
  // Drops settings that an earlier test in this process may have loaded; the empty path below
  // depends on it.
  closerc();
  EXPECT_EQ(pvFormatterConfigPath(), u"") << "no data folder, no file";
  TempFolder folder;
  // Both variables have to be set before initrc, which takes the data folder from its
  // surroundings.
  setenv("PVDIR", folder.Path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
  int argc = 1;
  char program[] = "test";
  char* argv[] = {program, nullptr};
  initrc(argc, argv, folder.Wide("").c_str());
  // The path is returned although neither the file nor its folder exists yet, so a caller cannot
  // take it as proof of a file.
  EXPECT_EQ(pvFormatterConfigPath(), folder.Wide("QFT/scriptFormatters.cfg"));

  std::filesystem::create_directory(folder.Native("QFT"));
  folder.Write("QFT/scriptFormatters.cfg", "<ScriptFormatters><Tcl><Keywords>proc</Keywords></Tcl></ScriptFormatters>");
  Configurable tcl;
  // Called without a path, Configure looks the file up itself. The section has no CaseSensitive,
  // so PROC matches "proc".
  tcl.Configure(u"Tcl");
  EXPECT_EQ(tcl.GetWordClass(u"PROC"), kSLKeyword);
  // The settings and variables are process-wide; left in place they would lead later tests to this
  // folder.
  closerc();
  unsetenv("PVDIR");
  unsetenv("XDG_CONFIG_HOME");
}

TEST(FormatterConfig, DocumentsComeFromThePlatformLayer) {
  std::unique_ptr<PVXmlDomDocument> document = pvCreateXmlDocument();
  ASSERT_NE(document, nullptr);
  // An empty path is no error: the result is 0 and the document holds the default, recognised by
  // its single PerlScript section.
  EXPECT_EQ(pvLoadFormatterConfig(*document, u""), 0);
  EXPECT_EQ(document->getElementsByTagName(u"PerlScript").length(), 1u);
}

}  // namespace

/*
 * Checks the plain-text view's editing operations by comparing the text and the selection after
 * Do, Undo and Redo. The usual path is to open a text, set a selection, build the operation, which
 * takes its place from that selection, and run the round trip. Indentation, reformatting and image
 * tags also have plain functions, which are tested on strings without an editor core. Tests of
 * recorded statements first install a recorder, because the command names come from it, and put
 * the previous one back afterwards. Ranges read start line, start column, end line, end column,
 * with the end column just behind the last character.
 */
#include "layout/fonts/pvfixedfontcache.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srceditclipboard.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/layout/srceditmeasure.h"
#include "sourceview/operations/pvsourceeditfailure.h"
#include "sourceview/operations/pvsourceimageoperation.h"
#include "sourceview/operations/pvsourceindent.h"
#include "sourceview/operations/pvsourcemovetext.h"
#include "sourceview/operations/pvsourcereformatoperation.h"
#include "sourceview/operations/pvsourcereplaceoperation.h"
#include "sourceview/operations/pvsourcetypingoperation.h"
#include "sourceview/operations/pvsourcewrapoperation.h"
#include "base/commands/pvcommandnametable.h"

#include "base/commands/pvmacrorecorder.h"
#include "base/memory/pvheap.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "sourceview/operations/tests/source_operations_fixture.h"

namespace {

// The lines are 5, 6, 10 and 4 characters long, which the expected columns below build on; a line
// break takes up no column.
const std::u16string kLines = u"first\r\nsecond\r\nthird line\r\nlast";

TEST_F(SourceOperations, ReplacingLeavesTheCaretAfterTheTextAndUndoGivesBothBack) {
  struct Case {
    const char* name;
    SrcEditRange selection;
    std::u16string text;
    PVInt32 mode, count;
    std::u16string after;
    SrcEditRange selectionAfter;
  };
  // The count is measured from the start of the new text in mode 1 and from its end in mode 2.
  // "<b></b>" has 7 characters, so mode 2 with count 4 puts the caret at column 7 - 4 = 3, while
  // mode 1 with count 1 at column 4 gives column 5.
  const Case cases[] = {
      {"two letters at (3, 5)", {3, 5, 3, 5}, u"XY", 2, 0, u"first\r\nsecond\r\nthirdXY line\r\nlast", {3, 7, 3, 7}},
      {"a selection replaced", {2, 0, 2, 6}, u"2nd", 2, 0, u"first\r\n2nd\r\nthird line\r\nlast", {2, 3, 2, 3}},
      {"mode 0 selects the new text", {1, 0, 1, 5}, u"one", 0, 0, u"one\r\nsecond\r\nthird line\r\nlast",
       {1, 0, 1, 3}},
      {"mode 1, counts 1: the caret after the first character", {4, 4, 4, 4}, u"<a></a>", 1, 1,
       u"first\r\nsecond\r\nthird line\r\nlast<a></a>", {4, 5, 4, 5}},
      {"mode 2, count 4: the caret before the end tag", {4, 0, 4, 0}, u"<b></b>", 2, 4,
       u"first\r\nsecond\r\nthird line\r\n<b></b>last", {4, 3, 4, 3}},
      {"over lines", {1, 2, 3, 5}, u"-", 2, 0, u"fi- line\r\nlast", {1, 3, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kLines);
    auto operation = Replace(c.selection, c.text, c.mode, c.count);
    RoundTrip(*operation, kLines, c.selection, c.after, c.selectionAfter);
  }
}

TEST_F(SourceOperations, LineBreaksInTheNewTextGiveItsRange) {
  Open(kLines);
  auto operation = Replace({3, 5, 3, 5}, u"a\r\nbc");
  EXPECT_EQ(operation->NewRange(), (SrcEditRange{3, 5, 4, 2}));
  RoundTrip(*operation, kLines, {3, 5, 3, 5}, u"first\r\nsecond\r\nthirda\r\nbc line\r\nlast", {4, 2, 4, 2});
  Open(kLines);
  auto lineFeeds = Replace({1, 0, 1, 0}, u"x\ny\n");
  EXPECT_EQ(lineFeeds->NewRange(), (SrcEditRange{1, 0, 3, 0}));
}

TEST_F(SourceOperations, LeadingBackspacesReachBackBeforeTheCaret) {
  Open(kLines);
  // The first backspace takes the "s" before the caret and the second the whole line break, so the
  // old range starts at (1, 5), behind "first". The "Z" then joins the two lines.
  auto joined = Replace({2, 1, 2, 1}, u"\b\bZ");
  EXPECT_EQ(joined->OldRange(), (SrcEditRange{1, 5, 2, 1}));
  RoundTrip(*joined, kLines, {2, 1, 2, 1}, u"firstZecond\r\nthird line\r\nlast", {1, 6, 1, 6});

  Open(kLines);
  // At the start of the text there is nothing to reach back to: the backspace is dropped, the old
  // range stays empty and only the "Q" goes in.
  auto atStart = Replace({1, 0, 1, 0}, u"\bQ");
  EXPECT_EQ(atStart->OldRange(), (SrcEditRange{1, 0, 1, 0}));
  RoundTrip(*atStart, kLines, {1, 0, 1, 0}, u"Qfirst\r\nsecond\r\nthird line\r\nlast", {1, 1, 1, 1});
}

TEST_F(SourceOperations, WithoutTextOrClipboardDoChangesNothing) {
  Open(kLines);
  // With no text handed over, the fixture's clipboard has none to offer either. Do then has to
  // fail before it touches the buffer, and the state stays kNew, so the operation does not count
  // as done.
  auto operation = Replace({1, 0, 1, 0}, std::nullopt);
  EXPECT_FALSE(operation->NewText());
  EXPECT_THROW(operation->Do(), Failure*);
  EXPECT_EQ(Text(), kLines);
  EXPECT_EQ(operation->GetState(), PVOperation::kNew);
}

TEST_F(SourceOperations, ARefusedInsertionPutsTheOldTextBackAndRecordsNothing) {
  const std::u16string longLine(10235, u'x');
  const std::u16string text = longLine + u"\r\nkeep me";
  Open(text);
  // One character goes and ten come in, so the first line would grow from 10235 to 10244
  // characters. The old character has to be back after the refusal, and the second line must not
  // have suffered.
  auto operation = Replace({1, 0, 1, 1}, u"0123456789");  // the line would reach the limit
  try {
    operation->Do();
    // FAIL leaves the test at once, so the checks after the handler are reached only when the
    // insertion was refused.
    FAIL() << "the insertion was not refused";
  } catch (Failure* failure) {
    // The handler catches the base type; the cast makes sure that it is the editor's own refusal
    // with its code and not some other failure.
    auto* refusal = dynamic_cast<PVSourceEditFailure*>(failure);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetCode(), 25003);
    pvDiscardFailure(failure);
  }
  EXPECT_EQ(Text(), text);
  EXPECT_EQ(operation->GetState(), PVOperation::kNew);
}

// Names command 306 and records nothing.
class NamingRecorder : public PVMacroRecorder {
public:
  void RecordOperation(PVOperation&) override {}
  void RecordUndoRedo(PVInt32) override {}
  const PVWChar* GetCommandName(PVInt32 id) const override { return id == 306 ? u"Selection.PasteString" : u""; }
  const PVWChar* GetMacroLanguage() const override { return u"VBScript"; }
};

TEST_F(SourceOperations, PasteStringRecordsItsQuotedText) {
  NamingRecorder recorder;
  // The recorder is a local object, so the previous one has to be back before this test ends;
  // until then GetScriptText gets the command's name from it.
  PVMacroRecorder* before = pvSetMacroRecorder(&recorder);
  Open(kLines);
  auto operation = Replace({1, 0, 1, 0}, u"say \"hi\"", 2, 0, 306);
  operation->Do();
  PVWChar* statement = operation->GetScriptText();
  ASSERT_NE(statement, nullptr);
  // The statement is copied first, because its memory is released on the next line and the checks
  // still need the text.
  const std::u16string text(statement);
  pvFree(statement);
  pvSetMacroRecorder(before);
  EXPECT_NE(text.find(u"Selection.PasteString"), std::u16string::npos);
  // A quote ends the literal and is joined in as chr(34), so say "hi" becomes three parts and a
  // final chr(34), with no empty literal behind it.
  EXPECT_NE(text.find(u"\"say \"+chr(34)+\"hi\"+chr(34)"), std::u16string::npos) << "the quotes go in as chr(34)";
}

TEST_F(SourceOperations, InsertOperationPutsItsTextAtTheCaret) {
  Open(kLines);
  core_->SetSelection({2, 3, 2, 3});
  // The text comes in through the constructor here. Its four characters take the caret from column
  // 3 to column 7.
  PVSourceInsertOperation operation(20305, nullptr, core_.get(), &buffer_, u"<HR>");
  RoundTrip(operation, kLines, {2, 3, 2, 3}, u"first\r\nsec<HR>ond\r\nthird line\r\nlast", {2, 7, 2, 7});
}

TEST_F(SourceOperations, ATypingRunUndoesAndRedoesAsOne) {
  Open(kLines);
  core_->SetSelection({2, 6, 2, 6});
  // The run does not edit on its own account after Do: the core changes the text and the run is
  // told of each character, so both calls have to go in pairs or Undo would work from a wrong
  // record.
  PVSourceTypingOperation run(nullptr, core_.get(), &buffer_);
  run.Do();
  // Backspace twice over "nd", then type "cond!" and take the "!" back.
  for (int i = 0; i < 2; ++i) {
    // The character before the caret has to be read before DeleteBackward, since afterwards it is
    // gone from the line.
    const SrcEditPos caret = core_->CaretPos();
    const PVWChar taken = caret.line->text[std::size_t(caret.offset - 1)];
    core_->DeleteBackward();
    run.AddDeleted(taken);
  }
  for (const char16_t c : std::u16string(u"cond!")) {
    core_->InsertChar(c);
    run.AddTyped(c);
  }
  // This takes back a character typed in the same run, so it shortens the typed text to "cond" and
  // adds nothing to the deleted text.
  core_->DeleteBackward();
  run.AddDeleted(u'!');
  run.Finish();
  const std::u16string typed = u"first\r\nsecocond\r\nthird line\r\nlast";
  EXPECT_EQ(Text(), typed);
  // "d" was deleted before "n", yet the record reads "nd": characters taken by Backspace are put
  // in front, so that Undo can insert them in the order of the text. "seco" and "cond" then give
  // "secocond", with the caret at column 8.
  EXPECT_EQ(run.Deleted(), u"nd");
  EXPECT_EQ(run.Typed(), u"cond");

  run.Undo();
  EXPECT_EQ(Text(), kLines);
  EXPECT_EQ(Selection(), (SrcEditRange{2, 6, 2, 6}));
  run.Redo();
  EXPECT_EQ(Text(), typed);
  EXPECT_EQ(Selection(), (SrcEditRange{2, 8, 2, 8}));
}

TEST_F(SourceOperations, ATypingRunOverASelectionGivesTheSelectionBack) {
  Open(kLines);
  // The selection covers "irst", the line break and "se". Undo has to bring these back as well as
  // remove the typing, and it selects them again instead of leaving a caret.
  core_->SetSelection({1, 1, 2, 2});
  PVSourceTypingOperation run(nullptr, core_.get(), &buffer_);
  run.Do();
  core_->InsertChar(u'Z');
  run.AddTyped(u'Z');
  // The typed line feed stands in the buffer as a carriage return and a line feed, and the caret
  // goes to (2, 0), in front of what is left of the second line, "cond".
  core_->InsertChar(u'\n');
  run.AddTyped(u'\n');
  run.Finish();
  const std::u16string typed = u"fZ\r\ncond\r\nthird line\r\nlast";
  EXPECT_EQ(Text(), typed);
  run.Undo();
  EXPECT_EQ(Text(), kLines);
  EXPECT_EQ(Selection(), (SrcEditRange{1, 1, 2, 2}));
  run.Redo();
  EXPECT_EQ(Text(), typed);
  EXPECT_EQ(Selection(), (SrcEditRange{2, 0, 2, 0}));
}

TEST_F(SourceOperations, NoEditorNoOperation) {
  Open(kLines);
  // The constructor itself refuses a missing core or buffer, so no operation can exist without
  // both. The two are checked one at a time.
  EXPECT_THROW(PVSourceReplaceOperation(8, nullptr, nullptr, &buffer_), Failure*);
  EXPECT_THROW(PVSourceReplaceOperation(8, nullptr, core_.get(), nullptr), Failure*);
}

}  // namespace

TEST(SourceIndent, EachLineGainsATabOrLosesItsLeadingTabOrUpToATabOfSpaces) {
  struct Case {
    std::u16string text;
    bool outdent;
    std::u16string expected;
  } cases[] = {
      {u"a\r\nb", false, u"\ta\r\n\tb"},
      {u"a\n\nb", false, u"\ta\n\t\n\tb"},
      {u"", false, u"\t"},
      {u"   a\r\n\tb\r\n      c", true, u"a\r\nb\r\n  c"},
      {u"\t\ta", true, u"\ta"},
      {u"x  y", true, u"x  y"},
  };
  // The last argument is the tab size. With 4, an outdent takes three of three blanks but only
  // four of six, and one of two tabs; blanks inside a line stay. An indent also gives empty lines
  // a tab, and each break keeps its kind.
  for (const Case& c : cases) EXPECT_EQ(pvIndentedLines(c.text, c.outdent, 4), c.expected);
}

TEST_F(SourceOperations, IndentingSelectedLinesIsOneStepThatKeepsTheLinesSelected) {
  Open(kLines);
  // From inside the second line to the start of the fourth: lines 2 and 3.
  core_->SetSelection({2, 3, 4, 0});
  // The caller owns the operation that is handed back. An end at column 0 does not take in that
  // line, so the fourth line keeps its indentation.
  std::unique_ptr<PVSourceReplaceOperation> indent(
      pvNewSourceIndentOperation(442, nullptr, *core_, buffer_, false));
  // The selection to expect after Undo is (2, 0) to (3, 10), not the one set above: it was widened
  // to whole lines before the operation took note of it. The added tab makes the third line's end
  // column 11.
  RoundTrip(*indent, kLines, {2, 0, 3, 10}, u"first\r\n\tsecond\r\n\tthird line\r\nlast", {2, 0, 3, 11});
  std::unique_ptr<PVSourceReplaceOperation> outdent(
      pvNewSourceIndentOperation(443, nullptr, *core_, buffer_, true));
  outdent->Do();
  EXPECT_EQ(Text(), kLines);
  EXPECT_EQ(Selection(), (SrcEditRange{2, 0, 3, 10}));
}

// A printer that shows what it was handed: the indentation it was asked
// for, then the markup with its line breaks taken out.
std::u16string showFormatting(std::u16string_view markup, PVInt32 indent) {
  // Dropping the breaks shows whether a final break in a result was put back by the caller, since
  // it cannot come from this printer.
  std::u16string flat;
  for (const char16_t c : markup)
    if (c != u'\r' && c != u'\n') flat += c;
  // The indentation is written as a single digit, so this printer is fit only for indentations
  // from 0 to 9.
  return u"[" + std::u16string(1, char16_t(u'0' + indent)) + u"]" + flat;
}

TEST(SourceReformat, TheLeadingWhiteSpaceStaysAndSetsTheIndentationAndAFinalBreakStays) {
  struct Case {
    std::u16string text;
    std::u16string formatted;
  } cases[] = {
      {u"<a><b/></a>", u"[0]<a><b/></a>"},
      {u"  <a/>", u"  [2]<a/>"},
      {u"\t <a/>", u"\t [5]<a/>"},  // a tab of four, then a blank
      {u" \t<a/>", u" \t[4]<a/>"},  // a blank, then a tab to the fourth column
      {u"<a>\n</a>\n", u"[0]<a></a>\n"},
      {u"<a>\r\n", u"[0]<a>\n"},
  };
  // The leading white space is kept as it is in front of the printer's result, and only its width
  // is handed on. A final break comes back as a lone line feed, even where the text had a carriage
  // return before it.
  for (const Case& c : cases) EXPECT_EQ(pvReformatSourceText(c.text, 4, showFormatting), c.formatted);
  // A printer that gives nothing back leaves the text as it is.
  EXPECT_EQ(pvReformatSourceText(u" <a/>\n", 4, {}), u" <a/>\n");
}

TEST_F(SourceOperations, ReformattingTakesTheSelectedLinesWholeOrTheWholeText) {
  const std::u16string text = u"<a>\r\n  <b>x\r\n</b>\r\n</a>";
  Open(text);
  buffer_.SetTabSize(4);
  // From inside the second line into the third: both lines from their start.
  core_->SetSelection({2, 4, 3, 1});
  PVSourceReformatOperation lines(440, nullptr, core_.get(), &buffer_, showFormatting, false);
  lines.Do();
  EXPECT_EQ(Text(), u"<a>\r\n  [2]<b>x</b>\r\n</a>");
  EXPECT_EQ(Selection(), (SrcEditRange{2, 0, 2, 13})) << "the new text is selected";
  lines.Undo();
  EXPECT_EQ(Text(), text);
  // Undo gives back the selection as the user had it, inside the lines, although whole lines were
  // replaced.
  EXPECT_EQ(Selection(), (SrcEditRange{2, 4, 3, 1}));
  lines.Redo();
  EXPECT_EQ(Text(), u"<a>\r\n  [2]<b>x</b>\r\n</a>");

  // Without a selection 440 needs its flag; 444 takes the whole text, the
  // caret staying where it was.
  Open(text);
  core_->SetSelection({1, 1, 1, 1});
  // The refusal comes from the constructor, so there is no operation to run. The last argument is
  // the flag that allows the whole text to be taken.
  EXPECT_THROW(PVSourceReformatOperation(440, nullptr, core_.get(), &buffer_, showFormatting, false), Failure*);
  for (PVInt32 id : {440, 444}) {
    Open(text);
    core_->SetSelection({1, 1, 1, 1});
    PVSourceReformatOperation whole(id, nullptr, core_.get(), &buffer_, showFormatting, true);
    whole.Do();
    // The text starts without white space, hence the indentation 0. The printer drops all the
    // breaks, while the two blanks before "<b>" are inside the text and stay.
    EXPECT_EQ(Text(), u"[0]<a>  <b>x</b></a>") << id;
    EXPECT_EQ(Selection(), (SrcEditRange{1, 1, 1, 1}));
    EXPECT_EQ(whole.GetScriptText(), nullptr);
    whole.Undo();
    EXPECT_EQ(Text(), text);
  }
}

TEST(SourceImage, TheTagCarriesTheDeclaredAttributesWithValuesEscaped) {
  // The element names its attributes in the order source, alternative text, width, height,
  // alignment, border, but the values put the alignment before width and height. That is why "16"
  // and "8" come fourth and fifth below and still end up as width and height.
  PVSourceImageElement img{u"img", true, u"src", u"alt", u"width", u"height", u"align", u"border"};
  PVSourceImageValues values{u"a&b.png", u"say \"<hi>\"", u"", u"16", u"8", u""};
  // An attribute with an empty value is left out, here the alignment and the border. Quotes, angle
  // brackets and ampersands are escaped so that a value cannot end its attribute early.
  EXPECT_EQ(pvSourceImageTags(img, values).first,
            u"<img src=\"a&amp;b.png\" alt=\"say &quot;&lt;hi&gt;&quot;\" width=\"16\" height=\"8\"/>");
  EXPECT_EQ(pvSourceImageTags(img, values).second, u"");
  // Attributes the element does not declare stay out; a non-empty element
  // gets its end tag.
  PVSourceImageElement figure{u"graphic", false, u"fileref", u"", u"", u"", u"", u""};
  const auto tags = pvSourceImageTags(figure, values);
  EXPECT_EQ(tags.first, u"<graphic fileref=\"a&amp;b.png\">");
  EXPECT_EQ(tags.second, u"</graphic>");
}

TEST_F(SourceOperations, AnImageTakesTheSelectionsPlaceOrGoesAroundIt) {
  const PVSourceImageValues values{u"p.png", u"", u"", u"", u"", u""};
  Open(kLines);
  core_->SetSelection({2, 0, 2, 3});
  // An empty element cannot hold content, so its tag replaces "sec". The tag is 18 characters
  // long, which puts the caret at column 18.
  PVSourceImageOperation empty(20306, nullptr, core_.get(), &buffer_,
                               {u"img", true, u"src", u"", u"", u"", u"", u""}, values);
  RoundTrip(empty, kLines, {2, 0, 2, 3}, u"first\r\n<img src=\"p.png\"/>ond\r\nthird line\r\nlast", {2, 18, 2, 18});

  Open(kLines);
  core_->SetSelection({2, 0, 2, 3});
  // A non-empty element keeps the selected text as its content: the start tag is 20 characters
  // long, so "sec" moves to columns 20 to 23 and stays selected.
  PVSourceImageOperation around(20306, nullptr, core_.get(), &buffer_,
                                {u"figure", false, u"src", u"", u"", u"", u"", u""}, values);
  RoundTrip(around, kLines, {2, 0, 2, 3}, u"first\r\n<figure src=\"p.png\">sec</figure>ond\r\nthird line\r\nlast",
            {2, 20, 2, 23});
}

// Names every command by the program's table and records nothing.
class TableRecorder : public NamingRecorder {
public:
  const PVWChar* GetCommandName(PVInt32 id) const override { return PVCommandNameTable::GetName(id); }
};

TEST_F(SourceOperations, TheImageStatementCarriesItsSixValuesAsLiterals) {
  TableRecorder recorder;
  PVMacroRecorder* before = pvSetMacroRecorder(&recorder);
  Open(kLines);
  // The element declares only the source attribute, yet the statement is expected to carry all six
  // values in the order in which they were given.
  PVSourceImageOperation operation(20306, nullptr, core_.get(), &buffer_, {u"img", true, u"src", u"", u"", u"", u"", u""},
                                   {u"a\"b.png", u"alt", u"left", u"1", u"2", u"0"});
  PVWChar* statement = operation.GetScriptText();
  // The previous recorder is put back before the first assertion, so a failure there cannot leave
  // a pointer to this test's local recorder behind.
  pvSetMacroRecorder(before);
  ASSERT_NE(statement, nullptr);
  const std::u16string text(statement);
  pvFree(statement);
  EXPECT_TRUE(text.starts_with(u"Selection.InsertImage ")) << pvToUtf8(text);
  EXPECT_NE(text.find(u"\"a\"+chr(34)+\"b.png\", \"alt\", \"left\", \"1\", \"2\", \"0\""), std::u16string::npos)
      << pvToUtf8(text);
}


TEST_F(SourceOperations, WrappingPutsTextsAroundTheSelectionWhichStaysSelected) {
  struct Case {
    const char* name;
    SrcEditRange selection;
    std::u16string start, end;
    std::u16string after;
    SrcEditRange selectionAfter;
  };
  const Case cases[] = {
      {"a comment around a word", {2, 0, 2, 6}, u"<!-- ", u" -->",
       u"first\r\n<!-- second -->\r\nthird line\r\nlast", {2, 5, 2, 11}},
      {"a comment over two lines", {2, 3, 3, 5}, u"<!-- ", u" -->",
       u"first\r\nsec<!-- ond\r\nthird --> line\r\nlast", {2, 8, 3, 5}},
      {"a start text with a line break", {1, 0, 1, 5}, u"<a>\r\n", u"</a>",
       u"<a>\r\nfirst</a>\r\nsecond\r\nthird line\r\nlast", {2, 0, 2, 5}},
      {"around an empty selection", {4, 2, 4, 2}, u"<?", u"?>", u"first\r\nsecond\r\nthird line\r\nla<?" u"?>st",
       {4, 4, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kLines);
    core_->SetSelection(c.selection);
    PVSourceWrapOperation operation(20310, nullptr, core_.get(), &buffer_);
    // Both texts have to be set before Do, which puts them in; Redo then uses the same texts
    // again.
    operation.SetStartText(c.start);
    operation.SetEndText(c.end);
    operation.Do();
    EXPECT_EQ(Text(), c.after);
    EXPECT_EQ(Selection(), c.selectionAfter);
    operation.Undo();
    EXPECT_EQ(Text(), kLines);
    EXPECT_EQ(Selection(), c.selection);
    operation.Redo();
    EXPECT_EQ(Text(), c.after);
    EXPECT_EQ(Selection(), c.selectionAfter);
  }
}

TEST_F(SourceOperations, TagsAreFormattedAndLinksEscapeTheirTargets) {
  TableRecorder recorder;
  PVMacroRecorder* before = pvSetMacroRecorder(&recorder);
  // A missing statement becomes "(none)", which tells it apart from an empty one in a failed
  // comparison.
  const auto statement = [](PVOperation& operation) {
    PVWChar* text = operation.GetScriptText();
    std::u16string copy = text ? text : u"(none)";
    pvFree(text);
    return copy;
  };
  Open(kLines);
  core_->SetSelection({2, 0, 2, 6});
  // The brackets show that the printer is called once for the start tag and once for the end tag,
  // and not for the selected text between them.
  PVSourceTagWrapOperation element(209, nullptr, core_.get(), &buffer_,
                                   [](std::u16string_view tag, PVInt32) { return u"[" + std::u16string(tag) + u"]"; });
  // The element name is used for the statement, not for the markup, so it has to be set in
  // addition to the two tags.
  element.SetElementName(u"emphasis");
  element.SetStartText(u"<emphasis>");
  element.SetEndText(u"</emphasis>");
  element.Do();
  EXPECT_EQ(Text(), u"first\r\n[<emphasis>]second[</emphasis>]\r\nthird line\r\nlast");
  EXPECT_EQ(statement(element), u"Selection.InsertElementWithRequired \"emphasis\"");

  // A target holding a quote changes neither the markup nor the macro.
  for (const auto& [frame, tag] : {std::pair<std::optional<std::u16string>, std::u16string>{
                                       std::nullopt, u"<A HREF=\"a&quot;b&lt;&amp;\">"},
                                   {u"main", u"<A HREF=\"a&quot;b&lt;&amp;\" TARGET=\"main\">"}}) {
    Open(kLines);
    core_->SetSelection({1, 0, 1, 5});
    PVSourceLinkOperation link(20308, nullptr, core_.get(), &buffer_);
    // Without a frame the TARGET attribute is left out altogether instead of being written empty.
    // The target is escaped twice in different ways: as an attribute value in the tag and as a
    // quoted argument in the statement.
    link.SetLink(u"a\"b<&", frame);
    link.Do();
    EXPECT_EQ(Text(), tag + u"first</A>\r\nsecond\r\nthird line\r\nlast");
    const std::u16string recorded = statement(link);
    EXPECT_TRUE(recorded.starts_with(u"Selection.InsertLink \"a\"+chr(34)+\"b\""))
        << "the quote in the target goes in as chr(34)";
  }

  const struct {
    PVInt32 id;
    std::u16string expected;
  } fonts[] = {
      {363, u"Selection.Font.Name = \"Courier\""},
      {20403, u"Selection.Font.Bold = 3 'pvToggle"},
      {20506, u"Selection.InsertForm 0 'pvForm"},
  };
  // Nothing is performed here; the statement follows from the command and its arguments. The same
  // "Courier" is set for each command, but only the font name uses it: the toggle has a fixed 3
  // and the form a fixed 0.
  for (const auto& f : fonts) {
    PVSourceWrapOperation font(f.id, nullptr, core_.get(), &buffer_);
    font.SetArguments(std::nullopt, u"Courier");
    EXPECT_EQ(statement(font), f.expected);
  }
  pvSetMacroRecorder(before);
}

TEST_F(SourceOperations, ADraggedSelectionMovesAsOneStepAndStaysSelected) {
  struct Case {
    const char* name;
    SrcEditRange selection;
    PVInt32 line, offset;
    std::u16string after;
    SrcEditRange selectionAfter;
  };
  const Case cases[] = {
      {"back to an earlier line", {3, 0, 3, 5}, 1, 0, u"thirdfirst\r\nsecond\r\n line\r\nlast", {1, 0, 1, 5}},
      {"on to a later line", {1, 0, 1, 5}, 4, 4, u"\r\nsecond\r\nthird line\r\nlastfirst", {4, 4, 4, 9}},
      {"over a line end", {1, 3, 2, 2}, 3, 0, u"fircond\r\nst\r\nsethird line\r\nlast", {2, 0, 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kLines);
    core_->SetSelection(c.selection);
    std::unique_ptr<PVSourceReplaceOperation> move(
        pvNewSourceMoveOperation(450, nullptr, *core_, buffer_, c.line, c.offset));
    ASSERT_NE(move, nullptr);
    move->Do();
    EXPECT_EQ(Text(), c.after);
    EXPECT_EQ(Selection(), c.selectionAfter);
    // One Undo has to restore both places, the one the text came from and the one it went to,
    // since the move is a single replacement.
    move->Undo();
    EXPECT_EQ(Text(), kLines);
    EXPECT_EQ(Selection(), c.selection);
    move->Redo();
    EXPECT_EQ(Text(), c.after);
  }
  Open(kLines);
  core_->SetSelection({2, 1, 2, 4});
  // The drop position (2, 2) lies between (2, 1) and (2, 4). There is nothing to move, so no
  // operation is created and a caller has to expect null.
  EXPECT_EQ(pvNewSourceMoveOperation(450, nullptr, *core_, buffer_, 2, 2), nullptr) << "inside itself";
}

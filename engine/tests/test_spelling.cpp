// The spelling tool over a small Hunspell dictionary made here: the walk over
// the words of a document (a word cut by inline markup or a reference is one
// word, code elements are not read), the session's answers, changes as one
// undo step, the user's word list, and the host's readiness.
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pveditcommands.h"
#include "engine/host/pvengine.h"
#include "engine/host/pvwritingtoolshost.h"
#include "engine/host/spelling/pvspellingclient.h"
#include "engine/host/spelling/pvspellingpass.h"
#include "engine/host/spelling/pvspellingsession.h"
#include "engine/tests/engine_startup_fixture.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Every document here shares one small document type.
std::string doc(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [<!ELEMENT doc (p|code)*><!ELEMENT p (#PCDATA|em|b)*>"
         "<!ELEMENT code (#PCDATA)><!ELEMENT em (#PCDATA)><!ELEMENT b (#PCDATA)><!ENTITY e 'e'>]>"
         "<doc>" + body + "</doc>";
}

// Every word ends in a newline, the last one too, because WriteDictionary takes the number of
// newlines as the word count.
constexpr char kWords[] = "the\nword\nwords\nhere\nnext\ncafé\nsentence\na\nin\nis\ncode\nthis\n";

// Gives each test an engine, an editor and a small dictionary in the fixture's directory. Load has
// to run before Words or a session's search, since both work through client_, which Load creates.
class SpellingTest : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    engine_ = std::make_unique<PVEngine>(&host_);
    dictionaryDir_ = dir_ + "/hunspell";
    std::filesystem::create_directories(dictionaryDir_);
    WriteDictionary("xx_TEST", kWords);
    userWordsPath_ = dir_ + "/config/quenta/spelling-words.txt";
  }
  void TearDown() override {
    // The client is built on editor_ and goes first. The proofing host is global, so it is removed
    // here as well, or a later test would find the one this test installed.
    client_.reset();
    pvSetProofingHost(nullptr);
    engine_.reset();
    EngineStartupTest::TearDown();
  }

  // Writes the pair of files Hunspell expects: the .aff with the encoding and the letters to try
  // for suggestions, the .dic with the word count on its first line and then one word per line.
  void WriteDictionary(const std::string& name, const std::string& words) {
    std::ofstream(dictionaryDir_ + "/" + name + ".aff") << "SET UTF-8\nTRY esiarntolcdugmphbyfvkwzéxqj\n";
    const auto count = std::count(words.begin(), words.end(), '\n');
    std::ofstream(dictionaryDir_ + "/" + name + ".dic") << count << "\n" << words;
  }
  PVDictionaryFiles Dictionary() const {
    return {dictionaryDir_ + "/xx_TEST.aff", dictionaryDir_ + "/xx_TEST.dic"};
  }
  // Every session opens the dictionary and the user's list afresh from the same paths, so a second
  // session sees only what the first one saved to disk.
  PVSpellingSession MakeSession() const {
    return PVSpellingSession(PVSpeller::Open(Dictionary()), PVUserWords(userWordsPath_));
  }
  // The client is replaced along with the document, so that no walk position from an earlier
  // document is carried over.
  void Load(const std::string& markup, std::set<std::u16string> skipped = {}) {
    edtest::load(editor_, markup);
    client_ = std::make_unique<PVSpellingClient>(editor_, std::move(skipped));
  }
  std::vector<PVFoundWord> Words() {
    std::vector<PVFoundWord> words;
    // The callback returns false to let the walk go on, so the walk reaches the end of the
    // document and every word is collected.
    client_->Walk(true, [&](const PVFoundWord& word) {
      words.push_back(word);
      return false;
    });
    return words;
  }
  std::string Now() { return edtest::written(*editor_.GetDocument()); }
  bool Undo() {
    PVCommand command(PVOperation::kUndoCommand, nullptr);
    return pvDispatchCommand(editor_, command);
  }

  std::unique_ptr<PVEngine> engine_;
  PVDocEditor editor_;
  std::unique_ptr<PVSpellingClient> client_;
  std::string dictionaryDir_, userWordsPath_;
};

std::vector<std::string> textsOf(const std::vector<PVFoundWord>& words) {
  std::vector<std::string> texts;
  for (const PVFoundWord& word : words) texts.push_back(pvToUtf8(word.text));
  return texts;
}

TEST_F(SpellingTest, TheWalkJoinsTextAcrossInlineMarkupAndReferencesAndSkipsCode) {
  Load(doc("<p>Once. The mis<em>spelt</em> word caf&e; and caf&#233; &amp; R2D2 1.5.</p><code>zzqx</code><p>next</p>"
           "<p><b>in</b><b>line</b></p>"),
       {u"code"});
  // "R2D2", "1.5" and the ampersand are passed over as no words to check. The two adjacent b
  // elements give "in" and "line" as two words, while "mis" and the em after it give one.
  const std::vector<PVFoundWord> words = Words();
  EXPECT_EQ(textsOf(words), (std::vector<std::string>{"Once", "The", "misspelt", "word", "cafe", "and", "café", "next", "in",
                                                      "line"}));
  ASSERT_EQ(words.size(), 10u);
  // One piece is "mis" in the paragraph's own text, the other "spelt" inside the em.
  EXPECT_EQ(words[2].pieces.size(), 2u);
  EXPECT_TRUE(words[2].changeable);
  EXPECT_FALSE(words[4].changeable) << "the e comes from an entity";
  EXPECT_FALSE(words[6].changeable) << "the é is a character reference";
  EXPECT_EQ(pvToUtf8(words[2].sentence), "The misspelt word cafe and café & R2D2 1.5.");
  // The sentence starts after "Once. ", so "The " puts the word at offset 4. The offset counts in
  // the joined sentence text and not in a single text node.
  EXPECT_EQ(words[2].offsetInSentence, 4u);
}

TEST_F(SpellingTest, IgnoreAllHoldsUntilTheSessionEnds) {
  Load(doc("<p>a wrod in this sentense.</p><p>the wrod here</p>"));
  PVSpellingSession session = MakeSession();
  // True starts the search at the beginning of the document, false goes on from where the last one
  // stopped.
  auto found = session.FindNext(*client_, true);
  ASSERT_TRUE(found);
  EXPECT_EQ(pvToUtf8(found->text), "wrod");
  const std::vector<std::u16string> suggestions = session.Suggest(found->text);
  ASSERT_FALSE(suggestions.empty());
  EXPECT_EQ(pvToUtf8(suggestions.front()), "word");
  session.IgnoreAll(found->text);
  found = session.FindNext(*client_, false);
  ASSERT_TRUE(found);
  EXPECT_EQ(pvToUtf8(found->text), "sentense");
  EXPECT_FALSE(session.FindNext(*client_, false)) << "the second wrod is ignored too";
  // The ignored words belong to the session's run and not to the document: once it ends, a search
  // from the start stops at the first "wrod" again.
  session.EndSession();
  found = session.FindNext(*client_, true);
  ASSERT_TRUE(found);
  EXPECT_EQ(pvToUtf8(found->text), "wrod");
}

TEST_F(SpellingTest, ChangeReplacesAWordCutByMarkupAsOneUndoStep) {
  Load(doc("<p>a <em>sen</em>tense here</p>"));
  const std::string before = Now();
  PVSpellingSession session = MakeSession();
  const auto found = session.FindNext(*client_, true);
  ASSERT_TRUE(found);
  ASSERT_EQ(pvToUtf8(found->text), "sentense");
  ASSERT_TRUE(session.Change(*client_, *found, u"sentence"));
  // The whole replacement goes into the first piece, inside the em, and the rest of the old word,
  // "tense", is taken out of the text after it. These are two edits in two nodes, yet the single
  // Undo below has to bring back both.
  EXPECT_NE(Now().find("<p>a <em>sentence</em> here</p>"), std::string::npos) << Now();
  EXPECT_FALSE(session.FindNext(*client_, false));
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Now(), before);
}

TEST_F(SpellingTest, ChangeAllReplacesEveryCheckedOccurrenceAsOneUndoStep) {
  Load(doc("<p>wrod a wrod</p><code>wrod</code><p>the wrod</p>"), {u"code"});
  const std::string before = Now();
  PVSpellingSession session = MakeSession();
  const auto found = session.FindNext(*client_, true);
  ASSERT_TRUE(found);
  ASSERT_TRUE(session.ChangeAll(*client_, *found, u"words"));
  // The "wrod" in the code element stays, since the client was loaded with code as a skipped
  // element and ChangeAll keeps to the words the walk offers.
  EXPECT_NE(Now().find("<p>words a words</p><code>wrod</code><p>the words</p>"), std::string::npos) << Now();
  const PVCaretPos* caret = editor_.GetSelection();
  // The first word starts its paragraph and "words" has five letters, so the caret stands at 0 +
  // 5, although a later paragraph was changed too.
  EXPECT_EQ(caret->GetStart(), 5u) << "the caret follows the first replaced word";
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Now(), before);
}

TEST_F(SpellingTest, APassLooksAgainWhenTheDocumentChangedUnderIt) {
  Load(doc("<p>a wrod in this sentense</p>"));
  PVSpellingSession session = MakeSession();
  PVSpellingPass pass(session);
  // Start already moves to the first misspelled word, so Current and Suggestions can be read at
  // once.
  pass.Start(*client_);
  ASSERT_TRUE(pass.Current());
  EXPECT_EQ(pvToUtf8(pass.Current()->text), "wrod");
  ASSERT_FALSE(pass.Suggestions().empty());

  // The author types before the word while the window stays open.
  editor_.SetSelection(PVCaretPos(PVSpan(pass.Current()->pieces.front().node, 0, 0), &editor_, false));
  PVCommand typed(pvcmd::kPasteStringAsText, nullptr);
  typed.SetString(u"the ");
  ASSERT_TRUE(pvDispatchCommand(editor_, typed));
  const std::string edited = Now();
  // Change reports true here without replacing anything: it notices that the found position no
  // longer fits the text and searches again, which leaves "wrod" as the current word.
  EXPECT_TRUE(pass.Change(u"word"));
  EXPECT_EQ(Now(), edited) << "the stale word is not replaced";
  ASSERT_TRUE(pass.Current());
  // "wrod" stood at offset 2, after "a ", and the four characters of "the " typed before it move
  // it to 6.
  EXPECT_EQ(pass.Current()->pieces.front().start, 6u) << "found again where it is now";

  // The position is fresh now, so the same call replaces the word and goes on to the next
  // misspelled one.
  EXPECT_TRUE(pass.Change(u"word"));
  EXPECT_NE(Now().find("<p>the a word in this sentense</p>"), std::string::npos) << Now();
  ASSERT_TRUE(pass.Current());
  EXPECT_EQ(pvToUtf8(pass.Current()->text), "sentense");
  pass.Ignore();
  EXPECT_FALSE(pass.Current()) << "the document's end";
}

TEST_F(SpellingTest, AddedWordsPersistInTheUserList) {
  Load(doc("<p>the quenta word</p>"));
  {
    PVSpellingSession session = MakeSession();
    const auto found = session.FindNext(*client_, true);
    ASSERT_TRUE(found);
    EXPECT_TRUE(session.AddToUserWords(found->text));
    // The added word counts as correct at once in the same session, even for a search from the
    // start.
    EXPECT_FALSE(session.FindNext(*client_, true));
  }
  std::ifstream in(userWordsPath_);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "quenta");
  // The first session is gone by now, so this one can know "quenta" only from the file.
  PVSpellingSession later = MakeSession();
  EXPECT_FALSE(later.FindNext(*client_, true));
}

TEST_F(SpellingTest, DocBookDocumentsLeaveTheirCodeElementsUnchecked) {
  edtest::open(editor_, "/usr/share/doc/docbook-xml/examples/test-4.5.xml");
  const std::set<std::u16string> skipped = pvSpellingSkippedElements(editor_);
  for (const char16_t* name : {u"programlisting", u"literal", u"code"}) EXPECT_TRUE(skipped.count(name));
  Load(doc("<p>plain</p>"));
  // This document type declares a code element too, yet nothing is skipped: the element's name
  // alone does not exclude it.
  EXPECT_TRUE(pvSpellingSkippedElements(editor_).empty());
}

TEST_F(SpellingTest, TheDictionaryComesFromTheSettingTheLocaleOrEnUs) {
  WriteDictionary("de_CH", "wort\n");
  WriteDictionary("en_US", "word\n");
  struct Case {
    const char* setting;
    const char* locale;
    const char* expected;
  };
  // The setting is tried first, then the locale without its encoding and modifier
  // ("de_CH.UTF-8@euro" becomes "de_CH"), then en_US. The last three cases have no match for
  // either, so they end at en_US.
  for (const Case& c : {Case{"xx_TEST", "de_CH.UTF-8", "xx_TEST"}, Case{"", "de_CH.UTF-8@euro", "de_CH"},
                        Case{"missing", "fr_FR.UTF-8", "en_US"}, Case{"", "C", "en_US"},
                        Case{"../etc/passwd", "", "en_US"}}) {
    // The first directory does not exist and is passed over, so the search goes on to the second.
    const auto files = pvFindSpellingDictionary(c.setting, c.locale, {dir_ + "/none", dictionaryDir_});
    ASSERT_TRUE(files) << c.setting;
    EXPECT_EQ(files->words, dictionaryDir_ + "/" + c.expected + ".dic") << c.setting << " " << c.locale;
  }
  // Without any dictionary, not even en_US, the result is empty.
  EXPECT_FALSE(pvFindSpellingDictionary("", "", {dir_ + "/none"}));
}

TEST_F(SpellingTest, TheHostIsReadyOnlyWithADictionaryAndServesTheSpellingToolAlone) {
  pvSetProofingHost(std::make_unique<PVProofingHost>(nullptr, std::nullopt, userWordsPath_));
  // 139 and 20818 become available below once there is a dictionary; 20804 and 20820 stay disabled
  // even then.
  for (int command : {139, 20804, 20818, 20820}) EXPECT_FALSE(pvProofingCommandEnabled(command)) << command;
  EXPECT_FALSE(pvRunProofingTool(1, &editor_));
  EXPECT_EQ(pvProofingLastOutcome(), PVProofingHost::kNotReady);
  EXPECT_TRUE(ui_.shown().empty()) << "a missing dictionary is no error";

  pvSetProofingHost(std::make_unique<PVProofingHost>(nullptr, Dictionary(), userWordsPath_));
  EXPECT_TRUE(pvProofingCommandEnabled(139));
  EXPECT_TRUE(pvProofingCommandEnabled(20818));
  EXPECT_FALSE(pvProofingCommandEnabled(20804));
  EXPECT_FALSE(pvProofingCommandEnabled(20820));

  // The editor is on the heap so that it can be destroyed before the host, which the end of the
  // test needs.
  auto editor = std::make_unique<PVDocEditor>();
  edtest::load(*editor, doc("<p>wrod</p>"));
  for (const PVInt32 command : {20818, 139}) {
    PVCommand spelling(command, nullptr);
    EXPECT_TRUE(pvDispatchCommand(*editor, spelling)) << command;
    EXPECT_NE(pvProofingHost()->GetClient(editor.get()), nullptr);
    EXPECT_EQ(pvProofingHost()->GetFrameEditor(), editor.get()) << command;
    // The update clears the frame's editor, so in the second round the other command has to set it
    // again by itself.
    pvProofingUpdate(&editor_);
    EXPECT_EQ(pvProofingHost()->GetFrameEditor(), nullptr) << "another document became active";
  }
  const PVDocEditor* closed = editor.get();
  editor.reset();
  EXPECT_EQ(pvProofingHost()->GetClient(closed), nullptr) << "the closed editor's client is detached";
}

}  // namespace

// The spelling window on Debian's DocBook sample with a misspelt word added
// to a paragraph: Tools > Spelling opens it on that word with suggestions
// (code in a programlisting is never offered), Change replaces the word and
// one undo brings it back; closing the window ends the session.
#include "base/commands/pvoperation.h"
#include "engine/host/pvwritingtoolshost.h"
#include "shell/wx/dialogs/pvwxspellingwindow.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/tests/gui/authorfixture.h"

#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr const char* kSample = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";
constexpr int kSpelling = 20818;

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the spelling window over a copy of the sample with one misspelt word in text and one
// unknown word in code.
class SpellingWindowTest : public AuthorRoadTest {
protected:
  void SetUp() override {
    AuthorRoadTest::SetUp();
    std::string book = readFile(kSample);
    // The 5 is the length of "\nfoo\n". If the sample lacks that text, find gives npos and replace
    // throws, so the test cannot go on with an unchanged book.
    book.replace(book.find("\nfoo\n"), 5, "\nA paragrahp here.\n");
    // Replacing 0 characters inserts the listing in front of the table.
    book.replace(book.find("<informaltable>"), 0, "<programlisting>zzqwx</programlisting>\n");
    std::ofstream(dir_ + "/misspelt.xml", std::ios::binary) << book;
    StartWith(dir_ + "/misspelt.xml", "book.xml");
    const auto dictionary = pvFindSpellingDictionary("en_US", "", pvSystemDictionaryFolders());
    ASSERT_TRUE(dictionary) << "hunspell-en-us is installed by scripts/install-deps.sh";
    // The host is built on frame_, so it is made after StartWith.
    pvSetProofingHost(std::make_unique<PVProofingHost>(frame_, dictionary, dir_ + "/words.txt"));
    pvSetProofingFrameMaker([this](PVProofingHost& host) { return pvMakeWxSpellingFrame(host, frame_); });
  }
  void TearDown() override {
    // The host and the frame maker both refer to frame_, so they are removed before the base class
    // tears down.
    pvSetProofingHost(nullptr);
    pvSetProofingFrameMaker(nullptr);
    AuthorRoadTest::TearDown();
  }
  // Returns null when no spelling window is among the top-level windows.
  static PVWxSpellingWindow* Window() {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* spelling = dynamic_cast<PVWxSpellingWindow*>(window)) return spelling;
    return nullptr;
  }
  static void Press(PVWxSpellingWindow& window, const wxString& label) {
    // The buttons are children of the window's first child, not of the window itself.
    wxWindowList children = window.GetChildren().GetFirst()->GetData()->GetChildren();
    for (wxWindow* child : children) {
      // The label is compared with its mnemonic sign, hence "&Change" but plain "Close".
      if (child->GetLabel() != label) continue;
      wxCommandEvent click(wxEVT_BUTTON, child->GetId());
      click.SetEventObject(child);
      child->ProcessWindowEvent(click);
      pvguitest::PumpEvents();
      return;
    }
    ADD_FAILURE() << "no button " << label;
  }
  // Goes through File > Save and reads the file back, so the checks see what reaches the disk.
  std::string Saved() {
    Choose(57603);  // File > Save
    return readFile(path_);
  }
};

TEST_F(SpellingWindowTest, OpensOnTheMisspeltWordChangesItAndOneUndoRestoresIt) {
  Choose(kSpelling);
  PVWxSpellingWindow* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsShown());
  EXPECT_EQ(window->GetSentence()->GetValue(), "A paragrahp here.");
  ASSERT_GT(window->GetSuggestions()->GetCount(), 0u);
  EXPECT_EQ(window->GetChangeTo()->GetValue(), "paragraph");
  EXPECT_TRUE(pvguitest::SaveScreenshot(*window, "spelling-window").size());

  Press(*window, "&Change");
  EXPECT_NE(Saved().find("A paragraph here."), std::string::npos);
  // The listing lies outside the corrected paragraph, so this shows that the session did not move
  // on to it.
  EXPECT_EQ(window->GetSentence()->GetValue().Find("zzqwx"), wxNOT_FOUND) << "code is not checked";

  Press(*window, "Close");
  EXPECT_FALSE(window->IsShown());
  EXPECT_EQ(pvProofingHost()->GetFrameEditor(), nullptr);

  // The undo is chosen after the window has closed, so the change must outlast the spelling
  // session in the document's history.
  Choose(PVOperation::kUndoCommand);
  EXPECT_NE(Saved().find("A paragrahp here."), std::string::npos);
}

}  // namespace

// The import's windows: the document chooser typed into, the progress
// dialog with its Cancel, and the user's clipboard left alone when a
// script saves a copied picture.
#include "platform/com/pvbstr.h"
#include "platform/guitest/pvguitest.h"
#include "platform/text/pvutf.h"
#include "wordimport/chooser/pvwordopenui.h"
#include "wordimport/model/pvwordpictureslot.h"
#include "wordimport/script/pvscriptglobals.h"
#include "wordimport/walker/pvwordcall.h"
#include "wordimport/wx/pvwximport.h"
#include "wordimport/wx/pvwximportprogress.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// True only when the command exits with status 0, so a search that finds no window counts as false
// and can be polled.
bool xdotool(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

// Once the toolkit's chooser titled `title` shows, types the path into its
// location field and presses Return, or presses Escape for no path.
void answerChooser(const std::string& title, const std::string& path, const std::string& screenshot) {
  // Choose blocks in a modal dialog, so the answer has to be queued beforehand; the dialog's own
  // event loop then runs it. The strings are captured by value because the caller's temporaries
  // are gone by then.
  wxTheApp->CallAfter([title, path, screenshot] {
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return xdotool("search --onlyvisible --name '" + title + "' >/dev/null"); }));
    pvguitest::WaitUntilShownWindowsPainted();
    GList* windows = gtk_window_list_toplevels();
    // The chooser is a native GTK dialog, so it is looked up among GTK's toplevels to take its
    // screenshot.
    for (GList* item = windows; item; item = item->next)
      if (GTK_IS_FILE_CHOOSER_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data))) {
        EXPECT_FALSE(pvguitest::SaveToolkitScreenshot(item->data, screenshot).empty());
        break;
      }
    // Frees just the list; the windows in it belong to GTK.
    g_list_free(windows);
    if (path.empty()) {
      ASSERT_TRUE(xdotool("key Escape"));
      pvguitest::PumpEvents();
      return;
    }
    // Ctrl+L opens the location field of GTK's chooser, so the typed text is taken as a path.
    // Events are pumped after each step so that the dialog has handled one key command before the
    // next arrives.
    ASSERT_TRUE(xdotool("key --clearmodifiers ctrl+l"));
    pvguitest::PumpEvents();
    ASSERT_TRUE(xdotool("type --delay 20 '" + path + "'"));
    pvguitest::PumpEvents();
    ASSERT_TRUE(xdotool("key Return"));
    pvguitest::PumpEvents();
  });
}

// Runs the chooser twice on the same object: the first answer sets file, path and title, and the
// second, cancelled, must return false and leave the earlier file and title in place.
TEST(WordImportWindows, TheChooserSplitsTheTypedPathAndCancelKeepsIt) {
  pvInstallWxImport();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qn-word-chooser";
  std::filesystem::create_directories(folder);
  const std::filesystem::path report = folder / "report.docx";
  // The chooser accepts existing files only, so the document must be on disk first; the temporary
  // stream closes it at the end of this statement.
  std::ofstream(report) << "a document";
  PVComPtr<WordOpen> chooser(new WordOpen());
  chooser->AddRef();
  // Must come before Choose, which doesn't return until the dialog is answered.
  answerChooser("Select File to Open", report.string(), "wordimport_chooser");
  EXPECT_TRUE(chooser->Choose());
  EXPECT_EQ(pvWordText(chooser.Get(), u"file"), pvFromUtf8(report.string()));
  EXPECT_EQ(pvWordText(chooser.Get(), u"path"), pvFromUtf8(folder.string()));
  EXPECT_EQ(pvWordText(chooser.Get(), u"title"), u"report.docx");

  // An empty path makes the helper press Escape.
  answerChooser("Select File to Open", "", "wordimport_chooser_cancel");
  EXPECT_FALSE(chooser->Choose());
  EXPECT_EQ(pvWordText(chooser.Get(), u"file"), pvFromUtf8(report.string()));
  EXPECT_EQ(pvWordText(chooser.Get(), u"title"), u"report.docx");
  std::filesystem::remove_all(folder);
}

// Drives the dialog through the public progress calls, then reads the result back from the real wx
// controls. With a range of 0 to 4 and position 1, the paragraph label must read "1 of 4
// Paragraphs Processed", though the test never sets that text itself.
TEST(WordImportWindows, TheProgressDialogCountsParagraphsAndNotesCancel) {
  std::unique_ptr<PVImportProgress> progress = pvMakeWxImportProgress(nullptr);
  progress->SetRange(0, 4);
  progress->SetCaption(u"Processing t.docx...");
  progress->SetStatic(PVImportProgress::kItemStatic, u"Processed:Paragraph");
  progress->SetPosition(1);
  pvguitest::WaitUntilShownWindowsPainted();
  wxDialog* dialog = nullptr;
  // The progress object doesn't expose its window, so the search goes backwards through the
  // top-level windows and takes the most recently added dialog.
  for (auto node = wxTopLevelWindows.GetLast(); node && !dialog; node = node->GetPrevious())
    dialog = dynamic_cast<wxDialog*>(node->GetData());
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->GetTitle(), "Processing t.docx...");
  auto* count = dynamic_cast<wxStaticText*>(dialog->FindWindow(PVImportProgress::kParagraphsStatic));
  ASSERT_TRUE(count);
  EXPECT_EQ(count->GetLabel(), "1 of 4 Paragraphs Processed");
  EXPECT_FALSE(pvguitest::SaveScreenshot(*dialog, "wordimport_progress").empty());
  EXPECT_FALSE(progress->CancelPending());
  // Sends the button event straight to the dialog's handler, with the id the Cancel binding
  // listens for, so neither a mouse nor a running event loop is needed.
  wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
  click.SetEventObject(dialog->FindWindow(wxID_CANCEL));
  dialog->GetEventHandler()->ProcessEvent(click);
  EXPECT_TRUE(dialog->IsShown()) << "Cancel only notes the click";
  EXPECT_TRUE(progress->CancelPending());
  // Reading the request also clears it, so a caller has to act on the first true.
  EXPECT_FALSE(progress->CancelPending()) << "the click is seen once";
}

// Puts text on the real clipboard, saves a picture from the import's own slot, then checks that
// the text survived. This shows that the script call works from the slot and doesn't overwrite the
// system clipboard.
TEST(WordImportWindows, SavingACopiedPictureLeavesTheClipboardAlone) {
  pvInstallWxImport();
  ASSERT_TRUE(wxTheClipboard->Open());
  // The clipboard takes ownership of the data object, so the test must not delete it.
  wxTheClipboard->SetData(new wxTextDataObject("the user's text"));
  wxTheClipboard->Close();

  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qn-word-picture";
  std::filesystem::create_directories(folder);
  PVComPtr<ScriptGlobals> globals(new ScriptGlobals());
  globals->AddRef();
  // Stands in for an earlier copy: a media type with its bytes. The bytes needn't be a real
  // metafile for this test.
  pvWordPictureSlot() = {"image/x-wmf", "metafile"};
  VARIANT name;
  VariantInit(&name);
  name.vt = VT_BSTR;
  name.bstrVal = pvAllocBstr(pvFromUtf8((folder / "pic.BMP").string()));
  PVWordValue written;
  pvWordInvoke(globals.Get(), u"copyClipboardGraphicToFile", DISPATCH_METHOD, {name}, &written);
  // The extension follows the picture's media type and not the name asked for: pic.BMP with
  // image/x-wmf is written as pic.wmf, and the call returns the path really used.
  EXPECT_EQ(pvBstrView(written.Get().bstrVal), pvFromUtf8((folder / "pic.wmf").string()));
  // Saving uses up the slot, so its media type is empty afterwards.
  EXPECT_TRUE(pvWordPictureSlot().mediaType.empty());

  ASSERT_TRUE(wxTheClipboard->Open());
  wxTextDataObject text;
  EXPECT_TRUE(wxTheClipboard->GetData(text));
  wxTheClipboard->Close();
  EXPECT_EQ(text.GetText(), "the user's text");
  std::filesystem::remove_all(folder);
}

}  // namespace

/*
 * Opens the real modal dialogs and answers them from inside. A modal call does not return until
 * the dialog closes, so each test first queues its answer with CallAfter and then makes the call,
 * whose event loop runs the queued steps. The colour chooser is answered with wx events; the
 * toolkit's file and folder choosers get key strokes through xdotool, which needs an X display.
 * The placement test is plain arithmetic and opens nothing.
 */
#include "macrodialogs/wx/pvwxcolorchooserdialog.h"
#include "macrodialogs/wx/pvwxfiledialogs.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// The top-level window shown last.
wxTopLevelWindow* shownDialog() {
  for (auto node = wxTopLevelWindows.GetLast(); node; node = node->GetPrevious()) {
    auto* window = dynamic_cast<wxTopLevelWindow*>(node->GetData());
    // Hidden windows are passed over, so null means that nothing is on the screen yet and
    // whenShown goes on waiting.
    if (window && window->IsShown()) return window;
  }
  return nullptr;
}

// Runs `act` once the modal dialog that the call opens is on the screen.
void whenShown(std::function<void(wxTopLevelWindow&)> act) {
  // `act` is copied into the lambda because whenShown returns before the lambda runs.
  wxTheApp->CallAfter([act] {
    wxTopLevelWindow* dialog = nullptr;
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return (dialog = shownDialog()) != nullptr; }));
    pvguitest::WaitUntilShownWindowsPainted();
    act(*dialog);
  });
}

void press(wxWindow& dialog, int id) {
  // The click goes straight to the dialog with the button as its source, so neither the pointer
  // nor the keyboard focus matters. It is handled before press returns.
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(dialog.FindWindow(id));
  dialog.GetEventHandler()->ProcessEvent(click);
}

// The string goes through a shell, so callers quote their own text and may redirect output. A
// search that matches no window exits with a failure, which lets chooseByTyping poll with it.
bool xdotool(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

TEST(ExtrasDialogs, TheColourChooserAnswersTheColourItOpenedWith) {
  whenShown([](wxTopLevelWindow& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Choose Color");
    EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "pvextras_color_chooser").empty());
    press(dialog, wxID_OK);
  });
  const auto chosen = pvRunWxColorChooser(nullptr, PVColorEntry(255, 128, 0));
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, PVColorEntry(255, 128, 0));

  // Cancel must give an empty optional and not the initial colour.
  whenShown([](wxTopLevelWindow& dialog) { static_cast<wxDialog&>(dialog).EndModal(wxID_CANCEL); });
  EXPECT_FALSE(pvRunWxColorChooser(nullptr, PVColorEntry(1, 2, 3)).has_value());
}

TEST(ExtrasDialogs, PreviewPlacementKeepsTheAspectAndCentres) {
  // (172 - 32) / 2 = 70 and (248 - 32) / 2 = 108; the image fits, so its size stays.
  const PVPreviewPlacement small = pvPlacePreview(32, 32, 172, 248);
  EXPECT_EQ(small.width, 32);
  EXPECT_EQ(small.x, 70);
  EXPECT_EQ(small.y, 108);
  // The width is the tighter side: 100 / 1000 = 0.1 against 200 / 500 = 0.4, leaving (200 - 50) /
  // 2 = 75 above.
  const PVPreviewPlacement wide = pvPlacePreview(1000, 500, 100, 200);
  EXPECT_EQ(wide.width, 100);
  EXPECT_EQ(wide.height, 50);
  EXPECT_EQ(wide.y, 75);
}

// The author types the file's name in the toolkit's chooser, titled
// `title`, and presses Enter.
void chooseByTyping(const std::string& title, const std::string& name, const std::string& screenshot) {
  // The strings are captured by value, as the callers pass temporaries that are gone when the
  // lambda runs.
  wxTheApp->CallAfter([title, name, screenshot] {
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return xdotool("search --onlyvisible --name '" + title + "' >/dev/null"); }));
    pvguitest::WaitUntilShownWindowsPainted();
    // The toolkit's own chooser is a window of its own.
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next)
      if (GTK_IS_FILE_CHOOSER_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data))) {
        EXPECT_FALSE(pvguitest::SaveToolkitScreenshot(item->data, screenshot).empty());
        break;
      }
    // The list belongs to the caller, the windows in it do not, so just the list is freed.
    g_list_free(windows);
    // Ctrl+L opens the chooser's location field, where a full path can be typed whatever folder is
    // shown.
    ASSERT_TRUE(xdotool("key --clearmodifiers ctrl+l"));
    pvguitest::PumpEvents();
    ASSERT_TRUE(xdotool("type --delay 20 '" + name + "'"));
    pvguitest::PumpEvents();
    ASSERT_TRUE(xdotool("key Return"));
    pvguitest::PumpEvents();
  });
}

struct ImageCase {
  const char* folder;
  const char* file;
  int size;
};

TEST(ExtrasDialogs, TheImageDialogReportsTheSizeOfThePictureChosen) {
  const ImageCase cases[] = {
      {"/usr/share/icons/Tango/32x32/apps", "accessories-calculator.png", 32},
      {"/usr/share/pixmaps", "debian-logo.png", 48},
  };
  for (const ImageCase& c : cases) {
    const std::string path = std::string(c.folder) + "/" + c.file;
    // GTEST_SKIP returns from the test, so a picture that is not installed also ends the cases
    // after it.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not installed";
    PVFileDialogRequest request;
    request.image = true;
    request.filter = "Images (*.png;*.gif)|*.png;*.gif|All Files (*.*)|*.*||";
    request.initDir = c.folder;
    request.title = "Insert Picture";
    // Queued before the call below, which blocks until Return is pressed in the chooser.
    chooseByTyping(request.title, path, std::string("pvextras_image_dialog_") + std::to_string(c.size));
    const auto answer = pvRunWxFileDialog(nullptr, request);
    ASSERT_TRUE(answer.has_value()) << path;
    EXPECT_EQ(answer->path, path);
    EXPECT_EQ(answer->imageWidth, c.size);
    EXPECT_EQ(answer->imageHeight, c.size);
  }
}

TEST(ExtrasDialogs, TheFolderDialogsAnswerTheChosenFolder) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pvextras-folder";
  std::filesystem::create_directories(folder / "sub");
  for (PVFolderDialogKind kind : {PVFolderDialogKind::kFolderFileDialog, PVFolderDialogKind::kBrowseForFolder}) {
    // The name is typed with a slash at its end, while the answer is expected without one.
    chooseByTyping("Select Folder", (folder / "sub").string() + "/",
                   kind == PVFolderDialogKind::kBrowseForFolder ? "pvextras_browse_folder" : "pvextras_folder");
    const auto chosen = pvRunWxFolderDialog(nullptr, kind, "Select Folder", folder.string());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, (folder / "sub").string());
  }
}

}  // namespace

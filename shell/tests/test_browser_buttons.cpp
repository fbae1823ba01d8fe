/*
 * Checks the images of the browser buttons and the search for a program's icon in desktop entries.
 * pvBrowserButtonImages builds a strip of four square cells from the shared browser list; it asks
 * an icon source for the pictures and keeps finished cells in the PVBrowserButtonCells its caller
 * passes in. FakeIcons plays that source and counts the requests, which shows what was made anew.
 * The icon search runs on real files: the fixture writes entries to a temporary folder and points
 * the XDG variables at it.
 */
#include "shell/bars/pvbrowserbuttons.h"
#include "shell/bars/pvprogramicons.h"

#include "base/core/pvmessages.h"
#include "engine/html/pvprogramlist.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Icons of one colour per program, counted as they are made; the blank
// face is all zero.
class FakeIcons {
public:
  // The first function captures `this`, so the source must not be used after its FakeIcons is
  // gone.
  PVProgramIconSource Source() {
    return {[this](std::u16string_view path, int size) -> std::optional<PVImageStrip> {
              // Counted before the answer is chosen, so requests that yield no icon count too.
              ++made[std::u16string(path)];
              if (path.ends_with(u"noicon")) return std::nullopt;
              // One pixel too wide and without any pixels: the size has to be checked before the
              // pixels are read.
              if (path.ends_with(u"wrongsize")) return PVImageStrip{size + 1, size, {}};
              return PVImageStrip{size, size, std::vector<std::uint32_t>(std::size_t(size * size), ColourOf(path))};
            },
            [](int size) { return PVImageStrip{size, size, std::vector<std::uint32_t>(std::size_t(size * size))}; }};
  }
  // The high byte keeps each colour different from the blank face's zero, and the low part is the
  // path's length: 16 for /usr/bin/firefox, 17 for /usr/bin/chromium. Paths of equal length would
  // share a colour, so a test needs paths of different lengths to tell cells apart.
  static std::uint32_t ColourOf(std::u16string_view path) { return 0xFF000000u | std::uint32_t(path.size()); }
  std::map<std::u16string, int> made;
};

// The colour of each cell of the strip, sampled at its middle.
std::vector<std::uint32_t> cellColours(const PVImageStrip& strip) {
  std::vector<std::uint32_t> colours;
  // Cells are square, so the strip's height is also the width of one cell.
  const int cell = strip.height;
  for (int slot = 0; slot * cell < strip.width; ++slot)
    colours.push_back(strip.pixels[std::size_t((cell / 2) * strip.width + slot * cell + cell / 2)]);
  return colours;
}

class BrowserButtons : public ::testing::Test {
protected:
  // The browser list is shared by the whole process, so it is emptied before and after each test.
  void SetUp() override { pvBrowserList() = {}; }
  void TearDown() override { pvBrowserList() = {}; }
  // GoogleTest makes a new fixture object for each test, so no finished cell carries over from one
  // to the next.
  PVBrowserButtonCells cells_;
  FakeIcons icons_;
};

TEST_F(BrowserButtons, ShowEachBrowsersPathAndIconAndTheBlankFaceForEmptySlots) {
  pvAddProgramToList(pvBrowserList(), u"/usr/bin/firefox", false);
  pvAddProgramToList(pvBrowserList(), u"/opt/b/noicon", false);
  const PVBrowserButtonData data = pvBrowserButtonImages(false, icons_.Source(), cells_);
  const std::u16string none = pvLoadMessage(4341);
  EXPECT_EQ(data.texts, (std::vector<std::u16string>{u"/usr/bin/firefox", u"/opt/b/noicon", none, none}));
  EXPECT_EQ(data.images.width, 4 * kBrowserCellSmall);
  EXPECT_EQ(data.images.height, kBrowserCellSmall);
  ASSERT_EQ(data.images.pixels.size(), std::size_t(4 * kBrowserCellSmall * kBrowserCellSmall));
  // A program without an icon shows the blank face, as an empty slot does.
  EXPECT_EQ(cellColours(data.images), (std::vector<std::uint32_t>{FakeIcons::ColourOf(u"/usr/bin/firefox"), 0, 0, 0}));
  // The last column of the first cell is still the first program's.
  EXPECT_EQ(data.images.pixels[kBrowserCellSmall - 1], FakeIcons::ColourOf(u"/usr/bin/firefox"));
  // The next pixel in the row already belongs to the second cell, so the cells meet without gap or
  // overlap.
  EXPECT_EQ(data.images.pixels[kBrowserCellSmall], 0u);
}

TEST_F(BrowserButtons, MakeACellAnewOnlyWhenItsTextOrTheSizeChanged) {
  pvAddProgramToList(pvBrowserList(), u"/usr/bin/firefox", false);
  pvBrowserButtonImages(false, icons_.Source(), cells_);
  pvAddProgramToList(pvBrowserList(), u"/usr/bin/chromium", false);
  PVBrowserButtonData data = pvBrowserButtonImages(false, icons_.Source(), cells_);
  // Still 1 after two calls: the first slot's text did not change, so its cell was reused.
  EXPECT_EQ(icons_.made[u"/usr/bin/firefox"], 1);
  EXPECT_EQ(icons_.made[u"/usr/bin/chromium"], 1);
  EXPECT_EQ(data.texts[1], u"/usr/bin/chromium");

  // The first goes: every slot moves up one.
  pvRemoveProgramFromList(pvBrowserList(), u"/usr/bin/firefox");
  data = pvBrowserButtonImages(false, icons_.Source(), cells_);
  EXPECT_EQ(data.texts[0], u"/usr/bin/chromium");
  EXPECT_EQ(data.texts[1], pvLoadMessage(4341));
  EXPECT_EQ(cellColours(data.images)[0], FakeIcons::ColourOf(u"/usr/bin/chromium"));
  EXPECT_EQ(cellColours(data.images)[1], 0u);
  // Cells are kept by slot, not by program: the icon was already made for the second slot, but
  // moving to the first changes that slot's text, and the cell is made again.
  EXPECT_EQ(icons_.made[u"/usr/bin/chromium"], 2);

  // Large buttons: every cell made at the large size.
  data = pvBrowserButtonImages(true, icons_.Source(), cells_);
  EXPECT_EQ(data.images.width, 4 * kBrowserCellLarge);
  EXPECT_EQ(data.images.height, kBrowserCellLarge);
  EXPECT_EQ(cellColours(data.images)[0], FakeIcons::ColourOf(u"/usr/bin/chromium"));
  // The text is the same as before; the new size alone makes the cell a third time.
  EXPECT_EQ(icons_.made[u"/usr/bin/chromium"], 3);
}

TEST_F(BrowserButtons, AnIconOfAnotherSizeGivesTheBlankFace) {
  pvAddProgramToList(pvBrowserList(), u"/x/wrongsize", false);
  const PVBrowserButtonData data = pvBrowserButtonImages(false, icons_.Source(), cells_);
  EXPECT_EQ(cellColours(data.images)[0], 0u);
}

// Desktop entries in folders of the test's own.
class ProgramIcons : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test runs that go on at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("qn-program-icons-" + std::to_string(getpid()));
    fs::create_directories(folder_ / "home/applications");
    fs::create_directories(folder_ / "system/applications/sub");
    setenv("XDG_DATA_HOME", (folder_ / "home").c_str(), 1);
    // The first folder of the colon-separated list does not exist, so the search must pass over it
    // and go on to the second.
    setenv("XDG_DATA_DIRS", (folder_ / "none").string().append(":").append((folder_ / "system").string()).c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_DATA_DIRS");
    // With an error code remove_all reports a failure instead of throwing, so clean-up cannot end
    // the test with an exception.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  void Entry(const std::string& where, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when the method returns. `text` continues the opened section unless it starts another.
    std::ofstream(folder_ / where) << "[Desktop Entry]\nType=Application\n" << text;
  }
  fs::path folder_;
};

TEST_F(ProgramIcons, ComeFromTheThemeByFileNameThenTheEntryThatStartsTheProgram) {
  // The "%u" is a placeholder for arguments and no part of the program's name.
  Entry("system/applications/browser.desktop", "Name=Browser\nExec=browser %u\nIcon=web-browser\n");
  // The quotes keep the space inside the path, and the entry lies in a subfolder, which the search
  // has to enter.
  Entry("system/applications/sub/full.desktop", "Exec=\"/opt/my apps/viewer\" --new\nIcon=/opt/icons/viewer.png\n");
  // Exec starts a shell here, so the program can be matched only through TryExec.
  Entry("system/applications/tried.desktop", "TryExec=/usr/bin/mail\nExec=sh -c mail\nIcon=mail-client\n");
  Entry("system/applications/other.desktop", "[Other Section]\nExec=lonely\nIcon=lonely-icon\n");
  // The user's own entry comes before the system's.
  Entry("system/applications/edit.desktop", "Exec=/usr/bin/edit\nIcon=system-edit\n");
  Entry("home/applications/edit.desktop", "Exec=/usr/bin/edit\nIcon=own-edit\n");
  struct Case {
    const char16_t* program;
    std::optional<std::u16string> icon;
  } cases[] = {
      {u"/usr/bin/browser", u"web-browser"},     // Exec without a folder: its file name
      {u"/opt/my apps/viewer", u"/opt/icons/viewer.png"},
      {u"/opt/elsewhere/viewer", std::nullopt},  // a full path names that program only
      {u"/usr/bin/mail", u"mail-client"},
      {u"/usr/bin/lonely", std::nullopt},        // an Exec outside the entry's section
      {u"/usr/bin/edit", u"own-edit"},
      {u"/usr/bin/browse", std::nullopt},
  };
  // "browse" is just the beginning of "browser" and finds nothing: names are compared whole.
  for (const Case& c : cases) EXPECT_EQ(pvDesktopEntryIcon(c.program), c.icon) << pvToUtf8(c.program);

  // The order is that of preference: the program's file name, the icon of its desktop entry, then
  // a general one for programs.
  EXPECT_EQ(pvProgramIconNames(u"/usr/bin/browser"),
            (std::vector<std::u16string>{u"browser", u"web-browser", u"application-x-executable"}));
  // No entry starts this program, so the middle name is left out and the general icon follows
  // directly.
  EXPECT_EQ(pvProgramIconNames(u"/usr/bin/unknown"),
            (std::vector<std::u16string>{u"unknown", u"application-x-executable"}));
}

}  // namespace

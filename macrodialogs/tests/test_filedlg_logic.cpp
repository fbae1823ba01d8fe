/*
 * Checks the pure text rules of the file and folder dialogs, and the sliced sleep against the real
 * clock. Filters are strings of label and pattern pairs divided by bars, and from them come the
 * extensions used to rename or complete a file name.
 */
#include "macrodialogs/filedlg/pvfilefilter.h"
#include "macrodialogs/filedlg/pvfolderstatus.h"
#include "macrodialogs/methods/pvsleep.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Strings = std::vector<std::string>;

// One extension is taken per pair, the first in its pattern, so "*.gif;*.jpg" gives "gif". A
// pattern without an extension adds nothing.
TEST(FileFilter, ExtensionTable) {
  EXPECT_EQ(pvFilterExtensions("Images (*.gif;*.jpg)|*.gif;*.jpg|All Files (*.*)|*.*||"), (Strings{"gif", "*"}));
  EXPECT_EQ(pvFilterExtensions("All Files (*.*)|*.*||"), Strings{"*"});
  EXPECT_EQ(pvFilterExtensions("XML|*.xml|Text|*.txt;*.text||"), (Strings{"xml", "txt"}));
  EXPECT_EQ(pvFilterExtensions("No pattern|abc"), Strings{});
  EXPECT_EQ(pvFilterExtensions(""), Strings{});
  EXPECT_EQ(pvToolkitFilter("All Files (*.*)|*.*||"), "All Files (*.*)|*.*");
}

// The all-files type "*" and an empty name leave the typed text alone.
TEST(FileFilter, TypeChangeRenamesTheTypedName) {
  EXPECT_EQ(pvNameForFileType("report.txt", "gif"), "report.gif");
  EXPECT_EQ(pvNameForFileType("report", "gif"), "report.gif");
  EXPECT_EQ(pvNameForFileType("report.txt", "*"), std::nullopt);
  EXPECT_EQ(pvNameForFileType("", "gif"), std::nullopt);
}

// Only a dot in the last path part counts, so "/d.x/notes" still gets ".xml". With no default
// extension the full path ends in a bare dot.
TEST(FileFilter, ChosenFileGetsTheDefaultExtension) {
  struct Case {
    const char* path;
    const char* defExt;
    const char* full;
    const char* name;
    const char* ext;
    const char* title;
  } cases[] = {
      {"/d/notes", "xml", "/d/notes.xml", "notes.xml", "xml", "notes"},
      {"/d/notes.", "xml", "/d/notes.xml", "notes.xml", "xml", "notes"},
      {"/d/notes", "", "/d/notes.", "notes.", "", "notes"},
      {"/d/report.txt", "xml", "/d/report.txt", "report.txt", "txt", "report"},
      {"/d.x/notes", "xml", "/d.x/notes.xml", "notes.xml", "xml", "notes"},
  };
  for (const Case& c : cases) {
    const PVChosenFile chosen = pvChosenFile(c.path, c.defExt);
    EXPECT_EQ(chosen.fullPathName, c.full) << c.path;
    EXPECT_EQ(chosen.fileName, c.name) << c.path;
    EXPECT_EQ(chosen.fileExt, c.ext) << c.path;
    EXPECT_EQ(chosen.fileTitle, c.title) << c.path;
  }
}

// An empty answer means the name already has an extension, so there is no completed path to ask
// about.
TEST(FileFilter, PathToConfirmOnlyWithoutExtension) {
  EXPECT_EQ(pvPathToConfirm("/d/notes", "xml"), "/d/notes.xml");
  EXPECT_EQ(pvPathToConfirm("/d/notes.", "xml"), "/d/notes.xml");
  EXPECT_EQ(pvPathToConfirm("/d/notes.txt", "xml"), std::nullopt);
  EXPECT_EQ(pvReplaceQuestion("/d/a.xml"), "/d/a.xml already exists. \n Do you want to replace it?");
}

// The limit covers the kept text, not the dots: 35 characters stay whole, and a longer path is cut
// to 35 plus three dots.
TEST(FolderStatus, ShortenedTo35) {
  EXPECT_EQ(pvShortenStatus("/short"), "/short");
  EXPECT_EQ(pvShortenStatus(std::string(35, 'a')), std::string(35, 'a'));
  EXPECT_EQ(pvShortenStatus("/home/author/projects/quenta/samples/x"), "/home/author/projects/quenta/sample...");
}

// The delay is a lower limit; zero or less returns without waiting.
TEST(Sleep, ZeroReturnsAtOnceAndDelayIsABound) {
  using Clock = std::chrono::steady_clock;
  EXPECT_TRUE(pvSleepInSlices(0, nullptr));
  EXPECT_TRUE(pvSleepInSlices(-5, nullptr));
  const auto start = Clock::now();
  EXPECT_TRUE(pvSleepInSlices(500, [] { return false; }));
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(500));
}

// The result is false when a stop request ended the sleep early.
TEST(Sleep, StopRequestEndsALongDelay) {
  int polls = 0;
  // An hour's delay ends at the third poll.
  EXPECT_FALSE(pvSleepInSlices(3600 * 1000, [&] { return ++polls >= 3; }));
  EXPECT_EQ(polls, 3);
}

}  // namespace

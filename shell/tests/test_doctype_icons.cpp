// Icon sets carried by a document type: read from the icon file beside its
// rules, activated with its documents and parked when another type's
// document (or none) is active.
#include "panes_fixture.h"
#include "model/document/pvdocument.h"
#include "model/rules/pvrules.h"
#include "platform/text/pvutf.h"
#include "shell/app/pvappdocuments.h"
#include "shell/docroad/pvdoctypeicons.h"
#include "shell/pviconswitcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

// Stands in for the toolbar's image store by keeping just the ids held now. An id added twice
// counts once, and a removed one is gone, so the size of the set is the number of distinct images
// loaded.
class CountingSink : public PVToolbarImageSink {
public:
  // Reports success without opening the strip, which is why WriteIcons can get by with files that
  // hold a single letter.
  bool AddStrip(const std::string&, const std::vector<int>& ids) override {
    images.insert(ids.begin(), ids.end());
    return true;
  }
  void RemoveImages(const std::vector<int>& ids) override {
    for (int id : ids) images.erase(id);
  }
  std::set<int> images;
};

// The editors are borrowed, not owned: whatever is pushed here must outlive the finder's use of
// the list. An index out of range throws from at().
class OpenDocuments : public PVAppDocuments {
public:
  int GetCount() const override { return static_cast<int>(editors.size()); }
  PVDocEditor* GetEditor(int index) const override { return editors.at(static_cast<std::size_t>(index)); }
  std::vector<PVDocEditor*> editors;
};

class DocTypeIconsTest : public testing::Test {
protected:
  // Both names come from the rules path with its extension dropped: rules at /d/notes.dtd give the
  // icon file /d/notes.icons and the strip folder /d/notes. The sink is attached before a test
  // loads any set, so it sees the images from the first one on.
  void SetUp() override {
    panestest::open(editor, "notes.xml");
    rulesPath = pvIconCustomizationName(*editor.GetDocument());
    ASSERT_FALSE(rulesPath.empty());
    const fs::path rules(pvToUtf8(rulesPath));
    iconFile = (rules.parent_path() / rules.stem()).string() + ".icons";
    stripFolder = (rules.parent_path() / rules.stem()).string();
    pvIconSets().SetImageSink(&sink);
  }
  // The icon sets outlive the fixture, so they are emptied while the sink is still attached and
  // the sink is detached before it is destroyed. The error code keeps a missing icon file or
  // folder from throwing in tests that wrote none.
  void TearDown() override {
    pvIconSetsFollow(nullptr);
    pvIconSets().Clear();
    pvIconSets().SetImageSink(nullptr);
    pvSetIconCustomizationFinder(nullptr);
    std::error_code ignored;
    fs::remove(iconFile, ignored);
    fs::remove_all(stripFolder, ignored);
  }
  void WriteIcons(const std::string& text, const std::vector<std::string>& strips) {
    // The unnamed stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(iconFile) << text;
    fs::create_directories(stripFolder);
    for (const std::string& strip : strips) std::ofstream(stripFolder + "/" + strip) << "x";
  }

  PVDocEditor editor;
  std::u16string rulesPath;
  std::string iconFile, stripFolder;
  CountingSink sink;
};

TEST_F(DocTypeIconsTest, TheIconFileBesideTheRulesNamesTheSetsAndTheirStrips) {
  EXPECT_FALSE(pvReadDocTypeIcons(rulesPath));
  // Spaces around the equals sign are dropped and the empty entry 3 is left out, so three lines
  // under the sets heading give two names.
  WriteIcons("[icon groups]\n4=Note Marks\n[icon sets]\n1=Note Pens\n2 = Note Marks,3\n3=\n",
             {"pens-row2.bmp", "marks-set3row1.bmp", "readme.txt"});
  const std::optional<PVIconCustomization> icons = pvReadDocTypeIcons(rulesPath);
  ASSERT_TRUE(icons);
  EXPECT_EQ(icons->name, rulesPath);
  EXPECT_EQ(*icons->iconGroups, (std::vector<std::u16string>{u"Note Pens", u"Note Marks,3"}));
  EXPECT_EQ(icons->iconIndex, iconFile);
  // The strips come back in name order, whatever order they were written in, and readme.txt shows
  // that the reader does not filter by extension.
  EXPECT_EQ(icons->files, (std::vector<std::string>{stripFolder + "/marks-set3row1.bmp", stripFolder + "/pens-row2.bmp",
                                                     stripFolder + "/readme.txt"}));
  EXPECT_FALSE(pvReadDocTypeIcons(u""));
}

TEST_F(DocTypeIconsTest, TheActiveDocumentsTypeBringsItsSetsAndNoDocumentParksThem) {
  WriteIcons("[icon groups]\n4=Note Marks\n[icon sets]\n1=Note Pens\n2=Note Marks,3\n",
             {"pens-row2.bmp", "marks-set3row1.bmp"});
  OpenDocuments documents;
  documents.editors.push_back(&editor);
  pvInstallDocTypeIconFinder(documents);

  pvIconSetsFollow(editor.GetDocument());
  const PVIconSetManager::Set* pens = pvIconSets().FindSetByName(u"Note Pens");
  const PVIconSetManager::Set* marks = pvIconSets().FindSetByName(u"Note Marks");
  ASSERT_TRUE(pens && marks);
  // The number is copied now because the set is looked up afresh after parking instead of through
  // the old pointer.
  const int pensNumber = pens->number;
  // Rows count from 1 in file names and from 0 here: pens-row2.bmp fills row 1 of its set,
  // marks-set3row1.bmp fills row 0.
  EXPECT_TRUE(pens->rowLoaded[1]);
  EXPECT_TRUE(marks->rowLoaded[0]);
  // The type's own index numbers its set for references by group.
  EXPECT_EQ(pvIconSets().FindSetByGroup(4), marks);
  EXPECT_EQ(pvIconSets().ParseImageRef(u"~Note Pens;1:4"), PVIconSetManager::MakeImageId(pensNumber, 1, 4));

  pvIconSetsFollow(nullptr);
  EXPECT_EQ(pvIconSets().FindSetByName(u"Note Pens"), nullptr);
  // A parked set can't be found by name but keeps its number, so image ids made from that number
  // still fit when it returns.
  EXPECT_TRUE(pvIconSets().IsParked(pensNumber));
  // Back to the document: the parked sets return, nothing is read twice.
  const std::size_t images = sink.images.size();
  pvIconSetsFollow(editor.GetDocument());
  ASSERT_NE(pvIconSets().FindSetByName(u"Note Pens"), nullptr);
  EXPECT_EQ(pvIconSets().FindSetByName(u"Note Pens")->number, pensNumber);
  EXPECT_EQ(sink.images.size(), images);
}

TEST_F(DocTypeIconsTest, ADocumentTypeWithoutAnIconFileBringsNoSets) {
  OpenDocuments documents;
  documents.editors.push_back(&editor);
  pvInstallDocTypeIconFinder(documents);
  pvIconSetsFollow(editor.GetDocument());
  EXPECT_FALSE(pvIconSets().HasSets());
  EXPECT_EQ(pvIconSetSwitcher().GetCurrent(), u"");
}

}  // namespace

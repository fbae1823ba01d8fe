// Files dropped on a document: their kinds and where the drop goes.
#include <gtest/gtest.h>

#include "base/pvrc/pvrc.h"
#include "engine/clipboard/pvdroppedfiles.h"

namespace {

using Kind = PVDroppedFileKind;

// Checks how a dropped path is sorted into a kind, and whether the files then go to the drop macro
// or to insertion. The extension is what follows the last dot of the last path segment, in either
// case: a.b.ocx is a control, while my.images/readme and a bare ocx have none.
TEST(DroppedFilesTest, KindsComeFromTheFileNamesLastExtension) {
  const struct {
    const char16_t* path;
    Kind kind;
  } cases[] = {
      {u"/home/u/picture.JPG", Kind::kImage},
      {u"/home/u/applet.class", Kind::kJavaClass},
      {u"/home/u/applet.cla", Kind::kJavaClass},
      {u"/home/u/control.ocx", Kind::kActiveXControl},
      {u"/home/u/a.b.ocx", Kind::kActiveXControl},
      {u"/home/my.project/control.OCX", Kind::kActiveXControl},
      {u"/home/my.project/Applet.Class", Kind::kJavaClass},
      {u"/home/my.images/readme", Kind::kOther},
      {u"/home/u/ocx", Kind::kOther},
      {u"/home/u/notes.txt", Kind::kOther},
  };
  for (const auto& c : cases) {
    const PVDroppedFile file = pvClassifyDroppedFile(c.path);
    // Narrows the path unit by unit for the failure message, which is enough for the ASCII paths
    // in the table.
    EXPECT_EQ(file.kind, c.kind) << std::string(std::u16string_view(c.path).begin(), std::u16string_view(c.path).end());
    EXPECT_EQ(file.path, c.path);
  }
}

TEST(DroppedFilesTest, LongPathsStayWhole) {
  // 413 characters in all, so a path cut to a short fixed buffer would lose its end and with it
  // the extension.
  const std::u16string path = u"/" + std::u16string(400, u'd') + u"/picture.png";
  EXPECT_EQ(pvClassifyDroppedFile(path).path, path);
  EXPECT_EQ(pvClassifyDroppedFile(path).kind, Kind::kImage);
}

// Records which way the files went: ran for the macro, inserted for insertion, and files for the
// count that arrived by either.
class RecordingHandler : public PVDropFilesHandler {
public:
  bool HasMacro(std::u16string_view name) override { return hasMacro && name == u"On_Drop_Files"; }
  void RunDropMacro(std::u16string_view name, const PVDropFilesRecord& record) override {
    ran = std::u16string(name);
    files = record.files.size();
  }
  void InsertFiles(PVDropFilesRecord& record) override {
    inserted = true;
    files = record.files.size();
  }
  bool hasMacro = false, inserted = false;
  std::u16string ran;
  std::size_t files = 0;
};

TEST(DroppedFilesTest, TheMacroRunsInsteadOfInsertingWhenItExists) {
  // The handling needs a position that is not null, so an aligned dummy address will do as long as
  // nothing dereferences it.
  PVCaretPos* position = reinterpret_cast<PVCaretPos*>(alignof(void*));  // never read
  RecordingHandler plain;
  EXPECT_TRUE(pvHandleDroppedFiles(plain, {u"/a.gif", u"/b.txt"}, position));
  EXPECT_TRUE(plain.inserted);
  EXPECT_EQ(plain.files, 2u);

  RecordingHandler withMacro;
  withMacro.hasMacro = true;
  EXPECT_TRUE(pvHandleDroppedFiles(withMacro, {u"/a.gif"}, position));
  EXPECT_FALSE(withMacro.inserted);
  EXPECT_EQ(withMacro.ran, u"On_Drop_Files");

  RecordingHandler nowhere;
  // Without a position there is nowhere to insert, so the drop is reported as not handled.
  EXPECT_FALSE(pvHandleDroppedFiles(nowhere, {u"/a.gif"}, nullptr));
  EXPECT_FALSE(nowhere.inserted);
}

}  // namespace

// The image file dialog's filter and memory, and the HTML problem colouring.
#include "base/pvrc/pvrc.h"
#include "resources/pvresources.h"
#include "shell/views/pvhtmlproblem.h"
#include "shell/docroad/pvimagefiledialog.h"
#include "shell/app/pvshelldialogs.h"
#include "shell/tests/rc_fixture.h"

#include <gtest/gtest.h>

namespace {

// Answers the image dialog as the test says, and notes what it was opened with.
class ImageFaces : public PVShellDialogs {
public:
  // The request is copied before it is changed, so seen holds what the caller passed in. The
  // filter index is written back even when the empty answer makes this return false, as a user may
  // switch the type and then cancel.
  bool RunImageFileDialog(PVImageFileRequest& request) override {
    seen.push_back(request);
    request.filterIndex = leaveWithFilter;
    request.chosen = answer;
    return !answer.empty();
  }
  std::vector<PVImageFileRequest> seen;
  std::u16string answer;
  int leaveWithFilter = 0;
};

class ImageFileTest : public RcTest {
protected:
  void SetUp() override {
    // The base fixture comes first, since the tests set rc variables. The catalogue has to be
    // loaded before a dialog title can be compared, and the remembered folder and filter outlive a
    // single call, so they are reset to keep the tests independent.
    RcTest::SetUp();
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    pvResetImageFileMemory();
    pvSetShellDialogs(&faces);
  }
  void TearDown() override {
    // faces is a member of the fixture and dies with it, so the global pointer to it is taken back
    // first.
    pvSetShellDialogs(nullptr);
    pvResetImageFileMemory();
    RcTest::TearDown();
  }
  ImageFaces faces;
};

TEST_F(ImageFileTest, TheFilterListsTheConfiguredTypesOrTheDefaultOnes) {
  // Blanks around a type are trimmed and the empty piece between the two semicolons is dropped, so
  // three types remain. An empty variable brings back the built-in list.
  setrc(u"image_exts", u"png; jpg ;;svg");
  EXPECT_EQ(pvBuildImageFilter(), u"Image Files (*.png, *.jpg, *.svg)|*.png; *.jpg; *.svg|All Files (*)|*");
  setrc(u"image_exts", u"");
  EXPECT_EQ(pvBuildImageFilter(),
            u"Image Files (*.gif, *.jpg, *.png, *.bmp, *.tif)|*.gif; *.jpg; *.png; *.bmp; *.tif|All Files (*)|*");
}

TEST_F(ImageFileTest, TheNextCallStartsInTheLastFolderAndKeepsTheTypeEvenAfterCancel) {
  faces.answer = u"/pictures/trips/beach.png";
  EXPECT_EQ(pvBrowseImageFile(u"png", u"/docs"), u"/pictures/trips/beach.png");
  ASSERT_EQ(faces.seen.size(), 1u);
  EXPECT_EQ(faces.seen[0].folder, u"/docs");
  EXPECT_EQ(faces.seen[0].title, u"Choose an Image");

  // An empty answer is a cancel. The folder remembered from the first call still wins over the
  // "/elsewhere" passed in, and the filter index 1 left by this cancelled call is what the third
  // call opens with.
  faces.answer.clear();
  faces.leaveWithFilter = 1;
  EXPECT_EQ(pvBrowseImageFile(u"png", u"/elsewhere"), u"");
  EXPECT_EQ(faces.seen[1].folder, u"/pictures/trips");

  EXPECT_EQ(pvBrowseImageFile(u"png", u"/elsewhere"), u"");
  EXPECT_EQ(faces.seen[2].folder, u"/pictures/trips");
  EXPECT_EQ(faces.seen[2].filterIndex, 1);
}

TEST_F(ImageFileTest, WithoutAFolderTheFirstCallStartsAtHome) {
  // This changes HOME for the whole process and is not put back, so a later test cannot count on
  // the former value.
  setenv("HOME", "/home/author", 1);
  pvBrowseImageFile(u"", u"");
  ASSERT_EQ(faces.seen.size(), 1u);
  EXPECT_EQ(faces.seen[0].folder, u"/home/author");
}

// A run is start, length and colour, with the name runs listed before the value runs whatever
// their place in the text. In the first row src= covers 0 to 3, the quoted value 4 to 10, the
// blank with alt= 11 to 15 and 'x' 16 to 18. The quotes belong to the value's run.
TEST(HtmlProblem, NamesAreRedThroughTheirEqualsSignAndQuotedValuesBlue) {
  constexpr std::uint32_t R = kAttributeNameColour, B = kAttributeValueColour;
  struct Case {
    std::u16string_view tag;
    std::vector<PVHighlightRun> runs;
  } cases[] = {
      // The second name comes with the blank before it.
      {u"src=\"a.gif\" alt='x'", {{0, 4, R}, {11, 5, R}, {4, 7, B}, {16, 3, B}}},
      // An apostrophe inside double quotes does not end the value.
      {u"<p title=\"it's\">", {{2, 7, R}, {9, 6, B}}},
      // A value left open is not coloured.
      {u"a=\"open", {{0, 2, R}}},
      {u"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(pvHighlightTagText(c.tag), c.runs) << std::string(c.tag.begin(), c.tag.end());
}

TEST(HtmlProblem, WithoutAWindowTheAnswerIsStop) {
  EXPECT_EQ(pvAskHtmlProblem(u"<a href=x>", u"<a href=\"x\">"), kHtmlStop);
  // The ids are kept in one object: a second call returns a reference to the same address, so a
  // caller may hold on to it.
  const PVHtmlProblemIds& ids = pvHtmlProblemIds();
  EXPECT_GE(ids.faultyBox, 0xC000);
  EXPECT_NE(ids.yes, ids.yesToAll);
  EXPECT_EQ(&ids, &pvHtmlProblemIds());
}

}  // namespace

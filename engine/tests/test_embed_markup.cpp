// Applets and controls dropped on a page, and the colour chooser link.
#include <gtest/gtest.h>

#include "engine/html/pvcolorchooser.h"
#include "engine/html/pvembedmarkup.h"
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <filesystem>
#include <string>

namespace {

TEST(AppletMarkupTest, TheClassFileNamesTheAppletAndItsPlace) {
  // The id is the file name without its extension and with the space dropped, so "My Applet.class"
  // gives MyApplet.
  const PVAppletFields fields = pvAppletFieldsFor(u"/home/me/applets/My Applet.class");
  EXPECT_EQ(fields.id, u"MyApplet");
  EXPECT_EQ(fields.width, u"100");
  EXPECT_EQ(fields.height, u"100");
  // CODE keeps the space and the extension but loses the directory, and CODEBASE is the third
  // argument rather than the directory of the path.
  EXPECT_EQ(pvAppletMarkupOf(fields, u"/home/me/applets/My Applet.class", u"applets/"),
            u"<APPLET CODE=\"My Applet.class\"  CODEBASE=\"applets/\"  ID=\"MyApplet\"  WIDTH=\"100\"  "
            u"HEIGHT=\"100\" ></APPLET>");
}

TEST(AppletMarkupTest, EmptyFieldsWriteNothingAndValuesAreEscaped) {
  PVAppletFields fields;
  fields.alt = u"say \"hi\" <now>";
  fields.alternativeContent = u"No </P> here";
  const std::u16string markup = pvAppletMarkupOf(fields, u"x.class", u"");
  // The two kinds of text are escaped differently: ">" stays as it is inside the quoted ALT value
  // but becomes &gt; in the alternative content, where a raw "</P>" would close the paragraph
  // early.
  EXPECT_EQ(markup, u"<APPLET CODE=\"x.class\"  ALT=\"say &quot;hi&quot; &lt;now>\" > <P>No &lt;/P&gt; here</P> "
                    u"</APPLET>");
  EXPECT_EQ(markup.find(u"WIDTH"), std::u16string::npos);
}

// Stands for an author who cancels. It keeps a copy of the id, which shows that the fields were
// filled in before the dialog was asked.
class DeclinesApplet : public PVAppletDialogRunner {
public:
  bool Run(std::u16string_view, PVAppletFields& fields) override {
    seenId = fields.id;
    return false;
  }
  std::u16string seenId;
};

TEST(AppletMarkupTest, ACancelledDialogGivesNoMarkup) {
  DeclinesApplet dialog;
  // The setter hands back the runner it replaces. The local dialog is installed by address, so
  // that runner has to return before the test ends.
  PVAppletDialogRunner* previous = pvSetAppletDialogRunner(&dialog);
  EXPECT_EQ(pvAppletMarkup(u"dir/Clock.class", u"dir/"), u"");
  EXPECT_EQ(dialog.seenId, u"Clock");
  pvSetAppletDialogRunner(previous);
  // The same call gives markup again, so the empty answer above came from the refusal and not from
  // the path.
  EXPECT_NE(pvAppletMarkup(u"dir/Clock.class", u"dir/").find(u"CODE=\"Clock.class\""), std::u16string::npos);
}

class ControlSearchTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    // The Control subkey is what tells this class from the second one, which has a server path and
    // nothing else.
    registry.CreateKey(u"Classes\\CLSID\\{11111111-0000-0000-0000-000000000001}\\Control");
    registry.SetValue(u"Classes\\CLSID\\{11111111-0000-0000-0000-000000000001}\\InprocServer32", u"",
                      std::u16string(u"/opt/controls/clock.ocx"));
    // A server that is no control.
    registry.SetValue(u"Classes\\CLSID\\{11111111-0000-0000-0000-000000000002}\\InprocServer32", u"",
                      std::u16string(u"/opt/controls/plain.ocx"));
  }
  // Both globals point at members of the fixture, so they are cleared before those members are
  // destroyed.
  void TearDown() override {
    pvSetClassRegistry(nullptr);
    pvSetUserInterface(nullptr);
  }
  PVHeadlessUserInterface ui{false};
  PVRegistry registry{(std::filesystem::temp_directory_path() / "qn-control-search.dat").string()};
};

TEST_F(ControlSearchTest, OnlyRegisteredControlsAreFoundWhateverTheSpelling) {
  EXPECT_EQ(pvFindControlClass(registry, u"/opt/controls/clock.ocx"), u"{11111111-0000-0000-0000-000000000001}");
  // Backslashes and a "." step still lead to the same file, so paths are brought to one form
  // before they are compared. The last check below shows that the directory counts too, not just
  // the file name.
  EXPECT_EQ(pvFindControlClass(registry, u"\\opt\\controls\\.\\clock.ocx"), u"{11111111-0000-0000-0000-000000000001}");
  EXPECT_FALSE(pvFindControlClass(registry, u"/opt/controls/plain.ocx"));
  EXPECT_FALSE(pvFindControlClass(registry, u"/elsewhere/clock.ocx"));
}

TEST_F(ControlSearchTest, ADroppedControlGoesInAsACommentWithTheReason) {
  pvSetClassRegistry(&registry);
  EXPECT_EQ(pvFindControlByPath(u"/opt/controls/clock.ocx"), u"<!-- Could not insert control: clock.ocx -->");
  // A comment may not contain "--" in its text, so the pair is split by a space: odd--name becomes
  // odd- -name.
  EXPECT_EQ(pvFindControlByPath(u"/tmp/odd--name.ocx"), u"<!-- Could not insert control: odd- -name.ocx -->");
  EXPECT_EQ(ui.shown().size(), 2u);
}

// The code under test owns the chooser, so the fake reports the colour it was given through a
// pointer into the fixture. Color2 answers that same colour, which makes an accepted dialog return
// what it started with.
class FakeChooser : public PVColorChooserObject {
public:
  explicit FakeChooser(PVUInt32* seen, bool accept) : seen_(seen), accept_(accept) {}
  PVInt32 ChooseColor2(PVUInt32 color) override {
    *seen_ = color;
    color_ = color;
    return accept_ ? 1 : 0;
  }
  PVUInt32 Color2() override { return color_; }

private:
  PVUInt32* seen_;
  bool accept_;
  PVUInt32 color_ = 0;
};

class ColorChooserTest : public testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override {
    // The installed factory captures the fixture, so it must not outlive the test.
    pvSetColorChooserFactory(nullptr);
    pvSetUserInterface(nullptr);
  }
  void Install(bool accept) {
    pvSetColorChooserFactory([this, accept](std::u16string_view progId) {
      ++made;
      // The name arrives as a view, and the copy keeps it readable after the factory returns.
      lastProgId = progId;
      return std::make_unique<FakeChooser>(&seen, accept);
    });
  }
  PVHeadlessUserInterface ui{false};
  // No 24-bit colour has this value, so a chooser that was never asked cannot pass for one that
  // got black.
  PVUInt32 seen = 0xFFFFFFFF;
  int made = 0;
  std::u16string lastProgId;
};

TEST_F(ColorChooserTest, TheChooserStartsOnTheColourAndAnswersItInUpperCase) {
  Install(true);
  const PVWChar* chosen = PVChooseColor(u"#a0b0c0");
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(std::u16string(chosen), u"#A0B0C0");
  // #a0b0c0 has red A0, green B0 and blue C0, which packs to 0xC0B0A0. The answer above undoes the
  // swap.
  EXPECT_EQ(seen, 0xC0B0A0u);  // red in the low byte
  EXPECT_EQ(lastProgId, u"PVExtras.ColorChooser");
  // Text that is no colour starts the chooser on 0, and the fake hands that back as black.
  EXPECT_EQ(std::u16string(PVChooseColor(u"nonsense")), u"#000000");
  EXPECT_EQ(made, 1);  // made once and kept
  // A new factory also discards the chooser that was kept. Otherwise the accepting one would still
  // answer here, and the result would not be null.
  Install(false);
  EXPECT_EQ(PVChooseColor(u"red"), nullptr);
}

TEST_F(ColorChooserTest, AChooserThatCannotBeMadeIsReportedOnceAndNotTriedAgain) {
  // Throwing is how a factory gives its reason. The text ends up on the second line of the message
  // box.
  pvSetColorChooserFactory([this](std::u16string_view) -> std::unique_ptr<PVColorChooserObject> {
    ++made;
    throw PVColorChooserError{u"No such component"};
  });
  EXPECT_EQ(PVChooseColor(u"#102030"), nullptr);
  EXPECT_EQ(PVChooseColor(u"#102030"), nullptr);
  // The second call returns null from the remembered failure, without running the factory or
  // showing another box.
  EXPECT_EQ(made, 1);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, u"Could not create color chooser object\nNo such component");
}

TEST_F(ColorChooserTest, WithoutTheComponentRegisteredTheAuthorIsToldOnce) {
  pvSetColorChooserFactory(nullptr);  // the class registry's, which holds no chooser here
  EXPECT_EQ(PVChooseColor(u"#102030"), nullptr);
  EXPECT_EQ(PVChooseColor(u"#102030"), nullptr);
  ASSERT_EQ(ui.shown().size(), 1u);
  // The opening line and the program id are checked, and the wording between them is left open.
  EXPECT_TRUE(ui.shown()[0].text.starts_with(u"Could not create color chooser object\n")) << pvToUtf8(ui.shown()[0].text);
  EXPECT_NE(ui.shown()[0].text.find(u"PVExtras.ColorChooser"), std::u16string::npos);
}

}  // namespace

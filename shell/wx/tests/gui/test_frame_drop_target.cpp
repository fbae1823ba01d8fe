#include "shell/wx/frame/pvframedroptarget.h"
#include "shell/wx/tests/gui/mainframefixture.h"

#include <cstring>

namespace {

using FrameDropTargetTest = MainFrameTest;

// Puts data into the target as a drop of that format would, and drops it.
void drop(PVFrameDropTarget& target, const wxDataFormat& format, const std::string& bytes) {
  ASSERT_TRUE(target.GetDataObject()->SetData(format, bytes.size(), bytes.data()));
  target.DropReceivedData();
}

TEST_F(FrameDropTargetTest, TheFrameTakesRegisteredFormatsFirstThenUriListsAndText) {
  appMacros_ = {u"On_Drop_Chemistry"};
  MakeApp();
  ASSERT_TRUE(app_->InitApplication({"quenta4"}));
  ASSERT_TRUE(app_->InitInstance());
  auto* target = dynamic_cast<PVFrameDropTarget*>(front_.GetFrame()->GetDropTarget());
  ASSERT_NE(target, nullptr);
  const wxDataFormat chemistry("Chemistry");
  EXPECT_FALSE(target->GetDataObject()->IsSupported(chemistry, wxDataObject::Set));

  // A macro asks for a format: the next drag offers it before the others.
  app_->GetDropState().AcceptFormat(u"Chemistry");
  target->RefreshFormats();
  wxDataObject& offered = *target->GetDataObject();
  // The text's formats come last (the toolkit has more than one for text).
  ASSERT_GE(offered.GetFormatCount(wxDataObject::Set), 3u);
  std::vector<wxDataFormat> formats(offered.GetFormatCount(wxDataObject::Set));
  offered.GetAllFormats(formats.data(), wxDataObject::Set);
  EXPECT_EQ(formats[0], chemistry);
  EXPECT_EQ(formats[1], wxDataFormat("text/uri-list"));
  EXPECT_TRUE(offered.IsSupported(wxDF_UNICODETEXT, wxDataObject::Set));

  script_->runs.clear();
  drop(*target, chemistry, "C6H6");
  ASSERT_EQ(script_->runs.size(), 1u);
  EXPECT_EQ(script_->runs[0].name, u"On_Drop_Chemistry");

  const std::string longName = "/tmp/" + std::string(300, 'n') + ".xml";
  drop(*target, wxDataFormat("text/uri-list"), "file://" + longName + "\r\nfile:///tmp/b%20c.xml\r\n");
  EXPECT_EQ(app_->GetRequestedFiles(),
            (std::vector<std::u16string>{std::u16string(longName.begin(), longName.end()), u"/tmp/b c.xml"}));
}

}  // namespace

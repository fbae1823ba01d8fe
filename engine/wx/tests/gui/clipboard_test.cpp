// The editor's clipboard over the desktop's, and the file chooser's filters.
#include "engine/wx/pvwxclipboard.h"
#include "engine/wx/pvwxfilechooser.h"

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace {

TEST(WxClipboard, CopiedMarkupIsOfferedAsTextAndInTheOwnFormat) {
  PVWxClipboard clipboard;
  // The accented letter shows whether the text survives the conversions on the way out and back.
  ASSERT_TRUE(clipboard.Announce(u"<para>caf\u00e9</para>"));
  EXPECT_TRUE(clipboard.HasOwnFormat());
  EXPECT_TRUE(clipboard.HasText());
  EXPECT_EQ(clipboard.GetUnicodeText(), u"<para>caf\u00e9</para>");
  EXPECT_FALSE(clipboard.HasFileList());

  // Text from another program carries no own format.
  ASSERT_TRUE(wxTheClipboard->Open());
  // SetData replaces everything Announce offered and takes ownership of the new object, so the own
  // format must be gone afterwards.
  wxTheClipboard->SetData(new wxTextDataObject("plain"));
  wxTheClipboard->Close();
  EXPECT_FALSE(clipboard.HasOwnFormat());
  EXPECT_EQ(clipboard.GetUnicodeText(), u"plain");
}

TEST(WxClipboard, CopiedFilesComeBackAsAFileList) {
  auto* files = new wxFileDataObject;
  // The space in the name would reveal an escape left undecoded when the list travels as URIs.
  files->AddFile("/tmp/a b.gif");
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(files);
  // Closed before the reads, so that PVWxClipboard has to open the clipboard itself.
  wxTheClipboard->Close();
  PVWxClipboard clipboard;
  EXPECT_TRUE(clipboard.HasFileList());
  EXPECT_EQ(clipboard.GetFileList(), (std::vector<std::u16string>{u"/tmp/a b.gif"}));
}

TEST(WxFileChooser, FiltersBecomeTheToolkitsWildcard) {
  const PVFileDialogRequest request = pvMakeFileDialogRequest(u"Image", u"*.png", u"/", true, false, 0);
  const std::u16string wildcard = PVWxFileChooser::Wildcard(request);
  // rfind finds the last bar, so only the last filter's pattern is compared; a semicolon left at
  // its end would make the check fail.
  EXPECT_EQ(wildcard.substr(wildcard.rfind(u'|')), u"|*.gif;*.jpg;*.jpeg;*.png");
}

}  // namespace

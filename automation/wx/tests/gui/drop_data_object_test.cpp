// What a drop brought, as a drop macro reads it: our data object over the
// toolkit's, read through Application.DataObjectAsText.
#include "automation/pvclipboardformats.h"
#include "automation/wx/pvwxdropdataobject.h"
#include "automation/wx/tests/gui/data_object_as_text.h"
#include "platform/com/pvdataobject.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <wx/dataobj.h>

#include <string>

namespace {

// The formats of a drop on a document's display: registered ones, and text.
struct Dropped {
  Dropped() {
    composite.Add(custom);
    composite.Add(text, true);
  }
  wxDataObjectComposite composite;
  wxCustomDataObject* custom = new wxCustomDataObject(wxDataFormat("application/x-quenta-drop-test"));
  wxTextDataObject* text = new wxTextDataObject;
};

TEST(DropDataObject, DataObjectAsTextReadsWhatWasDroppedInEachFormat) {
  Dropped drop;
  drop.text->SetText(wxString::FromUTF8("abc \xc3\xa4"));
  const std::string bytes("chem\0rest", 9);
  drop.custom->SetData(bytes.size(), bytes.data());
  PVComPtr<IDataObject> data;
  ASSERT_EQ(pvCreateWxDropDataObject(drop.composite, data.Put()), S_OK);
  // Later changes to the toolkit's object are not what was dropped.
  drop.text->SetText("changed");

  const struct {
    const char16_t* format;
    std::u16string expected;
  } cases[] = {
      {u"Text", u"abc \u00e4"},
      {u"application/x-quenta-drop-test", u"chem"},
      {u"No Such Format", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.format));
    EXPECT_EQ(dataObjectAsText(data.Get(), c.format), c.expected);
  }
}

TEST(DropDataObject, NothingDroppedInAFormatOffersNothing) {
  Dropped drop;  // a drop that brought the registered format only
  const std::string bytes = "x";
  drop.custom->SetData(bytes.size(), bytes.data());
  PVComPtr<IDataObject> data;
  ASSERT_EQ(pvCreateWxDropDataObject(drop.composite, data.Put()), S_OK);
  EXPECT_EQ(dataObjectAsText(data.Get(), u"Text"), u"");
  EXPECT_EQ(dataObjectAsText(data.Get(), u"application/x-quenta-drop-test"), u"x");
  FORMATETC text{kClipboardText, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  EXPECT_EQ(data->QueryGetData(&text), DV_E_FORMATETC);
  STGMEDIUM medium{};
  EXPECT_EQ(data->SetData(&text, &medium, FALSE), E_NOTIMPL) << "what was dropped cannot be changed";
}

}  // namespace

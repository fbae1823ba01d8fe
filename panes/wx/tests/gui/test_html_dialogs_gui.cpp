// The HTML tools' dialogs on screen: the image dialog with its
// accessibility items, the description dialog, the applet dialog and the
// image-map link dialog.
#include "../../../../engine/tests/editor_test_support.h"
#include "base/core/pvmessages.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "panes/html/pvimagedialog.h"
#include "panes/wx/pvwxdescriptiondialog.h"
#include "panes/wx/pvwxhtmldialogs.h"
#include "panes/wx/pvwximagedialog.h"
#include "panes/wx/pvwximagemaplinkdialog.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/wx/pvwxtext.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

// Gives the engine a host that answers each product text request with an empty string, so no real
// product resources are needed.
struct QuietHost : PVEngineHost {
  std::u16string GetProductText(int) const override { return u""; }
};

// The subset declares ALT as #IMPLIED, so the image is valid without one. The demand for an
// alternative text in the first test therefore comes from the dialog, not from the document type.
constexpr char kPage[] = R"(<!DOCTYPE HTML [
<!ELEMENT HTML (BODY)>
<!ELEMENT BODY (P)*>
<!ELEMENT P (#PCDATA | IMG)*>
<!ELEMENT IMG EMPTY>
<!ATTLIST IMG SRC CDATA #IMPLIED ALT CDATA #IMPLIED WIDTH NMTOKEN #IMPLIED HEIGHT NMTOKEN #IMPLIED>
]>
<HTML><BODY><P>a<IMG SRC="logo.gif" WIDTH="10"/></P></BODY></HTML>)";

// Each test starts with the page loaded, its one image selected and a visible frame to own the
// dialogs. The members are destroyed in reverse order, so the editor goes before the engine, and
// the engine before the host it points to.
class HtmlDialogsGui : public ::testing::Test {
protected:
  void SetUp() override {
    pvLoadDefaultResourceCatalog();
    pvSetUserInterface(&ui);
    edtest::load(editor, kPage);
    PVNode* image = edtest::find(*editor.GetDocument(), u"IMG");
    // The selection covers just the image. The text "a" takes offset 0 of the paragraph, so the
    // image's anchor is 1 and the span runs from 1 to 2.
    editor.SetSelection(PVCaretPos(PVSpan(image->GetParent(), image->GetAnchor(), image->GetAnchor() + 1), &editor, false));
    owner = new wxFrame(nullptr, wxID_ANY, "Owner", wxPoint(60, 60), wxSize(300, 200));
    owner->Show();
  }
  // wxWidgets defers the deletion of a top-level window, so events are pumped after Destroy to let
  // it happen. The global interface pointer is cleared because `ui` dies with the fixture.
  void TearDown() override {
    owner->Destroy();
    pvguitest::PumpEvents();
    pvSetUserInterface(nullptr);
  }
  // The id must belong to a text control of the dialog: the cast does not check the type, and the
  // tests use the result without a null check.
  static wxTextCtrl* Edit(wxWindow& dialog, int id) { return static_cast<wxTextCtrl*>(dialog.FindWindow(id)); }

  PVHeadlessUserInterface ui{false};
  QuietHost host;
  PVEngineBase engine{&host};
  PVDocEditor editor;
  wxFrame* owner = nullptr;
};

TEST_F(HtmlDialogsGui, TheValidatingImageDialogWaitsForAnAlternativeText) {
  PVImageDialog model(true, true);
  model.Fill(&editor);
  auto* dialog = new PVWxImageDialog(owner, model, &editor);
  dialog->Show();
  pvguitest::PumpEvents();
  EXPECT_EQ(dialog->GetName(), "ValidateImageDlog");
  EXPECT_EQ(Edit(*dialog, PVImageDialog::kSource)->GetValue(), "logo.gif");
  wxWindow* ok = dialog->FindWindow(wxID_OK);
  ASSERT_NE(ok, nullptr);
  // The image has no ALT, so the dialog opens with OK disabled.
  EXPECT_FALSE(ok->IsEnabled());
  EXPECT_NE(dialog->FindWindow(PVImageDialog::kNoDescription), nullptr);
  pvguitest::SaveScreenshot(*dialog, "image_dialog_validating");
  // SetValue sends a text event, as typing would; ChangeValue would not, and the dialog would have
  // nothing to react to.
  Edit(*dialog, PVImageDialog::kAlternative)->SetValue("The logo");
  pvguitest::PumpEvents();
  EXPECT_TRUE(ok->IsEnabled());
  // A width with a space inside is refused on accepting, not while it is typed.
  Edit(*dialog, PVImageDialog::kWidth)->SetValue("12 34");
  EXPECT_FALSE(dialog->TryAccept());  // the box is shown and the dialog stays
  EXPECT_FALSE(model.IsAccepted());
  // Exactly one message in total also shows that filling the dialog and entering the alternative
  // text raised none.
  EXPECT_EQ(ui.shown().size(), 1u);
  Edit(*dialog, PVImageDialog::kWidth)->SetValue("12");
  EXPECT_TRUE(dialog->TryAccept());
  EXPECT_EQ(model.Values().alternative, u"The logo");
  dialog->Destroy();
}

// With both flags off the same image, still without ALT, can be accepted at once, and the long
// description and title fields are not created at all.
TEST_F(HtmlDialogsGui, WithoutPromptingTheImageDialogHasNoAccessibilityItems) {
  PVImageDialog model(false, false);
  model.Fill(&editor);
  auto* dialog = new PVWxImageDialog(owner, model, &editor);
  dialog->Show();
  pvguitest::PumpEvents();
  EXPECT_EQ(dialog->FindWindow(PVImageDialog::kLongDescription), nullptr);
  EXPECT_EQ(dialog->FindWindow(PVImageDialog::kTitle), nullptr);
  EXPECT_TRUE(dialog->FindWindow(wxID_OK)->IsEnabled());
  pvguitest::SaveScreenshot(*dialog, "image_dialog_plain");
  dialog->Destroy();
}

TEST_F(HtmlDialogsGui, TheDescriptionAndAppletDialogs) {
  PVDescriptionDialog description(u"/tmp/qn-gui-pics/logo.gif", PVDescribedKind::kImage, u"");
  auto* page = new PVWxDescriptionDialog(owner, description);
  page->Show();
  pvguitest::PumpEvents();
  // The proposed page stays in the image's folder and replaces the extension: logo.gif gives
  // logo-desc.htm.
  EXPECT_EQ(Edit(*page, PVDescriptionDialog::kPagePath)->GetValue(), "/tmp/qn-gui-pics/logo-desc.htm");
  // The proposed path alone is not enough to enable OK.
  EXPECT_FALSE(page->FindWindow(wxID_OK)->IsEnabled());
  pvguitest::SaveScreenshot(*page, "description_dialog");
  page->Destroy();

  PVAppletFields fields = pvAppletFieldsFor(u"/applets/My Applet.class");
  auto* applet = new PVWxAppletDialog(owner, fields, true);
  applet->Show();
  pvguitest::PumpEvents();
  // The id is derived from the file name without folder, extension or spaces: "/applets/My
  // Applet.class" gives "MyApplet".
  EXPECT_EQ(Edit(*applet, PVWxAppletDialog::kId)->GetValue(), "MyApplet");
  pvguitest::SaveScreenshot(*applet, "applet_dialog");
  // TakeValues carries the edits back into `fields`, which the next check reads. An emptied width
  // must drop the WIDTH attribute from the markup altogether, not write it with an empty value.
  Edit(*applet, PVWxAppletDialog::kWidth)->SetValue("");
  applet->TakeValues();
  EXPECT_EQ(pvAppletMarkupOf(fields, u"My Applet.class", u"").find(u"WIDTH"), std::u16string::npos);
  applet->Destroy();
}

TEST_F(HtmlDialogsGui, TheImageMapLinkBoxesEnableTheirEditsAndNeitherIsRefused) {
  PVImageMapLink model;
  model.Fill(&editor, edtest::find(*editor.GetDocument(), u"IMG"));
  auto* dialog = new PVWxImageMapLinkDialog(owner, model, &editor);
  dialog->Show();
  pvguitest::PumpEvents();
  auto* server = static_cast<wxCheckBox*>(dialog->FindWindow(PVImageMapLink::kServerSide));
  auto* client = static_cast<wxCheckBox*>(dialog->FindWindow(PVImageMapLink::kClientSide));
  ASSERT_NE(server, nullptr);
  ASSERT_NE(client, nullptr);
  // wxCheckBox::SetValue changes the state without sending an event, so the click's event is built
  // and processed by hand; the dialog enables its edits in answer to it.
  const auto toggle = [&](wxCheckBox* box, bool on) {
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(on);
    box->GetEventHandler()->ProcessEvent(event);
  };
  // An image without a map: nothing checked, the proposed name waiting.
  EXPECT_FALSE(server->GetValue() || client->GetValue());
  // The name is proposed from the start, although its edit stays disabled until the client-side
  // box is checked.
  EXPECT_EQ(Edit(*dialog, PVImageMapLink::kClientName)->GetValue(), pvToWx(PVImageMapLink::ProposedName(&editor)));
  EXPECT_FALSE(Edit(*dialog, PVImageMapLink::kClientName)->IsEnabled());
  EXPECT_FALSE(dialog->FindWindow(PVImageMapLink::kBrowse)->IsEnabled());
  EXPECT_FALSE(dialog->TryAccept());
  // An assertion that ends the test, because the next line reads the first entry.
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, pvLoadMessage(PVImageMapLink::kNoneChosen));

  // Both boxes may be checked; each enables its own edits.
  toggle(server, true);
  EXPECT_TRUE(Edit(*dialog, PVImageMapLink::kServerFile)->IsEnabled());
  EXPECT_TRUE(dialog->FindWindow(PVImageMapLink::kBrowse)->IsEnabled());
  EXPECT_FALSE(Edit(*dialog, PVImageMapLink::kClientName)->IsEnabled());
  toggle(client, true);
  EXPECT_TRUE(Edit(*dialog, PVImageMapLink::kClientName)->IsEnabled());
  pvguitest::SaveScreenshot(*dialog, "image_map_link_dialog");
  // With both boxes checked, the missing file alone holds the dialog back; the proposed client
  // name is accepted as it stands.
  EXPECT_FALSE(dialog->TryAccept());  // the server-side map has no file yet
  EXPECT_EQ(ui.shown().back().text, pvLoadMessage(PVImageMapLink::kFileEmpty));
  Edit(*dialog, PVImageMapLink::kServerFile)->SetValue("maps/nav.map");
  EXPECT_TRUE(dialog->TryAccept());
  PVImageMapRecord record;
  // Both boxes are checked, so both optionals of the record must hold a value.
  model.ApplyTo(record);
  EXPECT_EQ(record.file, std::optional<std::u16string>(u"maps/nav.map"));
  EXPECT_EQ(record.name, std::optional<std::u16string>(PVImageMapLink::ProposedName(&editor)));
  dialog->Destroy();
}

}  // namespace

/*
 * Puts the applet attribute dialog and the image dialog at the engine's service.
 * pvInstallWxHtmlDialogs registers both against one owner window, and the engine later calls back
 * through what was registered. For an applet, the runner opens PVWxAppletDialog on the caller's
 * PVAppletFields, which the dialog holds by reference. The constructor copies the fields into
 * controls, and TakeValues copies them back on OK, finding the edits by the ids the constructor
 * gave them.
 */
#include "panes/wx/pvwxhtmldialogs.h"

#include "base/core/pvmessages.h"
#include "engine/operations/pvinsertimageoperation.h"
#include "panes/html/pvimagedialog.h"
#include "panes/wx/pvwximagedialog.h"
#include "platform/wx/pvwxtext.h"


#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxString message(PVUInt16 number) { return pvToWx(pvLoadMessage(number)); }

// These are only suggestions for the drop-down: the combo box is editable, so TakeValues may read
// back text that is not in this list.
constexpr std::array<const char16_t*, 9> kAppletAlignments{u"LEFT",   u"RIGHT",     u"TOP",
                                                           u"TEXTTOP", u"MIDDLE",   u"ABSMIDDLE",
                                                           u"BASELINE", u"BOTTOM",  u"ABSBOTTOM"};

class WxAppletRunner : public PVAppletDialogRunner {
public:
  explicit WxAppletRunner(wxWindow* owner) : owner_(owner) {}
  bool Run(std::u16string_view, PVAppletFields& fields) override {
    const bool accessibility = pvAccessibilityPrompting();
    // Replaces whatever content the caller passed, so the content edit starts out showing message
    // 4096.
    if (accessibility) fields.alternativeContent = pvLoadMessage(4096);
    PVWxAppletDialog dialog(owner_, fields, accessibility);
    return dialog.ShowModal() == wxID_OK;
  }

private:
  wxWindow* owner_;
};

}  // namespace

PVWxAppletDialog::PVWxAppletDialog(wxWindow* parent, PVAppletFields& fields, bool accessibility)
    : wxDialog(parent, wxID_ANY, message(4080)), fields_(fields) {
  if (accessibility) SetName("JavaAttrDlog");
  auto* grid = new wxFlexGridSizer(2, 6, 6);
  // Adds one grid row, a label and its edit. Width counts characters at 8 pixels each, so 40 gives
  // an edit 320 pixels wide and 15 gives 120.
  const auto field = [&](PVUInt16 id, PVUInt16 label, int width, const std::u16string& value) {
    grid->Add(new wxStaticText(this, wxID_ANY, message(label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxTextCtrl(this, id, pvToWx(value), wxDefaultPosition, wxSize(width * 8, -1)));
  };
  field(kId, 3845, 40, fields.id);
  // Message 4093 is a prompt shown in place of an empty ALT. TakeValues compares with the same
  // message to turn an untouched prompt back into an empty string, so both places must use one
  // number.
  field(kAlt, 3852, 40, accessibility && fields.alt.empty() ? pvLoadMessage(4093) : fields.alt);
  field(kName, 4089, 15, fields.name);
  field(kWidth, 3846, 15, fields.width);
  field(kHeight, 3847, 15, fields.height);
  field(kHSpace, 3848, 15, fields.hspace);
  field(kVSpace, 3849, 15, fields.vspace);
  grid->Add(new wxStaticText(this, wxID_ANY, message(3851)), 0, wxALIGN_CENTER_VERTICAL);
  align_ = new wxComboBox(this, kAlign, pvToWx(fields.align), wxDefaultPosition, wxSize(16 * 8, -1));
  for (const char16_t* alignment : kAppletAlignments) align_->Append(pvToWx(alignment));
  grid->Add(align_);
  if (accessibility) field(kContent, 3856, 40, fields.alternativeContent);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 0, wxALL, 8);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, message(4082)), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, message(4083)));
  sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
  SetSizerAndFit(sizer);
  // The values must be taken before Skip, because Skip hands the click to wxDialog's own handling,
  // which ends the modal loop. Without Skip neither OK nor Cancel would close the dialog.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    if (event.GetId() == wxID_OK) TakeValues();
    event.Skip();
  });
}

void PVWxAppletDialog::TakeValues() {
  const auto text = [this](PVUInt16 id) {
    // The cast holds only for ids given to text edits. The alignment is a combo box and is
    // therefore read through align_.
    auto* edit = static_cast<wxTextCtrl*>(FindWindow(id));
    return edit ? pvFromWx(edit->GetValue()) : std::u16string();
  };
  fields_.id = text(kId);
  fields_.alt = text(kAlt);
  if (fields_.alt == pvLoadMessage(4093)) fields_.alt.clear();
  fields_.name = text(kName);
  fields_.width = text(kWidth);
  fields_.height = text(kHeight);
  fields_.hspace = text(kHSpace);
  fields_.vspace = text(kVSpace);
  fields_.align = pvFromWx(align_->GetValue());
  // The content edit exists only with accessibility prompting. Without it the caller's
  // alternativeContent stays as it was instead of being emptied.
  if (FindWindow(kContent)) fields_.alternativeContent = text(kContent);
}

void pvInstallWxHtmlDialogs(wxWindow* owner) {
  pvSetImageElementDialog([owner](PVDocEditor& editor, PVElement& image) {
    return pvRunImageDialogOnElement(owner, editor, image, false);
  });
  // The engine is handed a bare pointer, so the runner must outlive this call. A repeated install
  // replaces the runner, and the owner window must live as long as the registrations are used.
  static WxAppletRunner* applets = nullptr;
  delete applets;
  applets = new WxAppletRunner(owner);
  pvSetAppletDialogRunner(applets);
}

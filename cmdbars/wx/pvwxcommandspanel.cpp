#include "cmdbars/wx/pvwxcommandspanel.h"

#include "base/core/pvmessages.h"
#include "cmdbars/pvcommandspage.h"
#include "platform/wx/pvwxtext.h"

#include <wx/aui/auibar.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kCategories = 1012;
constexpr int kNote = 1027;
constexpr int kMacroList = 1029;

// The tip of a command: its message text after the line feed, else all of it.
wxString tipOf(int command) {
  const std::u16string text = pvLoadMessage(static_cast<PVUInt16>(command));
  const std::size_t feed = text.find(u'\n');
  return pvToWx(feed == std::u16string::npos ? text : text.substr(feed + 1));
}

}  // namespace

PVWxCommandsPanel::PVWxCommandsPanel(wxWindow* parent, PVCommandsPage& page, std::function<wxBitmap(int)> commandImage)
    : wxPanel(parent), page_(page), commandImage_(std::move(commandImage)) {
  categories_ = new wxListBox(this, kCategories, wxDefaultPosition, wxSize(160, 220));
  for (const PVCommandCategory& category : page_.Categories()) categories_->Append(pvToWx(category.name));
  buttons_ = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxAUI_TB_PLAIN_BACKGROUND | wxAUI_TB_HORZ_LAYOUT | wxAUI_TB_OVERFLOW);
  macros_ = new wxListBox(this, kMacroList);
  note_ = new wxStaticText(this, kNote, wxEmptyString);

  auto* shown = new wxBoxSizer(wxVERTICAL);
  shown->Add(new wxStaticText(this, wxID_ANY, "Buttons:"), 0, wxBOTTOM, 4);
  shown->Add(buttons_, 0, wxEXPAND | wxBOTTOM, 4);
  shown->Add(macros_, 1, wxEXPAND | wxBOTTOM, 4);
  shown->Add(note_, 0, wxEXPAND);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(categories_, 0, wxEXPAND | wxALL, 8);
  sizer->Add(shown, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
  SetSizer(sizer);

  categories_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
    page_.ShowCategory(event.GetInt());
    ShowState();
  });
}

void PVWxCommandsPanel::ShowState() {
  const int index = page_.GetShownCategory();
  if (index >= 0) categories_->SetSelection(index);
  buttons_->ClearTools();
  macros_->Clear();
  const PVCommandCategory* category =
      index >= 0 ? &page_.Categories()[static_cast<std::size_t>(index)] : nullptr;
  const bool macroCategory = category && category->macros;
  if (category && !macroCategory)
    for (int id : category->ids) {
      if (id == 0) {
        buttons_->AddSeparator();
        continue;
      }
      wxBitmap image = commandImage_ ? commandImage_(id) : wxBitmap();
      if (!image.IsOk()) image = wxBitmap(16, 16);
      buttons_->AddTool(id, wxEmptyString, image, tipOf(id));
    }
  for (const std::u16string& name : page_.GetMacros()) macros_->Append(pvToWx(name));
  buttons_->Realize();
  buttons_->Show(category && !macroCategory);
  macros_->Show(macroCategory && page_.IsBarShown());
  note_->SetLabel(pvToWx(page_.GetEmptyNote()));
  note_->Show(!page_.GetEmptyNote().empty());
  Layout();
}

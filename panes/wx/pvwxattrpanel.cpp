/*
 * Stacks the ancestors list, the attribute grid and the help text, and serves as the face through
 * which the inspector updates them. Calls from the inspector go down to the children, while
 * choices, the context menu and idle time go back to it. The help text decides the layout: its
 * wrapped line count sets its height, and the grid gets what is left, so a new text or a new size
 * lays out the panel again.
 */
#include "panes/wx/pvwxattrpanel.h"

#include "panes/inspector/pvattrinspector.h"
#include "panes/wx/pvwxattrgrid.h"
#include "panes/wx/pvwxdynsystem.h"
#include "platform/wx/pvwxtext.h"

#include "base/core/pvmessages.h"

#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

namespace {

constexpr PVUInt16 kAddAttributeText = 63715;
constexpr int kMenuItemId = 1;

}  // namespace

PVWxAttrPanel::PVWxAttrPanel(wxWindow* parent, PVAttrInspector& inspector, View view)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "Attribute Inspector Wnd"),
      inspector_(inspector), view_(std::move(view)) {
  SetFont(pvDynWxFont());
  ancestors_ = new wxChoice(this, wxID_ANY);
  grid_ = new PVWxAttrGrid(this, inspector);
  help_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                           wxST_NO_AUTORESIZE | wxBORDER_SUNKEN);
  ancestors_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { inspector_.SelectAncestor(ancestors_->GetSelection()); });
  grid_->onHelp = [this](const std::u16string& text) { SetHelp(text); };
  // Read from view_, because the parameter has been moved from by now.
  grid_->focusDocument = view_.focusDocument;
  // Past the first or the last row the ancestors list takes the focus.
  grid_->onStepOut = [this](bool) { ancestors_->SetFocus(); };
  Bind(wxEVT_SIZE, [this](wxSizeEvent&) { LayOut(); });
  // The inspector's menu, while an element is inspected.
  grid_->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) {
    if (!PVAttrInspector::GetCurrentElement()) return;
    // The toolkit takes menu ids below 32768: the item stands for command 40001.
    wxMenu menu;
    menu.Append(kMenuItemId, pvToWx(pvLoadMessage(kAddAttributeText)));
    if (GetPopupMenuSelectionFromUser(menu) == kMenuItemId) RunCommand(kAddAttributeCommand);
  });
  // The inspector follows the selection and the document.
  Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
    event.Skip();
    // Runs at each idle event, so a panel that is off screen or whose inspector is not the current
    // one does no work.
    if (PVAttrInspector::GetCurrent() == &inspector_ && IsShownOnScreen()) inspector_.Refresh(false);
  });
  // Comes last: the inspector may call the face from here on, and its methods use the child
  // windows.
  inspector_.SetFace(this);
}

PVWxAttrPanel::~PVWxAttrPanel() {
  // The inspector is touched only if it is still the current one, and its face is cleared only if
  // it is this panel, so a face set later by another panel stays.
  if (PVAttrInspector::GetCurrent() == &inspector_ && inspector_.GetFace() == this) inspector_.SetFace(nullptr);
}

void PVWxAttrPanel::SetAncestors(const std::vector<std::u16string>& labels, int index) {
  ancestors_->Clear();
  for (const std::u16string& label : labels) ancestors_->Append(pvToWx(label));
  // An index outside the labels, such as -1, leaves the list without a selection.
  if (!labels.empty() && index >= 0 && index < static_cast<int>(labels.size())) ancestors_->SetSelection(index);
}

void PVWxAttrPanel::RowsChanged() { grid_->RowsChanged(); }

void PVWxAttrPanel::SetHelp(const std::u16string& text) {
  // The raw text is kept because Wrap puts line breaks into the label; HelpLines counts from the
  // unbroken text.
  helpText_ = text;
  help_->SetLabel(pvToWx(text));
  LayOut();
}

void PVWxAttrPanel::CommitActive() { grid_->CommitActive(); }

bool PVWxAttrPanel::RunCommand(int command) {
  if (command != kAddAttributeCommand) return false;
  inspector_.AddAttribute();
  return true;
}

void PVWxAttrPanel::FocusRowNamed(const std::u16string& name) {
  const int index = inspector_.GetGrid().FindVisibleRow(name);
  // A name without a visible row leaves the focus where it is.
  if (index >= 0) grid_->FocusRow(PVAttrGrid::kFirstRowCommand + index);
}

void PVWxAttrPanel::ShowView(bool show) {
  if (view_.show) view_.show(show);
}

bool PVWxAttrPanel::IsViewVisible() const { return view_.isVisible ? view_.isVisible() : IsShownOnScreen(); }

// Must be known before the layout, as it sets the height of the help area; an empty text takes 0
// lines.
int PVWxAttrPanel::HelpLines(int width) const {
  if (helpText_.empty()) return 0;
  wxClientDC dc(help_);
  dc.SetFont(help_->GetFont());
  // Words are gathered into a line until it reaches the width; the word
  // that made it too long starts the next line.
  int lines = 1;
  wxString line;
  // The '\0' turns off wxSplit's escape character, so backslashes in the text stay.
  for (const wxString& word : wxSplit(pvToWx(helpText_), ' ', '\0')) {
    const wxString longer = line.empty() ? word : line + " " + word;
    // A word wider than the area gets a line of its own instead of an empty one before it. With
    // width 100, a space of 5 and words of 60, 30 and 40, the second fits at 95 and the third
    // would reach 135, so there are 2 lines.
    if (!line.empty() && dc.GetTextExtent(longer).x >= width) {
      ++lines;
      line = word;
    } else {
      line = longer;
    }
  }
  return lines;
}

void PVWxAttrPanel::LayOut() {
  const wxSize size = GetClientSize();
  const int comboHeight = ancestors_->GetBestSize().y;
  ancestors_->SetSize(0, 0, size.x, comboHeight);
  const int lineHeight = help_->GetCharHeight() + 3;
  const int helpHeight = HelpLines(size.x) * lineHeight;
  help_->SetSize(0, size.y - helpHeight, size.x, helpHeight);
  help_->Wrap(size.x);
  help_->Show(helpHeight > 0);
  // Of 300 pixels, a list of 24 and two help lines of 16 leave the grid 244. In a very low panel
  // the height stops at 0 instead of going negative.
  grid_->SetSize(0, comboHeight, size.x, std::max(0, size.y - helpHeight - comboHeight));
}

/*
 * Joins the property window's logic to its controls. The logic calls the panel through two private
 * interfaces, one for the controls and one for the dialogs that edit a value, while the bound
 * events carry the user's actions back to the logic. One set of editors serves the rows:
 * ShowEditor lays an editor over a cell, and losing the focus commits it, so much of the code here
 * moves the focus to the list on purpose to end an edit. Construction builds and binds the
 * controls. Open must follow before the window is used, since it gives the list its width and
 * starts the logic.
 */
#include "forms/designer/wx/properties/larkwxpropertypanel.h"

#include "forms/designer/wx/binding/larkwxbindingdialog.h"

#include "forms/designer/properties/larkpropertyowner.h"
#include "forms/designer/wx/properties/larkwxpinbutton.h"
#include "forms/designer/wx/properties/larkwxproplist.h"
#include "forms/framework/props/larkpropbitmap.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/wx/larkwxchoosers.h"
#include "forms/framework/wx/larkwxanchordialog.h"
#include "forms/framework/wx/larkwxchoicefmtdialog.h"
#include "forms/framework/wx/larkwxcolorcombo.h"
#include "forms/framework/wx/larkwxextdibdlg.h"
#include "forms/framework/wx/larkwxlayerdialog.h"
#include "forms/framework/wx/larkwxlocalfmtdialog.h"
#include "forms/framework/wx/larkwxpagestrip.h"
#include "platform/text/pvutf.h"
#include "resources/pvmenuresource.h"
#include "resources/pvresources.h"
#include "resources/wx/pvwxmenuitems.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

constexpr int kSelectorId = 27648;
constexpr int kMenuButtonId = 27652;
constexpr int kPageStripId = 27656;
constexpr PVUInt32 kContextMenu = 27926;
constexpr PVUInt16 kMultiText = 63274;

// The colour combo's entries are its colours.
class ColorComboAdapter : public ILarkComboBox {
public:
  explicit ColorComboAdapter(CLarkColorCombo& combo) : m_combo(combo) {}
  // Clear and Append do nothing, because the entries belong to the control; the logic can read and
  // select them but not change them.
  void Clear() override {}
  void Append(const std::string&, PVInt32) override {}
  int GetCount() const override { return int(m_combo.GetColors().size()); }
  std::string GetString(int index) const override { return m_combo.GetString(unsigned(index)).utf8_string(); }
  // The index is not checked: it must lie between 0 and GetCount() - 1, so a selection of -1 must
  // be caught before asking for its colour.
  PVInt32 GetData(int index) const override { return m_combo.GetColors()[std::size_t(index)]; }
  int GetSelection() const override { return m_combo.GetSelection(); }
  void Select(int index) override { m_combo.SetSelection(index); }
  std::string GetText() const override { return {}; }
  void SetText(const std::string&) override {}

private:
  CLarkColorCombo& m_combo;
};

// The right and bottom edges lie just outside the rectangle: x 10 with width 5 gives right 15,
// where wxRect::GetRight would give 14.
LarkRect fromWx(const wxRect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

}  // namespace

// The order of the members matters: the logic is made before the controls because the list takes a
// reference to it, and the combo adapters come after the combos they wrap. While the maker runs,
// the control pointers are not set yet, so the logic may store the interfaces in its constructor
// but must not call them.
CLarkWxPropertyPanel::CLarkWxPropertyPanel(wxWindow* parent, ILarkPropertyOwner* owner, const LarkPropertyDlgMaker& maker)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN),
      m_pOwner(owner),
      m_pDialog(MakeDialog(maker, owner)),
      m_pSelectorChoice(new wxChoice(this, kSelectorId)),
      m_selector(*m_pSelectorChoice, nullptr),
      m_pMulti(new wxCheckBox(this, int(CLarkPropertyDlg::kCmdMultiCheck), wxString::FromUTF8(pvToUtf8(pvResourceString(kMultiText).value_or(u""))))),
      m_pMenuButton(new wxButton(this, kMenuButtonId, "...", wxDefaultPosition, wxSize(28, -1), wxBU_EXACTFIT)),
      m_pPin(new CLarkToggleButton(this, CLarkToggleButton::kPinId)),
      m_pPageStrip(new CLarkTextStatic(this, kPageStripId)),
      m_pList(new CLarkPropList(this, *m_pDialog)),
      m_pEdit(new wxTextCtrl(this, int(kLarkEditBox), "", wxDefaultPosition, wxDefaultSize,
                             wxBORDER_NONE | wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB)),
      m_pDropList(new wxComboBox(this, int(kLarkDropList), "", wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY)),
      m_pEditCombo(new wxComboBox(this, int(kLarkEditCombo))),
      m_pColorCombo(new CLarkColorCombo(this, int(kLarkColorCombo))),
      m_dropListAdapter(*m_pDropList, nullptr),
      m_editComboAdapter(*m_pEditCombo, m_pEditCombo),
      m_pColorAdapter(std::make_unique<ColorComboAdapter>(*m_pColorCombo)),
      m_colorPopup(*this, [this](int code, PVInt32 colour) {
        m_pDialog->OnColorNotify(LarkWxPropColorPopup::kPopupId, PVUInt32(code), colour);
      }) {
  m_pDialog->SetPages(CLarkPropertyDlg::kPageCount, CLarkPropertyDlg::kFirstPageName);
  m_pColorCombo->Init(true, nullptr, m_pList->GetRowHeight() - 3);
  m_pSelectorChoice->SetFont(GetFont().Bold());
  LarkWxInstallLayerDialog();
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(m_pSelectorChoice, 1, wxEXPAND | wxRIGHT, 4);
  top->Add(m_pMulti, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  top->Add(m_pMenuButton, 0, wxRIGHT, 4);
  top->Add(m_pPin, 0, wxALIGN_CENTER_VERTICAL);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(top, 0, wxEXPAND | wxALL, 4);
  sizer->Add(m_pPageStrip, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
  sizer->Add(m_pList, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
  SetSizer(sizer);
  // The editors stay out of the sizer, since ShowEditor places them by hand over a cell, and they
  // start hidden.
  for (wxWindow* editor : EditorWindowsList()) {
    editor->Hide();
    // The commit comes before whatever the window taking the focus does (a Tab released in the list).
    editor->Bind(wxEVT_KILL_FOCUS, [this, editor](wxFocusEvent& event) {
      event.Skip();
      // Only the active editor's loss counts. Hiding an editor can also take the focus from it,
      // and by then the logic may have no active editor or a different one.
      if (EditorWindow(m_pDialog->GetActiveEditor()) == editor) m_pDialog->OnEditorLostFocus();
    });
    editor->Bind(wxEVT_KEY_DOWN, &CLarkWxPropertyPanel::OnEditorKey, this);
  }
  m_pEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_pDialog->OnEditorChanged(); });
  m_pDropList->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { m_pDialog->OnEditorChanged(); });
  m_pEditCombo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { m_pDialog->OnEditorChanged(); });
  m_pColorCombo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { m_pDialog->OnEditorChanged(); });
  m_pSelectorChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { m_pDialog->OnSelectorChanged(event.GetSelection()); });
  m_pMulti->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { m_pDialog->OnMultiCheckClicked(event.IsChecked()); });
  m_pMenuButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnMenuButton(); });
  m_pPin->Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent& event) {
    m_pDialog->SetKeepOpen(event.IsChecked());
    event.Skip();
  });
  // Handlers bound later run first, so this one comes before the list's own press handler. That
  // one does not pass on a press on the splitter, yet the popup is closed in that case too.
  m_pList->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
    m_colorPopup.Close();
    event.Skip();
  });
  // A press elsewhere in the window closes what is open over the rows.
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
    m_colorPopup.Close();
    FocusList();
    event.Skip();
  });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    // An open editor was placed for the old size, so it is committed and closed before the logic
    // hears of the new one.
    if (m_pDialog->GetActiveEditor() != 0) FocusList();
    m_pDialog->OnResized();
    event.Skip();
  });
  Bind(LARK_EVT_FONT_APPLY, &CLarkWxPropertyPanel::OnFontApply, this);
  m_pPageStrip->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
    m_pDialog->OnPageStripClick(event.GetX(), m_pPageStrip->GetClientSize().x);
  });
  // The event is not skipped during a splitter drag, so it ends here and does not climb to the
  // panel's handler, which would open the menu in the middle of the drag.
  m_pList->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
    if (!m_pDialog->ListModel().IsDragging()) OnContextMenu(event);
  });
  Bind(wxEVT_CONTEXT_MENU, &CLarkWxPropertyPanel::OnContextMenu, this);
  Bind(wxEVT_CHAR_HOOK, &CLarkWxPropertyPanel::OnCharHook, this);
  // PopupMenu is called on the panel, so the commands picked in its menu arrive here and go to the
  // logic by their id.
  Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_pDialog->OnCommand(PVUInt32(event.GetId())); });
  Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
    wxWindow* top = wxGetTopLevelParent(this);
    m_pDialog->OnMoved(event.GetPosition().x, {top->GetScreenPosition().x, top->GetScreenPosition().y});
    event.Skip();
  });
}

CLarkWxPropertyPanel::~CLarkWxPropertyPanel() = default;

// The two interfaces are private bases, so the panel is converted to them here, inside a member;
// std::make_unique could not make that conversion itself.
std::unique_ptr<CLarkPropertyDlg> CLarkWxPropertyPanel::MakeDialog(const LarkPropertyDlgMaker& maker,
                                                                  ILarkPropertyOwner* owner) {
  ILarkPropWindowControls& controls = *this;
  ILarkPropEditors& editors = *this;
  return maker ? maker(controls, editors, owner) : std::make_unique<CLarkPropertyDlg>(controls, editors, owner);
}

std::vector<wxWindow*> CLarkWxPropertyPanel::EditorWindowsList() const {
  return {m_pEdit, m_pDropList, m_pEditCombo, m_pColorCombo};
}

void CLarkWxPropertyPanel::Open() {
  // Docked, OK never closes the window: the pin has nothing to keep.
  m_pPin->Show(!m_pDialog->IsDocked());
  // The layout follows the pin's showing or hiding, because the sizer gives a hidden window no
  // room. The list's client width is read after it, and the model has that width before
  // OnInitDialog starts the logic.
  Layout();
  m_pList->SetSize(m_pList->GetSize());
  m_pDialog->ListModel().SetClientWidth(m_pList->GetClientSize().x);
  // The button and the logic's flag are reset together, so each opening starts unpinned and the
  // two agree.
  m_pPin->SetState(false);
  m_pDialog->SetKeepOpen(false);
  m_pDialog->OnInitDialog();
}

// An id that names no editor, such as the 0 of no active editor, gives null. ShowEditor,
// HideEditor and FocusEditor rely on this and then do nothing.
wxWindow* CLarkWxPropertyPanel::EditorWindow(PVUInt32 editorId) const {
  switch (editorId) {
    case kLarkEditBox: return m_pEdit;
    case kLarkDropList: return m_pDropList;
    case kLarkEditCombo: return m_pEditCombo;
    case kLarkColorCombo: return m_pColorCombo;
    default: return nullptr;
  }
}

int CLarkWxPropertyPanel::GetSelectedRow() const { return m_pList->GetSelection(); }

void CLarkWxPropertyPanel::SelectRow(int row) {
  m_pList->SetSelection(row);
  m_pList->Refresh();
}

// Only the edit box and the edit combo hold free text. The other ids give an empty string, and
// their choice is read through GetCombo.
std::string CLarkWxPropertyPanel::GetEditorText(PVUInt32 editorId) const {
  if (editorId == kLarkEditBox) return m_pEdit->GetValue().utf8_string();
  if (editorId == kLarkEditCombo) return m_pEditCombo->GetValue().utf8_string();
  return {};
}

// ChangeValue sends no text event, unlike SetValue, so text set by the logic does not come back
// through OnEditorChanged as if the user had typed it.
void CLarkWxPropertyPanel::SetEditorText(PVUInt32 editorId, const std::string& text) {
  if (editorId == kLarkEditBox) m_pEdit->ChangeValue(wxString::FromUTF8(text));
  if (editorId == kLarkEditCombo) m_pEditCombo->ChangeValue(wxString::FromUTF8(text));
}

// The limit holds for the edit box alone; 0 lifts it.
void CLarkWxPropertyPanel::SetTextLimit(std::size_t limit) { m_pEdit->SetMaxLength(static_cast<unsigned long>(limit)); }

ILarkComboBox* CLarkWxPropertyPanel::GetCombo(PVUInt32 editorId) {
  switch (editorId) {
    case kLarkDropList: return &m_dropListAdapter;
    case kLarkEditCombo: return &m_editComboAdapter;
    case kLarkColorCombo: return m_pColorAdapter.get();
    default: return nullptr;
  }
}

void CLarkWxPropertyPanel::FocusEditor(PVUInt32 editorId) {
  if (wxWindow* editor = EditorWindow(editorId); editor && editor->IsShown()) editor->SetFocus();
}

void CLarkWxPropertyPanel::EnableSelector(bool enabled) { m_pSelectorChoice->Enable(enabled); }

// Setting the check from code sends no checkbox event, so OnMultiCheckClicked is not called back
// from here.
void CLarkWxPropertyPanel::SetMultiCheck(bool checked, bool enabled) {
  m_pMulti->SetValue(checked);
  m_pMulti->Enable(enabled);
}

// The selection is dropped before the count changes, so an index from the old rows, say 9 of 12,
// is not carried into a new set of 4. Only the number of rows is used here; the list asks the
// logic for their content when it draws.
void CLarkWxPropertyPanel::SetRows(const std::vector<int>& rowData) {
  m_pList->SetSelection(-1);
  m_pList->SetRowCount(rowData.size());
}

void CLarkWxPropertyPanel::RepaintValueCell(int row) { m_pList->RepaintValueCell(row); }

void CLarkWxPropertyPanel::RepaintPageStrip() {
  m_pPageStrip->GetStrip() = m_pDialog->GetPageStrip();
  m_pPageStrip->Refresh();
}

// The cell is in the panel's coordinates, as GetListRect is. For a cell from 40 to 58 the edit box
// asks for 18 pixels of height, the colour combo for 20 from 39, and the other combos for 22 from
// 38. A control whose best height is larger gets that instead and reaches further down.
void CLarkWxPropertyPanel::ShowEditor(PVUInt32 editorId, const LarkRect& cell, bool dropDown) {
  wxWindow* editor = EditorWindow(editorId);
  if (!editor) return;
  LarkRect placed = cell;
  if (editorId == kLarkColorCombo) {
    placed.top -= 1, placed.bottom += 1;
    // The colour combo keeps its own width, whatever the width of the cell.
    placed.right = placed.left + editor->GetSize().x;
  } else if (editorId != kLarkEditBox) {
    placed.top -= 2, placed.bottom += 2;
  }
  editor->SetSize(placed.left, placed.top, placed.Width(), std::max(placed.Height(), editor->GetBestSize().y));
  editor->Show();
  // The editors are siblings of the list and overlap it, so the shown one has to be brought to the
  // front.
  editor->Raise();
  editor->SetFocus();
  if (editorId == kLarkEditBox) m_pEdit->SelectAll();
  // The list drops down after the current event is done, once the editor has been placed and
  // focused. The editor may have been closed in between, so its visibility is asked again.
  if (dropDown && editorId == kLarkDropList) CallAfter([this] { if (m_pDropList->IsShown()) m_pDropList->Popup(); });
  if (dropDown && editorId == kLarkColorCombo) CallAfter([this] { if (m_pColorCombo->IsShown()) m_pColorCombo->Popup(); });
}

void CLarkWxPropertyPanel::HideEditor(PVUInt32 editorId) {
  if (wxWindow* editor = EditorWindow(editorId)) editor->Hide();
}

// If moving the focus has already ended the edit through the kill-focus handler, the active id is
// 0 and the second commit is skipped.
void CLarkWxPropertyPanel::FocusList() {
  m_pList->SetFocus();
  // An editor that did not hold the focus is told of its loss all the same: it commits and closes.
  if (m_pDialog->GetActiveEditor() != 0) m_pDialog->OnEditorLostFocus();
}

LarkRect CLarkWxPropertyPanel::GetListRect() const { return fromWx(m_pList->GetRect()); }

int CLarkWxPropertyPanel::GetTopRow() const { return m_pList->GetTopRow(); }

PVInt32 CLarkWxPropertyPanel::GetRowHeight() const { return m_pList->GetRowHeight(); }

PVInt32 CLarkWxPropertyPanel::GetListClientWidth() const { return m_pList->GetClientSize().x; }

// The code is used only when the parent is a dialog in its modal loop. For a docked panel or a
// floating window this call does nothing, as EndModal is valid only while ShowModal runs.
void CLarkWxPropertyPanel::EndDialog(int code) {
  if (auto* dialog = dynamic_cast<wxDialog*>(GetParent()); dialog && dialog->IsModal()) dialog->EndModal(code);
}

// There are two ways to succeed: OK takes the chosen font, and choosing none resets it to an empty
// one. Any other end leaves the font as it was and returns false.
bool CLarkWxPropertyPanel::EditFont(CLarkFont& font) {
  CLarkFontDlg dialog(this, font.m_logFont, this);
  if (dialog.ShowModal() == wxID_OK) {
    font.m_logFont = dialog.GetLogFont();
    return true;
  }
  if (dialog.ChoseNone()) {
    font.m_logFont = {};
    return true;
  }
  return false;
}

// An empty filter falls back to the toolkit's pattern for all files. Leaving the dialog without OK
// gives an empty path.
LarkPropFileChoice CLarkWxPropertyPanel::ChooseFile(const std::string& initial, const std::string& filter) {
  wxFileDialog dialog(this, wxString::FromUTF8(pvToUtf8(pvResourceString(CLarkPropEditDlg::kFileDialogTitle).value_or(u""))), "", wxString::FromUTF8(initial),
                      filter.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : wxString::FromUTF8(filter));
  if (dialog.ShowModal() == wxID_OK) return {true, false, dialog.GetPath().utf8_string()};
  return {false, true, ""};
}

// The point counts from the panel's client corner and is turned into screen coordinates here, so a
// caller must not convert it first.
void CLarkWxPropertyPanel::OpenColorPopup(LarkPoint at, PVInt32 current, LarkCustomColors* custom) {
  m_colorPopup.Open(ClientToScreen(wxPoint(at.x, at.y)), current, custom);
}

// An item that is not a CPropBasic is refused with false. Its owner may be of another type than
// CLarkBaseOb, and the dialog then gets null for it.
bool CLarkWxPropertyPanel::EditBinding(CPropOb& item) {
  auto* binding = dynamic_cast<CPropBasic*>(&item);
  if (!binding) return false;
  // With the Ctrl key held the binding is edited without its script.
  const bool script = !wxGetKeyState(WXK_CONTROL);
  auto* owner = dynamic_cast<CLarkBaseOb*>(binding->m_pOwner);
  CLarkWxBindingDialog dialog(this, binding->m_value, 0, binding->m_nScriptKind, binding->m_nPropId, owner, script);
  // The logic is set up before Open and ShowModal, because ShowModal returns only when the user
  // has finished.
  dialog.Logic().SetFormBinding(binding->m_pMember);
  dialog.Logic().SetStartLine(0);
  dialog.Open();
  return dialog.ShowModal() == wxID_OK;
}

// The item's type picks the dialog, and true means it was left with OK. A type without a dialog
// gives false, as do layers when there is no owner or the owner has no layer designer.
bool CLarkWxPropertyPanel::EditInDialog(CPropOb& item) {
  // Each dialog works on a copy of the value and gives it back on OK.
  if (auto* picture = dynamic_cast<CPropBitmap*>(&item)) return CExtDibDlg(this, picture->m_value).ShowModal() == wxID_OK;
  if (auto* locals = dynamic_cast<CPropLocal*>(&item)) return LarkWxLocalFmtDialog(this, locals->m_value).ShowModal() == wxID_OK;
  if (auto* choices = dynamic_cast<CPropChoice*>(&item))
    return LarkWxChoiceFmtDialog(this, choices->m_value).ShowModal() == wxID_OK;
  if (auto* anchors = dynamic_cast<CPropAnchor*>(&item))
    return LarkWxAnchorDialog(this, anchors->m_value).ShowModal() == wxID_OK;
  if (auto* layers = dynamic_cast<CPropLayer*>(&item)) {
    ILarkLayerDesigner* designer = m_pOwner ? m_pOwner->LayerDesigner() : nullptr;
    return designer && layers->m_value.EditLayers(*designer);
  }
  return false;
}

void CLarkWxPropertyPanel::OnFontApply(wxCommandEvent& event) {
  if (auto* font = dynamic_cast<CLarkFontDlg*>(event.GetEventObject())) m_pDialog->OnFontApply(font->GetLogFont());
}

// Tab, with or without Shift, only moves the focus to the list, which commits the editor. The key
// is not skipped, so the toolkit does not go on to the next control. Its release then arrives in
// the list, where CLarkPropList::OnKeyUp acts on it.
void CLarkWxPropertyPanel::OnEditorKey(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_TAB && !event.ControlDown()) {
    m_pList->SetFocus();
    return;
  }
  event.Skip();
}

// This runs before the focused control sees the key. An open colour popup gets the first chance,
// so an Escape or Enter that it takes does not also cancel or confirm the whole window. The keys
// handled here are not skipped and go no further.
void CLarkWxPropertyPanel::OnCharHook(wxKeyEvent& event) {
  if (m_colorPopup.ForwardKey(event)) return;
  if (event.GetKeyCode() == WXK_ESCAPE) {
    m_pDialog->CancelChanges();
    return;
  }
  if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
    m_pDialog->OnOK();
    return;
  }
  event.Skip();
}

void CLarkWxPropertyPanel::OnContextMenu(wxContextMenuEvent& event) {
  // Ending the edit first also means that the commands are enabled or greyed by the committed
  // value.
  FocusList();
  // The menu key gives no position: the menu opens where the mouse is.
  const wxPoint at = event.GetPosition() == wxDefaultPosition ? wxGetMousePosition() : event.GetPosition();
  ShowContextMenu(ScreenToClient(at));
}

// The button's rectangle is already in the panel's coordinates, which ShowContextMenu expects, so
// it needs no conversion.
void CLarkWxPropertyPanel::OnMenuButton() {
  const wxRect button = m_pMenuButton->GetRect();
  ShowContextMenu(button.GetBottomLeft());
}

// The menu is built anew at each opening, so its enabled and checked states are those of the
// moment. A menu resource that is absent or empty opens nothing.
void CLarkWxPropertyPanel::ShowContextMenu(const wxPoint& at) {
  const auto items = pvLoadMenuResource(int(kContextMenu));
  if (!items || items->empty()) return;
  wxMenu menu;
  pvAppendMenuItems(menu, items->front().children, [this](wxMenu& into, const PVMenuItem& command) {
    wxMenuItem* item = command.command == int(CLarkPropertyDlg::kCmdSortByName)
                           ? into.AppendCheckItem(command.command, wxString::FromUTF8(pvToUtf8(command.text)))
                           : into.Append(command.command, wxString::FromUTF8(pvToUtf8(command.text)));
    item->Enable(m_pDialog->IsCommandEnabled(PVUInt32(command.command)));
    // The sort order is asked of the model class and not of this window's list.
    if (item->IsCheckable()) item->Check(CLarkPropListModel::SortByName());
  });
  // PopupMenu returns only after the menu is closed, so the local menu lives long enough.
  PopupMenu(&menu, at);
}

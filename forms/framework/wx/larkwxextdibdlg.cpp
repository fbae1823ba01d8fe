/*
 * Runs the dialog that copies, pastes, loads and clears a form's picture. The changes are made
 * through m_logic on the working picture m_work, and ShowState then brings the controls and the
 * preview in line with it. The transparent colour is the exception: it stays in the colour box,
 * where the preview reads it, until OnApply. Only OnApply writes to the picture the caller passed
 * in.
 */
#include "forms/framework/wx/larkwxextdibdlg.h"

#include "forms/framework/larksettings.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/wx/larkwxcolorcombo.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxfiledialog.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <filesystem>
#include <system_error>

namespace {

constexpr PVUInt16 kTitle = 63120;
constexpr PVUInt16 kLabelFile = 63121;
constexpr PVUInt16 kLabelColour = 63122;
constexpr PVUInt16 kButtonCopy = 63123;
constexpr PVUInt16 kButtonPaste = 63124;
constexpr PVUInt16 kButtonLoad = 63125;
constexpr PVUInt16 kButtonClear = 63126;
constexpr PVUInt16 kBoxConvert = 63127;
constexpr PVUInt16 kBoxLink = 63128;
constexpr int kStaticFile = 27680, kStaticColour = 27722;

// Other programs exchange bitmaps as BMP files under this name.
const wxDataFormat& bmpFormat() {
  // Created at first use rather than at program start, when the toolkit is not yet running.
  static const wxDataFormat format("image/bmp");
  return format;
}

wxString message(PVUInt16 number) { return pvToWx(pvMessageString(number)); }
wxString larkText(PVUInt32 id) { return pvToWx(LarkToUtf16(LarkString(id))); }

// The data folder is the current one while the file dialog runs.
class DataFolderScope {
public:
  // The folder is changed with an error code instead of an exception, so a data folder that cannot
  // be entered just leaves the current one in place. The current folder belongs to the whole
  // process, so the scope should be kept short.
  DataFolderScope() : m_previous(std::filesystem::current_path(m_error)) {
    std::filesystem::current_path(LarkGetSettings()->m_strDataDir, m_error);
  }
  ~DataFolderScope() {
    std::error_code ignored;
    // An empty path means that the old folder could not be read, and there is nothing to go back
    // to.
    if (!m_previous.empty()) std::filesystem::current_path(m_previous, ignored);
  }
  // A copy would switch the folder back a second time.
  DataFolderScope(const DataFolderScope&) = delete;
  DataFolderScope& operator=(const DataFolderScope&) = delete;

private:
  // Must stay declared before m_previous, whose initialiser already writes to it.
  std::error_code m_error;
  std::filesystem::path m_previous;
};

bool clipboardHoldsPicture() {
  // A clipboard that cannot be opened counts as holding no picture. Once open it has to be closed
  // again, or other programs could not use it.
  if (!wxTheClipboard->Open()) return false;
  const bool holds = wxTheClipboard->IsSupported(bmpFormat()) || wxTheClipboard->IsSupported(wxDF_BITMAP);
  wxTheClipboard->Close();
  return holds;
}

}  // namespace

CExtDibDlg::CExtDibDlg(wxWindow* parent, CExtDib& picture)
    : CNSFlexDialog(parent, message(kTitle)), m_edited(picture), m_work(picture), m_logic(m_work) {
  using L = CExtDibDlgLogic;
  m_pPreview = new wxPanel(this, L::kPreview, wxPoint(10, 10), wxSize(260, 180), wxBORDER_SUNKEN);
  new wxStaticText(this, kStaticFile, message(kLabelFile), wxPoint(10, 202), wxSize(60, -1));
  m_pFileName = new wxStaticText(this, L::kFileName, wxString(), wxPoint(72, 202), wxSize(198, -1), wxST_ELLIPSIZE_START | wxST_NO_AUTORESIZE);
  m_pConvert = new wxCheckBox(this, L::kConvert, message(kBoxConvert), wxPoint(10, 228), wxSize(260, -1));
  m_pLink = new wxCheckBox(this, L::kLink, message(kBoxLink), wxPoint(10, 254), wxSize(260, -1));
  new wxStaticText(this, kStaticColour, message(kLabelColour), wxPoint(10, 286), wxSize(130, -1));
  m_pColour = new CLarkColorCombo(this, L::kColour);
  m_pColour->SetSize(142, 280, 128, -1);
  m_pColour->SetAutomaticText(kLarkStrNone);
  m_pColour->Init(true, nullptr, 20);
  m_pColour->SelectColor(m_work.m_clrTransparent);
  // The four buttons stand 36 pixels apart, at 10, 46, 82 and 118, and keep to the right edge when
  // the dialog is widened.
  int y = 10;
  for (auto [id, text] : {std::pair{kCopyButton, kButtonCopy}, std::pair{kPasteButton, kButtonPaste},
                          std::pair{L::kLoad, kButtonLoad}, std::pair{kClearButton, kButtonClear}}) {
    new wxButton(this, id, message(text), wxPoint(282, y), wxSize(110, 30));
    AddAnchor(id, NSFlexHorzMove, NSFlexVertFixed);
    y += 36;
  }
  new wxButton(this, wxID_OK, wxGetStockLabel(wxID_OK), wxPoint(282, 246), wxSize(110, 30));
  new wxButton(this, wxID_CANCEL, wxGetStockLabel(wxID_CANCEL), wxPoint(282, 282), wxSize(110, 30));
  AddAnchor(wxID_OK, NSFlexHorzMove, NSFlexVertMove);
  AddAnchor(wxID_CANCEL, NSFlexHorzMove, NSFlexVertMove);
  AddAnchor(L::kPreview, NSFlexHorzStretch, NSFlexVertStretch);
  AddAnchor(L::kFileName, NSFlexHorzStretch, NSFlexVertMove);
  AddAnchor(L::kColour, NSFlexHorzStretch, NSFlexVertMove);
  for (int id : {kStaticFile, kStaticColour, L::kConvert, L::kLink}) AddAnchor(id, NSFlexHorzFixed, NSFlexVertMove);
  SetClientSize(402, 322);
  InitLayout();

  // PaintPreview covers the whole client area itself, so the toolkit must not erase the background
  // first, which would flicker.
  m_pPreview->SetBackgroundStyle(wxBG_STYLE_PAINT);
  m_pPreview->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintPreview(); });
  m_pPreview->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    // The picture is fitted to the panel, so a new size needs all of it redrawn, not only the
    // strip uncovered.
    m_pPreview->Refresh();
    event.Skip();
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CopyToClipboard(); }, kCopyButton);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PasteFromClipboard(); }, kPasteButton);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseFile(); }, L::kLoad);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ClearPicture(); }, kClearButton);
  m_pConvert->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    m_logic.SetConvert(m_pConvert->GetValue());
    ShowState();
  });
  m_pLink->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    m_logic.SetLink(m_pLink->GetValue());
    ShowState();
  });
  // Only the preview reads the colour for now, so ShowState is not needed.
  m_pColour->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { m_pPreview->Refresh(); });
  // Another program may have put a picture on the clipboard meanwhile.
  Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
    if (event.GetActive()) FindWindow(kPasteButton)->Enable(clipboardHoldsPicture());
    event.Skip();
  });
  FindWindow(kPasteButton)->Enable(clipboardHoldsPicture());
  ShowState();
}

// Shows what m_logic holds, not what was clicked, so it has to run after every change made through
// m_logic. SetValue sends no checkbox event, so the handlers are not called again from here.
void CExtDibDlg::ShowState() {
  m_pFileName->SetLabel(pvToWx(LarkToUtf16(m_logic.GetFileNameText())));
  FindWindow(kCopyButton)->Enable(m_logic.CanCopy());
  m_pConvert->Enable(m_logic.CanConvert());
  m_pConvert->SetValue(m_logic.IsConverting());
  m_pLink->SetValue(m_logic.IsLinked());
  m_pPreview->Refresh();
}

void CExtDibDlg::PaintPreview() {
  // A paint handler must create this context even when there is nothing to draw, or the window
  // stays marked for painting.
  wxPaintDC paint(m_pPreview);
  LarkWxDC dc(paint);
  const wxSize client = m_pPreview->GetClientSize();
  // Leaves a margin of one pixel around the picture.
  const LarkRect area{1, 1, client.x - 1, client.y - 1};
  dc.FillRect({0, 0, client.x, client.y}, dc.GetSysColor(LarkSysColor::Window));
  if (m_work.IsEmpty()) return;
  LarkSize size;
  // SelectInto also fills in size, which the placing below needs.
  std::unique_ptr<ILarkDC> source = m_work.SelectInto(dc, size);
  if (!source) return;
  const LarkRect placed = LarkPreviewRect(area, size);
  // The colour comes from the box and not from m_work, so a new choice shows before it is
  // accepted.
  LarkDrawPicture(dc, *source, {placed.left, placed.top}, size, {placed.Width(), placed.Height()},
                  m_pColour->GetSelectedColor(), nullptr);
}

void CExtDibDlg::CopyToClipboard() {
  if (!m_logic.CanCopy() || !wxTheClipboard->Open()) return;
  // The composite owns the objects added to it, and the clipboard owns the composite after
  // SetData, so nothing is deleted here.
  auto* both = new wxDataObjectComposite;
  const std::vector<PVUInt8>& image = m_work.GetFileImage();
  auto* bmp = new wxCustomDataObject(bmpFormat());
  bmp->SetData(image.size(), image.data());
  // The file image is marked as the preferred format: it carries the picture's bytes unchanged,
  // while the bitmap beside it is for programs that do not know that format.
  both->Add(bmp, true);
  const LarkPixels pixels = m_work.GetPixels();
  if (!pixels.Empty()) both->Add(new wxBitmapDataObject(wxBitmap(LarkWxImageOf(pixels))));
  wxTheClipboard->SetData(both);
  wxTheClipboard->Close();
  FindWindow(kPasteButton)->Enable(true);
}

// The file image is tried first. The plain bitmap is the fallback, both when that format is absent
// and when its bytes gave no picture. Returns what m_logic.Paste says, which is also asked when
// neither gave one.
bool CExtDibDlg::PasteFromClipboard() {
  if (!wxTheClipboard->Open()) return false;
  CDib bitmap;
  if (wxTheClipboard->IsSupported(bmpFormat())) {
    wxCustomDataObject bmp(bmpFormat());
    if (wxTheClipboard->GetData(bmp)) {
      const auto* bytes = static_cast<const PVUInt8*>(bmp.GetData());
      bitmap.SetFileImage(std::vector<PVUInt8>(bytes, bytes + bmp.GetSize()));
    }
  }
  if (bitmap.IsEmpty() && wxTheClipboard->IsSupported(wxDF_BITMAP)) {
    wxBitmapDataObject data;
    if (wxTheClipboard->GetData(data) && data.GetBitmap().IsOk())
      bitmap.CreateFromPixels(LarkWxImageColors(data.GetBitmap().ConvertToImage()));
  }
  // The data has been copied into bitmap, so the clipboard is released before the picture is
  // worked on.
  wxTheClipboard->Close();
  const bool pasted = m_logic.Paste(bitmap);
  ShowState();
  return pasted;
}

void CExtDibDlg::ChooseFile() {
  std::string name;
  {
    DataFolderScope folder;
    CLarkFileDialog dialog(this, pvToWx(LarkToUtf16(m_work.m_strFileName)), larkText(CExtDibDlgLogic::kStrFileFilter));
    dialog.SetTitle(larkText(CExtDibDlgLogic::kStrFileTitle));
    if (dialog.ShowModal() == wxID_OK) name = dialog.GetRelativePathName();
  }
  // After a cancelled dialog the name is still empty, and LoadFile is called with it all the same.
  LoadFile(name);
}

bool CExtDibDlg::LoadFile(const std::string& name) {
  const bool loaded = m_logic.LoadFile(name);
  // A loaded picture brings its own transparent colour into the box. After a failure the user's
  // choice there is kept.
  if (loaded) m_pColour->SelectColor(m_work.m_clrTransparent);
  ShowState();
  return loaded;
}

void CExtDibDlg::ClearPicture() {
  m_logic.Clear();
  ShowState();
}

bool CExtDibDlg::OnApply(PVUInt32) {
  // Accept has to come before the copy: until then the chosen colour exists only in the box and
  // would not reach the caller's picture.
  m_logic.Accept(m_pColour->GetSelectedColor());
  m_edited.CopyFrom(m_work);
  return true;
}

bool LarkRunPictureDialog(wxWindow* parent, CExtDib& picture) {
  CExtDibDlg dialog(parent, picture);
  // True only when the dialog was closed with OK.
  return dialog.ShowModal() == wxID_OK;
}

/*
 * Runs the wx file and folder dialogs for a request and turns what was chosen into UTF-8 paths. A
 * file request may take several rounds: the dialog closes, the picked file type is applied to the
 * name, acceptName may ask about replacing, and a refusal opens a new dialog. Image requests also
 * get an ImagePreview, which the toolkit creates through a plain callback, so two globals carry
 * the dialog in and the preview out. The same preview supplies the image size of the answer.
 */
#include "macrodialogs/wx/pvwxfiledialogs.h"

#include "macrodialogs/filedlg/pvfilefilter.h"
#include "macrodialogs/filedlg/pvfolderstatus.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include <algorithm>

PVPreviewPlacement pvPlacePreview(int imageWidth, int imageHeight, int paneWidth, int paneHeight) {
  PVPreviewPlacement place{0, 0, imageWidth, imageHeight};
  // Example: 1000x500 in a 100x200 pane gives min(0.1, 0.4) = 0.1, so 100x50 at x 0, y 75. A 32x32
  // image in 172x248 skips this step and lands at x 70, y 108.
  if (imageWidth > paneWidth || imageHeight > paneHeight) {
    const double scale = std::min(static_cast<double>(paneWidth) / imageWidth,
                                  static_cast<double>(paneHeight) / imageHeight);
    // The cast truncates, so a very flat image could reach 0: 1000x2 in 172x248 scales by 0.172
    // and its height becomes 0.344. The lower bound of 1 keeps it a valid size for Rescale.
    place.width = std::max(1, static_cast<int>(imageWidth * scale));
    place.height = std::max(1, static_cast<int>(imageHeight * scale));
  }
  place.x = (paneWidth - place.width) / 2;
  place.y = (paneHeight - place.height) / 2;
  return place;
}

namespace {

wxString wx(const std::string& text) { return wxString::FromUTF8(text); }
// Paths leave the toolkit as UTF-8 whatever the locale, the encoding that wx() expects on the way
// back in.
std::string utf8(const wxString& text) { return text.ToStdString(wxConvUTF8); }

constexpr int kPreviewWidth = 172;
constexpr int kPreviewHeight = 248;

// The image-file dialog's preview: a white pane under the file list that
// shows the selected file, its size read from the header first, and no
// picture above 40 megapixels. It follows the selection through the update
// events the dialog sends its extra control on every change.
class ImagePreview final : public wxPanel {
public:
  // The panel keeps a reference to the dialog and asks it for the selection on each update event,
  // so it must not outlive the dialog.
  ImagePreview(wxWindow* parent, wxFileDialog& dialog) : wxPanel(parent), dialog_(dialog) {
    SetBackgroundColour(*wxWHITE);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // The pane has a fixed size of its own, so the dialog's layout does not move when pictures of
    // other sizes are placed inside it.
    pane_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(kPreviewWidth, kPreviewHeight));
    pane_->SetBackgroundColour(*wxWHITE);
    picture_ = new wxStaticBitmap(pane_, wxID_ANY, wxNullBitmap);
    sizer->Add(pane_, 0, wxALL, 2);
    SetSizerAndFit(sizer);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent&) { ShowFile(utf8(dialog_.GetCurrentlySelectedFilename())); });
  }

  // The full size of the picture loaded last, before any shrinking; 0 until one has loaded.
  int ImageWidth() const { return width_; }
  int ImageHeight() const { return height_; }

  void ShowFile(const std::string& path) {
    // Update events arrive far more often than the selection changes. The path is remembered
    // before loading, so a file that cannot be shown is not tried again on each event either.
    if (path == shown_) return;
    shown_ = path;
    picture_->SetBitmap(wxNullBitmap);
    int width = 0, height = 0;
    if (path.empty() || !gdk_pixbuf_get_file_info(path.c_str(), &width, &height)) return;
    // The product is taken in long long: 100000x100000 would overflow an int and could slip under
    // the limit.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kPVMaxPreviewPixels) return;
    wxImage image;
    if (!image.LoadFile(wx(path))) return;
    // Stored before Rescale, since the answer reports the picture's own size and not that of the
    // preview.
    width_ = image.GetWidth();
    height_ = image.GetHeight();
    const PVPreviewPlacement place = pvPlacePreview(width_, height_, kPreviewWidth, kPreviewHeight);
    if (place.width != width_ || place.height != height_)
      image.Rescale(place.width, place.height, wxIMAGE_QUALITY_HIGH);
    picture_->SetBitmap(wxBitmap(image));
    picture_->SetSize(place.x, place.y, place.width, place.height);
  }

private:
  wxFileDialog& dialog_;
  wxPanel* pane_ = nullptr;
  wxStaticBitmap* picture_ = nullptr;
  std::string shown_;
  int width_ = 0;
  int height_ = 0;
};

// The creator callback receives nothing but the parent window, so these two pass the dialog to it
// and the new preview back. They hold values just around ShowModal, which means one image dialog
// at a time.
ImagePreview* gPreview = nullptr;
wxFileDialog* gPreviewDialog = nullptr;

wxWindow* createPreview(wxWindow* parent) {
  gPreview = new ImagePreview(parent, *gPreviewDialog);
  return gPreview;
}

long styleOf(const PVFileDialogRequest& request) {
  if (request.open) return wxFD_OPEN;
  return request.image ? wxFD_SAVE : wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
}

// A name without an extension is asked about here, after OK: the toolkit
// only asks about the name as typed.
bool acceptName(wxWindow* owner, const PVFileDialogRequest& request, const std::string& path) {
  // Image requests are accepted without a question, in line with styleOf, which sets no overwrite
  // prompt for them.
  if (request.image) return true;
  const auto confirm = pvPathToConfirm(path, request.defaultExt);
  if (!confirm || !wxFileName::FileExists(wx(*confirm))) return true;
  const wxString caption = request.title.empty() ? wxString("PVExtras") : wx(request.title);
  return wxMessageBox(wx(pvReplaceQuestion(*confirm)), caption, wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, owner) ==
         wxYES;
}

}  // namespace

std::optional<PVFileDialogAnswer> pvRunWxFileDialog(wxWindow* owner, const PVFileDialogRequest& request) {
  const std::vector<std::string> extensions = pvFilterExtensions(request.filter);
  std::string typedName = request.initFileName;
  // Each turn is one complete dialog; a name refused in acceptName becomes the starting name of
  // the next one.
  for (;;) {
    wxFileDialog dialog(owner, request.title.empty() ? wxString(wxFileSelectorPromptStr) : wx(request.title),
                        wx(request.initDir), wx(typedName), wx(pvToolkitFilter(request.filter)), styleOf(request));
    if (request.image) {
      // Must be set before the dialog can call createPreview, which dereferences it.
      gPreviewDialog = &dialog;
      gPreview = nullptr;
      dialog.SetExtraControlCreator(createPreview);
    }
    const int shown = dialog.ShowModal();
    // Taken over before the globals are cleared; null for a request without a preview. The dialog
    // is still in scope, so the panel can be used until the end of this turn.
    ImagePreview* preview = gPreview;
    gPreviewDialog = nullptr;
    gPreview = nullptr;
    if (shown != wxID_OK) return std::nullopt;
    std::string path = utf8(dialog.GetPath());
    // GTK's chooser reports no change of the file type while it is open: the
    // type picked is applied to the name once it closes.
    const int type = dialog.GetFilterIndex();
    // The filter index is used directly as an index into extensions. The first type, index 0,
    // leaves the name as it is, and the upper bound covers a filter with fewer extensions than
    // types.
    if (type > 0 && type < static_cast<int>(extensions.size())) {
      const wxFileName name(wx(path));
      if (const auto renamed = pvNameForFileType(utf8(name.GetFullName()), extensions[type]))
        path = utf8(wxFileName(name.GetPath(), wx(*renamed)).GetFullPath());
    }
    if (!acceptName(owner, request, path)) {
      typedName = utf8(wxFileName(wx(path)).GetFullName());
      continue;
    }
    PVFileDialogAnswer answer;
    answer.path = path;
    if (preview) {
      // A name typed or taken from the location bar is shown as it is accepted.
      preview->ShowFile(path);
      answer.imageWidth = preview->ImageWidth();
      answer.imageHeight = preview->ImageHeight();
    }
    return answer;
  }
}

std::optional<std::string> pvRunWxFolderDialog(wxWindow* owner, PVFolderDialogKind kind, const std::string& title,
                                               const std::string& initDir) {
  // The browser shows the shortened starting folder as its status text.
  const wxString message = kind == PVFolderDialogKind::kBrowseForFolder ? wx(pvShortenStatus(initDir))
                                                                        : wx(title);
  // An empty starting folder would leave the message blank, so the title stands in for it.
  wxDirDialog dialog(owner, message.empty() ? wx(title) : message, wx(initDir), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  if (!title.empty()) dialog.SetTitle(wx(title));
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return utf8(dialog.GetPath());
}

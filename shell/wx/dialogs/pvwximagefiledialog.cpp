#include "shell/wx/dialogs/pvwximagefiledialog.h"

#include "platform/wx/pvwxtext.h"
#include "shell/docroad/pvimagefiledialog.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"
#include "shell/wx/frame/pvwxui.h"

#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

constexpr int kPreviewWidth = 200, kPreviewHeight = 200;

wxWindow* CreatePreview(wxWindow* parent) { return new PVWxImagePreview(parent); }

// The toolkit's patterns take no blank after a ";".
wxString Wildcard(const std::u16string& filter) {
  wxString wildcard = pvToWx(filter);
  wildcard.Replace("; ", ";");
  if (wildcard.EndsWith("|")) wildcard.RemoveLast();
  return wildcard;
}

}  // namespace

PVWxImagePreview::PVWxImagePreview(wxWindow* parent)
    : wxWindow(parent, kId, wxDefaultPosition, wxSize(kPreviewWidth, kPreviewHeight), wxBORDER_SUNKEN) {
  SetBackgroundColour(*wxWHITE);
  SetMinSize(wxSize(kPreviewWidth, kPreviewHeight));
  Bind(wxEVT_PAINT, &PVWxImagePreview::OnPaint, this);
  Bind(wxEVT_UPDATE_UI, &PVWxImagePreview::OnUpdateUI, this);
}

void PVWxImagePreview::SetPath(const wxString& path) {
  if (path == path_) return;
  path_ = path;
  image_ = wxImage();
  if (!path_.empty() && wxFileName::FileExists(path_)) {
    wxBusyCursor busy;
    wxLogNull quiet;  // a file that is no image shows nothing
    image_.LoadFile(path_);
  }
  Refresh();
  Update();
}

wxRect PVWxImagePreview::GetDrawingRect() const {
  if (!image_.IsOk()) return {};
  const wxSize client = GetClientSize();
  const int left = (client.x - image_.GetWidth()) / 2, top = (client.y - image_.GetHeight()) / 2;
  if (left >= 0 && top >= 0) return {left, top, image_.GetWidth(), image_.GetHeight()};
  const double scale = std::min(double(client.x) / image_.GetWidth(), double(client.y) / image_.GetHeight());
  const int width = std::max(1, int(image_.GetWidth() * scale)), height = std::max(1, int(image_.GetHeight() * scale));
  return {(client.x - width) / 2, (client.y - height) / 2, width, height};
}

void PVWxImagePreview::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  const wxRect rect = GetDrawingRect();
  if (rect.IsEmpty()) return;
  const wxImage shown = rect.GetSize() == image_.GetSize()
                            ? image_
                            : image_.Scale(rect.width, rect.height, wxIMAGE_QUALITY_HIGH);
  dc.SetClippingRegion(rect);
  dc.DrawBitmap(wxBitmap(shown), rect.GetTopLeft(), true);
  dc.DestroyClippingRegion();
}

// The file dialog asks its extra control to update whenever the selection changes.
void PVWxImagePreview::OnUpdateUI(wxUpdateUIEvent&) {
  for (wxWindow* window = GetParent(); window; window = window->GetParent()) {
    if (auto* dialog = dynamic_cast<wxFileDialog*>(window)) {
      seenFilterIndex_ = dialog->GetFilterIndex();
      SetPath(dialog->GetCurrentlySelectedFilename());
      return;
    }
  }
}

bool PVWxShellDialogs::RunImageFileDialog(PVImageFileRequest& request) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  wxFileDialog dialog(pvDialogOwner(), pvToWx(request.title), pvToWx(request.folder), "",
                      Wildcard(request.filter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  dialog.SetFilterIndex(request.filterIndex);
  dialog.SetExtraControlCreator(&CreatePreview);
  if (onShown) dialog.CallAfter([this, &dialog] { onShown(dialog); });
  const bool chosen = dialog.ShowModal() == wxID_OK;
  const auto* preview = dynamic_cast<PVWxImagePreview*>(dialog.FindWindow(PVWxImagePreview::kId));
  request.filterIndex = !chosen && preview && preview->GetSeenFilterIndex() >= 0 ? preview->GetSeenFilterIndex()
                                                                                 : dialog.GetFilterIndex();
  if (!chosen) return false;
  request.chosen = pvFromWx(dialog.GetPath());
  return true;
}

/*
 * Supplies the wxWidgets and GTK answers to four hooks the import calls: progress, document
 * choice, screen resolution and picture decoding. pvInstallWxImport registers them as plain
 * functions that keep no state between calls, apart from a one-time image handler setup. The two
 * that open windows look at wxTheApp at each call, so the hooks can be installed before an
 * application exists.
 */
#include "wordimport/wx/pvwximport.h"

#include "platform/wx/pvwxdialogowner.h"
#include "platform/wx/pvwxtext.h"
#include "wordimport/chooser/pvwordopenui.h"
#include "wordimport/script/pvclipboardpicture.h"
#include "wordimport/script/pvscriptglobals.h"
#include "wordimport/wx/pvwximportprogress.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/mstream.h>

namespace {

constexpr long kDefaultPixelsPerInch = 96;

std::unique_ptr<PVImportProgress> wxProgress() {
  if (!wxTheApp) return nullptr;
  return pvMakeWxImportProgress(pvWxDialogOwner());
}

// A cancelled dialog and a missing application both give nullopt, so the caller can't tell them
// apart.
std::optional<std::u16string> wxChooser(const PVWordChooserRequest& request) {
  if (!wxTheApp) return std::nullopt;
  wxFileDialog dialog(pvWxDialogOwner(), pvToWx(request.title), pvToWx(request.initialDir), wxEmptyString,
                      pvToWx(request.filter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return pvFromWx(dialog.GetPath());
}

// The screen's resolution as the toolkit knows it, the same both ways.
long screenResolution(bool) {
  GdkScreen* screen = gdk_screen_get_default();
  const double resolution = screen ? gdk_screen_get_resolution(screen) : -1;
  // GDK gives -1 when no resolution is set, which falls back to the default; otherwise adding 0.5
  // rounds to nearest, so 120.6 gives 121.
  return resolution > 0 ? static_cast<long>(resolution + 0.5) : kDefaultPixelsPerInch;
}

wxBitmapType bitmapType(const std::string& mediaType) {
  if (mediaType == "image/png") return wxBITMAP_TYPE_PNG;
  if (mediaType == "image/jpeg") return wxBITMAP_TYPE_JPEG;
  if (mediaType == "image/gif") return wxBITMAP_TYPE_GIF;
  if (mediaType == "image/bmp") return wxBITMAP_TYPE_BMP;
  // Matching is exact, so a type such as image/x-wmf ends here and decode gives up before reading
  // any bytes.
  return wxBITMAP_TYPE_INVALID;
}

std::optional<PVRgbPicture> decode(const std::string& mediaType, const std::string& bytes) {
  const wxBitmapType type = bitmapType(mediaType);
  if (type == wxBITMAP_TYPE_INVALID) return std::nullopt;
  // LoadFile needs the format handlers registered; the static initialiser does that once, on the
  // first supported picture.
  static const bool handlers = (wxInitAllImageHandlers(), true);
  (void)handlers;
  // Keeps wx from reporting a broken picture to the user; the caller just gets nullopt.
  wxLogNull quiet;
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxImage image;
  if (!image.LoadFile(in, type) || !image.IsOk()) return std::nullopt;
  PVRgbPicture picture{image.GetWidth(), image.GetHeight(), {}};
  const unsigned char* rgb = image.GetData();
  // Copies the pixels because the image frees them on return. There are three bytes per pixel, so
  // 2 by 2 gives 12; the cast makes the product std::size_t rather than int.
  picture.rgb.assign(rgb, rgb + static_cast<std::size_t>(picture.width) * picture.height * 3);
  return picture;
}

}  // namespace

void pvInstallWxImport() {
  pvSetImportProgressMaker(wxProgress);
  pvSetWordChooser(wxChooser);
  pvSetScreenResolution(screenResolution);
  pvSetPictureDecoder(decode);
}

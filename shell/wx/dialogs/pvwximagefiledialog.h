#pragma once

#include <wx/image.h>
#include <wx/window.h>

// The preview beside the image file dialog's file list: a white window that
// shows the selected file at its natural size, centred, or scaled down to
// fit when it is larger; nothing when the file is no image it can read.
class PVWxImagePreview : public wxWindow {
public:
  static constexpr int kId = 1009;
  explicit PVWxImagePreview(wxWindow* parent);

  // Shows the file (an empty path shows nothing).
  void SetPath(const wxString& path);
  const wxString& GetPath() const { return path_; }
  bool HasImage() const { return image_.IsOk(); }
  // Where the image is drawn in the window; empty without an image.
  wxRect GetDrawingRect() const;
  // The file type the dialog showed when last looked at; -1 before that.
  // The toolkit forgets it once the dialog is cancelled.
  int GetSeenFilterIndex() const { return seenFilterIndex_; }

private:
  void OnPaint(wxPaintEvent& event);
  void OnUpdateUI(wxUpdateUIEvent& event);

  wxString path_;
  wxImage image_;
  int seenFilterIndex_ = -1;
};

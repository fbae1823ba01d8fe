#pragma once

#include <string>

class CLarkFrameOb;
class CLarkRunView;

// A form file read from disk into a view (QftReadForm).
struct QftLoadedForm {
  enum Outcome {
    kRead,
    // An entry of the view record could not be read: the objects before it
    // are kept, and the file is not to be saved over, or the rest is lost.
    kDamaged,
    // The file cannot be opened, or its frame record or view settings
    // cannot be read: the view holds no form.
    kUnreadable,
  };
  Outcome outcome = kUnreadable;
  // The view's frame object; null when unreadable. The caller owns it
  // unless the view is a modal host's.
  CLarkFrameOb* frame = nullptr;
  // Texts of the file held characters that form texts (Windows-1252)
  // cannot keep: they read with "?" in their place, and the file is not to
  // be saved over, or those characters are lost.
  bool textsNarrowed = false;
  // The warning (damaged or narrowed) or the error (unreadable) for the user, numbered.
  std::u16string message;
  bool MaySaveOver() const { return outcome == kRead && !textsNarrowed; }
};

// Reads the file; the view's objects, settings and view object are those
// of the file, as far as it could be read.
QftLoadedForm QftLoadFormFile(const std::string& path, CLarkRunView& view);

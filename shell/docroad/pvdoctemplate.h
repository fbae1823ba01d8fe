#pragma once

#include <string>
#include <string_view>
#include <vector>

// How sure a document template is that it should open a path.
enum PVDocConfidence : int {
  kDocNoAttempt = 0,
  kDocAttemptForeign = 3,
  kDocAttemptNative = 4,
  kDocAlreadyOpen = 5,
};

struct PVDocMatch {
  PVDocConfidence confidence = kDocNoAttempt;
  int document = -1;  // the open document's index for kDocAlreadyOpen
};

// The document strings of a template: seven fields separated by line feeds
// (window title, document name, new-file name, filter name, filter extension,
// file type id, file type name).
class PVDocTemplate {
public:
  enum Field { kWindowTitle = 0, kDocName = 1, kFileNewName = 2, kFilterName = 3, kFilterExt = 4,
              kRegFileTypeId = 5, kRegFileTypeName = 6 };

  explicit PVDocTemplate(std::u16string strings) : strings_(std::move(strings)) {}

  std::u16string GetField(Field field) const;
  // Already open (one of the paths is the same file); else native when the
  // path's extension occurs in the filter-extension field, which may list
  // several; no attempt for a path without a dot while the template has a
  // filter extension; foreign otherwise.
  PVDocMatch Match(std::u16string_view path, const std::vector<std::u16string>& openPaths) const;
  // The filter extension's first entry (".xml"); empty when none.
  std::u16string GetDefaultExtension() const;

private:
  std::u16string strings_;
};

#pragma once

#include "base/core/pvtypes.h"
#include "engine/clipboard/pvdroppedfiles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Markup made of what is dropped on a page: files as images, links, applets
// and controls, and a tab-indented outline as nested lists.

// What the markup of dropped files needs to know of its surroundings.
class PVDropMarkupSources {
public:
  virtual ~PVDropMarkupSources() = default;
  // The file's address as the page refers to it.
  virtual std::u16string UrlOf(std::u16string_view path) = 0;
  virtual bool ImageSize(std::u16string_view path, PVUInt16& width, PVUInt16& height) = 0;
  // The OBJECT markup of the control the file serves, none when no
  // registered control names it.
  virtual std::optional<std::u16string> ControlMarkup(std::u16string_view path) = 0;
  // The APPLET markup of a class file, empty when the author declined.
  virtual std::u16string AppletMarkup(std::u16string_view path) = 0;
};

// The markup of the files in order: controls (else their path), applets,
// images (with their size when it can be read) and links (with their address
// as text, or none with emptyLinkText). Addresses are escaped as attribute
// values. None when nothing was made; pieces counts the files that gave markup.
std::optional<std::u16string> pvDroppedFilesToMarkup(const std::vector<PVDroppedFile>& files,
                                                     PVDropMarkupSources& sources, bool emptyLinkText,
                                                     int* pieces = nullptr);

// The sources of a document editor: addresses relative to its document,
// sizes from the image files, controls and applets through the HTML tools'
// dialogs (pvembedmarkup.h).
class PVDocEditor;

// A file's address as the editor's page refers to it: a URL relative to the
// page's own file when it can be, else the file's absolute URL.
std::u16string pvFileAddressFor(const PVDocEditor* editor, std::u16string_view path);

class PVEditorDropMarkupSources : public PVDropMarkupSources {
public:
  explicit PVEditorDropMarkupSources(const PVDocEditor& editor) : editor_(editor) {}
  std::u16string UrlOf(std::u16string_view path) override;
  bool ImageSize(std::u16string_view path, PVUInt16& width, PVUInt16& height) override;
  std::optional<std::u16string> ControlMarkup(std::u16string_view path) override;
  std::u16string AppletMarkup(std::u16string_view path) override;

private:
  const PVDocEditor& editor_;
};

// A tab-indented outline as nested "UL" lists: every line starts with its
// tabs, each line one level deeper, as deep or one level shallower than the
// one before, and at least two lines end with a line break (CR, CR LF or
// LF). "&", "<" and ">" are escaped. None when the text is no such outline.
std::optional<std::u16string> pvTextToHtmlList(std::u16string_view text);

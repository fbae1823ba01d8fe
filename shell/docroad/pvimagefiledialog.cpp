/*
 * Builds the image dialog's filter and runs it through the shell's dialogs, carrying folder and
 * filter index from one call to the next. That memory is one static object shared by all callers,
 * filled on the first browse and emptied by pvResetImageFileMemory.
 */
#include "shell/docroad/pvimagefiledialog.h"

#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "platform/text/pvutf.h"
#include "shell/app/pvshelldialogs.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr char16_t kDefaultImageTypes[] = u"gif;jpg;png;bmp;tif";
constexpr int kFilterMessage = 8858;
constexpr int kTitleMessage = 8804;
constexpr int kOpenMessage = 3709;

struct ImageFileMemory {
  std::u16string folder;
  int filterIndex = 0;
};

ImageFileMemory& Memory() {
  static ImageFileMemory memory;
  return memory;
}

std::u16string HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? pvFromUtf8(home) : std::u16string(u"/");
}

}  // namespace

std::u16string pvBuildImageFilter() {
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(u"image_exts", u""));
  const PVWChar* types = value && *value ? value.get() : kDefaultImageTypes;
  std::u16string shown, patterns;
  for (int i = 0;; ++i) {
    const std::unique_ptr<PVWChar, PVFreeDeleter> item(pvListItem(types, i));
    // A null item ends the list; an item that is blank after trimming is merely skipped.
    if (!item) break;
    std::u16string type(item.get());
    while (!type.empty() && type.back() == u' ') type.pop_back();
    if (type.empty()) continue;
    if (!shown.empty()) {
      shown += u", ";
      patterns += u"; ";
    }
    shown += u"*." + type;
    patterns += u"*." + type;
  }
  std::u16string filter;
  return pvFormatMessageString(filter, kFilterMessage, shown.c_str(), patterns.c_str());
}

std::u16string pvBrowseImageFile(std::u16string_view, std::u16string_view initialFolder) {
  ImageFileMemory& memory = Memory();
  // Once a folder is remembered, initialFolder is ignored until the memory is reset.
  if (memory.folder.empty()) memory.folder = initialFolder.empty() ? HomeFolder() : std::u16string(initialFolder);
  PVImageFileRequest request;
  request.title = pvLoadMessage(kTitleMessage);
  request.openLabel = pvLoadMessage(kOpenMessage);
  request.filter = pvBuildImageFilter();
  request.folder = memory.folder;
  request.filterIndex = memory.filterIndex;
  const bool chosen = pvShellDialogs().RunImageFileDialog(request);
  // Stored before the cancel test, so the file type is kept even when nothing was chosen, while
  // the folder changes only after a choice.
  memory.filterIndex = request.filterIndex;
  if (!chosen || request.chosen.empty()) return {};
  const std::size_t slash = request.chosen.find_last_of(u"\\/");
  // "/p/a.png" leaves "/p". For "/a.png" the slash is at 0 and the cut would be empty, which would
  // count as no remembered folder, so "/" is stored.
  if (slash != std::u16string::npos) memory.folder = slash == 0 ? u"/" : request.chosen.substr(0, slash);
  return request.chosen;
}

void pvResetImageFileMemory() { Memory() = ImageFileMemory(); }

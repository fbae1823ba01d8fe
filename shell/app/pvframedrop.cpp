/*
 * Turns a drop on the main frame into a macro run or into opened documents. pvDropOnMainFrame
 * picks the path by the kind of data; a URI list first goes through pvParseUriList, and its local
 * files take precedence over its other URIs. Macros run through pvRunDropMacro, which publishes
 * the drop in the application's shared PVDropState for the length of the run.
 */
#include "shell/app/pvframedrop.h"

#include "base/memory/pvheap.h"
#include "base/urls/pvurlkinds.h"
#include "base/urls/pvurlpaths.h"
#include "engine/host/pvenginebase.h"
#include "shell/app/pvapp.h"
#include "shell/docroad/pvrecentlabels.h"
#include "shell/scripting/pvmacrosets.h"

#include <memory>
#include <optional>

namespace {

std::u16string_view trimmed(std::u16string_view text) {
  constexpr std::u16string_view kSpace = u" \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::u16string_view::npos) return {};
  // A character was found above, so find_last_not_of finds one too. For "  a b" followed by CR,
  // first is 2 and the last is 4, which leaves 3 characters from index 2.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::u16string filePathOf(const std::u16string& uri) {
  // The buffer is owned here and freed after the copy. A null result becomes an empty string,
  // which pvParseUriList leaves out of its list.
  const std::unique_ptr<PVWChar, PVFreeDeleter> path(pvUrlToFilePath(uri.c_str()));
  return path ? std::u16string(path.get()) : std::u16string();
}

}  // namespace

bool pvHasAppMacro(PVApp& app, std::u16string_view name) {
  const PVMacroSets* macros = app.GetMacroSets();
  return macros && macros->HasMacro(name, false);
}

// The drop state holds the drop's data only while its macro runs.
void pvRunDropMacro(PVApp& app, std::u16string_view name, IDataObject* dataObject,
                    std::vector<std::u16string> files) {
  PVDropState& state = app.GetDropState();
  state.inProgress = true;
  state.dataObject = dataObject;
  state.files = std::move(files);
  // EndDrop has to run on both ways out, or the state would go on naming a data object it does not
  // own after the drop is over.
  try {
    app.FireEventMacro(name, false);
  } catch (...) {
    state.EndDrop();
    throw;
  }
  state.EndDrop();
}

namespace {

void dropFiles(PVApp& app, std::vector<std::u16string> files) {
  if (pvHasAppMacro(app, u"On_Drop_Files")) {
    // Files dropped outside any document have no drop point.
    std::optional<PVFrameFileDropScope> outside;
    // The optional enters the scope only when there is an engine, yet keeps it alive until the
    // macro has returned.
    if (gEngine) outside.emplace(gEngine->GetDropState());
    pvRunDropMacro(app, u"On_Drop_Files", nullptr, std::move(files));
    return;
  }
  for (const std::u16string& file : files) app.OpenRequestedFile(file);
}

void openIfRemote(PVApp& app, std::u16string_view text) {
  if (pvIsRemoteUrl(text)) app.OpenRequestedFile(text);
}

struct WaitCursor {
  explicit WaitCursor(PVApp& app) : app_(app) { app_.BeginWaitCursor(); }
  ~WaitCursor() { app_.EndWaitCursor(); }
  PVApp& app_;
};

}  // namespace

PVUriList pvParseUriList(std::u16string_view text) {
  PVUriList list;
  while (!text.empty()) {
    const std::size_t end = text.find(u'\n');
    const std::u16string_view line = trimmed(text.substr(0, end));
    // The last line may lack a newline: end is then npos, the line is the whole rest, and the
    // empty text ends the loop. A CR before the newline is removed by trimmed.
    text = end == std::u16string_view::npos ? std::u16string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == u'#') continue;
    const std::u16string uri(line);
    if (!pvIsFileUrl(uri.c_str())) {
      list.urls.push_back(uri);
    } else if (std::u16string path = filePathOf(uri); !path.empty()) {
      list.files.push_back(std::move(path));
    }
  }
  return list;
}

void pvDropOnMainFrame(PVApp& app, const PVDropData& data) {
  // As a local object it ends the wait cursor on every return below and also when a macro throws.
  WaitCursor wait(app);
  switch (data.kind) {
    case PVDropData::kRegisteredFormat: {
      const std::u16string macro = u"On_Drop_" + data.formatName;
      if (pvHasAppMacro(app, macro)) pvRunDropMacro(app, macro, data.dataObject, {});
      return;
    }
    case PVDropData::kUriList: {
      PVUriList list = pvParseUriList(data.text);
      if (!list.files.empty()) {
        dropFiles(app, std::move(list.files));
      } else if (!list.urls.empty()) {
        openIfRemote(app, list.urls.front());
      }
      return;
    }
    case PVDropData::kText: openIfRemote(app, trimmed(data.text)); return;
    case PVDropData::kMarkup: return;  // markup belongs in a document window
  }
}

/*
 * Keeps a process-wide copy of what the program put on the clipboard and moves it through the
 * installed port. Each writer changes one part of gWritten and offers the whole of it again, since
 * a Put replaces what was there. Readers open the clipboard for one call and ask for one format;
 * drops bring their own data and need no opening. Producers clear first, then write, then record
 * the command.
 */
#include "assets/pvfxclipboard.h"

#include "assets/pvfxfolders.h"
#include "base/urls/pvurlkinds.h"

int gFXClipboardCommand = 0;
bool gFXClipboardDropped = false;

namespace {

FXClipboardPort* gPort = nullptr;
FXClipboardContent gWritten;
// Shared by the clipboard and drop readers of files, so each such call overwrites the list that an
// earlier one returned.
std::vector<std::u16string> gFXClipboardFiles;
std::vector<std::u16string> gFXClipboardXmlFiles;

// Opens the clipboard for one call and closes it again.
class OpenClipboard {
public:
  // Without a port this is false, and callers test it before they touch gPort.
  OpenClipboard() : open_(gPort && gPort->Open()) {}
  ~OpenClipboard() {
    if (open_) gPort->Close();
  }
  OpenClipboard(const OpenClipboard&) = delete;
  OpenClipboard& operator=(const OpenClipboard&) = delete;
  explicit operator bool() const { return open_; }

private:
  bool open_;
};

bool putWritten() {
  OpenClipboard clipboard;
  // Returns false without a port, when the clipboard cannot be opened or when Put fails; gWritten
  // keeps the new content all the same, and the next writer offers it again.
  return clipboard && gPort->Put(gWritten);
}

bool has(FXClipboardFormat format) {
  OpenClipboard clipboard;
  return clipboard && gPort->Offers(format);
}

std::u16string text(FXClipboardFormat format) {
  OpenClipboard clipboard;
  if (!clipboard || !gPort->Offers(format)) return {};
  return gPort->Get(format).value_or(u"");
}

// Works for the port and for a drop alike, as both are FXTransferData. The list is cleared first,
// so a missing format gives an empty list and not the last one.
const std::vector<std::u16string>& readFiles(FXTransferData& data, FXClipboardFormat format) {
  gFXClipboardFiles.clear();
  if (!data.Offers(format)) return gFXClipboardFiles;
  if (std::optional<std::u16string> list = data.Get(format))
    gFXClipboardFiles = FXParseUriList(*list, format == FXClipboardFormat::kFiles);
  return gFXClipboardFiles;
}

}  // namespace

FXClipboardPort* FXSetClipboardPort(FXClipboardPort* port) {
  FXClipboardPort* previous = gPort;
  gPort = port;
  return previous;
}

// The record is reset even when the clipboard cannot be opened; otherwise the next writer would
// offer old formats beside its own.
void FXClearClipboard() {
  gFXClipboardCommand = 0;
  gFXClipboardDropped = false;
  gFXClipboardFiles.clear();
  gFXClipboardXmlFiles.clear();
  gWritten = {};
  OpenClipboard clipboard;
  if (clipboard) gPort->Empty();
}

int FXGetClipboardCommand() { return gFXClipboardCommand; }

void FXSetClipboardCommand(int command) {
  gFXClipboardCommand = command;
  const bool cut = command == kFXCutCommand;
  // The files must be written before the command is recorded: with none in gWritten a cut leaves
  // no mark, and a later FXPutClipboardFile would offer its file as copied. When the mark already
  // agrees, the clipboard is left alone.
  if (gWritten.files.empty() || gWritten.filesCut == cut) return;
  gWritten.filesCut = cut;
  putWritten();
}

bool FXPutClipboardText(std::u16string_view value) {
  gWritten.text = std::u16string(value);
  return putWritten();
}

bool FXPutXmlText(std::u16string_view value) {
  gWritten.xmlText = std::u16string(value);
  return putWritten();
}

bool FXPutXmlFile(std::u16string_view path) {
  gWritten.xmlFile = std::u16string(path);
  return putWritten();
}

bool FXPutClipboardFile(std::u16string_view path) {
  // Replaces the list, so a second call leaves one file, not two.
  gWritten.files = {std::u16string(path)};
  return putWritten();
}

bool FXHasClipboardText() { return has(FXClipboardFormat::kUnicodeText); }
bool FXHasXmlText() { return has(FXClipboardFormat::kXmlText); }
bool FXHasXmlFile() { return has(FXClipboardFormat::kXmlFile); }
bool FXHasClipboardFiles() { return has(FXClipboardFormat::kFiles); }

std::u16string FXGetClipboardText() { return text(FXClipboardFormat::kUnicodeText); }
std::u16string FXGetXmlText() { return text(FXClipboardFormat::kXmlText); }

const std::vector<std::u16string>& FXGetXmlFiles() {
  // Has a list of its own, so reading it leaves the result of FXGetClipboardFiles intact.
  gFXClipboardXmlFiles.clear();
  OpenClipboard clipboard;
  if (!clipboard || !gPort->Offers(FXClipboardFormat::kXmlFile)) return gFXClipboardXmlFiles;
  if (std::optional<std::u16string> path = gPort->Get(FXClipboardFormat::kXmlFile))
    gFXClipboardXmlFiles.push_back(*path);
  return gFXClipboardXmlFiles;
}

const std::vector<std::u16string>& FXGetClipboardFiles() {
  OpenClipboard clipboard;
  if (!clipboard) {
    gFXClipboardFiles.clear();
    return gFXClipboardFiles;
  }
  // The clipboard stays open until readFiles has filled the list.
  return readFiles(*gPort, FXClipboardFormat::kFiles);
}

bool FXClipboardFilesCut() {
  OpenClipboard clipboard;
  return clipboard && gPort->FilesCut().value_or(false);
}

bool FXDataHasFiles(FXTransferData& data) { return data.Offers(FXClipboardFormat::kFiles); }
bool FXDataHasFtpFiles(FXTransferData& data) { return data.Offers(FXClipboardFormat::kFtpFiles); }

const std::vector<std::u16string>& FXGetDroppedFiles(FXTransferData& data) {
  return readFiles(data, FXClipboardFormat::kFiles);
}

const std::vector<std::u16string>& FXGetDroppedFtpFiles(FXTransferData& data) {
  return readFiles(data, FXClipboardFormat::kFtpFiles);
}

// Every entry ends in CR LF, the last one too. URLs go in unchanged, so one list can mix them with
// paths.
std::u16string FXUriList(const std::vector<std::u16string>& pathsOrUrls) {
  std::u16string list;
  for (const std::u16string& entry : pathsOrUrls) {
    list += pvIsUrlLike(entry.c_str()) ? entry : FXPathToUrl(entry);
    list += u"\r\n";
  }
  return list;
}

std::vector<std::u16string> FXParseUriList(std::u16string_view list, bool localFiles) {
  std::vector<std::u16string> entries;
  while (!list.empty()) {
    std::size_t end = list.find_first_of(u"\r\n");
    std::u16string_view line = list.substr(0, end);
    // Each CR or LF ends a line by itself. In "a\r\nb" the first cut leaves "\nb", the next yields
    // an empty line that is skipped, and then comes "b". Lists with bare LF therefore parse as
    // well.
    list = end == std::u16string_view::npos ? std::u16string_view() : list.substr(end + 1);
    if (line.empty() || line.front() == u'#') continue;
    std::u16string entry(line);
    if (localFiles && pvIsFileUrl(entry.c_str())) entry = FXUrlToPath(entry);
    // A file URL that gives no local path is dropped here.
    if (!entry.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

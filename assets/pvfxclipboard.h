#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Assets, files and remote files on the desktop's clipboard and in drops, in
// the program's formats, with the process-wide record of how they got
// there. The logic talks to the clipboard through a port the window system
// supplies (FXSetClipboardPort); without one nothing is on it.

// The commands that put assets or files on the clipboard.
inline constexpr int kFXCopyCommand = 57634;
inline constexpr int kFXCutCommand = 57635;

enum class FXClipboardFormat {
  kUnicodeText,  // any text
  kXmlText,      // "FXXmlText": the text data of a text asset
  kXmlFile,      // "FXXmlFile": the full path of a file asset's file
  kFiles,        // local files (a URI list)
  kFtpFiles,     // "PVFtpFile": remote files by their ftp: URLs (a URI list)
};

// What a drop or the clipboard offers, format by format. File formats come
// as their URI lists.
class FXTransferData {
public:
  virtual ~FXTransferData() = default;
  virtual bool Offers(FXClipboardFormat format) = 0;
  // None when the format is not there or cannot be fetched.
  virtual std::optional<std::u16string> Get(FXClipboardFormat format) = 0;
  // Whether the files offered were cut ("cut" of a file manager's copied
  // files); none when the offer does not say.
  virtual std::optional<bool> FilesCut() { return std::nullopt; }
};

// Everything the program wrote to the clipboard since it last emptied it.
struct FXClipboardContent {
  std::optional<std::u16string> text;
  std::optional<std::u16string> xmlText;
  std::optional<std::u16string> xmlFile;
  std::vector<std::u16string> files;
  bool filesCut = false;
};

// The desktop's clipboard.
class FXClipboardPort : public FXTransferData {
public:
  // Without an owner window; false when it cannot be opened now.
  virtual bool Open() = 0;
  virtual void Close() = 0;
  virtual void Empty() = 0;
  // Offers all of it at once, side by side, in place of what was there.
  virtual bool Put(const FXClipboardContent& content) = 0;
};

// Installs the port (not owned; null: none); the previous one.
FXClipboardPort* FXSetClipboardPort(FXClipboardPort* port);

// The command that last put assets or files on the clipboard (copy or cut),
// 0 when none since the last clearing.
extern int gFXClipboardCommand;
// Set when a drop onto the asset tree took the dragged asset from the clipboard.
extern bool gFXClipboardDropped;

// Resets the record and empties the clipboard; producers call it first.
void FXClearClipboard();
int FXGetClipboardCommand();
// Records the command; a cut also marks the files written as cut, for file managers.
void FXSetClipboardCommand(int command);

// Each writer adds its format beside those written since the last clearing.
bool FXPutClipboardText(std::u16string_view text);
bool FXPutXmlText(std::u16string_view text);
bool FXPutXmlFile(std::u16string_view path);
bool FXPutClipboardFile(std::u16string_view path);

bool FXHasClipboardText();
bool FXHasXmlText();
bool FXHasXmlFile();
bool FXHasClipboardFiles();
// The text, empty when the format is not there.
std::u16string FXGetClipboardText();
std::u16string FXGetXmlText();
// The one path of "FXXmlFile"; the list is the module's and valid until the next reader call.
const std::vector<std::u16string>& FXGetXmlFiles();
// The files on the clipboard, in order; valid until the next reader of files.
const std::vector<std::u16string>& FXGetClipboardFiles();
// Whether the files on the clipboard were cut, by this program or a file manager.
bool FXClipboardFilesCut();

// The same of a drop's data.
bool FXDataHasFiles(FXTransferData& data);
bool FXDataHasFtpFiles(FXTransferData& data);
const std::vector<std::u16string>& FXGetDroppedFiles(FXTransferData& data);
const std::vector<std::u16string>& FXGetDroppedFtpFiles(FXTransferData& data);

// A URI list ("text/uri-list": one URI a line, CR LF) of local paths or
// remote URLs; and its entries back, local files as paths, comments left out.
std::u16string FXUriList(const std::vector<std::u16string>& pathsOrUrls);
std::vector<std::u16string> FXParseUriList(std::u16string_view list, bool localFiles);

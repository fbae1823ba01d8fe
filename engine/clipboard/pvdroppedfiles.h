#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVCaretPos;
class PVDocEditor;
class PVEditorClipboard;

// Files dropped from the desktop onto a document window or pasted as a file
// list: each is classified, and the drop either runs the event macro
// "On_Drop_Files" or becomes the insert-files command (76).

enum class PVDroppedFileKind : int { kImage = 0, kOther = 1, kActiveXControl = 2, kJavaClass = 3 };

struct PVDroppedFile {
  int reserved = 0;
  PVDroppedFileKind kind = PVDroppedFileKind::kOther;
  std::u16string path;  // the full path, never cut
};

// What command 76 carries as its pointer argument.
struct PVDropFilesRecord {
  std::vector<PVDroppedFile> files;
  PVCaretPos* position = nullptr;  // where the files go; not owned
};

inline constexpr int kInsertFilesCommand = 76;
inline constexpr char16_t kDropFilesMacro[] = u"On_Drop_Files";

// By the extension after the last "." of the file name (not of the folders):
// an item of img_ext, "OCX", "CLASS" or "CLA", without regard to case.
bool pvIsImageFile(std::u16string_view path);
bool pvIsOcxFile(std::u16string_view path);
bool pvIsJavaClassFile(std::u16string_view path);
// An image when drop_images_as is "IMG" (any case), else by the tests above.
PVDroppedFile pvClassifyDroppedFile(std::u16string_view path);

// Where a drop goes on.
class PVDropFilesHandler {
public:
  virtual ~PVDropFilesHandler() = default;
  virtual bool HasMacro(std::u16string_view name) = 0;
  // Runs the macro with the record published to automation for the run.
  virtual void RunDropMacro(std::u16string_view name, const PVDropFilesRecord& record) = 0;
  // Dispatches command 76 with the record as its pointer argument.
  virtual void InsertFiles(PVDropFilesRecord& record) = 0;
};

// Classifies the files and hands them on; false without a position or files.
bool pvHandleDroppedFiles(PVDropFilesHandler& handler, const std::vector<std::u16string>& paths,
                          PVCaretPos* position);

// The application's drop macros, with the files current for automation
// while one runs; the program installs its own.
class PVDropMacroRunner {
public:
  virtual ~PVDropMacroRunner() = default;
  virtual bool HasMacro(std::u16string_view name) = 0;
  virtual void Run(std::u16string_view name, std::vector<std::u16string> files) = 0;
};

// Installs the runner (null removes it); gives the one it replaces.
PVDropMacroRunner* pvSetDropMacroRunner(PVDropMacroRunner* runner);

// A file list on the clipboard, pasted: handled as files dropped at the
// target's selection ("On_Drop_Files" when the application defines it, else
// command 76). False when the clipboard holds no files.
bool pvPasteFilesFromClipboard(PVDocEditor& target, const PVEditorClipboard& clipboard);

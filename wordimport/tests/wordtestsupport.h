#pragma once

#include "platform/com/pvunknown.h"
#include "wordimport/typelib/pvimporttypelib.h"

#include <filesystem>
#include <string>
#include <vector>

// Word-processor documents written by the tests, and walks over them.
namespace wordtest {

struct ZipEntry {
  std::string name;
  std::string bytes;
};
// Writes a ZIP archive of deflated entries.
void writeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries);

// The parts of a small .docx beside its main document's body.
struct DocxParts {
  std::string body = {};  // the content of w:body
  std::string styles = {};  // w:style elements
  std::string relationships = {};  // Relationship elements of the main document
  std::string footnotes = {};  // w:footnote elements
  std::vector<ZipEntry> media = {};
};
// A .docx under the folder; its path.
std::filesystem::path writeDocx(const std::filesystem::path& folder, const std::string& name, const DocxParts& parts);

// A private folder removed at the end of the test.
class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

struct WalkItem {
  LONG type = 0;
  LONG start = 0;
  LONG end = 0;
  std::u16string text;  // the text of the item's range, for items that have one

  bool operator==(const WalkItem& other) const {
    return type == other.type && start == other.start && end == other.end;
  }
};

struct WalkOptions {
  std::vector<LONG> runFlags = {};
  std::vector<std::u16string> styleNames = {};
  LONG resumeRange = -1;
};

// An opened document; null when Documents.Open failed, with its message.
PVComPtr<IDispatch> openDocument(const std::filesystem::path& path, std::u16string* failure = nullptr);
// A new walker made through the class registry.
PVComPtr<IDispatch> newWalker();
// Walks the document to its end; the paragraphs passed over in total.
std::vector<WalkItem> walk(IDispatch* document, const WalkOptions& options = {}, LONG* skipped = nullptr);

// The texts of the TextRange items of each paragraph, joined.
std::vector<std::u16string> paragraphTexts(const std::vector<WalkItem>& items);

std::string utf8(std::u16string_view text);

}  // namespace wordtest

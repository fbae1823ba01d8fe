#pragma once

#include "assets/namespace/fxnamespace.h"

#include <ctime>
#include <string>
#include <vector>

// The shell tab's view of one folder without its window: the folder's
// entries as rows (folders first, then files, each in the namespace's
// order) with the texts of the details columns.
class FXFolderView {
public:
  enum class Mode { kIcon = 0, kList = 1, kDetails = 2 };
  struct Row {
    std::u16string path;
    std::u16string name;
    bool folder = false;
    std::u16string size;      // empty for folders
    std::u16string type;
    std::u16string modified;  // empty when unknown
  };

  explicit FXFolderView(const FXNamespace& space) : space_(space) {}

  // Reads the folder's entries; false (the rows emptied) when it cannot be read.
  bool ShowFolder(const std::u16string& folder);
  // Reads the folder shown again.
  void Refresh() { ShowFolder(folder_); }
  const std::u16string& GetFolder() const { return folder_; }
  const std::vector<Row>& GetRows() const { return rows_; }
  // What the folder is, for the view modes kept per kind: "Desktop" for the
  // namespace's root, "Folder" for the rest.
  static std::u16string FolderKind(std::u16string_view folder);
  // The status text of the folder shown, or of the chosen row.
  std::u16string StatusText(int chosenRow) const;

private:
  Row MakeRow(const FXFolderEntry& entry) const;

  const FXNamespace& space_;
  std::u16string folder_;
  bool shown_ = false;
  std::vector<Row> rows_;
};

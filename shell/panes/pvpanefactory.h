#pragma once

#include "shell/pvpane.h"
#include "shell/pvpanetable.h"

#include <functional>
#include <string>

// What a pane type is built as.
enum class PVPaneKind {
  kNone,
  kFileChooser,
  kFindReplace,         // the find and replace sheet (two mode flags)
  kInspectorModel,      // the attribute inspector model
  kEntityInsert,
  kExternalEntity,      // with a combo box, an edit field and a button
  kTextEntity,          // external text entities: an edit field and a button
  kInspectorHosted,
  kInspectorDialog,
  kInspectorFamily,
  kTableDialog,
  kDisplayProperties,
  kInsertTable,
  kElementListFirst,    // nothing built: the element list is shown in its first mode
  kElementListSecond,   // and in its second mode
  kPreferences,
  kValidationResults,
};

// One row of the pane factory's table.
struct PVPaneRow {
  PVPaneKind kind = PVPaneKind::kNone;
  int command = 0;                  // file choosers
  int titleMessage = 0;             // file choosers and the family dialog's caption
  const char16_t* extVariable = nullptr;
  const char16_t* folderVariable = nullptr;
  bool firstMode = false;           // find sheets
  bool secondMode = false;
};

// The row of a type (kind none for a type without a pane).
PVPaneRow pvPaneRow(int type);

// A file chooser pane: what it was made with. The chooser dialog itself is the
// windowed layer's.
class PVFileChooserPane : public PVPane {
public:
  PVFileChooserPane(int command, int paneType, std::u16string title, std::u16string filter, std::u16string folder)
      : command_(command), paneType_(paneType), title_(std::move(title)), filter_(std::move(filter)),
        folder_(std::move(folder)) {}
  int GetCommand() const { return command_; }
  int GetPaneType() const { return paneType_; }
  const std::u16string& GetTitle() const { return title_; }
  const std::u16string& GetFilter() const { return filter_; }
  const std::u16string& GetFolder() const { return folder_; }

private:
  int command_;
  int paneType_;
  std::u16string title_;
  std::u16string filter_;
  std::u16string folder_;
};

// The pane of a subsystem not built yet: it knows its kind and its modes.
class PVStandInPane : public PVPane {
public:
  explicit PVStandInPane(const PVPaneRow& row) : row_(row) {}
  const PVPaneRow& GetRow() const { return row_; }

private:
  PVPaneRow row_;
};

// The application's pane factory.
class PVAppPaneFactory : public PVPaneFactory {
public:
  // `table` is the table the factory serves (type 29 removes type 6 there);
  // `showElementList` shows the element list in its first (1) or second (2)
  // mode for types 65 and 66.
  PVAppPaneFactory(PVPaneTable& table, std::function<void(int mode)> showElementList)
      : table_(table), showElementList_(std::move(showElementList)) {}

  PVPane* CreatePane(int type, std::uint16_t value) override;

private:
  PVPaneTable& table_;
  std::function<void(int)> showElementList_;
};

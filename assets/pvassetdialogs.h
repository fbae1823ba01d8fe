#pragma once

#include "assets/pvassetprompts.h"

#include <string>
#include <string_view>
#include <vector>

class PVXmlElement;

// The three dialogs of the items file without their windows: what they show
// and what they hand back. A window (or the headless presenter) shows one
// modally after Open and fills in the values on OK.

// Asset Details (28025): the prompts of a new item.
class PVAssetDetailsDlg {
public:
  static constexpr int kResourceId = 28025;

  std::u16string fileName;
  std::u16string text;
  PVXmlElement* newItem = nullptr;  // not owned

  // The title and the rows.
  void Open();
  const std::u16string& GetTitle() const { return title_; }
  PVAssetPromptRows& Rows() { return rows_; }
  const PVAssetPromptRows& Rows() const { return rows_; }
  // How many rows' height the dialog keeps: down to row max(used, 2), so one
  // empty row stays below the last prompt, and all eight when eight are used.
  int RowsInHeight() const;
  std::u16string GetKey(int i) const { return rows_.GetKey(i); }
  std::u16string GetValue(int i) const { return rows_.GetValue(i); }

private:
  std::u16string title_;
  PVAssetPromptRows rows_;
};

// Select Type of Asset (28007): a class of the master file and its prompts.
class PVAssetTypeDlg {
public:
  static constexpr int kResourceId = 28007;
  static constexpr int kClassListId = 28203;

  std::u16string masterPath;
  std::u16string fileName;
  std::u16string text;
  std::u16string chosenClass;  // the selected entry's text after OK

  // The title, the classes for the kind of item (a file when there is a file
  // name, else a text), the first selected.
  void Open();
  // The rows of the master item of that entry (none for -1).
  void Select(int index);
  const std::u16string& GetTitle() const { return title_; }
  const std::vector<std::u16string>& GetClasses() const { return classes_; }
  int GetSelection() const { return selection_; }
  PVAssetPromptRows& Rows() { return rows_; }
  const PVAssetPromptRows& Rows() const { return rows_; }
  std::u16string GetKey(int i) const { return rows_.GetKey(i); }
  std::u16string GetValue(int i) const { return rows_.GetValue(i); }

private:
  std::u16string title_;
  std::vector<std::u16string> classes_;
  int selection_ = -1;
  PVAssetPromptRows rows_;
};

// The item properties (28009): description and icon.
class PVAssetPropertiesDlg {
public:
  static constexpr int kResourceId = 28009;
  static constexpr int kDescriptionId = 28224;
  static constexpr int kIconId = 28223;
  static constexpr int kBrowseId = 28225;

  int readOnly = 0;  // kept for the caller
  std::u16string description;
  std::u16string icon;

  // The image file dialog; a chosen path becomes the icon.
  void BrowseIcon();
};

// Who shows the dialogs. Each answers whether the author confirmed (OK);
// on OK the dialog holds what the author typed.
class PVAssetDialogs {
public:
  virtual ~PVAssetDialogs() = default;
  virtual bool ShowDetails(PVAssetDetailsDlg& dialog) = 0;
  virtual bool ShowType(PVAssetTypeDlg& dialog) = 0;
  virtual bool ShowProperties(PVAssetPropertiesDlg& dialog) = 0;
};

// Without windows every dialog is confirmed as it opened: the prompts keep
// their defaults and the first class is taken.
class PVHeadlessAssetDialogs : public PVAssetDialogs {
public:
  bool ShowDetails(PVAssetDetailsDlg&) override { return true; }
  bool ShowType(PVAssetTypeDlg& dialog) override;
  bool ShowProperties(PVAssetPropertiesDlg&) override { return true; }
};

// The dialogs in force; never null (the headless ones until a window system installs its own).
PVAssetDialogs& pvAssetDialogs();
// Installs them (not owned; null: the headless ones again); the previous ones, null for the headless.
PVAssetDialogs* pvSetAssetDialogs(PVAssetDialogs* dialogs);

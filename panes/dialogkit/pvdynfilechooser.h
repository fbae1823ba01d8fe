#pragma once

#include "panes/dialogkit/pvdyndialog.h"

#include <string>

class PVCmdTarget;
class PVDynButton;

// A pane that turns the Open or Save dialog into a command: the chosen
// path is dispatched as the string of the chooser's command. It keeps its
// folder, file name and filter index between runs and has no window of its
// own; the file dialog is the main window's.
class PVDynFileChooser : public PVDynDialog {
public:
  struct Mode {
    bool save = false;
    bool mustExist = false;
  };
  static Mode ModeOfKind(int kind);

  // The command goes to the target, or along the active document's chain when there is none.
  PVDynFileChooser(PVInt32 commandId, int kind, const PVWChar* caption, void* owner, const PVWChar* filter,
                   const PVWChar* initialDir, PVCmdTarget* commandTarget = nullptr);

  // Runs the file dialog; a choice dispatches the command.
  PVPane* Show(bool show) override;
  bool ShowAndReport(bool show);
  bool IsVisible() const override { return false; }

  // The folder and the file name joined; empty without a file name.
  const std::u16string& GetChosenPath();
  void SetFileName(const PVWChar* name) { fileName_ = name ? name : u""; }
  const std::u16string& GetFileName() const { return fileName_; }
  void SetDirectory(const PVWChar* directory) { directory_ = directory ? directory : u""; }
  const std::u16string& GetDirectory() const { return directory_; }
  void SetFilter(const PVWChar* filter) { filter_ = filter ? filter : u""; }
  const std::u16string& GetFilter() const { return filter_; }
  void SetInitialDir(const PVWChar* folder) { initialDir_ = folder ? folder : u""; }
  const std::u16string& GetInitialDir() const { return initialDir_; }
  PVInt32 GetCommandId() const { return commandId_; }
  int GetKind() const { return kind_; }
  int GetFilterIndex() const { return filterIndex_; }

private:
  PVInt32 commandId_;
  int kind_;
  std::u16string initialDir_;
  std::u16string filter_;
  std::u16string fileName_;
  std::u16string directory_;
  int filterIndex_ = 0;
  PVDynButton* actionButton_;
  std::u16string chosenPath_;
};

// Whether the last run of a chooser ended with a choice.
extern bool gDynFileChosen;

// A chooser whose filter is "*" and the extension; null when it cannot be made.
PVDynFileChooser* NewDynFileChooser(PVInt32 commandId, int kind, PVUInt16 captionMessage, void* owner,
                                    const PVWChar* extension, const PVWChar* directory);
// "*.htm;*.html" for the HTML patterns.
std::u16string WidenHtmlFilter(const std::u16string& filter);

#pragma once

#include <string>
#include <string_view>

class PVAppProfile;
class PVDocEditor;
class PVFileDialog;
struct PVImageFileRequest;
class PVOptionRegistry;
class PVNewDocChooserDlg;
class PVRulesFileDlg;
class PVRulesPromptDlg;
class PVSaveEncodingDlg;

// The faces of the shell's own dialogs. The logic of each dialog lives in
// its class, free of the window system; a face shows it and feeds the
// author's actions back into it. The program installs the windowed faces at
// start-up; until then, and in tests and tools, the headless faces answer:
// nothing is shown and every dialog ends as cancelled.
class PVShellDialogs {
public:
  virtual ~PVShellDialogs() = default;

  // Each returns false when the dialog could not be shown or was cancelled.
  // A shown prompt has been initialised and closed through OnOK or OnCancel.
  virtual bool RunRulesPrompt(PVRulesPromptDlg&) { return false; }
  // After OK the dialog has accepted a name (OnFileNameOK).
  virtual bool RunRulesFile(PVRulesFileDlg&) { return false; }
  virtual bool RunFileDialog(PVFileDialog&) { return false; }
  virtual bool RunTemplateChooser(PVNewDocChooserDlg&) { return false; }
  // The preferences sheet over the option records; false after Cancel.
  virtual bool RunPreferences(PVOptionRegistry&, bool /*quentaMode*/, bool /*plainTextAllowed*/) { return false; }
  // The track-changes display options, kept in the profile (none: not kept).
  virtual bool RunTrackChangesOptions(PVAppProfile* /*profile*/) { return false; }
  // The review of the editor's tracked changes.
  virtual bool RunTrackReview(PVDocEditor&) { return false; }
  // After OK the request holds the chosen path; the filter index is the
  // one the author left the dialog with, also after Cancel.
  virtual bool RunImageFileDialog(PVImageFileRequest&) { return false; }
  // The answer to a faulty tag: 0 change it, 1 change all, 2 edit the
  // source, 3 stop (also when nothing can be shown).
  virtual int AskHtmlProblem(std::u16string_view /*faulty*/, std::u16string_view /*corrected*/) { return 3; }
  // The encoding question of a save; false when it was cancelled or closed.
  virtual bool RunSaveEncoding(PVSaveEncodingDlg&) { return false; }
  // The site manager on every site, or in single-site mode on the current
  // one; false after Cancel.
  virtual bool RunSiteManager(bool /*singleSite*/) { return false; }
};

// The faces in force; never null.
PVShellDialogs& pvShellDialogs();
// Installs the faces (not owned); null brings back the headless ones.
void pvSetShellDialogs(PVShellDialogs* dialogs);

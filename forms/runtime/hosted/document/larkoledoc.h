#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <vector>

class CLarkOleView;
class CLarkRunView;
class CSLArchiveWriter;
class ILarkOleDocFrame;
struct LarkCommandState;

// The document of a form in the designer: it owns no view but knows its
// form views (the first is the primary view), reads and writes them as one
// .qft file, takes its title from the form's caption, keeps temporary
// test-run copies out of the recent files and deletes those this process
// made when it goes, and keeps a running form's data changes apart from
// design changes.
class CLarkOleDoc {
public:
  static constexpr PVUInt32 kCmdClose = 57602, kCmdSave = 57603, kCmdSaveAs = 57604;

  CLarkOleDoc();
  ~CLarkOleDoc();
  CLarkOleDoc(const CLarkOleDoc&) = delete;
  CLarkOleDoc& operator=(const CLarkOleDoc&) = delete;

  // The document's views in their order (not owned), and the primary view's frame.
  void AddView(CLarkRunView* view) { m_views.push_back(view); }
  void SetFrame(ILarkOleDocFrame* frame) { m_pFrame = frame; }
  // The first form view, found once; later form views are the further views.
  CLarkOleView* GetPrimaryView();
  const std::vector<CLarkOleView*>& GetFurtherViews();

  // A new, untitled form; the views keep what they hold.
  void OnNewDocument();
  // Reads the form file into the primary view. Only files inside the
  // allowed form folders are opened (28412 otherwise); a file read with a
  // damaged entry opens, reported, but is not saved over. False, reported,
  // when it is refused or unreadable.
  bool OnOpenDocument(const std::string& path);
  // Opens a test-run copy this process made in its private temporary
  // folder (outside the form folders); the copy goes with the document.
  bool OpenRunCopy(const std::string& path);
  // The whole form file: the frame record when the frame has a frame
  // object, the primary view's record, one record per further view, and,
  // with the write-preview setting on and no further views, the preview.
  bool Serialize(CSLArchiveWriter& archive);
  // Writes the form to the path and, when replace, makes it the document's
  // path; false, reported, when it is refused or cannot be written.
  bool DoSave(const std::string& path, bool replace);
  // A copy of the form under the path; the path name, title and modified flag stay.
  bool SaveCopy(const std::string& path);

  // The caption of the frame object, else the file name, else "Untitled".
  void UpdateTitle();
  const std::string& GetTitle() const { return m_strTitle; }
  // Sets the path; temporary forms and paths with '~' stay out of the recent files.
  void SetPathName(const std::string& path, bool addToRecentFiles = true);
  const std::string& GetPathName() const { return m_strPathName; }
  // The file is not to be saved over (it was read damaged or narrowed).
  bool IsSaveRefused() const { return m_bSaveRefused; }

  bool IsModified();
  // In run mode a change is not marked in a test-run copy or a read-only form.
  void SetModifiedFlag(bool modified);
  // Asked before the document or its frame closes: false keeps it open.
  bool SaveModified();
  // The primary view's form goes, as before a new form replaces it.
  void DeleteContents();

  // The document commands (close, save, save as); false for any other.
  bool OnCommand(PVUInt32 id);
  std::optional<LarkCommandState> QueryCommand(PVUInt32 id);

  // The file is a temporary copy this process made: it is deleted with the document.
  void AdoptTemporaryFile(const std::string& path) { m_strOwnedTempFile = path; }

private:
  bool ReadForm(const std::string& path);
  bool IsPrimaryDesignMode();
  bool Save();
  bool SaveAs();
  bool WriteFile(const std::string& path);
  bool SaveModifiedInRunMode();

  std::vector<CLarkRunView*> m_views;       // not owned
  ILarkOleDocFrame* m_pFrame = nullptr;      // not owned
  CLarkOleView* m_pPrimaryView = nullptr;    // found on first use
  std::vector<CLarkOleView*> m_furtherViews;
  bool m_bViewsLookedUp = false;
  std::string m_strPathName;
  std::string m_strTitle;
  bool m_bModified = false;
  bool m_bSaveRefused = false;
  std::string m_strOwnedTempFile;  // deleted with the document
};

#pragma once

#include <string>

class CLarkOleDoc;

// The auto-save copies of a design frame's form. They lie in the user's
// private state folder ($XDG_STATE_HOME/quenta/autosave, 0700), each named
// from the form's whole path, never beside the form. A frame deletes only
// the copies it wrote itself: one left by an earlier session stays for
// the user to recover.
class CLarkAutoSave {
public:
  // The profile's "Settings"/"AutoSave" seconds; 0 or less: no auto-save.
  static int ReadIntervalSeconds();
  // The copy of the form at the path; empty for a form without one, or
  // when the folder is unknown.
  static std::string CopyPathOf(const std::string& formPath);

  CLarkAutoSave() = default;
  ~CLarkAutoSave() { DeleteCopy(); }
  CLarkAutoSave(const CLarkAutoSave&) = delete;
  CLarkAutoSave& operator=(const CLarkAutoSave&) = delete;

  // The timer: a modified form is copied, and stays modified.
  bool Tick(CLarkOleDoc& doc);
  // The form was saved to the path: its copy is no longer needed. A path
  // with '~' (a temporary or backup name) deletes nothing.
  void OnFormSaved(const std::string& path);
  // The copy this frame last wrote; empty when it has none.
  const std::string& WrittenCopy() const { return m_strWritten; }

private:
  void DeleteCopy();

  std::string m_strWritten;  // the copy this frame wrote, named from the form's path (CopyPathOf)
};

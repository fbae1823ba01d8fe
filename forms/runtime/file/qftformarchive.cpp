/*
 * Saves and loads a view's form through a path, and takes the objects out of another form file.
 * Saving builds the bytes in memory before it opens the file, so a form that is refused touches no
 * file. Importing hands the objects over in a holder, which discards those not released.
 */
#include "forms/runtime/file/qftformarchive.h"

#include "base/streams/pvreplacingfile.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformfile.h"
#include "forms/runtime/file/qftformload.h"
#include "forms/runtime/view/larkrunview.h"
#include "script/slarchive.h"

bool QftLoadSaveDocument(CLarkRunView& view, const std::string& path, int mode) {
  // A damaged file counts as loaded too: the view then has the objects before the unreadable
  // entry.
  if (mode == 1) return QftLoadFormFile(path, view).outcome != QftLoadedForm::kUnreadable;
  CLarkFrameOb* frame = view.GetFrameObject();
  if (!frame) return false;
  CSLArchiveWriter archive;
  if (!QftWriteForm(archive, view, *frame)) return false;
  PVReplacingFile file(path);
  return file.IsOpen() && file.Write(archive.Bytes().data(), archive.Bytes().size()) && file.Commit();
}

QftImportedObjects::~QftImportedObjects() {
  for (CLarkOb* object : m_objects) object->Discard();
}

// The exchange empties the holder, so its destructor then discards nothing.
std::vector<CLarkOb*> QftImportedObjects::Release() { return std::exchange(m_objects, {}); }

QftImportedObjects QftImportFormFile(const std::string& path) {
  QftImportedObjects imported;
  // Read into a view of their own, so that the current form's names, ids and objects stay as they are.
  CLarkRunView scratch;
  // A modal host's view owns its frame object, so the one read here needs no release of its own.
  scratch.SetModalHost(true);
  if (QftLoadFormFile(path, scratch).outcome == QftLoadedForm::kUnreadable) return imported;
  for (CLarkOb* object : scratch.Objects().Release()) {
    object->ReleaseBindings(true);
    object->SetView(nullptr);
    imported.m_objects.push_back(object);
  }
  return imported;
}

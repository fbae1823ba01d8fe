#pragma once

#include <memory>
#include <string>
#include <vector>

class CLarkOb;
class CLarkRunView;

// A view's form through a file. Mode 1 reads the file into the view
// (QftLoadFormFile); any other mode writes the view's form to it, whole or
// not at all. Only the path given is used: a path that cannot be opened is
// not tried again under its bare name in the current folder, and nothing is
// written anywhere then. False when the file could not be opened (or, read,
// could not be read).
bool QftLoadSaveDocument(CLarkRunView& view, const std::string& path, int mode);

// The objects of another form file, in its order, attached to no view; the
// view given is left as it is. Empty when the file cannot be read or holds no objects.
class QftImportedObjects {
public:
  QftImportedObjects() = default;
  QftImportedObjects(QftImportedObjects&&) = default;
  QftImportedObjects& operator=(QftImportedObjects&&) = default;
  ~QftImportedObjects();
  // Gives up the objects (the caller adds them to a view).
  std::vector<CLarkOb*> Release();
  const std::vector<CLarkOb*>& Objects() const { return m_objects; }

private:
  friend QftImportedObjects QftImportFormFile(const std::string& path);
  std::vector<CLarkOb*> m_objects;
};
QftImportedObjects QftImportFormFile(const std::string& path);

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The internal subset of a document as read is kept and written back as it
// stands; a declaration made, changed or deleted afterwards is edited into
// that text so that the saved subset holds exactly the declarations in force.

// The subset with the general entity declaration of the name replaced by
// the declaration (in its place, or appended when there was none); an empty
// declaration removes the old one. Comments, processing instructions and
// literals are skipped while looking for it.
std::u16string pvReplaceEntityDeclaration(std::u16string_view subset, std::u16string_view name,
                                          std::u16string_view declaration);
// The same for the parameter entity declaration of the name.
std::u16string pvReplaceParamEntityDeclaration(std::u16string_view subset, std::u16string_view name,
                                               std::u16string_view declaration);

class PVDocument;

// One declaration's edit of a document's kept subset, put in place by Do
// and Redo and taken back by Undo; a document without a kept subset keeps
// none.
class PVKeptSubsetEdit {
public:
  enum class Kind { kGeneral, kParameter };
  // The declaration of the name becomes the text (empty: removed).
  void Apply(PVDocument& document, Kind kind, std::u16string_view name, std::u16string_view declaration);
  void Before(PVDocument& document) const { Put(document, before_); }
  void After(PVDocument& document) const { Put(document, after_); }

private:
  static void Put(PVDocument& document, const std::optional<std::u16string>& subset);

  std::optional<std::u16string> before_, after_;
};

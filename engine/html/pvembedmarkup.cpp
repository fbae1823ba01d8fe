/*
 * Builds the markup that goes into a page for a dropped applet class or control file. For an
 * applet, start values come from the file name, the installed dialog may change them, and
 * pvAppletMarkupOf writes them out. For a control, the registry search decides which pair of
 * messages is shown, and a comment is returned either way.
 */
#include "engine/html/pvembedmarkup.h"

#include "base/core/pvmessages.h"
#include "base/urls/pvpath.h"
#include "engine/host/pvenginealerts.h"
#include "engine/html/pvmarkuptext.h"
#include "platform/com/pvclasskeys.h"
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"

#include <filesystem>

namespace {

constexpr PVUInt16 kControlNotCreated = 3858;
constexpr PVUInt16 kControlNotCreatedDetail = 3859;
constexpr PVUInt16 kNoControlForFile = 3863;
constexpr PVUInt16 kNoControlForFileDetail = 3864;

// Not owned: whoever installs a runner keeps it alive until it is replaced or removed.
PVAppletDialogRunner* gAppletDialog = nullptr;

std::u16string_view fileNameOf(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"/\\");
  return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

// An empty value writes nothing. Otherwise there is a blank on both sides, as in ' WIDTH="100" ',
// so neighbouring attributes are two blanks apart.
void appendAttribute(std::u16string& out, std::u16string_view name, std::u16string_view value) {
  if (value.empty()) return;
  out += u' ';
  out += name;
  out += u"=\"";
  out += pvEscapeAttributeValue(value);
  out += u"\" ";
}

// One spelling of a path for comparing: "\" as "/", "." and ".." resolved.
std::u16string comparable(std::u16string_view path) {
  // Works on the text alone, without looking at the disk: "x\y\..\b.ocx" becomes "x/b.ocx". Links
  // are not followed and letter case still counts.
  const std::filesystem::path normal = std::filesystem::path(pvNormalizeSeparators(path)).lexically_normal();
  return normal.u16string();
}

void informLines(PVUInt16 first, PVUInt16 second) {
  // The null marks the end of the list.
  const PVWChar* lines[] = {pvLoadMessage(first), pvLoadMessage(second), nullptr};
  pvInfoBoxLines(lines);
}

}  // namespace

PVAppletFields pvAppletFieldsFor(std::u16string_view classFile) {
  std::u16string_view name = fileNameOf(classFile);
  // Cuts at the last dot only: "my clock.v2.class" gives the ID "myclock.v2".
  if (const std::size_t dot = name.rfind(u'.'); dot != std::u16string_view::npos) name = name.substr(0, dot);
  PVAppletFields fields;
  for (const char16_t c : name)
    if (c != u' ') fields.id += c;
  fields.width = fields.height = u"100";
  return fields;
}

std::u16string pvAppletMarkupOf(const PVAppletFields& fields, std::u16string_view classFile,
                                std::u16string_view codebase) {
  std::u16string out = u"<APPLET";
  appendAttribute(out, u"CODE", fileNameOf(classFile));
  appendAttribute(out, u"CODEBASE", codebase);
  appendAttribute(out, u"ID", fields.id);
  appendAttribute(out, u"ALT", fields.alt);
  appendAttribute(out, u"NAME", fields.name);
  appendAttribute(out, u"WIDTH", fields.width);
  appendAttribute(out, u"HEIGHT", fields.height);
  appendAttribute(out, u"ALIGN", fields.align);
  appendAttribute(out, u"HSPACE", fields.hspace);
  appendAttribute(out, u"VSPACE", fields.vspace);
  out += u'>';
  // The content is escaped, so markup typed into it shows as text.
  if (!fields.alternativeContent.empty()) out += u" <P>" + pvEscapeContentText(fields.alternativeContent) + u"</P> ";
  out += u"</APPLET>";
  return out;
}

PVAppletDialogRunner* pvSetAppletDialogRunner(PVAppletDialogRunner* runner) {
  PVAppletDialogRunner* previous = gAppletDialog;
  gAppletDialog = runner;
  return previous;
}

std::u16string pvAppletMarkup(std::u16string_view classFile, std::u16string_view codebase) {
  PVAppletFields fields = pvAppletFieldsFor(classFile);
  // The dialog edits the fields in place; refusing gives an empty text, which differs from the
  // markup of an applet with empty fields.
  if (gAppletDialog && !gAppletDialog->Run(classFile, fields)) return {};
  return pvAppletMarkupOf(fields, classFile, codebase);
}

std::optional<std::u16string> pvFindControlClass(const PVRegistry& registry, std::u16string_view path) {
  const std::u16string wanted = comparable(path);
  for (const std::u16string& classId : pvClassKeyNames(registry)) {
    const PVClassKeyFacts facts = pvReadClassKey(registry, classId);
    // inprocServer is tested before it is read, as a class may have none. The first matching class
    // wins.
    if (facts.isControl && facts.inprocServer && comparable(*facts.inprocServer) == wanted) return classId;
  }
  return std::nullopt;
}

std::u16string pvControlNotInsertedComment(std::u16string_view path) {
  // "--" would end the comment early.
  std::u16string name;
  for (const char16_t c : fileNameOf(path)) {
    // A blank goes between two hyphens in a row: "a--b" becomes "a- -b" and "---" becomes "- - -".
    // A hyphen at the end is covered by the blank in front of "-->".
    if (c == u'-' && !name.empty() && name.back() == u'-') name += u' ';
    name += c;
  }
  return u"<!-- Could not insert control: " + name + u" -->";
}

std::u16string pvFindControlByPath(std::u16string_view path) {
  const PVRegistry* registry = pvClassRegistry();
  // Without a registry the file is reported as belonging to no class.
  if (registry && pvFindControlClass(*registry, path))
    informLines(kControlNotCreated, kControlNotCreatedDetail);
  else
    informLines(kNoControlForFile, kNoControlForFileDetail);
  return pvControlNotInsertedComment(path);
}

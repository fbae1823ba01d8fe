/*
 * Reads one form object's stored record into a fresh object of the named class and prints its
 * fields, or hands whole-form subcommands to qnFormFileCommand. The record path runs from file
 * bytes through an archive reader into the object's Serialize, then out through LarkKindFields.
 * With --rewrite the same object is serialized once more into a new file.
 */
#include "base/core/pvfailure.h"
#include "forms/framework/larkformclass.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larkob.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larkkindfields.h"
#include "platform/text/pvutf.h"
#include "script/slarchive.h"
#include "tools/qntool/qntool.h"
#include "tools/qntool/tooldocument.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr PVUInt16 kFormUsage = 63072;
constexpr PVUInt16 kFormNoClass = 63073;
constexpr PVUInt16 kFormUnreadable = 63074;
constexpr PVUInt16 kFormRefused = 63075;

// An empty file gives an empty vector; nullopt means only that opening or reading failed.
std::optional<std::vector<PVUInt8>> readFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<PVUInt8> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return std::nullopt;
  return bytes;
}

// Lets unique_ptr end the object through Discard instead of delete, on every return path; a null
// pointer never gets here.
struct Discard {
  void operator()(CLarkVBPSOb* object) const { object->Discard(); }
};

// form record CLASS FILE [--rewrite OUT]: one kind's stored record, printed field by field.
int recordCommand(int argc, char** argv) {
  // The subcommand word is already gone: CLASS FILE makes 2, CLASS FILE --rewrite OUT makes 4.
  if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--rewrite") == 0)) return qnPrintMessage(kFormUsage), kExitUsage;
  LarkRegisterFrameworkClasses();
  LarkRegisterKindClasses();
  const LarkFormClass* formClass = LarkFindFormClass(argv[0]);
  if (!formClass || !formClass->create) return qnPrintMessage(kFormNoClass, argv[0]), kExitUsage;
  const std::optional<std::vector<PVUInt8>> bytes = readFile(argv[1]);
  if (!bytes) return qnPrintMessage(kFormUnreadable, argv[1]), kExitFatal;
  std::unique_ptr<CLarkVBPSOb, Discard> made(formClass->create());
  // Null both when create gave nothing and when the object is not a CLarkOb, so one test covers
  // the two.
  auto* object = dynamic_cast<CLarkOb*>(made.get());
  if (!object) return qnPrintMessage(kFormNoClass, argv[0]), kExitUsage;
  CSLArchiveReader reader(*bytes, pvFromUtf8(argv[1]));
  try {
    object->Serialize(reader);
  } catch (Failure* failure) {
    qnPrintMessage(kFormRefused, argv[1]);
    std::fprintf(stderr, "%s\n", pvToUtf8(failure->GetDescription()).c_str());
    // Must follow the GetDescription call, which still needs the failure.
    pvDiscardFailure(failure);
    return kExitInputErrors;
  }
  // Bytes left over mean the record does not match the class, so nothing is printed.
  if (!reader.AtEnd()) return qnPrintMessage(kFormRefused, argv[1]), kExitInputErrors;
  for (const auto& [name, value] : LarkKindFields(*object)) std::printf("%s: %s\n", name.c_str(), value.c_str());
  if (argc == 4) {
    CSLArchiveWriter writer;
    object->Serialize(writer);
    std::ofstream out(argv[3], std::ios::binary);
    out.write(reinterpret_cast<const char*>(writer.Bytes().data()), std::streamsize(writer.Bytes().size()));
    if (!out) return qnPrintMessage(kFormUnreadable, argv[3]), kExitFatal;
  }
  return kExitClean;
}

}  // namespace

int qnFormCommand(int argc, char** argv) {
  if (argc >= 1 && std::strcmp(argv[0], "record") == 0) return recordCommand(argc - 1, argv + 1);
  // These keep argv unshifted, because qnFormFileCommand tests argv[0] again.
  if (argc >= 1 && (!std::strcmp(argv[0], "dump") || !std::strcmp(argv[0], "roundtrip") || !std::strcmp(argv[0], "new") ||
                    !std::strcmp(argv[0], "add")))
    return qnFormFileCommand(argc, argv);
  return qnPrintMessage(kFormUsage), kExitUsage;
}

// qntool form dump, roundtrip, new: reads a .qft form file as the forms
// runtime does, prints it or writes it again.
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larktext.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformdump.h"
#include "forms/runtime/file/qftformfile.h"
#include "forms/runtime/file/qftformload.h"
#include "forms/runtime/file/thumbnail.h"
#include "forms/runtime/view/larkrunview.h"
#include "platform/text/pvutf.h"
#include "script/slarchive.h"
#include "tools/qntool/qntool.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr const char* kFormFileUsage =
    "usage: qntool form dump FILE | qntool form roundtrip FILE OUT | qntool form new OUT [TITLE WIDTH HEIGHT]\n";

// The loaded form's frame object, let go with the command.
struct HeldFormFrame {
  ~HeldFormFrame() {
    if (frame) frame->Discard();
  }
  CLarkFrameOb* frame = nullptr;
};

bool writeFormFile(const char* path, const std::vector<PVUInt8>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out.flush());
}

// form new OUT [TITLE WIDTH HEIGHT]: a form of no objects with the frame's
// defaults, or the title and client size given.
int newForm(int argc, char** argv) {
  LarkRegisterFrameworkClasses();
  CLarkRunView view;
  HeldFormFrame held{static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject())};
  if (argc == 5) {
    held.frame->m_strTitle = LarkFromUtf16(pvFromUtf8(argv[2]));
    held.frame->m_nWidth = std::atoi(argv[3]);
    held.frame->m_nHeight = std::atoi(argv[4]);
    if (held.frame->m_nWidth <= 0 || held.frame->m_nHeight <= 0) {
      std::fputs(kFormFileUsage, stderr);
      return kExitUsage;
    }
  }
  CSLArchiveWriter archive;
  QftWriteForm(archive, view, *held.frame);
  if (!writeFormFile(argv[1], archive.Bytes())) {
    std::fprintf(stderr, "qntool form: cannot write %s\n", argv[1]);
    return kExitFatal;
  }
  return kExitClean;
}

}  // namespace

// form dump FILE: the frame, the view's settings, the objects and the view
// object. form roundtrip FILE OUT: the form written again, with the
// preview the file ends with. A damaged file (an object that cannot be
// read) exits 1 and is not written again; an unreadable one exits 2.
int qnFormFileCommand(int argc, char** argv) {
  const bool dump = argc == 2 && std::strcmp(argv[0], "dump") == 0;
  const bool roundtrip = argc == 3 && std::strcmp(argv[0], "roundtrip") == 0;
  if ((argc == 2 || argc == 5) && std::strcmp(argv[0], "new") == 0) return newForm(argc, argv);
  if (!dump && !roundtrip) {
    std::fputs(kFormFileUsage, stderr);
    return kExitUsage;
  }
  LarkRegisterFrameworkClasses();
  CLarkRunView view;
  const QftLoadedForm loaded = QftLoadFormFile(argv[1], view);
  HeldFormFrame held{loaded.frame};
  if (!loaded.message.empty()) std::fprintf(stderr, "qntool form: %s\n", pvToUtf8(loaded.message).c_str());
  if (loaded.outcome == QftLoadedForm::kUnreadable) return kExitFatal;
  if (dump) {
    std::fputs(QftDescribeForm(view, loaded.frame).c_str(), stdout);
    return loaded.MaySaveOver() ? kExitClean : kExitInputErrors;
  }
  if (!loaded.MaySaveOver()) return kExitInputErrors;
  CSLArchiveWriter archive;
  if (!QftWriteForm(archive, view, *loaded.frame)) {
    std::fprintf(stderr, "qntool form: the form holds more objects than a form file can\n");
    return kExitInputErrors;
  }
  CThumbnail preview;
  if (preview.ReadFromFile(argv[1])) preview.Write(archive);
  if (!writeFormFile(argv[2], archive.Bytes())) {
    std::fprintf(stderr, "qntool form: cannot write %s\n", argv[2]);
    return kExitFatal;
  }
  return kExitClean;
}

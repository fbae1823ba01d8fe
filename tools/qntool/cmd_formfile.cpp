// qntool form dump, roundtrip, new: reads a .qft form file as the forms
// runtime does, prints it or writes it again.
#include "forms/framework/larkformclass.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larktext.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformdump.h"
#include "forms/runtime/file/qftformfile.h"
#include "forms/runtime/file/qftformload.h"
#include "forms/runtime/file/thumbnail.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/runtime/view/larkrunview.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvlatebound.h"
#include "platform/com/pvvariant.h"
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
    "usage: qntool form dump FILE | qntool form roundtrip FILE OUT | qntool form new OUT [TITLE WIDTH HEIGHT]"
    " | qntool form add FILE OUT CLASS NAME LEFT TOP RIGHT BOTTOM [MEMBER=VALUE ...]\n";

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

// MEMBER=VALUE put through the object's script interface: a whole number
// as an integer, anything else as text.
bool putMember(CLarkOb& object, std::string_view assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos || equals == 0) return false;
  const std::string value(assignment.substr(equals + 1));
  char* end = nullptr;
  const long number = std::strtol(value.c_str(), &end, 10);
  std::vector<VARIANT> args{pvVariantLong(LONG(number))};
  if (value.empty() || *end != '\0') {
    args[0].vt = VT_BSTR;
    args[0].bstrVal = pvAllocBstr(pvFromUtf8(value));
  }
  const HRESULT hr = latebound::invoke(&object, pvFromUtf8(assignment.substr(0, equals)), DISPATCH_PROPERTYPUT, args,
                                       nullptr, nullptr, 0);
  VariantClear(&args[0]);
  return SUCCEEDED(hr);
}

// form add FILE OUT CLASS NAME LEFT TOP RIGHT BOTTOM [MEMBER=VALUE ...]: the
// form with one object more, of the class's defaults at that rectangle,
// its script members set as given.
int addObject(int argc, char** argv) {
  LarkRegisterFrameworkClasses();
  LarkRegisterKindClasses();
  CLarkRunView view;
  const QftLoadedForm loaded = QftLoadFormFile(argv[1], view);
  HeldFormFrame held{loaded.frame};
  if (!loaded.MaySaveOver()) {
    std::fprintf(stderr, "qntool form: %s\n", pvToUtf8(loaded.message).c_str());
    return loaded.outcome == QftLoadedForm::kUnreadable ? kExitFatal : kExitInputErrors;
  }
  const LarkFormClass* formClass = LarkFindFormClass(argv[3]);
  CLarkOb* object = formClass && formClass->create ? dynamic_cast<CLarkOb*>(formClass->create()) : nullptr;
  if (!object) {
    std::fprintf(stderr, "qntool form: no form object class %s\n", argv[3]);
    return kExitUsage;
  }
  object->m_strName = argv[4];
  view.AddObject(object);
  object->ApplyDefaults();
  object->SetRect({std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8])});
  for (int i = 9; i < argc; ++i)
    if (!putMember(*object, argv[i])) {
      std::fprintf(stderr, "qntool form: %s cannot take %s\n", argv[3], argv[i]);
      return kExitUsage;
    }
  CSLArchiveWriter archive;
  if (!QftWriteForm(archive, view, *loaded.frame) || !writeFormFile(argv[2], archive.Bytes())) {
    std::fprintf(stderr, "qntool form: cannot write %s\n", argv[2]);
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
  if (argc >= 9 && std::strcmp(argv[0], "add") == 0) return addObject(argc, argv);
  if (!dump && !roundtrip) {
    std::fputs(kFormFileUsage, stderr);
    return kExitUsage;
  }
  LarkRegisterFrameworkClasses();
  LarkRegisterKindClasses();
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

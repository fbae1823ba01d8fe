/*
 * Implements the server's scriptable COM classes on top of the window system's dialogs. A call is
 * matched by number in the class's member table, its arguments are turned into UTF-8 or numbers,
 * and the dialog runs through the PVExtrasDialogs pointer set beforehand. An accepted choice is
 * stored in the object and answered with 1; otherwise the answer is 0 and the stored values stay.
 * A script therefore calls a display method first and reads the result through the properties
 * afterwards. Methods stands apart: it shows nothing and just pauses.
 */
#include "macrodialogs/server/pvextrasobjects.h"

#include "macrodialogs/colorchooser/pvcolorfields.h"
#include "macrodialogs/filedlg/pvfilefilter.h"
#include "macrodialogs/methods/pvsleep.h"
#include "macrodialogs/server/pvextrasclasses.h"
#include "macrodialogs/server/pvextrasdialogs.h"
#include "macrodialogs/server/pvextrastypelib.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvcallcancel.h"
#include "platform/com/pvdispatchobject.h"
#include "platform/com/pvvariant.h"
#include "platform/text/pvutf.h"

#include <array>
#include <atomic>
#include <new>

namespace {

// Raised and lowered by ExtrasObject's constructor and destructor; DllCanUnloadNow reads it
// through pvExtrasLiveObjects.
std::atomic<long> gLive{0};
// Borrowed: nothing here deletes it, and the protected destructor of PVExtrasDialogs forbids it.
// While it is null, the display methods answer 0, as for Cancel.
PVExtrasDialogs* gDialogs = nullptr;

// The common base of the classes. It adds the live count to the dispatch object, so a new class
// must derive from it to keep the module loaded while its objects exist.
template <class T>
class ExtrasObject : public PVDispatchObject<T, pvExtrasTypeInfo> {
public:
  ExtrasObject() { ++gLive; }
  ~ExtrasObject() override { --gLive; }
};

// An argument that is not a BSTR reads as empty text and does not fail the call.
std::string utf8Arg(PVInvokeArgs& args, std::size_t i) {
  return args[i].vt == VT_BSTR ? pvToUtf8(pvBstrView(args.String(i))) : std::string();
}

HRESULT giveText(PVInvokeArgs& args, const std::string& text) {
  return args.GiveString(S_OK, pvAllocBstr(pvFromUtf8(text)));
}

// The type library declares the image sizes as short, hence VT_I2. Values up to 32767 pass
// unchanged.
HRESULT giveShort(PVInvokeArgs& args, int value) {
  VARIANT v{};
  v.vt = VT_I2;
  v.iVal = static_cast<SHORT>(value);
  return args.GiveVariant(S_OK, v);
}

class FileDlg final : public ExtrasObject<FileDlg> {
public:
  static constexpr IID kInterface = IID_IFileDlg;
  static std::span<const PVMember<FileDlg>> Members() {
    // The numbers and call kinds must agree with kFileDlgMembers in the type library, which
    // describes the same members to callers. Numbers 1 and 3 share Display and differ in the image
    // flag.
    static constexpr PVMember<FileDlg> kMembers[] = {
        {1, INVOKE_FUNC, [](FileDlg& self, PVInvokeArgs& args) { return self.Display(args, false); }},
        {2, INVOKE_PROPERTYGET, [](FileDlg& self, PVInvokeArgs& args) { return giveText(args, self.chosen_.fullPathName); }},
        {3, INVOKE_FUNC, [](FileDlg& self, PVInvokeArgs& args) { return self.Display(args, true); }},
        {4, INVOKE_PROPERTYGET, [](FileDlg& self, PVInvokeArgs& args) { return giveText(args, self.chosen_.fileName); }},
        {5, INVOKE_PROPERTYGET, [](FileDlg& self, PVInvokeArgs& args) { return giveText(args, self.chosen_.fileExt); }},
        {6, INVOKE_PROPERTYGET, [](FileDlg& self, PVInvokeArgs& args) { return giveText(args, self.chosen_.fileTitle); }},
        {7, INVOKE_PROPERTYGET, [](FileDlg& self, PVInvokeArgs& args) { return giveShort(args, self.width_); }},
        {8, INVOKE_PROPERTYGET, [](FileDlg& self, PVInvokeArgs& args) { return giveShort(args, self.height_); }},
    };
    return kMembers;
  }

private:
  // Reads the arguments by position, in the order of PV_FILE_DLG_PARAMS: the open flag is 0 and
  // the initial file name is 5. A change in that order must be made in both places.
  HRESULT Display(PVInvokeArgs& args, bool image) {
    PVFileDialogRequest request;
    request.open = args.Long(0) != 0;
    request.image = image;
    request.title = utf8Arg(args, 1);
    request.filter = utf8Arg(args, 2);
    request.initDir = utf8Arg(args, 3);
    request.defaultExt = utf8Arg(args, 4);
    request.initFileName = utf8Arg(args, 5);
    PVExtrasDialogs* dialogs = pvExtrasDialogs();
    const auto answer = dialogs ? dialogs->RunFileDialog(request) : std::nullopt;
    // Leaves before any field is touched, so after Cancel the properties still describe the last
    // accepted file.
    if (!answer) return args.GiveLong(S_OK, 0);
    // The properties show the completed name, not the raw one: "/d/pic" with the default "png"
    // reads back as "/d/pic.png".
    chosen_ = pvChosenFile(answer->path, request.defaultExt);
    // The plain dialog leaves the sizes alone, so they stay those of the last accepted image
    // dialog, or 0 when there was none.
    if (image) {
      width_ = answer->imageWidth;
      height_ = answer->imageHeight;
    }
    return args.GiveLong(S_OK, 1);
  }

  PVChosenFile chosen_;
  int width_ = 0;
  int height_ = 0;
};

class FolderDlg final : public ExtrasObject<FolderDlg> {
public:
  static constexpr IID kInterface = IID_IFolderDlg;
  static std::span<const PVMember<FolderDlg>> Members() {
    static constexpr PVMember<FolderDlg> kMembers[] = {
        {1, INVOKE_FUNC,
         [](FolderDlg& self, PVInvokeArgs& args) { return self.Display(args, PVFolderDialogKind::kFolderFileDialog); }},
        {2, INVOKE_PROPERTYGET, [](FolderDlg& self, PVInvokeArgs& args) { return giveText(args, self.folder_); }},
        {3, INVOKE_FUNC,
         [](FolderDlg& self, PVInvokeArgs& args) { return self.Display(args, PVFolderDialogKind::kBrowseForFolder); }},
    };
    return kMembers;
  }

private:
  // Follows the same pattern as FileDlg::Display: 0 and an unchanged folder_ on Cancel, 1 and the
  // new folder otherwise. Both kinds of dialog write the same field, so FolderPath answers for
  // whichever was accepted last.
  HRESULT Display(PVInvokeArgs& args, PVFolderDialogKind kind) {
    PVExtrasDialogs* dialogs = pvExtrasDialogs();
    const auto folder = dialogs ? dialogs->RunFolderDialog(kind, utf8Arg(args, 0), utf8Arg(args, 1)) : std::nullopt;
    if (!folder) return args.GiveLong(S_OK, 0);
    folder_ = *folder;
    return args.GiveLong(S_OK, 1);
  }

  std::string folder_;
};

class ColorChooser final : public ExtrasObject<ColorChooser> {
public:
  static constexpr IID kInterface = IID_IColorChooser;
  static std::span<const PVMember<ColorChooser>> Members() {
    // Members 1 and 2 deal in numbers, 3 and 4 in text, but both pairs work on the one color_. A
    // colour chosen by text can thus be read as a number and the other way round.
    static constexpr PVMember<ColorChooser> kMembers[] = {
        {1, INVOKE_FUNC,
         [](ColorChooser& self, PVInvokeArgs& args) {
           // The argument is a signed LONG; the cast to unsigned keeps its bits.
           return self.Choose(args, PVColorEntry::FromColorRef(static_cast<std::uint32_t>(args.Long(0))));
         }},
        {2, INVOKE_PROPERTYGET,
         [](ColorChooser& self, PVInvokeArgs& args) { return args.GiveLong(S_OK, static_cast<LONG>(self.color_)); }},
        {3, INVOKE_FUNC, [](ColorChooser& self, PVInvokeArgs& args) { return self.ChooseText(args); }},
        {4, INVOKE_PROPERTYGET,
         [](ColorChooser& self, PVInvokeArgs& args) { return giveText(args, pvColorText(self.color_)); }},
    };
    return kMembers;
  }

private:
  HRESULT ChooseText(PVInvokeArgs& args) {
    int red = 0, green = 0, blue = 0;
    // Text that is no colour does not fail the call: the dialog opens on black. All three are
    // reset, whatever the parser left in them.
    if (!pvParseColorText(utf8Arg(args, 0), red, green, blue)) red = green = blue = 0;
    return Choose(args, PVColorEntry(red, green, blue));
  }
  // Both ways of choosing end here, so color_ is set in one place, and just when a colour was
  // accepted.
  HRESULT Choose(PVInvokeArgs& args, const PVColorEntry& initial) {
    PVExtrasDialogs* dialogs = pvExtrasDialogs();
    const auto chosen = dialogs ? dialogs->RunColorDialog(initial) : std::nullopt;
    if (!chosen) return args.GiveLong(S_OK, 0);
    color_ = chosen->ColorRef();
    return args.GiveLong(S_OK, 1);
  }

  std::uint32_t color_ = 0;
};

class Methods final : public ExtrasObject<Methods> {
public:
  static constexpr IID kInterface = IID_IMethods;
  static std::span<const PVMember<Methods>> Members() {
    static constexpr PVMember<Methods> kMembers[] = {
        {1, INVOKE_FUNC,
         [](Methods&, PVInvokeArgs& args) {
           // The callback is asked between slices, so a cancelled script resumes within about 100
           // ms. The result is dropped: the call answers S_OK whether the pause was full or cut
           // short.
           pvSleepInSlices(args.Long(0), [] { return pvCallCancelRequested(); });
           return S_OK;
         }},
    };
    return kMembers;
  }
};

// Makes an object and hands out the asked interface. The output is set to null before anything can
// fail, so a caller that gets E_OUTOFMEMORY does not see an old pointer.
template <class T>
HRESULT create(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  T* made = new (std::nothrow) T;
  if (!made) return E_OUTOFMEMORY;
  // Holds a reference across QueryInterface. The Release below then leaves the caller's reference
  // as the last one, or frees the object when the interface is refused.
  made->AddRef();
  const HRESULT hr = made->QueryInterface(riid, object);
  made->Release();
  return hr;
}

}  // namespace

// Takes no ownership: the dialogs must outlive their use here, or be replaced by another pointer
// or null first.
void pvSetExtrasDialogs(PVExtrasDialogs* dialogs) { gDialogs = dialogs; }
PVExtrasDialogs* pvExtrasDialogs() { return gDialogs; }

HRESULT pvCreateFileDlg(REFIID riid, void** object) { return create<FileDlg>(riid, object); }
HRESULT pvCreateFolderDlg(REFIID riid, void** object) { return create<FolderDlg>(riid, object); }
HRESULT pvCreateColorChooser(REFIID riid, void** object) { return create<ColorChooser>(riid, object); }
HRESULT pvCreateMethods(REFIID riid, void** object) { return create<Methods>(riid, object); }
long pvExtrasLiveObjects() { return gLive; }

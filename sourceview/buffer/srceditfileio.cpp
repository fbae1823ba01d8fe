#include "sourceview/buffer/srceditbuffer.h"

#include "base/core/pvfailure.h"
#include "base/encoding/pvencodingsniffer.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvpath.h"
#include "base/urls/pvremoteeditmgr.h"
#include "base/streams/pvtextfile.h"
#include "base/urls/pvurlkinds.h"
#include "sourceview/buffer/srceditlineends.h"
#include "sourceview/buffer/srceditsnapshot.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using HeapText = std::unique_ptr<PVWChar, PVFreeDeleter>;

// The local working copy of a remote file (fetched for reading or for
// writing), or the path itself; null when a remote file has no copy.
HeapText localPathOf(const PVWChar* path, bool forWriting) {
  if (!pvIsRemoteUrl(path)) return HeapText(pvWcsDup(path));
  PVWChar* local = nullptr;
  const int fetched = forWriting ? PVRemoteEditMgr::GetInstance().TryFetchLocalCopy(&local, path, nullptr, 1, 0, 1)
                                 : PVRemoteEditMgr::GetInstance().TryFetchLocalCopy(&local, path, nullptr, 0, 1, 1);
  if (fetched != 0) {
    pvFree(local);
    return nullptr;
  }
  return HeapText(local);
}

bool isReadOnlyFile(const PVWChar* path) {
  struct stat status {};
  return ::stat(pvNativePath(path).c_str(), &status) == 0 && (status.st_mode & 0222) == 0;
}

// The line ends of a file without any break, from export_eol.
PVInt32 lineEndOfUnbrokenFile(PVInt32 exportEol) {
  switch (exportEol) {
    case 1: return kLineEndLf;
    case 2: return kLineEndCr;
    default: return kLineEndCrLf;
  }
}

// The whole file decoded and its length (a NUL character of the file is
// one of the text); null when it cannot be read.
HeapText readWholeText(const PVWChar* path, std::size_t& length, PVFileEncoding& encoding, bool& hasBOM) {
  std::vector<PVUInt8> bytes;
  if (!pvReadFileBytes(path, bytes)) return nullptr;
  PVEncodingSniffer sniffer(bytes.data(), bytes.size());
  HeapText text(sniffer.Decode());
  length = sniffer.GetDecodedLength();
  encoding = sniffer.GetEncoding();
  hasBOM = sniffer.HasBOM();
  return text;
}

}  // namespace

int SrcEditBuffer::LoadFile(const PVWChar* path, PVFileEncoding* encoding, bool* hasBOM) {
  PVFileEncoding found = PVFileEncoding::Utf8;
  bool mark = false;
  if (encoding) *encoding = found;
  if (hasBOM) *hasBOM = false;
  HeapText text;
  std::size_t length = 0;
  try {
    const HeapText local = path ? localPathOf(path, false) : nullptr;
    if (!local) return kSrcEditReadFailed;
    text = readWholeText(local.get(), length, found, mark);
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
  } catch (const std::bad_alloc&) {
  }
  if (!text) return kSrcEditReadFailed;
  if (encoding) *encoding = found;
  if (hasBOM) *hasBOM = mark;
  const PVInt32 type = pvDetectLineEndType(std::u16string_view(text.get(), length));
  SetLineEndType(type >= 0 ? type : lineEndOfUnbrokenFile(settings_.exportEol));
  return AdoptText(std::move(text), length);
}

int SrcEditBuffer::SaveFile(const PVWChar* path, PVFileEncoding encoding, bool withBOM) const {
  if (!path) return kSrcEditWriteFailed;
  if (isReadOnlyFile(path)) return kSrcEditReadOnlyTarget;
  try {
    const HeapText local = localPathOf(path, true);
    if (!local) return kSrcEditWriteFailed;
    if (isReadOnlyFile(local.get())) return kSrcEditReadOnlyTarget;
    const std::u16string text = WholeText();
    pvWriteTextFile(local.get(), encoding, withBOM, text.c_str(), text.size());
    return kSrcEditOk;
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return kSrcEditWriteFailed;
  } catch (const std::bad_alloc&) {
    return kSrcEditNoMemory;
  }
}

void SrcEditBuffer::SaveSnapshot(SrcEditSnapshot& snapshot) const { snapshot.text = WholeText(); }

void SrcEditBuffer::TakeSnapshotAndClear(SrcEditSnapshot& snapshot) {
  SaveSnapshot(snapshot);
  Clear();
}

void SrcEditBuffer::RestoreSnapshot(const SrcEditSnapshot& snapshot) {
  Clear();
  if (snapshot.text) AppendText(snapshot.text->c_str(), snapshot.text->size());
}

/*
 * Keeps a list of remote URLs with the local file that stands for each, downloads documents into
 * those files and writes them back. A fetch finds or makes the entry, picks the FTP or WebDAV way
 * by the URL's scheme, and stores the bytes. For http: the entry also holds the WebDAV resource,
 * which a later save uses to put the file back. Forgetting an entry releases that resource and may
 * delete the file. Failed references are remembered with the document that made them, so they are
 * not tried again for it.
 */
#include "remote/webdav/localcopies/pvremoteeditmanager.h"

#include "base/core/pvfailure.h"
#include "base/urls/pvremoteeditmgr.h"
#include "platform/net/pvhttpexceptions.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "remote/ftp/session/pvftpfetch.h"
#include "remote/sites/urlmap/pvsitelookup.h"
#include "remote/webdav/localcopies/pvlocalcopynames.h"
#include "remote/webdav/locking/pvwebdavopen.h"
#include "remote/webdav/pvwebdavmessages.h"
#include "platform/ui/pvmsgbox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

constexpr std::uint16_t kMsgNoLocalFile = 63370;    // the URL follows
constexpr std::uint16_t kMsgCannotSave = 63371;     // %1 the URL
constexpr std::uint16_t kMsgNoFtpSave = 63372;      // %1 the URL
constexpr std::size_t kMostEntries = 65535;
constexpr std::size_t kLongestShownUrl = 128;

enum class Kind { kHttp, kFtp, kOther };

// The colon is part of the test, so "https:" is kOther and gets no local copy from this manager.
Kind kindOf(std::u16string_view url) {
  const auto starts = [url](std::u16string_view scheme) {
    return url.size() >= scheme.size() && pvEqualNoCase(url.substr(0, scheme.size()), scheme);
  };
  if (starts(u"http:")) return Kind::kHttp;
  if (starts(u"ftp:")) return Kind::kFtp;
  return Kind::kOther;
}

// A long URL is shown by its end.
std::u16string shownUrl(const std::u16string& url) {
  if (url.size() <= kLongestShownUrl) return url;
  // The result is exactly the limit: of 200 characters the last 125 follow the three dots, 128 in
  // all.
  return u"..." + url.substr(url.size() - (kLongestShownUrl - 3));
}

// Only a regular file counts; a link or folder at the path answers false.
bool fileExists(const std::u16string& path) {
  struct stat status {};
  return !path.empty() && ::lstat(pvToUtf8(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Written into a file of its own: an old copy (or a link in its place) is removed first.
bool writeCopy(const std::u16string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string file = pvToUtf8(path);
  ::unlink(file.c_str());
  // O_EXCL makes the open fail if anything, a link included, has taken the name since the unlink.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool written = true;
  for (std::size_t done = 0; written && done < bytes.size();) {
    // A write may take fewer bytes than asked: if 4 of 10 are taken, the next pass offers the
    // other 6. No progress counts as failure, so the loop ends.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    written = n > 0;
    done += written ? std::size_t(n) : 0;
  }
  // close comes first in the condition so that the descriptor is closed after a failed write too,
  // and its own error is a failure as well.
  return ::close(fd) == 0 && written;
}

// An empty file gives an empty vector; none means that it could not be opened.
std::optional<std::vector<std::uint8_t>> readCopy(const std::u16string& path) {
  std::ifstream in(pvToUtf8(path), std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool inside(const std::u16string& path, const std::u16string& folder) {
  if (folder.empty()) return false;
  // The final slash keeps a neighbour out: "/tmp/cache2/x" is not inside "/tmp/cache". The test
  // compares text only and does not resolve links, hence the refusal of "/../".
  const std::u16string root = folder.back() == u'/' ? folder : folder + u'/';
  return path.size() > root.size() && path.starts_with(root) && path.find(u"/../") == std::u16string::npos;
}

// Holds no function until pvSetRemoteFtpFetch gives one; FetchFtp tests for that.
PVRemoteFtpFetch& ftpFetch() {
  static PVRemoteFtpFetch fetch;
  return fetch;
}

// One remote document and its local file. Entries are held by pointer, so their addresses and the
// strings handed out as c_str() stay valid while the list grows, until the entry is forgotten. The
// resource is null until an http: document is opened or prepared.
struct Entry {
  std::u16string url;
  std::u16string localPath;
  // References from this entry's document whose fetch failed or was declined.
  std::vector<std::u16string> failedUrls;
  std::unique_ptr<PVWebDavResource> resource;
  // Whether the manager named the local file (else a caller recorded it).
  bool named = false;
};

class WebDavRemoteEditMgr final : public PVRemoteEditMgr {
public:
  // Ending the manager deletes the copies and releases the resources just as forgetting each URL
  // would.
  ~WebDavRemoteEditMgr() override { Clear(); }

  // The pointer belongs to the entry and ends with it; callers that forget or fetch anew without
  // reuse must copy the text first.
  const PVWChar* GetLocalCopy(const PVWChar* url) const override {
    const Entry* entry = Find(url);
    return entry ? entry->localPath.c_str() : nullptr;
  }
  const PVWChar* UrlForLocalCopy(const PVWChar* localPath) const override {
    if (!localPath) return nullptr;
    for (const std::unique_ptr<Entry>& entry : entries_)
      if (entry->localPath == localPath) return entry->url.c_str();
    return nullptr;
  }
  // Appends without looking for the URL, so a second record stays behind the first until that one
  // is forgotten. The file is marked as the caller's, which limits its deletion in ForgetUrl.
  bool RecordLocalCopy(const PVWChar* url, const PVWChar* localPath) override {
    return url && localPath && Add(url, localPath, false);
  }
  void ForgetUrl(const PVWChar* url) override;
  const PVWChar* FetchLocalCopy(const PVWChar* url, const PVWChar* referrer, bool reuse, bool ask,
                                bool report) override;
  const PVWChar* PrepareNewRemoteFile(const PVWChar* url, const PVWChar* referrer) override;
  bool SaveToRemote(const PVWChar* url) override;
  // Each pass removes the front entry, the first match of its own URL, so the loop ends. The entry
  // is destroyed only after its URL has been compared.
  void Clear() override {
    while (!entries_.empty()) ForgetUrl(entries_.front()->url.c_str());
  }

private:
  // FetchLocalCopy treats the two failures differently: kFailed is remembered and thrown,
  // kNoResource only gives null.
  enum class Outcome { kDone, kFailed, kNoResource };

  Entry* Find(const PVWChar* url) const;
  Entry* Add(const std::u16string& url, const std::u16string& localPath, bool named);
  Entry* EnsureEntry(const std::u16string& url);
  Outcome Download(Entry& entry, bool ask, bool report);
  std::optional<std::vector<std::uint8_t>> FetchFtp(const std::u16string& url, bool report);
  Outcome FetchFromOwnServer(const Entry& entry, bool report);
  std::optional<std::vector<std::uint8_t>> FetchHttp(Entry& entry, bool ask, bool report, Outcome& outcome);
  void AddFailedUrl(const std::u16string& url, const PVWChar* referrer);
  bool IsFailedUrl(const std::u16string& url, const PVWChar* referrer) const;

  // Append order; look-ups take the first match.
  std::vector<std::unique_ptr<Entry>> entries_;
};

Entry* WebDavRemoteEditMgr::Find(const PVWChar* url) const {
  if (!url) return nullptr;
  for (const std::unique_ptr<Entry>& entry : entries_)
    if (entry->url == url) return entry.get();
  return nullptr;
}

Entry* WebDavRemoteEditMgr::Add(const std::u16string& url, const std::u16string& localPath, bool named) {
  // A full list gives null, which callers handle like a URL without a local name.
  if (entries_.size() >= kMostEntries) return nullptr;
  entries_.push_back(std::make_unique<Entry>(Entry{url, localPath, {}, nullptr, named}));
  return entries_.back().get();
}

void WebDavRemoteEditMgr::ForgetUrl(const PVWChar* url) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [url](const std::unique_ptr<Entry>& entry) { return url && entry->url == url; });
  if (found == entries_.end()) return;
  // Taken out of the list before anything is released, so the list no longer shows an entry that
  // is being taken down.
  std::unique_ptr<Entry> entry = std::move(*found);
  entries_.erase(found);
  // The lock goes with the resource; only files of the local-copy folder are deleted.
  entry->resource.reset();
  // A file named by the manager needs no folder test, so it is deleted even if the configured
  // folder has changed since. A recorded file outside the folder is left alone.
  if (fileExists(entry->localPath) && (entry->named || inside(entry->localPath, pvLocalCopyFolder())))
    ::unlink(pvToUtf8(entry->localPath).c_str());
}

// Gives the URL's entry, making one with a fresh local name when there is none. Null when the
// scheme is unsupported, no name can be had or the list is full.
Entry* WebDavRemoteEditMgr::EnsureEntry(const std::u16string& url) {
  const Kind kind = kindOf(url);
  // The look-up makes the URL's site the current one.
  PVSiteLookup lookup;
  // Done before the search for an entry, so the current site changes for known URLs too. The
  // answers are not needed here.
  if (kind == Kind::kFtp) lookup.FindFtpSite(url, true);
  if (kind == Kind::kHttp) lookup.FindHttpSite(url, true);
  // Comes before the scheme test because a caller may have recorded a local file for a URL of
  // another scheme.
  if (Entry* entry = Find(url.c_str())) return entry;
  if (kind == Kind::kOther) return nullptr;
  const std::optional<std::u16string> name = pvLocalCopyName(pvLocalCopyFolder(), url);
  if (!name) {
    pvMessageBox((pvMessageString(kMsgNoLocalFile) + url).c_str(), pvmb::kOk | pvmb::kIconWarning, nullptr);
    return nullptr;
  }
  return Add(url, *name, true);
}

// Remembers the URL in the referrer's entry, once without regard to case. Nothing is kept when the
// document refers to itself or has no entry. The list goes with that entry, so fetching the
// document anew gives its references another chance.
void WebDavRemoteEditMgr::AddFailedUrl(const std::u16string& url, const PVWChar* referrer) {
  if (!referrer || pvEqualNoCase(url, referrer)) return;
  Entry* entry = Find(referrer);
  if (!entry) return;
  for (const std::u16string& failed : entry->failedUrls)
    if (pvEqualNoCase(failed, url)) return;
  entry->failedUrls.push_back(url);
}

bool WebDavRemoteEditMgr::IsFailedUrl(const std::u16string& url, const PVWChar* referrer) const {
  if (!referrer || pvEqualNoCase(url, referrer)) return false;
  const Entry* entry = Find(referrer);
  if (!entry) return false;
  return std::any_of(entry->failedUrls.begin(), entry->failedUrls.end(),
                     [&url](const std::u16string& failed) { return pvEqualNoCase(failed, url); });
}

// The way for servers the program has no login for: the installed function does the transfer, and
// without one there is only the message.
std::optional<std::vector<std::uint8_t>> WebDavRemoteEditMgr::FetchFtp(const std::u16string& url, bool report) {
  if (ftpFetch()) return ftpFetch()(url);
  if (report) pvErrorBox(pvMessageWith(pvwebdav::kMsgCannotOpen, url).c_str());
  return std::nullopt;
}

// A URL whose host names a configured site or a server of FtpConfig.xml is
// the program's own: it comes through a session with that server's login.
WebDavRemoteEditMgr::Outcome WebDavRemoteEditMgr::FetchFromOwnServer(const Entry& entry, bool report) {
  // The session is given the local path and no bytes come back, so Download returns this outcome
  // without calling writeCopy.
  const PVFtpFetchResult result = pvFtpFetchFile(entry.url, entry.localPath);
  if (result.code == 0) return Outcome::kDone;
  if (report) pvErrorBox((pvMessageWith(pvwebdav::kMsgCannotOpen, entry.url) + u"\n" + result.text).c_str());
  return Outcome::kFailed;
}

std::optional<std::vector<std::uint8_t>> WebDavRemoteEditMgr::FetchHttp(Entry& entry, bool ask, bool report,
                                                                        Outcome& outcome) {
  // Set first, so that each early return counts as a failure unless it says otherwise.
  outcome = Outcome::kFailed;
  // A resource held from an earlier fetch is used again instead of being opened a second time.
  if (!entry.resource) {
    try {
      entry.resource = PVWebDavOpenResource(entry.url, ask, false);
    } catch (const IOException& failure) {
      if (report) pvMessageBox(failure.GetMessage().c_str(), pvmb::kOk | pvmb::kIconWarning, nullptr);
      return std::nullopt;
    }
    if (!entry.resource) {
      // Opening ended without an error but gave nothing; FetchLocalCopy then returns null and does
      // not mark the URL as failed.
      outcome = Outcome::kNoResource;
      return std::nullopt;
    }
  }
  PVWebDavResource& resource = *entry.resource;
  // Without the lock, or with a read-only document, later changes might not get back, so the user
  // decides. A refusal leaves kFailed and is handled like a failed transfer.
  if (ask && (resource.IsReadOnly() || !resource.IsLocked())) {
    const std::u16string question =
        pvMessageWith(resource.IsReadOnly() ? pvwebdav::kMsgReadOnly : pvwebdav::kMsgNotLocked, shownUrl(entry.url));
    if (pvConfirmRefused(question.c_str(), nullptr, nullptr)) return std::nullopt;
  }
  try {
    std::optional<std::vector<std::uint8_t>> content = resource.Get();
    // When Get gives no content the outcome stays kFailed, so kDone always comes with bytes.
    if (content) outcome = Outcome::kDone;
    return content;
  } catch (const IOException& failure) {
    pvErrorBox((pvMessageWith(pvwebdav::kMsgCannotOpen, entry.url) + u"\n" + failure.GetMessage()).c_str());
    return std::nullopt;
  }
}

WebDavRemoteEditMgr::Outcome WebDavRemoteEditMgr::Download(Entry& entry, bool ask, bool report) {
  Outcome outcome = Outcome::kFailed;
  std::optional<std::vector<std::uint8_t>> content;
  if (kindOf(entry.url) == Kind::kFtp) {
    // Servers with a stored login come first; the installed function is only for the others.
    if (!pvFtpServerOfUrl(entry.url).empty()) return FetchFromOwnServer(entry, report);
    content = FetchFtp(entry.url, report);
    outcome = content ? Outcome::kDone : Outcome::kFailed;
  } else {
    content = FetchHttp(entry, ask, report, outcome);
  }
  // Past this line content is set, which the dereference below relies on.
  if (outcome != Outcome::kDone) return outcome;
  if (writeCopy(entry.localPath, *content)) return Outcome::kDone;
  // The copy that would stand for the document cannot be written.
  if (report)
    pvErrorBox((pvMessageWith(pvwebdav::kMsgCannotOpen, entry.url) + u"\n" + entry.localPath).c_str());
  return Outcome::kFailed;
}

const PVWChar* WebDavRemoteEditMgr::FetchLocalCopy(const PVWChar* url, const PVWChar* referrer, bool reuse,
                                                  bool ask, bool report) {
  if (!url) return nullptr;
  const std::u16string text = url;
  Entry* entry = EnsureEntry(text);
  if (!entry) return nullptr;
  // A missing file falls through to a download into the same entry, which keeps its resource and
  // its name.
  if (reuse && fileExists(entry->localPath)) return entry->localPath.c_str();
  if (!reuse) {
    // Starting over releases the old resource, deletes the old copy and drops the failed
    // references; the new entry may get another generated name.
    ForgetUrl(url);
    entry = EnsureEntry(text);
    if (!entry) return nullptr;
  }
  // Example: image B of page A failed once. The next fetch of B with A as referrer ends here with
  // null, without a new transfer or message. A recorded URL of another scheme ends here as well,
  // since it cannot be downloaded.
  if (IsFailedUrl(text, referrer) || kindOf(text) == Kind::kOther) return nullptr;
  switch (Download(*entry, ask, report)) {
    case Outcome::kDone:
      return entry->localPath.c_str();
    case Outcome::kNoResource:
      ForgetUrl(url);
      return nullptr;
    case Outcome::kFailed:
      break;
  }
  // The entry goes before the failure is thrown, so no URL stays listed with a local file that was
  // never filled. The failure is noted in the referrer's entry, which remains.
  ForgetUrl(url);
  AddFailedUrl(text, referrer);
  pvThrowDefaultFailure();
}

const PVWChar* WebDavRemoteEditMgr::PrepareNewRemoteFile(const PVWChar* url, const PVWChar* referrer) {
  if (!url) return nullptr;
  const std::u16string text = url;
  // Tried first so that an existing entry and its copy are dropped only when the URL can have an
  // entry at all.
  if (!EnsureEntry(text)) return nullptr;
  ForgetUrl(url);
  // Made anew after the old copy is deleted, so the document starts without old content or an old
  // resource.
  Entry* entry = EnsureEntry(text);
  if (!entry || IsFailedUrl(text, referrer)) return nullptr;
  switch (kindOf(text)) {
    case Kind::kFtp:
      return entry->localPath.c_str();
    case Kind::kHttp:
      // Nothing is transferred here; the resource is kept for SaveToRemote, which cannot write the
      // document back without one.
      if (!entry->resource) entry->resource = PVWebDavNewResource(text);
      return entry->localPath.c_str();
    case Kind::kOther:
      break;
  }
  return nullptr;
}

// True only after the local file was put through the entry's WebDAV resource. Other cases end in
// false, some after a message.
bool WebDavRemoteEditMgr::SaveToRemote(const PVWChar* url) {
  if (!url) return false;
  const std::u16string text = url;
  Entry* entry = Find(url);
  if (!entry) entry = EnsureEntry(text);
  const std::u16string localPath = entry ? entry->localPath : std::u16string();
  const bool exists = fileExists(localPath);
  // exists also proves that entry is not null, since without an entry the path is empty.
  if (kindOf(text) == Kind::kHttp && exists) {
    const std::optional<std::vector<std::uint8_t>> content = readCopy(localPath);
    try {
      // An entry whose resource could not be made cannot be written back.
      if (!entry->resource || !content) throw IOException(1);
      entry->resource->Put(*content);
      return true;
    } catch (const IOException&) {
      pvMessageBox(pvMessageWith(pvwebdav::kMsgNotSaved, text).c_str(), pvmb::kOk | pvmb::kIconWarning, nullptr);
      return false;
    }
  }
  if (kindOf(text) == Kind::kHttp) {
    PVSiteLookup lookup;
    int status = 0;
    // BuildFtpUrl is called for its status alone. The message appears when the URL's site was
    // found but no FTP address could be built; an unknown site ends silently.
    if (lookup.FindHttpSite(text, true) != 0 && (lookup.BuildFtpUrl(&status), status != 0))
      pvMessageBox(pvMessageWith(kMsgCannotSave, text).c_str(), pvmb::kOk | pvmb::kIconWarning, nullptr);
    return false;
  }
  // Reached for ftp: and other schemes, which have no way back to the server here. Without a local
  // copy there is nothing to save and no message.
  if (exists) pvMessageBox(pvMessageWith(kMsgNoFtpSave, text).c_str(), pvmb::kOk | pvmb::kIconWarning, nullptr);
  return false;
}

}  // namespace

// The installed manager is handed over with its ownership, so its entries last as long as the base
// library keeps it.
void pvInstallRemoteEditManager() { PVRemoteEditMgr::Install(std::make_unique<WebDavRemoteEditMgr>()); }

// Replaces the function set before. Later transfers use the new one, while copies already made
// stay as they are.
void pvSetRemoteFtpFetch(PVRemoteFtpFetch fetch) { ftpFetch() = std::move(fetch); }

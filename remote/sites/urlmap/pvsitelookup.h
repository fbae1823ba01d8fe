#pragma once

#include <string>
#include <string_view>

class PVSite;

// One record for both an entry of the URL map and a question put to it. An
// entry ties a site's local folder, its folder below the FTP root and its
// web folder together (siteName, localDir, reserved, ftpPath, httpPath); a
// question fills the other fields from the current site's entries. Empty
// strings are absent values.
//
// Local folders use "/" and compare with case; web and FTP folders compare
// without regard to case. A part of an entry that the author switched off
// holds "[None]" and counts as absent for every builder.
class PVSiteLookup {
public:
  // What Lookup compares: the input field, and the entry's field it is matched against.
  enum Kind : int {
    kByLocalDir = 0,   // localDir with localDir
    kByLocalFile = 1,  // localFile with localDir
    kByHttpPath = 2,   // httpPath with httpPath
    kByFtpPath = 3,    // ftpPath with ftpPath
  };
  // Why BuildFtpUrl gave none.
  enum FtpUrlStatus : int {
    kFtpUrlBuilt = 0,
    kNoCurrentSite = 1,
    kNoSiteHost = 2,
    kFtpUrlTooLong = 3,
    kFtpPartOff = 4,
  };
  // The longest path a builder joins.
  static constexpr std::size_t kMaxPath = 260;

  // Loads the site names when none are loaded.
  PVSiteLookup();
  // Copies every field but localFile and httpUrl.
  PVSiteLookup(const PVSiteLookup& other);
  PVSiteLookup& operator=(const PVSiteLookup&) = delete;
  virtual ~PVSiteLookup() = default;

  // A path with a dot is split into its folder (localDir) and, when it has
  // one, its file name (fileName); one without a dot is taken whole. A
  // folder gets a final "/".
  void SetLocalDir(std::u16string_view path);
  void SetReserved(std::u16string_view text) { reserved_ = text; }
  void SetLocalFile(std::u16string_view path) { localFile_ = path; }
  void SetSiteName(std::u16string_view name) { siteName_ = name; }
  void SetSubPath(std::u16string_view path) { subPath_ = path; }

  // Set ftpPath or httpPath (and fileName) from a URL or path. Without
  // resolve the text is taken as given, subPath becomes absent and the
  // answer is 1; with resolve the URL's path is looked up in its site (an
  // ftp:// URL names its site as host; an http:// URL's host is matched
  // with the sites' web servers) and the answer is Lookup's.
  int FindFtpSite(std::u16string_view url, bool resolve);
  int FindHttpSite(std::u16string_view url, bool resolve);

  // Fills the record from the current site's entry whose folder is the
  // longest match of the input; the first of equal matches wins. 0 when
  // nothing matches, else the matched folder's length plus one.
  int Lookup(int kind);

  // The joined results, each stored in its field; null when a part is
  // missing or switched off, or the result would be too long.
  // localDir + subPath + fileName; refused when the sub-path or file name
  // climbs with "..", so a link never leaves the site's folder.
  const std::u16string* BuildLocalPath();
  // httpPath + subPath + fileName as a URL.
  const std::u16string* BuildHttpUrl();
  // "ftp://" + the current site's name + ftpPath + subPath + fileName.
  const std::u16string* BuildFtpUrl(int* status);

  // The current site's record, or null.
  static PVSite* GetSiteRecord();

  const std::u16string& SiteName() const { return siteName_; }
  const std::u16string& LocalDir() const { return localDir_; }
  const std::u16string& Reserved() const { return reserved_; }
  const std::u16string& FtpPath() const { return ftpPath_; }
  const std::u16string& HttpPath() const { return httpPath_; }
  const std::u16string& FtpUrl() const { return ftpUrl_; }
  const std::u16string& SubPath() const { return subPath_; }
  const std::u16string& FileName() const { return fileName_; }
  const std::u16string& LocalFile() const { return localFile_; }
  const std::u16string& HttpUrl() const { return httpUrl_; }

  // Whether two entries hold the same site, folders and fourth value, without regard to case.
  bool SameEntry(const PVSiteLookup& other) const;

private:
  // Sets a remote folder and fileName from a path as SetLocalDir does, with "/" kept.
  void SetRemoteFolder(std::u16string& folder, std::u16string_view path);
  int SearchHttpServers(std::u16string_view host, std::u16string_view input);

  std::u16string siteName_;
  std::u16string localDir_;
  std::u16string reserved_;
  std::u16string ftpPath_;
  std::u16string httpPath_;
  std::u16string ftpUrl_;
  std::u16string subPath_;
  std::u16string fileName_;
  std::u16string localFile_;
  std::u16string httpUrl_;
};

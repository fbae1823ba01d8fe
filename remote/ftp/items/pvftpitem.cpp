/*
 * Builds remote entries either from a bare name, for the tree's upper nodes, or from the listing
 * entry a parser stands on.
 */
#include "remote/ftp/items/pvftpitem.h"

#include "remote/ftp/neighborhood/pvftpconfig.h"
#include "remote/ftp/paths/pvftppaths.h"
#include "remote/ftp/pvftplistparser.h"

// The name is dropped for the neighborhood and for the two remote kinds.
PVFtpItem::PVFtpItem(std::u16string_view name, Kind itemKind) : kind(itemKind) {
  if (kind == kNeighborhood)
    folderPath = PVFtpConfig::kRootPath;
  else if (kind == kServer)
    serverName = name;
  else if (kind == kFolder)
    folderPath = name;
}

PVFtpItem::PVFtpItem(std::u16string_view server, std::u16string_view parentPath, const PVFtpListParser& parser)
    : kind(parser.IsDirectory() ? kRemoteDirectory : kRemoteFile),
      serverName(server),
      isLink(parser.IsLink()),
      isDirectory(parser.IsDirectory()),
      remotePath(pvFtpJoinPath(parentPath, parser.GetName())),
      size(parser.GetSize()),
      time(parser.GetTime()) {}

PVFtpItem::PVFtpItem(const PVFtpItem& parent, const PVFtpListParser& parser)
    : PVFtpItem(parent.serverName, parent.remotePath, parser) {
  // Replaces the path that the delegated constructor joined with the one pvFtpChildPath derives
  // from the parent item.
  remotePath = pvFtpChildPath(parent, parser.GetName());
}

#include "remote/ftp/items/pvftpitem.h"

#include "remote/ftp/neighborhood/pvftpconfig.h"

PVFtpItem::PVFtpItem(std::u16string_view name, Kind itemKind) : kind(itemKind) {
  if (kind == kNeighborhood)
    folderPath = PVFtpConfig::kRootPath;
  else if (kind == kServer)
    serverName = name;
  else if (kind == kFolder)
    folderPath = name;
}

/*
 * Passes tasks to the installed poster, or runs them in place when there is none.
 */
#include "remote/ftp/session/pvftpnotify.h"

#include <mutex>

namespace {

std::mutex posterMutex;
PVFtpPoster installedPoster;

}  // namespace

void pvSetFtpPoster(PVFtpPoster poster) {
  const std::lock_guard lock(posterMutex);
  installedPoster = std::move(poster);
}

void pvFtpPost(std::function<void()> task) {
  PVFtpPoster poster;
  {
    const std::lock_guard lock(posterMutex);
    // Copied so that the task may itself post without meeting a held mutex.
    poster = installedPoster;
  }
  if (poster)
    poster(std::move(task));
  else
    task();
}

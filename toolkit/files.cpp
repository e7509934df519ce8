#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace tk {
namespace {

std::optional<std::string> leggi(const std::filesystem::path& p, size_t massimo, bool intero) {
  // Without blocking, so a pipe cannot hold the game; judged on what was
  // opened, so nothing can be swapped in between.
  const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct Chiudi {
    int fd;
    ~Chiudi() { ::close(fd); }
  } chiudi{fd};
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return std::nullopt;
  const auto dimensione = static_cast<uintmax_t>(st.st_size);
  if (intero && dimensione > massimo) return std::nullopt;
  // The size may change while it is read: never more than asked for.
  const size_t da_leggere = static_cast<size_t>(std::min<uintmax_t>(dimensione, massimo));
  std::string dati(da_leggere, '\0');
  size_t letti = 0;
  while (letti < da_leggere) {
    const ssize_t n = ::read(fd, dati.data() + letti, da_leggere - letti);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    letti += static_cast<size_t>(n);
  }
  dati.resize(letti);
  return dati;
}

}  // namespace

std::optional<std::string> leggi_file_ordinario(const std::filesystem::path& p, size_t massimo) {
  return leggi(p, massimo, true);
}

std::optional<std::string> leggi_inizio_file(const std::filesystem::path& p, size_t massimo) {
  return leggi(p, massimo, false);
}

}  // namespace tk

#include "table/settings_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

namespace borlanda {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSuffissoTemporaneo = ".tmp";
// The temporary file's name is opened again when another save renamed it away
// between the open and the lock, or when it was another name of a file:
// either happens at most once or twice in a row.
constexpr int kProveTemporaneo = 3;
// As deep as the system follows links.
constexpr int kMassimoCollegamenti = 40;

class Descrittore {
 public:
  explicit Descrittore(int fd) : fd_(fd) {}
  ~Descrittore() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descrittore(const Descrittore&) = delete;
  Descrittore& operator=(const Descrittore&) = delete;
  int fd() const { return fd_; }
  int lascia() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

bool stesso_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where a save of `p` lands: through its links, as the reader follows them.
std::optional<fs::path> destinazione(fs::path p) {
  for (int i = 0; i < kMassimoCollegamenti; ++i) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0) return errno == ENOENT ? std::optional(p) : std::nullopt;
    if (!S_ISLNK(st.st_mode)) return p;
    std::error_code errore;
    const fs::path a = fs::read_symlink(p, errore);
    if (errore) return std::nullopt;
    p = a.is_absolute() ? a : p.parent_path() / a;
  }
  return std::nullopt;
}

// The temporary file, opened and locked for this save alone, or what stands
// in its way. Another game saving in the same folder holds the lock until its
// rename, after which the name may lead to a new file: the lock counts only
// while the name still leads to the locked file. A lock held by another is
// never waited for: the window would stand still meanwhile.
struct Temporaneo {
  int fd = -1;
  Intralcio intralcio = Intralcio::Nessuno;
};

Temporaneo apri_temporaneo(const fs::path& t) {
  for (int prova = 0; prova < kProveTemporaneo; ++prova) {
    // Never truncated at the open: it may be another game's save in progress.
    const int fd = ::open(
        t.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
      // A link, a folder, a pipe or a socket under its name; anything else
      // is the folder's fault.
      const bool di_intralcio = errno == ELOOP || errno == EISDIR || errno == ENXIO;
      return {-1, di_intralcio ? Intralcio::Temporaneo : Intralcio::File};
    }
    Descrittore f(fd);
    struct stat aperto, nome;
    if (::fstat(fd, &aperto) != 0) return {-1, Intralcio::File};
    if (!S_ISREG(aperto.st_mode)) return {-1, Intralcio::Temporaneo};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) return {-1, Intralcio::AltroSalvataggio};
      // Without locks on this file system, a save is not guarded against a
      // second game.
      if (errno != ENOLCK && errno != EOPNOTSUPP && errno != ENOSYS) return {-1, Intralcio::File};
    }
    if (::lstat(t.c_str(), &nome) == 0 && stesso_file(nome, aperto) && ::fstat(fd, &aperto) == 0) {
      if (aperto.st_nlink == 1) return {f.lascia(), Intralcio::Nessuno};
      // Linked under another name too, maybe the settings file itself:
      // writing it would change that file in place.
      ::unlink(t.c_str());
    }
  }
  return {-1, Intralcio::AltroSalvataggio};
}

bool scrivi_tutto(int fd, std::string_view dati) {
  while (!dati.empty()) {
    const ssize_t n = ::write(fd, dati.data(), dati.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    dati.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

fs::path file_temporaneo(const fs::path& p) { return p.string() + kSuffissoTemporaneo; }

Salvataggio sostituisci_file(const fs::path& p, std::string_view dati,
                             const std::function<void()>& prima_di_rinominare) {
  const auto d = destinazione(p);
  if (!d) return {Intralcio::File, file_temporaneo(p)};
  const fs::path t = file_temporaneo(*d);
  // Only a regular file is replaced; a pipe, a device or a folder in its place
  // is left alone, as is a file the user made read-only.
  struct stat st;
  const bool esiste = ::stat(d->c_str(), &st) == 0;
  if ((!esiste && errno != ENOENT) ||
      (esiste && (!S_ISREG(st.st_mode) || ::access(d->c_str(), W_OK) != 0)))
    return {Intralcio::File, t};

  const Temporaneo aperto = apri_temporaneo(t);
  if (aperto.fd < 0) return {aperto.intralcio, t};
  Descrittore f(aperto.fd);
  // The file keeps its permissions.
  if (esiste) (void)::fchmod(f.fd(), st.st_mode & 07777);
  const bool scritto =
      ::ftruncate(f.fd(), 0) == 0 && scrivi_tutto(f.fd(), dati) && ::fsync(f.fd()) == 0;
  if (scritto) {
    if (prima_di_rinominare) prima_di_rinominare();
    // Still under the lock, so no other save can have touched it.
    if (::rename(t.c_str(), d->c_str()) == 0) return {Intralcio::Nessuno, t};
  }
  ::unlink(t.c_str());
  return {Intralcio::File, t};
}

}  // namespace borlanda

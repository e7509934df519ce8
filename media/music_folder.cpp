/*
 * Lists a folder's regular files by name, skipping names that begin with a dot.
 */
#include "media/music_folder.h"

#include <system_error>

namespace borlanda::media {

std::vector<std::string> elenca_file_ordinari(const std::filesystem::path& cartella) {
  std::vector<std::string> nomi;
  std::error_code errore;
  std::filesystem::directory_iterator it(cartella, errore), fine;
  // Any error opening or advancing ends the listing, keeping the names gathered so far.
  for (; !errore && it != fine; it.increment(errore)) {
    std::string nome = it->path().filename().string();
    if (nome.starts_with('.')) continue;
    std::error_code e;
    if (!it->is_regular_file(e)) continue;
    nomi.push_back(std::move(nome));
  }
  return nomi;
}

}  // namespace borlanda::media

#pragma once
// The listing of the music folder.

#include <filesystem>
#include <string>
#include <vector>

namespace borlanda::media {

// The names of the ordinary files of `cartella` (no folders, no hidden files),
// in the order the system lists them; empty when the folder is missing.
std::vector<std::string> elenca_file_ordinari(const std::filesystem::path& cartella);

}  // namespace borlanda::media

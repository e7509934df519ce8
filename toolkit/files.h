#pragma once
// Reading the program's own files (the settings, the recording, the songs):
// regular files only, opened without blocking, so a pipe, a device or a folder
// in place of one can never hold the game; anything else reads as missing.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tk {

// The whole of a regular file of at most `massimo` bytes (a link to one is
// followed); none for anything else: missing, unreadable, a pipe, a device, a
// folder or a larger file.
std::optional<std::string> leggi_file_ordinario(const std::filesystem::path& p, size_t massimo);

// The first `massimo` bytes of a regular file, or all of a smaller one; none
// for anything that is not a regular file.
std::optional<std::string> leggi_inizio_file(const std::filesystem::path& p, size_t massimo);

}  // namespace tk

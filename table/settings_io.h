#pragma once
// The settings file on disk: a save that leaves either the old file or the new
// one, whole.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace borlanda {

// A settings file is a few hundred bytes: only this much of it is read.
constexpr size_t kMassimoImpostazioni = 64 * 1024;

// The temporary file of a save of `p`: one fixed name beside it, so a save cut
// short leaves at most this one file, which the next save takes over.
std::filesystem::path file_temporaneo(const std::filesystem::path& p);

// Replaces the regular file `p` (a link to one is followed, a missing one is
// created) with `dati`, through its temporary file, synced and renamed over
// it. False, with `p` as it was, when it cannot: `p` is not a regular file or
// not writable, the folder is not writable, or another save holds the
// temporary file too long. `prima_di_rinominare` runs between the sync and the
// rename.
bool sostituisci_file(const std::filesystem::path& p, std::string_view dati,
                      const std::function<void()>& prima_di_rinominare = {});

}  // namespace borlanda

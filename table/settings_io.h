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

// What kept a save from being made.
enum class Intralcio {
  Nessuno,           // saved
  File,              // the file itself or its folder: not a regular file, not writable
  Temporaneo,        // its temporary file's name holds a link, a pipe or a folder
  AltroSalvataggio,  // another game is saving through the same temporary file
};

struct Salvataggio {
  Intralcio intralcio = Intralcio::Nessuno;
  // The temporary file of the save, beside the file it replaces.
  std::filesystem::path temporaneo;
};

// Replaces the regular file `p` (a link to one is followed, a missing one is
// created) with `dati`, through its temporary file, synced and renamed over
// it, or says what kept it from that and leaves `p` as it was.
// `prima_di_rinominare` runs between the sync and the rename.
Salvataggio sostituisci_file(const std::filesystem::path& p, std::string_view dati,
                             const std::function<void()>& prima_di_rinominare = {});

}  // namespace borlanda

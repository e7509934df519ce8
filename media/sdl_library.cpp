#include "media/sdl_library.h"

#include <dlfcn.h>

#include <optional>
#include <type_traits>

namespace borlanda::media {
namespace {

std::optional<FunzioniSdl> carica() {
  // Local: their names stay out of every other library's lookups. Never
  // closed: SDL's threads and exit hooks live in them.
  void* mixer = dlopen(kLibreriaMixer, RTLD_NOW | RTLD_LOCAL);
  if (!mixer) return std::nullopt;
  FunzioniSdl f;
  bool intere = true;
  // SDL's own functions are found in the mixer's dependencies.
  auto trova = [&](auto& puntatore, const char* nome) {
    void* simbolo = dlsym(mixer, nome);
    puntatore = reinterpret_cast<std::remove_reference_t<decltype(puntatore)>>(simbolo);
    intere = intere && simbolo;
  };
#define BORLANDA_TROVA_SDL(nome) trova(f.nome, #nome);
  BORLANDA_FUNZIONI_SDL(BORLANDA_TROVA_SDL)
#undef BORLANDA_TROVA_SDL
  if (!intere) return std::nullopt;
  return f;
}

}  // namespace

const FunzioniSdl* carica_sdl() {
  static const std::optional<FunzioniSdl> funzioni = carica();
  return funzioni ? &*funzioni : nullptr;
}

const FunzioniSdl& sdl() { return *carica_sdl(); }

}  // namespace borlanda::media

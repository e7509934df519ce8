// The four names around the table, the player to move in white.

#include <QString>

#include "table/frmGioco.h"
#include "table/table_layout.h"

namespace borlanda {

namespace {
constexpr uint32_t kVerdeNome = 0x00C000;
constexpr double kPuntiNomi = 10;
}  // namespace

// The player to move, s.giocatore, is the one printed in white.
void frmGioco::Posiziona_Players() { stampo_nomi(s.giocatore); }

void frmGioco::stampo_nomi(uint8_t bianco) {
  const double cx = s.centro_x, cy = s.centro_y, w = s.larg_carta, h = s.alt_carta;
  // A value of bianco outside 1 to 4 leaves all four names green.
  auto colore = [bianco](int seat) { return bianco == seat ? kBianco : kVerdeNome; };
  form.setFontSize(kPuntiNomi);

  form.setForeColor(colore(1));
  form.setCurrentX(cx - w / 2);
  // 2 * cy is the full scale height, so the user's name sits kNomeUtenteSulFondo above the bottom
  // edge.
  form.setCurrentY(2 * cy - kNomeUtenteSulFondo);
  form.print(s.nomi_giocatori[1], true);

  form.setForeColor(colore(3));
  form.setCurrentX(cx - w / 2);
  form.setCurrentY(kNomeCompagno);
  form.print(s.nomi_giocatori[3], true);

  const double passo = form.fontSize() + kInterlineaNomi;
  // The side names run down one letter per line, each passo below the last. For example, letter k
  // = 1 lands at cy - kNomiLatiSopraCentro + passo.
  auto in_colonna = [&](int seat, double x) {
    form.setForeColor(colore(seat));
    const QString nome = QString::fromStdString(s.nomi_giocatori[seat]);
    // Splitting by code points keeps a character outside the basic plane on a single line instead
    // of two.
    const auto lettere = nome.toUcs4();
    for (int k = 1; k <= static_cast<int>(lettere.size()); ++k) {
      form.setCurrentX(x);
      form.setCurrentY(cy - kNomiLatiSopraCentro + k * passo);
      const char32_t c = lettere[k - 1];
      form.print(QString::fromUcs4(&c, 1).toStdString(), true);
    }
  };
  in_colonna(2, 2 * cx - h - kNomeDestro);
  in_colonna(4, h + kNomeSinistro);
  // Records what was printed and which seat was white.
  sul_tavolo.nomi = form.pulizie();
  sul_tavolo.nomi_bianco = bianco;
}

}  // namespace borlanda

#pragma once
// Card numbers, suits, values and strength.
// A card is (suit - 1) * 10 + value, 1..40; 0 is no card; a played card in a
// hand is stored with 100 added.

#include <cstdint>
#include <string_view>

namespace borlanda {

constexpr int kCarte = 40;
constexpr int kGiocatori = 4;
constexpr int kCarteInMano = 10;
constexpr uint8_t kSemi = 4;
constexpr uint8_t kGiocata = 100;  // added to a hand slot once its card is played

// A trick takes a card from every seat; a hand is ten tricks.
constexpr int kCarteInPresa = kGiocatori;
constexpr int kPrese = kCarte / kCarteInPresa;

// A hand slot holds a card still to be played: 1..40, neither empty nor played.
constexpr bool da_giocare(uint8_t contenuto) { return contenuto >= 1 && contenuto <= kCarte; }

// The trick of the n-th card of a hand, 1..10.
constexpr int presa_della_carta(int n) { return (n - 1) / kCarteInPresa + 1; }

// Values with a name of their own.
constexpr uint8_t kAsso = 1;
constexpr uint8_t kDue = 2;
constexpr uint8_t kTre = 3;
constexpr uint8_t kRe = 10;

// Suit of a card: 1..4; 0 for card 0; suit + 10 for a played card (c + 100).
// Each suit holds ten numbers in a row (1..10, 11..20, ...), so the suit is
// the number divided by ten, rounded up; the same rule decodes a played card.
constexpr uint8_t Seme(uint8_t c) { return static_cast<uint8_t>((c + 9) / 10); }

// Value 1..10 (1 Ace, 8 Knave, 9 Horse, 10 King). Card 0 reads as 10.
constexpr uint8_t ValCarta(uint8_t c) {
  uint8_t v = c % 10;
  if (v == 0) v = 10;
  return v;
}

// Strength order within a suit, as the position of a value's decimal text in
// this string: the smaller the position, the stronger the card.
constexpr std::string_view kOrdineForza = "32110987654";

// Position (1-based) of the first occurrence of value v written in decimal.
constexpr int posizione_forza(int v) {
  char testo[3] = {0, 0, 0};
  int lung = 0;
  if (v >= 10) {
    testo[0] = static_cast<char>('0' + v / 10);
    testo[1] = static_cast<char>('0' + v % 10);
    lung = 2;
  } else {
    testo[0] = static_cast<char>('0' + v);
    lung = 1;
  }
  return static_cast<int>(kOrdineForza.find(std::string_view(testo, lung))) + 1;
}

// Couple of a seat: seats 1 and 3 are couple 1, seats 2 and 4 couple 2.
constexpr uint8_t coppia(uint8_t seat) { return seat % 2 == 0 ? 2 : 1; }

// Seat after `seat` in the order of play: 1, 2, 3, 4, 1. Seat 0 (no dealer)
// acts as 4.
constexpr uint8_t posto_seguente(uint8_t seat) {
  return seat >= 4 || seat == 0 ? 1 : static_cast<uint8_t>(seat + 1);
}

constexpr uint8_t carta_di(uint8_t seme, uint8_t valore) {
  return static_cast<uint8_t>((seme - 1) * 10 + valore);
}

}  // namespace borlanda

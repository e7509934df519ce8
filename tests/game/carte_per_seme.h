#pragma once
// Card numbers by suit and value, so test cases read like the cards they hold.

#include <cstdint>

#include "game/cards.h"

namespace borlanda::test {

constexpr uint8_t D(int v) { return carta_di(1, static_cast<uint8_t>(v)); }  // Denari
constexpr uint8_t C(int v) { return carta_di(2, static_cast<uint8_t>(v)); }  // Coppe
constexpr uint8_t B(int v) { return carta_di(3, static_cast<uint8_t>(v)); }  // Bastoni
constexpr uint8_t S(int v) { return carta_di(4, static_cast<uint8_t>(v)); }  // Spade

}  // namespace borlanda::test

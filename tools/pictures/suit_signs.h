// The four suit signs: gold coin, cup, wooden baton and sword.
#pragma once

#include "art.h"

namespace art {

// Draws the sign of `s` centred on `centre`, `height` pixels tall (a coin is as wide as it is
// tall, the others narrower), turned by `angle` degrees clockwise. `ornate` adds the finer
// detail of an Ace's large sign.
void draw_sign(QPainter& p, Suit s, QPointF centre, double height, double angle = 0,
               bool ornate = false);

// Width of a sign of the given height, before turning.
double sign_width(Suit s, double height);

}  // namespace art

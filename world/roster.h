#pragma once
#include <string>

#include "state/game.h"

namespace qv {

// Builds the 144 characters with their portraits.
void RandomizeCharacters(Game& g);

// Loads the portrait character i wears: his own, or the story hero's once
// the hero has joined the crew.
void LoadPersonFace(Game& g, int i);

// Race 1..6 of character i (24 a race, in race order); 0 for nobody.
constexpr int PersonRace(int i) { return (i >= 1 && i <= 144) ? (i - 1) / 24 + 1 : 0; }

// The officer post 1..6 that character i fills; 0 for nobody.
int PersonRole(int i);

}  // namespace qv

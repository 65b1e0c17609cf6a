#pragma once
// The program's one random generator. Every draw takes u uniform in [0, 1).

#include <cstdint>

namespace ui {

// Seeds from the clock (the dispatcher does it before each lesson).
void RandomizeHorloge();
void Graine(std::uint32_t graine);
// u in [0, 1).
double Rnd();
// A draw in 0..n-1: the integer part of n x u, capped at n - 1.
int Tire(int n);
// A draw in 1..n.
int Tire1(int n);

}  // namespace ui

#pragma once
// The marks the quiz and drill problem blocks put on the quiz figures, as data:
// ticks on a side, a filled sector or a dot in an angle, a side drawn over in
// colour 5, a dotted bow with "○" along a side.
#include <array>

namespace cw::proof_marks {

// The figures' points by their letters (GY5 / t0015 entries).
inline constexpr int kA = 1, kB = 2, kC = 3, kD = 4, kE = 5;

struct ProofMark {
  enum Kind { Ticks, Sector, Dot, Segment, Bow } kind;
  int vertex;   // sector, dot: the vertex
  int from;     // ticks, segment, bow: first end; sector, dot: first ray point
  int to;       // second end or second ray point
  float value;  // ticks: count; sector, dot: colour; bow: side
};

constexpr ProofMark Ticks(int from, int to, float count) { return {ProofMark::Ticks, 0, from, to, count}; }
constexpr ProofMark Sector(int vertex, int from, int to, float colour) {
  return {ProofMark::Sector, vertex, from, to, colour};
}
constexpr ProofMark Dot(int vertex, int from, int to, float colour) {
  return {ProofMark::Dot, vertex, from, to, colour};
}
constexpr ProofMark Segment(int from, int to) { return {ProofMark::Segment, 0, from, to, 0}; }
constexpr ProofMark Bow(int from, int to, float side) { return {ProofMark::Bow, 0, from, to, side}; }

using Givens = std::array<ProofMark, 4>;

// The six hypotheses the quiz and the drill mark, two on each figure.
// Kite: AB = AD and BC = DC; AB = AD and the angles BAC, DAC.
inline constexpr Givens kKiteSides{Ticks(kA, kB, 1), Ticks(kA, kD, 1), Ticks(kB, kC, 2), Ticks(kD, kC, 2)};
inline constexpr Givens kKiteSideAndAngle{Ticks(kA, kB, 1), Ticks(kA, kD, 1), Dot(kA, kB, kC, 3), Dot(kA, kC, kD, 3)};
// Crossing at E: AE = CE and BE = DE; AE = CE and the angles A, C.
inline constexpr Givens kCrossingSides{Ticks(kA, kE, 1), Ticks(kC, kE, 1), Ticks(kB, kE, 2), Ticks(kD, kE, 2)};
inline constexpr Givens kCrossingSideAndAngles{Ticks(kA, kE, 1), Ticks(kC, kE, 1), Sector(kA, kB, kE, 3),
                                               Sector(kC, kE, kD, 3)};
// Shared vertex A: AB = AD and the angles B, D; AE = AC and BE = DC.
inline constexpr Givens kSharedVertexSideAndAngles{Bow(kA, kB, 1), Bow(kA, kD, -1), Sector(kB, kC, kA, 3),
                                                   Sector(kD, kA, kE, 3)};
inline constexpr Givens kSharedVertexSides{Ticks(kA, kE, 1), Ticks(kA, kC, 1), Ticks(kB, kE, 2), Ticks(kD, kC, 2)};

}  // namespace cw::proof_marks

#pragma once
// The fall-cars road's pieces as templates: a start, a finish and the interchangeable middle pieces
// with hammers, mills and sweeping bars. Each piece is 200 units of road along -x around its origin,
// with path markers down its middle, a finish line at its far end and a fall-off zone beneath.
#include <string>
#include <vector>

namespace scenes::race {

inline constexpr float kRoadWidth = 14.f;
inline constexpr float kPieceLength = 200.f;
inline constexpr const char* kStartPiece = "FallCars/Start";
inline constexpr const char* kFinishPiece = "FallCars/Finish";
// The interchangeable middle pieces, by resource name.
const std::vector<std::string>& MiddlePieces();

void RegisterRoadPieces();

}  // namespace scenes::race

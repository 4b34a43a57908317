/*
 * Builds a three by three by three block of box pieces, puts two slice rotators under one manager
 * and turns the horizontal middle slice by a quarter. It then checks where pieces ended up, that a
 * turn asked for during another is dropped, and that the crossing slice's list follows the move.
 * One frame runs between building the scene and reading the rotators' lists.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/modes/cube/CubeManager.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class CubePuzzleTest : public engine::test::EngineTest {};

TEST_F(CubePuzzleTest, AQuarterTurnMovesOneSliceAndTheCrossingSliceFindsTheMovedPieces) {
  std::map<std::string, GameObject*> pieces;
  for (int x = -1; x <= 1; ++x) {
    for (int y = 0; y <= 2; ++y) {
      for (int z = -1; z <= 1; ++z) {
        // The key is the start position run together, so (-1, 1, 1) becomes "-111". It stays the
        // same after the piece has moved.
        std::string name = std::to_string(x) + std::to_string(y) + std::to_string(z);
        GameObject* p = GameObject::Create(name);
        p->transform()->SetPosition({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
        // Boxes of 0.9 on a grid of 1 leave a gap of 0.1, so neighbours do not touch.
        p->AddComponent<BoxCollider>()->SetSize({0.9f, 0.9f, 0.9f});
        p->AddComponent<CubeSegment>();
        pieces[name] = p;
      }
    }
  }
  auto* manager = GameObject::Create("Puzzle")->AddComponent<CubeManager>();
  auto rotator = [&](Vector3 at, int type) {
    GameObject* g = GameObject::Create("Rotator", manager->transform());
    g->transform()->SetPosition(at);
    auto* r = g->AddComponent<CubeRotator>();
    r->type = type;
    manager->rotators.emplace_back(r);
    return r;
  };
  CubeRotator* middle = rotator({0, 1, 0}, 1);  // the horizontal middle layer
  CubeRotator* front = rotator({0, 1, 1}, 2);   // the vertical layer at z = 1
  Frames(1);
  EXPECT_EQ(middle->cubes.size(), 9u);
  EXPECT_EQ(front->cubes.size(), 9u);

  middle->RotateForward();
  front->RotateForward();  // ignored: one turn at a time
  Loop::RunFor(1.3f);
  EXPECT_FALSE(manager->isRotation);
  // A quarter turn about y takes +x to -z and +z to +x.
  EXPECT_NEAR((pieces["-111"]->transform()->position() - Vector3(1, 1, 1)).magnitude(), 0.f, 1e-3f);
  EXPECT_NEAR((pieces["011"]->transform()->position() - Vector3(1, 1, 0)).magnitude(), 0.f, 1e-3f);
  EXPECT_NEAR((pieces["001"]->transform()->position() - Vector3(0, 0, 1)).magnitude(), 0.f, 1e-3f)
      << "the other layers stay";
  EXPECT_EQ(pieces["-111"]->transform()->parent(), nullptr);
  EXPECT_EQ(middle->transform()->localEulerAngles(), Vector3::zero) << "the rotator snaps back";
  ASSERT_EQ(front->cubes.size(), 9u);
  bool found = false;
  // The piece from (-1, 1, 0) is turned to (0, 1, 1), which lies in the z = 1 layer.
  for (auto& c : front->cubes) found |= c->gameObject() == pieces["-110"];  // was at z = 0
  EXPECT_TRUE(found) << "the front slice now holds the piece that came round";
}

}  // namespace

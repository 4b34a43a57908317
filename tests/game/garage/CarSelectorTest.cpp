/*
 * Checks that the colour chooser keeps its index inside the list, stores it in PlayerPrefs and
 * repaints the car through its skinner. Two renderers start on one shared material, so a change
 * seen on the first but not on the second shows that painting gives the model a material of its
 * own.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/media/Material.h"
#include "engine/media/MeshRenderer.h"
#include "game/garage/arenashop/CarSelector.h"
#include "tests/support/EngineTest.h"

namespace {

class CarSelectorTest : public engine::test::EngineTest {};

const std::vector<engine::Color> kColours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

TEST_F(CarSelectorTest, ColoursWrapBothWaysAreStoredAndPaintOnlyTheirOwnModel) {
  engine::PlayerPrefs::SetInt("CurrentColor", 7);  // not a colour of the list
  auto shared = engine::Material::Create("Body", "Standard");
  auto* model = engine::GameObject::Create("Model");
  auto* renderer = model->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(shared);
  auto* other = engine::GameObject::Create("Other")->AddComponent<engine::MeshRenderer>();
  other->SetSharedMaterial(shared);
  auto* skinner = model->AddComponent<CarSkinner>();
  skinner->parts.push_back({renderer, 0});
  skinner->parts.push_back({renderer, 3});  // no such material: skipped
  // The chooser is added while the model is off, so its colours and skinner are in place when it
  // wakes and reads the stored index.
  model->SetActive(false);
  auto* chooser = model->AddComponent<CarSelector>();
  chooser->colors = kColours;
  chooser->currentCarSkinner = skinner;
  model->SetActive(true);
  // The stored 7 falls back to 0; it is not wrapped, which would give 1.
  EXPECT_EQ(chooser->currentCar, 0);
  EXPECT_EQ(renderer->sharedMaterial()->color(), kColours[0]);
  EXPECT_EQ(other->sharedMaterial()->color(), engine::Color::white()) << "the shared material is left alone";
  struct Step {
    bool right;
    int colour;
  } steps[] = {{false, 2}, {true, 0}, {true, 1}};
  // From 0, left wraps to 2, right wraps back to 0, and right again gives 1.
  for (const Step& s : steps) {
    s.right ? chooser->BtnRight() : chooser->BtnLeft();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentColor", -1), s.colour);
    EXPECT_EQ(renderer->sharedMaterial()->color(), kColours[static_cast<size_t>(s.colour)]);
  }
}

}  // namespace

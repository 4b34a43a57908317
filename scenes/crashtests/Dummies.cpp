/*
 * Turns the dummy table into coloured boxes under a parent object. One function makes a single
 * body; the other calls it for each table entry and hands the results to a loader.
 */
#include "scenes/crashtests/Dummies.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/media/Material.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "game/crashtests/levelselectpanel/levelSelect.h"
#include "scenes/cars/DamageCar.h"

namespace scenes::crashtests {

engine::GameObject* DummyBody(engine::GameObject* parent, const DummyLook& look, engine::Vector3 size) {
  engine::GameObject* body = engine::GameObject::Create(look.name, parent->transform());
  body->AddComponent<engine::MeshFilter>()->SetMesh(cars::SubdividedBox(size, 1));
  // A new material for each body, so tinting one dummy leaves the others' colour alone.
  auto material = engine::Material::Create(std::string("Dummy") + look.name);
  material->SetColor("_Color", look.color);
  body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  return body;
}

void ChosenDummy(engine::GameObject* parent, engine::Vector3 size) {
  auto* loader = parent->AddComponent<ManekenLoader>();
  for (const DummyLook& look : kDummies) {
    engine::GameObject* body = DummyBody(parent, look, size);
    // Bodies join the list in table order, so index 1 is "Racer"; reordering the table changes
    // which dummy an index means.
    body->SetActive(false);
    loader->Manekens.emplace_back(body);
  }
}

}  // namespace scenes::crashtests

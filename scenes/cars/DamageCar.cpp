/*
 * Builds the shared car from generated box meshes and registers the resources its damage code
 * loads. BuildCar works in order of dependence: the body and shell come first, then the eight body
 * parts and four wheels that the DisassembleManager points to, then the caller's controller, and
 * last the denting, health and explosion components that refer to what was made before. The parts
 * come from a table whose order BuildCar relies on. AddDummy is a separate step for callers that
 * want a driver on the finished car.
 */
#include "scenes/cars/DamageCar.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/media/Material.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/CarWheel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/modes/BotHPSlider.h"
#include "game/modes/PlayerScript.h"
#include "game/vehicle/disassemblecars/CarExplosion.h"
#include "game/vehicle/disassemblecars/CrashWindow.h"
#include "game/vehicle/disassemblecars/DetailMask.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"
#include "game/vehicle/dummy/CarManeken.h"
#include "game/vehicle/dummy/Character.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "game/vehicle/health_damage/VehicleDamageForRCC.h"

using engine::GameObject;
using engine::Vector3;

namespace scenes::cars {

// Lays an (n + 1) by (n + 1) grid of vertices on each face and joins it with two triangles per
// cell. With 8 segments that makes 6 x 81 = 486 vertices and 768 triangles, with 3 segments 96 and
// 108. Vertices on the box's edges are repeated for each face that touches them, so a dent has to
// move all copies alike or the seam opens.
std::shared_ptr<engine::Mesh> SubdividedBox(Vector3 size, int segments) {
  auto mesh = std::make_shared<engine::Mesh>("CarBody");
  // At least one segment, since u and v below divide by n.
  const int n = segments < 1 ? 1 : segments;
  const Vector3 h = size * 0.5f;
  // Each face: its normal axis and two in-plane axes.
  const Vector3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                               {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
                               {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  for (const auto& f : faces) {
    // Indices count over the whole mesh, so each face's start from the vertices already there.
    const int base = mesh->vertexCount();
    for (int j = 0; j <= n; ++j) {
      for (int i = 0; i <= n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n) * 2.f - 1.f;
        const float v = static_cast<float>(j) / static_cast<float>(n) * 2.f - 1.f;
        // u and v run from -1 to 1, which puts p on a cube of half size 1; scaling by h then
        // stretches it to the box. With n = 2, i = 1 gives u = 0, the middle of the face.
        const Vector3 p = f[0] + f[1] * u + f[2] * v;
        mesh->vertices.push_back(Vector3::Scale(p, h));
      }
    }
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n; ++i) {
        // a and b are neighbours along the first in-plane axis, c and d lie one row further along
        // the second. With n = 2, base 0, j = 1 and i = 0 they are 3, 4, 6 and 7, giving triangles
        // (3, 6, 4) and (4, 6, 7). The axes in the table are ordered so that second cross first is
        // the face's normal; swapping a pair turns that face inside out.
        const int a = base + j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
        mesh->triangles.insert(mesh->triangles.end(), {a, c, b, b, c, d});
      }
    }
  }
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

namespace {

// One row of the part table: position is in the car's frame, while anchor and axis are relative to
// the part. Anchor, axis and limits matter for hinged parts and stay zero for the bumpers.
struct PartSpec {
  const char* name;
  Vector3 position, size;
  bool hinge;
  Vector3 anchor, axis;
  float minLimit, maxLimit;
  bool window;
};

// Bumpers come straight off; hoods and doors swing on hinges first.
constexpr float kZ = kBodyLength * 0.5f, kX = kBodyWidth * 0.5f, kY = kBodyHeight * 0.5f;
// BuildCar assigns these by index, so the order must match its p[0] to p[7]. Each hinge lies on an
// edge of its part: FrontHood is 1.1 long, so the anchor at z = -0.55 is its rear edge, while
// BackHood and the doors use their front edge. Left and right doors have mirrored limits, so both
// open outwards.
const PartSpec kParts[8] = {
    {"BackBumper", {0, -0.2f, -kZ - 0.1f}, {1.8f, 0.3f, 0.2f}, false, {}, {}, 0, 0, false},
    {"FrontBumper", {0, -0.2f, kZ + 0.1f}, {1.8f, 0.3f, 0.2f}, false, {}, {}, 0, 0, false},
    {"FrontHood", {0, kY + 0.03f, kZ - 0.6f}, {1.6f, 0.05f, 1.1f}, true, {0, 0, -0.55f}, {1, 0, 0}, -60, 0, false},
    {"BackHood", {0, kY + 0.03f, -kZ + 0.5f}, {1.6f, 0.05f, 0.9f}, true, {0, 0, 0.45f}, {1, 0, 0}, 0, 60, false},
    {"RightDoor", {kX + 0.03f, 0.1f, 0.4f}, {0.05f, 0.7f, 1.0f}, true, {0, 0, 0.5f}, {0, 1, 0}, 0, 60, true},
    {"LeftDoor", {-kX - 0.03f, 0.1f, 0.4f}, {0.05f, 0.7f, 1.0f}, true, {0, 0, 0.5f}, {0, 1, 0}, -60, 0, true},
    {"LeftBackDoor", {-kX - 0.03f, 0.1f, -0.7f}, {0.05f, 0.7f, 1.0f}, true, {0, 0, 0.5f}, {0, 1, 0}, -60, 0, true},
    {"RightBackDoor", {kX + 0.03f, 0.1f, -0.7f}, {0.05f, 0.7f, 1.0f}, true, {0, 0, 0.5f}, {0, 1, 0}, 0, 60, true},
};

// Makes one part as a child of the car, with mesh and collider of the same size, and copies the
// hinge data from its row. A part without a hinge gets neither the joint nor the collider while
// swaying.
DisassemblePart* BuildPart(GameObject& car, const PartSpec& s) {
  GameObject* go = GameObject::Create(s.name, car.transform());
  go->transform()->SetLocalPosition(s.position);
  go->AddComponent<engine::MeshFilter>()->SetMesh(SubdividedBox(s.size, 2));
  go->AddComponent<engine::MeshRenderer>();
  go->AddComponent<engine::BoxCollider>()->SetSize(s.size);
  auto* part = go->AddComponent<DisassemblePart>();
  part->useJoint = s.hinge;
  part->Anchor = s.anchor;
  part->Axis = s.axis;
  part->MinLimit = s.minLimit;
  part->MaxLimit = s.maxLimit;
  part->useColliderOnSway = s.hinge;
  // The glass is a child of the door, so it moves and comes off with it. Its centre at 0.5 lies
  // above the door's top edge, which is at 0.35.
  if (s.window) {
    GameObject* glass = GameObject::Create(std::string(s.name) + "Window", go->transform());
    glass->transform()->SetLocalPosition({0, 0.5f, 0});
    glass->AddComponent<engine::MeshRenderer>();
    part->connectedWindows.emplace_back(glass->AddComponent<CrashWindow>());
  }
  return part;
}

DisassemblePart* BuildWheel(GameObject& car, engine::CarController* /*controller*/, const char* name, Vector3 at) {
  GameObject* go = GameObject::Create(name, car.transform());
  go->transform()->SetLocalPosition(at);
  // The collider first: inside a build the wheel's creation step (which would add one) has not run yet.
  auto* wc = go->AddComponent<engine::WheelCollider>();
  wc->radius = 0.35f;
  wc->suspensionDistance = 0.2f;
  auto* wheel = go->AddComponent<engine::CarWheel>();
  // The visible model is the car's child, not the wheel's, so turning or shifting it leaves the
  // collider where it is. The "Model" suffix is what the rim code searches for.
  GameObject* model = GameObject::Create(std::string(name) + "Model", car.transform());
  model->transform()->SetLocalPosition(at);
  wheel->wheelModel = model->transform();
  auto* part = go->AddComponent<DisassemblePart>();
  part->_isWheel = true;
  return part;
}

}  // namespace

// Expects a root that doesn't have these components yet, and a callback that returns a controller,
// never null, because the result is used at once.
void BuildCar(GameObject& root, const CarOptions& o, const AddController& addController) {
  root.SetTag(o.tag);
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->SetMass(kBodyMass);
  body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);

  const Vector3 bodySize{kBodyWidth, kBodyHeight, kBodyLength};
  GameObject* shell = GameObject::Create("Body", root.transform());
  auto* filter = shell->AddComponent<engine::MeshFilter>();
  filter->SetMesh(SubdividedBox(bodySize, o.bodySegments));
  auto bodyMaterial = engine::Material::Create("BodyProgDamage", "CarPaintDamage");
  shell->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(bodyMaterial);
  auto* collider = shell->AddComponent<engine::MeshCollider>();
  collider->SetConvex(true);
  // The collider gets its own, coarser mesh, so the visible one can be fine enough to dent without
  // making contacts costlier.
  collider->SetSharedMesh(SubdividedBox(bodySize, o.colliderSegments));

  auto* dm = root.AddComponent<DisassembleManager>();
  dm->BodyProgDamageMaterial = bodyMaterial;
  DisassemblePart* p[8];
  for (int i = 0; i < 8; ++i) p[i] = BuildPart(root, kParts[i]);
  dm->parts.backBamper = p[0];
  dm->parts.frontBamper = p[1];
  dm->parts.frontHood = p[2];
  dm->parts.backHood = p[3];
  dm->parts.rightDoor = p[4];
  dm->parts.leftDoor = p[5];
  dm->parts.leftBackDoor = p[6];
  dm->parts.rightBackDoor = p[7];

  // This gives wx = 0.8, wy = -0.5 and wz = 1.3: wheels 1.6 apart across and 2.6 along, level with
  // the body's underside. The signs mirror them, with right at +x and front at +z.
  const float wx = kX - 0.1f, wy = -kY, wz = kZ - 0.8f;
  dm->parts.FR_Wheel = BuildWheel(root, nullptr, "FR_Wheel", {wx, wy, wz});
  dm->parts.FL_Wheel = BuildWheel(root, nullptr, "FL_Wheel", {-wx, wy, wz});
  dm->parts.RR_Wheel = BuildWheel(root, nullptr, "RR_Wheel", {wx, wy, -wz});
  dm->parts.RL_Wheel = BuildWheel(root, nullptr, "RL_Wheel", {-wx, wy, -wz});

  // Called once the wheels and parts are in place, so a controller that looks for them while being
  // added can find them.
  engine::CarController* controller = addController(root);
  controller->rigid = body;
  // The centre of mass sits low, about half a metre above the road, as in a real car: from the body's
  // box alone it would be at the box's middle, nearly a metre up, and the car would roll over in turns.
  GameObject* com = GameObject::Create("COM", root.transform());
  com->transform()->SetLocalPosition(kCenterOfMass);
  controller->COM = com->transform();
  // The controller gets the point as a transform and the body as a vector; both come from
  // kCenterOfMass, so they agree.
  body->SetCenterOfMass(kCenterOfMass);

  auto* dent = root.AddComponent<VehicleDamageForRCC>();
  dent->meshes.emplace_back(filter);
  dent->colliders.emplace_back(collider);
  // The eight body parts are added as nodes; the wheels are left out.
  for (int i = 0; i < 8; ++i) dent->nodes.emplace_back(p[i]->transform());

  GameObject* smoke = GameObject::Create("DeadSmoke", root.transform());
  GameObject* fire = GameObject::Create("DeadFire", root.transform());
  auto* health = root.AddComponent<CarHealth>();
  health->DeadSmoke = smoke;
  health->DeadFire = fire;
  health->SetOriginalCarHP(o.maxHitPoints);
  if (o.withPlayerScript) root.AddComponent<PlayerScript>();

  GameObject* boom = GameObject::Create("Explosion", root.transform());
  // The explosion object carries the car's own tag, so a tag check on it gives the same answer as
  // on the root.
  boom->SetTag(o.tag);
  auto* explosion = boom->AddComponent<CarExplosion>();
  GameObject* fx = GameObject::Create("ExplosionFX", boom->transform());
  fx->SetActive(false);
  explosion->explosionFX = fx;
}

void RegisterCarResources() {
  // Mask 0 is the clean body; later masks are more scratched.
  for (int i = 0; i < kMaskCount; ++i) {
    // Paths run from "Material_Preload/DetailMask_0" to "DetailMask_9". The factory captures i by
    // value because it can run after the loop has ended.
    std::string path = std::string(kMaterialFolder) + "/DetailMask_" + std::to_string(i);
    engine::Resources::RegisterRecord<Texture2D>(path, [i] {
      return std::make_shared<Texture2D>("DetailMask_" + std::to_string(i));
    });
  }
  engine::Resources::RegisterRecord<engine::Material>(std::string(kMaterialFolder) + "/Windows_Dead", [] {
    return engine::Material::Create("Windows_Dead", "Glass");
  });
  engine::Resources::RegisterRecord<engine::Material>(std::string(kMaterialFolder) + "/Windows_Normal", [] {
    return engine::Material::Create("Windows_Normal", "Glass");
  });
  engine::Resources::RegisterPrefab(kBotCanvas, [](GameObject& root) {
    GameObject* bar = GameObject::Create("HealthBar", root.transform());
    auto* hp = bar->AddComponent<BotHPSlider>();
    hp->_slider = bar->AddComponent<engine::Slider>();
    // The bar is a display: it takes no input, and it starts full without telling listeners of a
    // change.
    hp->_slider->SetInteractable(false);
    hp->_slider->SetValueWithoutNotify(1.f);
    hp->_damageImage = GameObject::Create("Damage", bar->transform())->AddComponent<engine::Image>();
  });
}

// Adds two figures: a seated one that is just a mesh, and a ragdoll with its own body and
// collider. The ragdoll waits 1.2 above the car's origin, so its sphere of radius 0.25 reaches
// down to 0.95 and clears the roof at 0.5.
void AddDummy(GameObject& car) {
  GameObject* seated = GameObject::Create("Maneken", car.transform());
  seated->transform()->SetLocalPosition({-0.4f, 0.1f, 0.2f});
  seated->AddComponent<engine::MeshRenderer>();
  GameObject* ragdoll = GameObject::Create("EjectManeken", car.transform());
  ragdoll->transform()->SetLocalPosition({-0.4f, 1.2f, 0.2f});
  GameObject* hips = GameObject::Create("Hips", ragdoll->transform());
  hips->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
  auto* body = hips->AddComponent<engine::Rigidbody>();
  body->SetMass(40.f);
  // Thrown at crash speeds it moves several of its own sizes per step: thin walls must still stop it.
  body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  auto* character = ragdoll->AddComponent<Character>();
  character->hips = body;
  // Hidden until it is needed, so its rigid body takes no part in the simulation while the driver
  // is seated.
  ragdoll->SetActive(false);
  auto* seat = car.AddComponent<CarManeken>();
  seat->Maneken = seated;
  seat->EjectManeken = character;
}

}  // namespace scenes::cars

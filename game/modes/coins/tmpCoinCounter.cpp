/*
 * Ties each coin of a level to one character of a stored string. Init reads or creates that
 * string, gives the coins their indices and models, and hides those already collected; AddCoins
 * later marks a coin, stores the result and pays. Update only spins the models.
 */
#include "game/modes/coins/tmpCoinCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/MeshRenderer.h"
#include "game/modes/coins/tmpCoin.h"
#include "game/profile/InGameCurrency.h"
#include "game/profile/ShopWallet.h"

using namespace engine;

void tmpCoinCounter::Init() {
  // In derby mode the holder switches itself off and reads no coin storage.
  if (PlayerPrefs::GetInt("IsDerby", 0) == 1) {
    gameObject()->SetActive(false);
    return;
  }
  if (coinsTab) coinsTab->SetActive(true);
  coinsTs.clear();
  // The order found here becomes the coin's index and so its place in the stored string.
  // Reordering the coins in a level would attach old marks to different coins.
  for (tmpCoin* c : GetComponentsInChildren<tmpCoin>(true)) coinsTs.emplace_back(c);
  scene_ = gameObject()->scene() ? gameObject()->scene()->name() : SceneManager::GetActiveScene().name();
  const size_t n = coinsTs.size();
  totalCoins = PlayerPrefs::GetInt(CountKey(scene_), 0);
  if (!PlayerPrefs::HasKey(CharKey(scene_))) {
    s.assign(n, '0');
    PlayerPrefs::SetString(CharKey(scene_), s);
  } else {
    s = PlayerPrefs::GetString(CharKey(scene_));
    bool damaged = false;
    // Repairs marks in place: "1x0" becomes "100", so the readable marks survive.
    for (char& ch : s) {
      if (ch != '0' && ch != '1') {
        damaged = true;
        ch = '0';
      }
    }
    if (damaged) Debug::LogWarning("[tmpCoinCounter] stored coins of " + scene_ + " were damaged; unknown marks read as not collected");
    // A level that gained coins since: the new ones start uncollected. Marks past the end are kept,
    // so a level that lost coins loses nobody's record.
    if (s.size() < n) {
      // This write also stores any repaired marks, so the damaged case needs its own write only
      // when the length is enough.
      s.resize(n, '0');
      PlayerPrefs::SetString(CharKey(scene_), s);
    } else if (damaged) {
      PlayerPrefs::SetString(CharKey(scene_), s);
    }
  }
  str = s;
  auto model = coinPrefab;
  for (size_t i = 0; i < n; ++i) {
    tmpCoin* c = coinsTs[i].get();
    c->index = static_cast<int>(i);
    // The coin's own mesh is hidden because the model placed under it is what the player sees.
    if (auto* r = c->GetComponent<MeshRenderer>()) r->SetEnabled(false);
    if (model) {
      GameObject* m = Instantiate(model, c->transform());
      coinModels.emplace_back(m);
      coinRots.emplace_back(m->transform());
    }
  }
  for (size_t i = 0; i < n; ++i) {
    // Uses the same index as the loop above; s holds at least n marks by now, so the access stays
    // in range.
    if (s[i] == '1') coinsTs[i]->gameObject()->SetActive(false);
  }
}

void tmpCoinCounter::ShowLabel() {
  if (label) label->SetText(std::to_string(totalCoins) + "/" + std::to_string(coinsTs.size()));
}

void tmpCoinCounter::Start() { ShowLabel(); }

void tmpCoinCounter::Update() {
  const float step = rotateSpeed * Time::deltaTime();
  for (auto& t : coinRots) {
    if (t) t->Rotate(Vector3::up, step);
  }
}

void tmpCoinCounter::AddCoins(int val, int index) {
  // Checked against the marks rather than the coin list, since the marks are what gets written.
  if (index < 0 || static_cast<size_t>(index) >= s.size()) {
    Debug::LogError("[tmpCoinCounter] no coin " + std::to_string(index) + " in " + scene_);
    return;
  }
  if (s[static_cast<size_t>(index)] == '1') return;  // paid once over the life of the profile
  totalCoins += val;
  // Counts this run only, while totalCoins continues from the stored count.
  collectedNow += val;
  ShowLabel();
  s[static_cast<size_t>(index)] = '1';
  str = s;
  PlayerPrefs::SetString(CharKey(scene_), s);
  PlayerPrefs::SetInt(CountKey(scene_), totalCoins);
  if (InGameCurrency* wallet = InGameCurrency::Instance.get()) {
    wallet->AddCrystals(val);
  } else {
    ShopWallet::AddCrystals(val);
  }
}

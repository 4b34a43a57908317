// The shown car's skins: browsing paints the garage model, an open skin becomes the car's skin at once,
// a locked one offers its price.
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "game/garage/arenashop/ShopManager.h"
#include "game/garage/arenashop/ShopRewards.h"
#include "game/profile/CurrencyManager.h"
#include "game/services/AnalyticsEventer.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"

using engine::PlayerPrefs;

namespace {
void SetOn(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
int SkinCount(const CarInfo* info) { return info ? static_cast<int>(info->skins.size()) : 0; }
}  // namespace

std::string ShopManager::SkinKey(int car) { return "Car" + std::to_string(car) + "_Skin"; }

// Null for a bad car or skin index as well as for an empty slot, so callers need just one check.
const CarSkinInfo* ShopManager::Skin(int car, int skin) const {
  if (car < 0 || car >= static_cast<int>(infos.size()) || !infos[static_cast<size_t>(car)]) return nullptr;
  const auto& skins = infos[static_cast<size_t>(car)]->skins;
  if (skin < 0 || skin >= static_cast<int>(skins.size())) return nullptr;
  return skins[static_cast<size_t>(skin)].get();
}

// A skin is open when its own key holds 1, when it costs nothing, or when its price type is always
// open. A priced skin without a key name can never count as bought.
bool ShopManager::IsSkinOpen(const CarSkinInfo& skin) const {
  return (!skin.prefsName.empty() && PlayerPrefs::GetInt(skin.prefsName, 0) == 1) || skin.price == 0 ||
         IsAlwaysOpen(skin.priceType);
}

// Goes back to the skin stored for the shown car, dropping any locked skin that was being
// previewed.
void ShopManager::SetSkinGroup() {
  SetOn(skinGroup, true);
  const CarInfo* info = showedCar >= 0 && showedCar < static_cast<int>(infos.size()) ? infos[static_cast<size_t>(showedCar)].get() : nullptr;
  currentSkin = PlayerPrefs::GetInt(SkinKey(showedCar), 0);
  // The floor of 1 lets skin 0 pass for a car without skins, so such a car causes no warning.
  if (currentSkin < 0 || currentSkin >= std::max(SkinCount(info), 1)) {
    engine::Debug::LogWarning("[ShopManager] car " + std::to_string(showedCar) + " has no skin " + std::to_string(currentSkin) + "; showing skin 0");
    currentSkin = 0;
  }
  // Skins are offered only for an open car that has some; otherwise the group is hidden.
  if (IsCarOpen(showedCar) && SkinCount(info) > 0) {
    ShowSkin();
  } else {
    SetOn(skinGroup, false);
    SetOn(skinOverfolder, true);
  }
}

void ShopManager::ShowSkin() {
  const CarSkinInfo* skin = Skin(showedCar, currentSkin);
  if (!skin) return;
  currentSkinPrice = skin->price;
  if (skinName) skinName->SetText("Skin " + std::to_string(currentSkin));
  engine::GameObject* model = showedCar < static_cast<int>(carsGarage.size()) ? carsGarage[static_cast<size_t>(showedCar)].get() : nullptr;
  if (!model) return;
  // Painting comes before the ownership test, which is what lets the player preview a locked skin.
  if (auto* paint = model->GetComponent<DisassembleManager>()) paint->SetSkin(skin->tex, skin->color);
  isCurrentSkinUnlock = IsSkinOpen(*skin);
  // Only an open skin is stored as the car's choice. Previewing a locked one leaves the earlier
  // choice in place for SetSkinGroup to restore.
  if (isCurrentSkinUnlock) PlayerPrefs::SetInt(SkinKey(showedCar), currentSkin);
  SetOn(skinOverfolder, isCurrentSkinUnlock);
  // Relies on currentSkinPrice and isCurrentSkinUnlock having been set above for this skin.
  UpdateSkinBtns();
}

void ShopManager::SkinUp() {
  const int n = SkinCount(showedCar < static_cast<int>(infos.size()) ? infos[static_cast<size_t>(showedCar)].get() : nullptr);
  if (n == 0) return;
  // Wraps past the last skin: with 3 skins, 2 is followed by 0.
  currentSkin = currentSkin + 1 >= n ? 0 : currentSkin + 1;
  ShowSkin();
}

void ShopManager::SkinDown() {
  const int n = SkinCount(showedCar < static_cast<int>(infos.size()) ? infos[static_cast<size_t>(showedCar)].get() : nullptr);
  if (n == 0) return;
  // Wraps below the first skin: with 3 skins, 0 is followed by 2.
  currentSkin = currentSkin - 1 < 0 ? n - 1 : currentSkin - 1;
  ShowSkin();
}

void ShopManager::UpdateSkinBtns() {
  // All four buttons go off first, so at most one way to pay is on show afterwards.
  for (auto* b : {&btnSkinAds, &btnSkinSilver, &btnSkinGold, &btnSkinKills}) SetOn(*b, false);
  const CarSkinInfo* skin = Skin(showedCar, currentSkin);
  if (!skin || isCurrentSkinUnlock) return;
  const std::string price = std::to_string(currentSkinPrice);
  switch (skin->priceType) {
    case PriceType::Coins:
      SetOn(btnSkinSilver, true);
      if (txtSkinSilver) txtSkinSilver->SetText(price);
      break;
    case PriceType::Crystals:
      SetOn(btnSkinGold, true);
      if (txtSkinGold) txtSkinGold->SetText(price);
      break;
    case PriceType::Ads:
      SetOn(btnSkinAds, true);
      break;
    case PriceType::Stars:
      // A kill-count skin costs nothing to take, so it unlocks by itself as soon as it is viewed
      // with enough kills: at a price of 50, 50 kills suffice.
      if (ShopRewards::LifetimeKills() >= currentSkinPrice) {
        const std::string event = skin->analythicName;
        // Comes back into this method through ShowSkin. The inner call stops at the unlock test
        // because UnlockSkin has just set the skin's key, so a priced skin of this type needs a
        // key name.
        UnlockTheSkin();
        AnalyticsEventer::AddLog(event);
      } else {
        SetOn(btnSkinKills, true);
        if (txtSkinKills) txtSkinKills->SetText(price);
      }
      break;
    // The remaining price types have no skin button, so a locked skin of such a type shows no
    // offer.
    default:
      break;
  }
}

// Marks the skin owned and makes it the car's choice, without touching the view. Car and skin are
// parameters because a video reward may arrive after the player has moved on.
void ShopManager::UnlockSkin(int car, int skinIndex) {
  const CarSkinInfo* skin = Skin(car, skinIndex);
  if (!skin) return;
  // Read before the key is written below; afterwards it would be true for any keyed skin and no
  // new skin would be counted.
  const bool owned = !skin->prefsName.empty() && PlayerPrefs::GetInt(skin->prefsName, 0) == 1;
  if (!skin->prefsName.empty()) PlayerPrefs::SetInt(skin->prefsName, 1);
  PlayerPrefs::SetInt(SkinKey(car), skinIndex);
  if (owned) return;  // counted when it was first given
  const std::string totalKey = "TotalSkins" + std::to_string(car);
  // The count starts at 1, as if one skin were owned from the beginning. For a car with 4 skins
  // the third new unlock makes it 4 and logs the full set.
  const int total = PlayerPrefs::GetInt(totalKey, 1) + 1;
  PlayerPrefs::SetInt(totalKey, total);
  // The index is known to be good here, since Skin returned a record for this car.
  const CarInfo* info = infos[static_cast<size_t>(car)].get();
  if (total == SkinCount(info)) AnalyticsEventer::AddLog(info->analythicName + "_Skin_All");
}

void ShopManager::UnlockTheSkin() {
  UnlockSkin(showedCar, currentSkin);
  ShowSkin();
}

namespace {
// The shown skin when it is offered for that price and not owned yet.
bool Buyable(const CarSkinInfo* skin, bool open, PriceType type) { return skin && !open && skin->priceType == type; }
}  // namespace

void ShopManager::BtnSkinBuySilver() {
  const CarSkinInfo* skin = Skin(showedCar, currentSkin);
  if (!Buyable(skin, isCurrentSkinUnlock, PriceType::Coins) || !CurrencyManager::CheckCoins(currentSkinPrice)) return;
  // The unlock depends on the spending itself succeeding, not just on the check before it.
  if (!CurrencyManager::SpendCoins(currentSkinPrice)) return;
  const std::string event = skin->analythicName;
  UnlockTheSkin();
  AnalyticsEventer::AddLog(event);
}

// Same steps as the silver purchase, paid in crystals.
void ShopManager::BtnSkinBuyGold() {
  const CarSkinInfo* skin = Skin(showedCar, currentSkin);
  if (!Buyable(skin, isCurrentSkinUnlock, PriceType::Crystals) || !CurrencyManager::CheckCrystals(currentSkinPrice)) return;
  if (!CurrencyManager::SpendCrystals(currentSkinPrice)) return;
  const std::string event = skin->analythicName;
  UnlockTheSkin();
  AnalyticsEventer::AddLog(event);
}

void ShopManager::BtnSkinBuyAds() {
  if (!Buyable(Skin(showedCar, currentSkin), isCurrentSkinUnlock, PriceType::Ads)) return;
  // The video pays for the skin it was asked for, even if the player browses on while it plays.
  engine::Ref<ShopManager> self(this);
  const int car = showedCar, skin = currentSkin;
  ShopRewards::Request(this, "SkinAdsWatched", [self, car, skin] {
    // The shop may be gone by the time the video ends, so the reference is tested before use.
    if (self) self->SkinAdsWatched(car, skin);
  });
}

void ShopManager::SkinAdsWatched(int car, int skinIndex) {
  ShopRewards::Done(this, "SkinAdsWatched");
  const CarSkinInfo* skin = Skin(car, skinIndex);
  if (!skin) return;
  // Uses the pair captured at the request, not showedCar and currentSkin, which may have changed.
  UnlockSkin(car, skinIndex);
  AnalyticsEventer::AddLog("AD_" + skin->analythicName);
  // UnlockSkin has stored the new skin as the car's choice, so this refresh jumps to it even if
  // the player had browsed to another skin of the same car. With another car on show the view is
  // left alone.
  if (car == showedCar) SetSkinGroup();
}

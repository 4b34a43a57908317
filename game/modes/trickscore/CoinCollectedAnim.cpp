#include "game/modes/trickscore/CoinCollectedAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Methods.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"

CoinCollectedAnim::CoinCollectedAnim() {
  static const bool registered = [] {
    engine::Methods::Register<CoinCollectedAnim>("AnimFinished", &CoinCollectedAnim::AnimFinished);
    return true;
  }();
  (void)registered;
}

void CoinCollectedAnim::OnEnable() {
  if (!_animator) _animator = GetComponent<engine::Animator>();
  if (_animator) _animator->Play("CoinCollected");
}

// Money earned on a map is paid at twice its base, like the map coins.
void CoinCollectedAnim::AnimFinished() {
  GameData::SetMoney(GameData::Money() + 2.f * GameConstants::CoinCollectedReward);
  GameData::Save(false);  // paid money is kept even if the map is left at once
  GameData::figuresChanged();
  gameObject()->SetActive(false);
}

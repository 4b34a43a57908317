#pragma once
// The boot scene's service objects, built switched off: the start-up sequencer switches them on in its
// order (analytics first, then adverts).
namespace engine {
class GameObject;
}

namespace scenes::services {

// The analytics backend, its crash hook and the counted events ("CustomEvent_InterstitialCount").
engine::GameObject* BuildAnalyticsObject();
// The advert facade with the build's SDK key and unit ids, and the mediation backend behind it; and the
// crash-test levels' older advert entry (AdMobScript) beside it.
engine::GameObject* BuildAdvertObject();
// Both objects switched on and kept for the whole run, for a run that starts past the boot scene; adds
// nothing where they exist.
void AddServiceObjects();

}  // namespace scenes::services

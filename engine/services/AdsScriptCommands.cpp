/*
 * Binds two play-script commands to the two ways a shown rewarded video can end; each handler
 * answers with an error text when no video is showing and with an empty string once the ending has
 * run.
 */
#include "engine/services/AdsScriptCommands.h"

#include <string>

#include "engine/core/PlayScript.h"
#include "engine/services/AdsSdk.h"

namespace engine {

void RegisterAdsScriptCommands() {
  auto ending = [](void (*end)()) {
    return [end](const PlayScript::Line&) -> std::string {
      if (!AdsSdk::IsShowing()) return "no rewarded video is showing";
      end();
      return {};
    };
  };
  // Names already registered are skipped, so calling this again is harmless.
  if (!PlayScript::HasCommand("ad-complete")) PlayScript::RegisterCommand("ad-complete", 0, ending(&AdsSdk::CompleteVideo));
  if (!PlayScript::HasCommand("ad-close")) PlayScript::RegisterCommand("ad-close", 0, ending(&AdsSdk::CloseVideo));
}

}  // namespace engine

#pragma once
// Whether the loading overlay is up. The overlay sets it as it shows and hides; the advert backend holds
// its loads back while it is set, so a load does not compete with the scene load.
struct LoadingOverlayState {
  static inline bool isShown = false;
};

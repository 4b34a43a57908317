#pragma once
// Small behaviours of the arena menu's panels: a paced interstitial when a panel opens, a lift for tall
// screens, and show and hide tweens replayed each time a panel opens.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweener.h"

class InterOnEnable : public engine::Component {
 public:
  void OnEnable() override;
  std::string_view TypeName() const override { return "InterOnEnable"; }
};

class IOS_Fix_Up : public engine::Component {
 public:
  float up = 20;
  void Awake() override;
  std::string_view TypeName() const override { return "IOS_Fix_Up"; }
};

class TweenOnEnable : public engine::Component {
 public:
  std::vector<engine::Ref<engine::TweenAlpha>> tweenAlphas;
  std::vector<engine::Ref<engine::TweenPosition>> tweenPositions;
  float duration = 0.25f;
  void OnEnable() override;
  void PlayReverse();
  std::string_view TypeName() const override { return "TweenOnEnable"; }

 private:
  template <class F>
  void Each(F f);
};

// The menu under full-screen pages and popups: hidden (and untouchable) while any of them is open, so
// nothing of it shows through or takes a tap meant for the page.
class MenuCover : public engine::Component {
 public:
  std::vector<engine::Ref<engine::CanvasGroup>> groups;
  void Add() { Apply(++covers_); }
  void Remove() { Apply(covers_ > 0 ? --covers_ : 0); }
  int covers() const { return covers_; }
  std::string_view TypeName() const override { return "MenuCover"; }

 private:
  void Apply(int covers);
  int covers_ = 0;
};

// On a page or popup: covers the menu while it is open.
class CoversMenu : public engine::Component {
 public:
  engine::Ref<MenuCover> cover;
  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "CoversMenu"; }

 private:
  bool counted_ = false;
};

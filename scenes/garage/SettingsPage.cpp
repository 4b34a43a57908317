// The garage settings: a window of three pages (graphics, sound, language) switched by its tabs as
// one exclusive group, opened from the top bar. Every control keeps its setting in the store.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/locale/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/garage/crashgarage/MenuWidgets.h"
#include "game/garage/crashgarage/SettingsViews.h"
#include "game/garage/crashgarage/SubPanels.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::garage {

namespace {

// Builds the settings overlay, its three pages and the button that opens it. BuildSettings makes
// each page, lets a page function fill it, then ties it to a tab; the tabs share one group object,
// and the page is the object a tab switches. Controls pass their changes to components placed
// beside them, so the callbacks here hold no setting of their own. The overlay is hidden once
// everything in it is built.
constexpr const char* kLevels[] = {"Low", "Medium", "High"};

// The current language's name, following every change while shown.
class LanguageName : public engine::Component {
 public:
  engine::Ref<engine::Text> label;
  engine::Ref<LanguageFontChanger> fonts;
  // Shows the language before subscribing, because a change made while this component was disabled
  // was not heard. The returned id is kept so that OnDisable can remove exactly this listener.
  void OnEnable() override {
    Show();
    listener_ = engine::Localization::OnLanguageChanged([this] { Show(); });
  }
  // Pairs with OnEnable: without it each reopening would add one more callback, and a callback
  // holding this could run after the component is gone.
  void OnDisable() override { engine::Localization::RemoveLanguageChanged(listener_); }
  std::string_view TypeName() const override { return "LanguageName"; }

 private:
  // Both references are empty until LanguagePage assigns them after AddComponent, so each is
  // tested on its own.
  void Show() {
    if (label) label->SetText(engine::Localization::CurrentLanguage());
    if (fonts) fonts->Refresh();
  }
  int listener_ = 0;
};

// Returns the slider with no setter attached; SoundPage adds the one for its own channel. The
// percent label gets a view that is given the slider, so the readout needs no wiring from the
// caller.
engine::Slider* VolumeRow(GameObject* page, const std::string& name, float y) {
  Label(page, name + "Caption", {-420, y}, name, 240);
  GameObject* g = engine::CreateUiObject(name, page->transform());
  engine::RectOf(g)->SetAnchoredPosition({60, y});
  engine::RectOf(g)->SetSizeDelta({560, 40});
  g->AddComponent<engine::Image>()->color = {0.35f, 0.38f, 0.45f, 1.f};  // the track, which takes the taps
  auto* slider = g->AddComponent<engine::Slider>();
  slider->SetMaxValue(100.f);
  slider->SetWholeNumbers(true);
  engine::Text* percent = Label(page, name + "Percent", {460, y}, "", 160);
  auto* view = percent->gameObject()->AddComponent<MusicVolumeView>();
  view->text = percent;
  view->slider = slider;
  return slider;
}

void GraphicsPage(GameObject* page) {
  Label(page, "QualityCaption", {0, 150}, "graphics quality", 600);
  auto* graphics = page->AddComponent<GraphicsQuality>();
  GameObject* toggles = engine::CreateUiObject("Toggles", page->transform());
  auto* group = toggles->AddComponent<engine::ToggleGroup>();
  engine::Ref<GraphicsQuality> g = graphics;
  std::vector<engine::Ref<engine::Toggle>> all;
  std::vector<engine::Button*> buttons;
  for (int level = 0; level < 3; ++level) {
    const float x = -320.f + 320.f * static_cast<float>(level);
    // The button's own action sets the quality; the listener added in the second loop then moves
    // the preset marks.
    GameObject* b = Button(page, kLevels[level], {x, 50}, kLevels[level], [g, level] {
      if (g) g->SetGraphicsQuality(level);
    }, {280, 80});
    buttons.push_back(b->GetComponent<engine::Button>());
    engine::Image* image = b->GetComponent<engine::Image>();
    if (level == 0) graphics->LowButton = image;
    if (level == 1) graphics->MediumButton = image;
    if (level == 2) graphics->HighButton = image;

    GameObject* t = Panel(toggles, std::string(kLevels[level]) + "Toggle", {x, -70}, {280, 60});
    t->GetComponent<engine::Image>()->raycastTarget = true;
    auto* toggle = t->AddComponent<engine::Toggle>();
    engine::Image* mark = Icon(t, "Checkmark", {-110, 0}, {40, 40}, "Star", style::kStar);
    toggle->graphic = mark;
    toggle->SetGroup(group);
    Label(t, "Label", {30, 0}, std::string("preset ") + kLevels[level], 220);
    // The loop index is cast straight to the enum, so kLevels, the three button fields above and
    // the enum's values must keep the same order.
    t->AddComponent<GraphicQualityToggle>()->qualitySettings = static_cast<GraphicQualityToggle::QualitySettings>(level);
    // The new state is ignored: a toggle going off calls Colour just as one going on does.
    toggle->onValueChanged.AddListener(graphics, [g](bool) {
      if (g) g->Colour();
    });
    all.emplace_back(toggle);
  }
  // A coloured button moves the preset with it.
  for (int level = 0; level < 3; ++level) {
    // This needs a second loop because the callback copies the vector. Attached in the first loop,
    // the Low button would have copied a vector holding one toggle, and reading index 1 would run
    // past its end.
    buttons[static_cast<size_t>(level)]->onClick.AddListener([all, level] {
      for (int i = 0; i < 3; ++i) {
        // Setting all three keeps exactly one on: a tap on Medium gives off, on, off. Doing it
        // without notification keeps the toggles' listeners from running, so the tap is not
        // answered a second time.
        if (all[static_cast<size_t>(i)]) all[static_cast<size_t>(i)]->SetIsOnWithoutNotify(i == level);
      }
    });
  }
}

void SoundPage(GameObject* page) {
  engine::Slider* music = VolumeRow(page, "Music", 80);
  auto* m = page->AddComponent<MusicVolumeSlider>();
  m->volumeSlider = music;
  music->onValueChanged.AddListener(m, [m](float) { m->SetMusicVolumeBySlider(); });
  engine::Slider* sound = VolumeRow(page, "Sound", -60);
  auto* s = page->AddComponent<SoundVolumeSlider>();
  s->volumeSlider = sound;
  sound->onValueChanged.AddListener(s, [s](float) { s->SetMusicVolumeBySlider(); });
}

void LanguagePage(GameObject* page, GameObject* window) {
  Label(page, "LanguageCaption", {0, 150}, "language", 600);
  engine::Text* name = Label(page, "Language", {0, 40}, engine::Localization::CurrentLanguage(), 360);
  // Every text of the window in the language's font.
  auto* fonts = window->AddComponent<LanguageFontChanger>();
  fonts->_fontLanguages = {{"Russian", "DejaVu Sans"}, {"English", "Arial"}, {"Ukrainian", "DejaVu Sans"}};
  auto* shown = name->gameObject()->AddComponent<LanguageName>();
  shown->label = name;
  shown->fonts = fonts;
  // The buttons get no callback here; each direction is handed to the LanguageChangeButton on the
  // object. Only the first entry spells out std::tuple, which gives the second its type.
  for (auto [button, caption, x, forward] : {std::tuple{"Previous", "<", -300.f, false}, {"Next", ">", 300.f, true}}) {
    GameObject* b = Button(page, button, {x, 40}, caption, nullptr, {100, 80});
    b->AddComponent<LanguageChangeButton>()->isForwardChange = forward;
  }
  GameObject* flag = Button(page, "Flag", {0, -90}, "", nullptr, {160, 100});
  auto* switcher = flag->AddComponent<LanguageSwitcher>();
  switcher->flagImage = flag->GetComponent<engine::Image>();
  switcher->ru = engine::Sprite::Create("FlagRu");
  switcher->en = engine::Sprite::Create("FlagEn");
  engine::Ref<LanguageSwitcher> sw = switcher;
  flag->GetComponent<engine::Button>()->onClick.AddListener([sw] {
    if (sw) sw->ChangeLanguage();
  });
}

}  // namespace

void BuildSettings(GarageUi& ui) {
  GameObject* settings = OverlayWindow(ui, "Settings");
  GameObject* window = Panel(settings, "Window", {0, 0}, {1300, 640});
  Label(window, "Title", {0, 260}, "Settings", 500);
  engine::Ref<GameObject> ref = settings;
  GameObject* close = Button(window, "Close", {540, 260}, "Close", [ref] {
    if (ref) ref->SetActive(false);
  }, {180, 70});
  close->AddComponent<AdsTimerButton>()->isGameplay = false;
  Button(window, "StorePage", {0, -270}, "Our store page", nullptr, {360, 70})->AddComponent<OpenStoreButton>();
  // This is the inner panel, while Close and OpenSettings switch the overlay around it. Activating
  // this object alone does not bring back a hidden overlay.
  ui.settingsWindow = window;

  // Each tab keeps a share of the group, so it lives on after this function returns, for as long
  // as a tab holds it.
  auto group = std::make_shared<GroupSubPannel>();
  const char* pages[] = {"Graphics", "Sound", "Language"};
  for (int i = 0; i < 3; ++i) {
    GameObject* page = engine::CreateUiObject(pages[i], window->transform());
    // Positions inside a page are shifted by this -60: a caption at 150 sits at 90 in the window,
    // below the tabs, whose lower edge is at 135.
    engine::RectOf(page)->SetAnchoredPosition({0, -60});
    engine::RectOf(page)->SetSizeDelta({1200, 420});
    if (i == 0) GraphicsPage(page);
    if (i == 1) SoundPage(page);
    if (i == 2) LanguagePage(page, window);
    // The tab's holder stays on; the page itself is what the group switches.
    GameObject* tab = Button(window, std::string(pages[i]) + "Tab", {-400.f + 400.f * static_cast<float>(i), 170},
                             pages[i], nullptr, {340, 70});
    auto* panel = tab->AddComponent<GroupSubPanelView>();
    panel->gameObjects = {page};
    panel->groupSubPannel = group;
    // Only the first tab, Graphics, starts with its status set, in line with one open page per
    // group.
    panel->pannelStatus = i == 0;
    engine::Ref<GroupSubPanelView> p = panel;
    tab->GetComponent<engine::Button>()->onClick.AddListener([p] {
      if (p) p->OpenPannel();
    });
    tab->AddComponent<ButtonPlaySoundOnClick>()->soundName = "Click";
  }
  settings->SetActive(false);
  // Placed on the canvas rather than in the overlay, so it can still be tapped while the overlay
  // is inactive.
  GameObject* open = Button(ui.canvas, "OpenSettings", {700, 160}, "Settings", [ref] {
    if (ref) ref->SetActive(true);
  }, {400, 64});
  HideWhileAPageIsOpen(ui, open);
}

}  // namespace scenes::garage

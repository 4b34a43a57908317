// The garage's sub-panels, menu widgets, settings views, profile panel and top bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/KeyValueStore.h"
#include "engine/locale/Localization.h"
#include "engine/media/Device.h"
#include "engine/media/SoundManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/appflow/AudioManager.h"
#include "game/garage/TopBar.h"
#include "game/garage/crashgarage/CarUnlockButtons.h"
#include "game/garage/crashgarage/MenuWidgets.h"
#include "game/garage/crashgarage/PlayerProfile.h"
#include "game/garage/crashgarage/SettingsViews.h"
#include "game/garage/crashgarage/SubPanels.h"
#include "tests/game/garage/CrashGarageFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Most components here read their links as they wake, so the tests build them on a sleeping
// object, set the fields and then switch the object on.
class GarageWidgets : public garage_test::CrashGarage {
 protected:
  // A component on an object that wakes once its links are set.
  template <class T>
  static T* Asleep(const std::string& name, GameObject** holder = nullptr) {
    // The object is switched off before the component is added, which holds back its waking. The
    // caller must activate the object, through `holder` or the component's gameObject(), or the
    // component never starts.
    GameObject* g = GameObject::Create(name);
    g->SetActive(false);
    if (holder) *holder = g;
    return g->AddComponent<T>();
  }
};

// Keeps a tab's page and the values its two events raised, in order, so a test can check how often
// each fired as well as the last value.
struct Panel {
  GameObject* page;
  std::vector<bool> status, inverse;
};

TEST_F(GarageWidgets, OpeningAGroupPanelClosesTheOthersAndRaisesTheirEvents) {
  auto group = std::make_shared<GroupSubPannel>();
  // Sized up front because the listeners below keep pointers to its elements; growing the vector
  // inside the loop would leave them dangling.
  std::vector<Panel> panels(3);
  std::vector<GroupSubPanelView*> views;
  for (int i = 0; i < 3; ++i) {
    GameObject* holder = nullptr;
    auto* view = Asleep<GroupSubPanelView>("Tab" + std::to_string(i), &holder);
    panels[i].page = GameObject::Create("Page" + std::to_string(i));
    view->gameObjects = {panels[i].page};
    view->groupSubPannel = group;
    // Only the first tab is set to start open.
    view->pannelStatus = i == 0;
    Panel* p = &panels[i];
    view->pannelStatusCahnged.Add([p](bool s) { p->status.push_back(s); });
    view->pannelStatusCahngedInverse.Add([p](bool s) { p->inverse.push_back(s); });
    holder->SetActive(true);
    views.push_back(view);
  }
  EXPECT_TRUE(panels[0].page->activeSelf());
  // Waking the views may raise events of its own; they are dropped so that the lists hold just
  // what OpenPannel causes.
  for (Panel& p : panels) p.status.clear(), p.inverse.clear();

  views[2]->OpenPannel();
  EXPECT_TRUE(panels[2].page->activeSelf() && views[2]->panelStatusGetter);
  // Tab 1 was closed already and still gets its event: each other member hears false once, and
  // true on the inverse event, whatever its state was.
  for (int i : {0, 1}) {
    EXPECT_FALSE(panels[i].page->activeSelf());
    EXPECT_FALSE(views[i]->panelStatusGetter);
    EXPECT_EQ(panels[i].status, std::vector<bool>{false});
    EXPECT_EQ(panels[i].inverse, std::vector<bool>{true});
  }
  engine::Destroy(views[0]->gameObject());
  // The frame completes the destruction, so that the view has left the shared group before the
  // next one opens.
  Frames(1);
  views[1]->OpenPannel();  // the destroyed one left the group
  EXPECT_FALSE(panels[2].page->activeSelf());
}

TEST_F(GarageWidgets, AnExternalPanelFollowsItsChannel) {
  auto group = std::make_shared<GroupSubPannel>();
  auto channel = std::make_shared<Common::Utils::EventSenders::BoolEventSender>();
  // Set before the view wakes: it has to read the value the channel holds, as no event is sent at
  // that point.
  channel->data = true;
  GameObject* mateHolder = nullptr;
  auto* mate = Asleep<GroupSubPanelView>("Mate", &mateHolder);
  GameObject* matePage = GameObject::Create("MatePage");
  mate->gameObjects = {matePage};
  mate->groupSubPannel = group;
  // The mate starts open, so its closing shows that a panel opened by the channel still obeys the
  // one-open rule of the group.
  mate->pannelStatus = true;
  mateHolder->SetActive(true);
  GameObject* holder = nullptr;
  auto* view = Asleep<ExternalGroupSubPanelView>("External", &holder);
  GameObject* page = GameObject::Create("Page");
  view->gameObjects = {page};
  view->groupSubPannel = group;
  view->eventSender = channel;
  // The page is open while the channel's value equals this one, so here true opens it and false
  // closes it.
  view->reqiredSenderStatus = true;
  holder->SetActive(true);
  EXPECT_TRUE(page->activeSelf()) << "the channel already holds the required value";
  EXPECT_FALSE(matePage->activeSelf());
  channel->SendEventWithParams(false);
  EXPECT_FALSE(page->activeSelf());
  channel->SendEventWithParams(true);
  EXPECT_TRUE(page->activeSelf());
  engine::Destroy(holder);
  Frames(1);
  // There is nothing to expect afterwards; the send itself must not reach the destroyed view.
  channel->SendEventWithParams(false);  // no longer listened to
}

TEST_F(GarageWidgets, TheFeaturedAppShowsEveryThirdActivationAfterTheFirstCarUntilTapped) {
  // Builds, wakes and destroys a new panel on each call, so any count between activations has to
  // live outside the component.
  auto activate = [] {
    GameObject* g = GameObject::Create("Feature");
    g->SetActive(false);
    auto* panel = g->AddComponent<FeatureAppPanel>();
    panel->content = GameObject::Create("Content", g->transform());
    panel->content->SetActive(false);
    g->SetActive(true);
    Frames(1);
    // Both flags are read, since either the panel's own object or its content may be the one
    // switched off.
    const bool shown = g->activeSelf() && panel->content->activeSelf();
    engine::Destroy(g);
    return shown;
  };
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(activate()) << "before the first car entry";
  // A stored 0 means the first car entry has happened. The four activations before it do not shift
  // the count: the third and sixth after it show the panel.
  PlayerPrefs::SetInt("FirstLaunch", 0);
  std::vector<bool> shown;
  for (int i = 0; i < 6; ++i) shown.push_back(activate());
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
  // A separate panel takes the tap; the stored flag is what silences the panels created
  // afterwards.
  GameObject::Create("Tap")->AddComponent<FeatureAppPanel>()->OpenLink();
  EXPECT_EQ(PlayerPrefs::GetInt("FeatureAppClicked"), 1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(activate()) << "never again after a tap";
}

TEST_F(GarageWidgets, HoveringTheThirdStarLightsOneToThree) {
  std::vector<RateUsStar*> stars;
  std::vector<GameObject*> dark;
  for (int i = 0; i < 5; ++i) {
    GameObject* g = GameObject::Create("Star" + std::to_string(i));
    g->SetActive(false);
    stars.push_back(g->AddComponent<RateUsStar>());
    dark.push_back(GameObject::Create("Dark", g->transform()));
    stars.back()->inactiveStar = dark.back();
  }
  // A second pass, because a star can be linked to its next neighbour only once all five exist.
  // The end stars keep one link empty, and each star is switched on after its own links are set.
  for (int i = 0; i < 5; ++i) {
    if (i > 0) stars[i]->previousStar = stars[i - 1];
    if (i < 4) stars[i]->nextStar = stars[i + 1];
    stars[i]->gameObject()->SetActive(true);
  }
  Frames(1);
  for (GameObject* d : dark) EXPECT_FALSE(d->activeSelf()) << "the row starts fully lit";
  engine::PointerEventData e;
  stars[2]->OnPointerEnter(e);
  std::vector<bool> lit;
  // A star is lit when its dark overlay is off, hence the negation.
  for (GameObject* d : dark) lit.push_back(!d->activeSelf());
  EXPECT_EQ(lit, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(GarageWidgets, AClickSoundWithoutAButtonIsLoggedOnce) {
  GameObject::Create("NoButton")->AddComponent<ButtonPlaySoundOnClick>();
  // Two frames rather than one, so a message repeated on each frame would be counted twice.
  Frames(2);
  int n = 0;
  // Adds 1 for each entry containing the text, so the total is the number of times it was logged.
  for (const auto& e : log.entries()) n += e.message.find("[ButtonPlaySoundOnClick].Start() Can't add onClick event") != std::string::npos;
  EXPECT_EQ(n, 1);
}

TEST_F(GarageWidgets, TheStoredLevelsToggleTurnsOnAndStoresItAgain) {
  // Stored before the toggles wake, because they compare their own level with it: level 1 should
  // switch on the second toggle.
  PlayerPrefs::SetInt("GraphicQuality", 1);
  std::vector<engine::Toggle*> toggles;
  for (int level = 0; level < 3; ++level) {
    GameObject* g = GameObject::Create("Toggle" + std::to_string(level));
    g->SetActive(false);
    toggles.push_back(g->AddComponent<engine::Toggle>());
    // Starts off, without raising a change, so that the stored level's toggle has a real change
    // from off to on to raise when it wakes.
    toggles.back()->SetIsOnWithoutNotify(false);
    g->AddComponent<GraphicQualityToggle>()->qualitySettings = static_cast<GraphicQualityToggle::QualitySettings>(level);
  }
  // Set to a level other than the stored one, so a reading of 1 later can have come only from the
  // toggle.
  engine::QualitySettings::SetQualityLevel(0, false);
  for (engine::Toggle* t : toggles) t->gameObject()->SetActive(true);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1) << "its raised change applied the stored level";
  // Setting it by code raises the same change as a tap, and the toggle's own level, 2, is stored.
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(GameData::GraphicQuality(), 2);
}

TEST_F(GarageWidgets, TheChosenQualityButtonIsOrangeAndTheOthersGrey) {
  PlayerPrefs::SetInt("GraphicQuality", 2);
  GameObject* holder = nullptr;
  auto* q = Asleep<GraphicsQuality>("Quality", &holder);
  q->LowButton = GameObject::Create("Low")->AddComponent<engine::Image>();
  q->MediumButton = GameObject::Create("Medium")->AddComponent<engine::Image>();
  q->HighButton = GameObject::Create("High")->AddComponent<engine::Image>();
  holder->SetActive(true);
  Frames(1);
  // Written out as numbers to pin down the default colours; the checks after the switch compare
  // with the component's fields instead.
  EXPECT_EQ(q->HighButton->color, (engine::Color{0.98f, 0.6f, 0.0015f, 1.f}));
  EXPECT_EQ(q->LowButton->color, (engine::Color{0.55f, 0.55f, 0.55f, 1.f}));
  // Choosing level 0 has to recolour the old choice as well as the new one, so both ends of the
  // row are checked.
  q->SetGraphicsQuality(0);
  EXPECT_EQ(q->LowButton->color, q->chosenColor);
  EXPECT_EQ(q->HighButton->color, q->notChosenColor);
}

TEST_F(GarageWidgets, TheQualitySliderStartsLowBeforeTheFirstCarAndNamesTheLevel) {
  engine::QualitySettings::SetQualityLevel(2, false);
  struct Case {
    int firstLaunch;
    // With the engine at level 2, a FirstLaunch of 1 forces the slider to 0 and "low", while 0
    // keeps the engine's level, giving 2 and "high".
    float start;
    const char* name;
  } cases[] = {{1, 0.f, "low"}, {0, 2.f, "high"}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("FirstLaunch", c.firstLaunch);
    // Raised again for each case, because the first one leaves the engine at level 0 and the
    // second would then start from there.
    engine::QualitySettings::SetQualityLevel(2, false);
    GameObject* holder = nullptr;
    auto* s = Asleep<GraphicSlider>("QualitySlider", &holder);
    s->qualitySlider = GameObject::Create("Slider")->AddComponent<engine::Slider>();
    // A range of 0 to 2 in whole steps makes the slider's value the quality level itself.
    s->qualitySlider->SetMaxValue(2);
    s->qualitySlider->SetWholeNumbers(true);
    s->qualityName = Label("Name");
    holder->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(s->qualitySlider->value(), c.start);
    EXPECT_EQ(s->qualityName->text(), c.name);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(c.start));
    // The default of -1 tells a missing key from a stored level 0, so reading it back proves that
    // nothing was written.
    EXPECT_EQ(PlayerPrefs::GetInt("GraphicQuality", -1), -1) << "the slider stores nothing";
  }
}

TEST_F(GarageWidgets, TheVolumeViewShowsAPercentageAndTheSlidersSetTheAudio) {
  // Created before the slider wakes, since the slider takes its starting value from the manager's
  // volume.
  auto* audio = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  (void)audio;
  GameObject* holder = nullptr;
  auto* music = Asleep<MusicVolumeSlider>("Music", &holder);
  music->volumeSlider = GameObject::Create("Slider")->AddComponent<engine::Slider>();
  music->volumeSlider->SetMaxValue(100);
  // The test wires the change event itself, so that moving the slider reaches the music component.
  music->volumeSlider->onValueChanged.AddListener([music](float) { music->SetMusicVolumeBySlider(); });
  auto* view = GameObject::Create("Percent")->AddComponent<MusicVolumeView>();
  // The view was added to an active object, so it is switched off while its text and slider are
  // linked and then enabled again with both in place.
  view->gameObject()->SetActive(false);
  view->text = view->gameObject()->AddComponent<engine::Text>();
  view->slider = music->volumeSlider;
  view->gameObject()->SetActive(true);
  holder->SetActive(true);
  EXPECT_FLOAT_EQ(music->volumeSlider->value(), static_cast<float>(AudioManager::CurrnetVolume()));
  // One move has to reach three places: the label as "15%", the stored setting as 15 and the sound
  // manager as the fraction 15 / 100 = 0.15.
  music->volumeSlider->SetValue(15);
  EXPECT_EQ(view->text->text(), "15%");
  EXPECT_EQ(PlayerPrefs::GetInt("MusicVolume"), 15);
  EXPECT_FLOAT_EQ(engine::SoundManager::musicVolume(), 0.15f);
}

TEST_F(GarageWidgets, TheLanguageButtonsWrapAndTheFontFollowsTheLanguage) {
  // The last language of the list, so one step forward has to wrap to the first and not run off
  // the end.
  engine::Localization::SetCurrentLanguage("Ukrainian");
  GameObject* b = GameObject::Create("Next");
  b->AddComponent<engine::Image>();
  auto* button = b->AddComponent<engine::Button>();
  // The direction is set after the component is added, which is enough because it matters only
  // when the button is pressed.
  b->AddComponent<LanguageChangeButton>()->isForwardChange = true;
  button->Press();
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian") << "forward from the last gives the first";

  GameObject* holder = nullptr;
  auto* fonts = Asleep<LanguageFontChanger>("Fonts", &holder);
  // Placed under the holder, because the font changer works on the texts below its own object.
  auto* text = GameObject::Create("Text", holder->transform())->AddComponent<engine::Text>();
  fonts->_fontLanguages = {{"Russian", "Cyrillic"}};
  holder->SetActive(true);
  Frames(1);
  EXPECT_EQ(text->font, "Cyrillic");
  EXPECT_TRUE(text->resizeTextForBestFit);
  engine::Localization::SetCurrentLanguage("English");
  // The font is still Cyrillic from the first part; a different value is put in so that a Refresh
  // that touched it would show.
  text->font = "Arial";
  fonts->Refresh();
  EXPECT_EQ(text->font, "Arial") << "a language without an entry leaves the font";
}

TEST_F(GarageWidgets, TheProfileKeepsTheNameWhenEmptiedAndHighlightsTheHome) {
  // Stored before the panel wakes, so that the input field is filled from the profile.
  GameData::SetPlayerName("ACE");
  GameObject* holder = nullptr;
  auto* panel = Asleep<PlayerProfilePanel>("Profile", &holder);
  panel->PlayerNameInputField = GameObject::Create("Name")->AddComponent<engine::InputField>();
  panel->UsaButtonBack = GameObject::Create("Usa")->AddComponent<engine::Image>();
  panel->FrButtonBack = GameObject::Create("Fr")->AddComponent<engine::Image>();
  holder->SetActive(true);
  EXPECT_EQ(panel->PlayerNameInputField->text(), "ACE");
  panel->PlayerNameInputField->SetText("");
  // Saving an empty field does not clear the name: the stored one stays and is written back into
  // the field.
  panel->SavePlayerName();
  EXPECT_EQ(panel->PlayerNameInputField->text(), "ACE");
  EXPECT_EQ(GameData::PlayerName(), "ACE");
  // The chosen home's background is enabled and enlarged to 1.2, the other disabled and returned
  // to 1, so exactly one stands out.
  panel->SelectPlayerHome("home_fr");
  EXPECT_TRUE(panel->FrButtonBack->enabled());
  EXPECT_FLOAT_EQ(panel->FrButtonBack->transform()->localScale().x, 1.2f);
  EXPECT_FALSE(panel->UsaButtonBack->enabled());
  EXPECT_FLOAT_EQ(panel->UsaButtonBack->transform()->localScale().x, 1.f);
  // The old highlight is cleared even when the new name matches no button.
  panel->SelectPlayerHome("home_xx");
  EXPECT_FALSE(panel->FrButtonBack->enabled()) << "an unknown home highlights nothing";

  auto* info = GameObject::Create("Info")->AddComponent<PlayerInfoView>();
  info->playerNameText = Label("InfoName");
  info->flagImage = GameObject::Create("Flag")->AddComponent<engine::Image>();
  // Kept in a variable because the check below compares the sprite itself, not its name.
  auto fr = engine::Sprite::Create("FlagFr");
  info->countiesData.countryFlagsList = {{"home_usa", engine::Sprite::Create("FlagUsa")}, {"home_fr", fr}};
  GameData::SetPlayerHome("home_fr");
  // The view is refreshed by an explicit call after its links and the home are set; it takes the
  // name from the profile and looks up the flag by the home's key.
  info->UpdateView();
  EXPECT_EQ(info->playerNameText->text(), "ACE");
  EXPECT_EQ(info->flagImage->sprite, fr);
}

TEST_F(GarageWidgets, TheStorePageIsBuiltFromTheHostSettingAndAPlainAppId) {
  // The identifier is global, so the original is kept here and put back once the refused ones have
  // been tried.
  const std::string id = engine::AppInfo::identifier();
  GameObject::Create("Rate")->AddComponent<rateUsButton>()->RateUs();
  ASSERT_FALSE(engine::AppInfo::openedUrls().empty());
  EXPECT_EQ(engine::AppInfo::openedUrls().back(), "https://play.google.com/store/apps/details?id=" + id);
  const size_t opened = engine::AppInfo::openedUrls().size();
  // Characters such as '&', '=', '/' and '?' would change the address the id is placed in, and an
  // empty id names no app. Each must be refused before a page is opened.
  for (const char* bad : {"com.x&id=evil", "../../phish", "com.app?x=1", ""}) {
    engine::AppInfo::SetIdentifier(bad);
    crashgarage::OpenStorePage();
  }
  engine::AppInfo::SetIdentifier(id);
  // Comparing the number of opened pages catches any of the four, not just the last one.
  EXPECT_EQ(engine::AppInfo::openedUrls().size(), opened) << "an id that is not plain opens nothing";
  EXPECT_TRUE(log.Contains("[Garage] 'com.x&id=evil' is not a store id"));
}

TEST_F(GarageWidgets, ATopBarWithoutSomeTextsFillsWhatItHas) {
  // Made as a UI object so that it has the rect which serves as the currency parent further down.
  GameObject* bar = engine::CreateUiObject("TopBar");
  auto* top = bar->AddComponent<TopBar>();
  top->LevelNumText = Label("Level");
  top->needExpText = Label("Need");  // current experience missing: the rest is left
  top->MoneyValue = Label("Money");  // no currency parent: money is not shown
  GameData::SetMoney(1234.f);
  // Each group of fields is filled on its own: the level appears, while the experience and money
  // texts stay empty because a partner link is missing.
  TopBar::UpdateTopBar();
  EXPECT_EQ(top->LevelNumText->text(), "1");
  EXPECT_EQ(top->needExpText->text(), "");
  EXPECT_EQ(top->MoneyValue->text(), "");
  // Supplying the missing link and updating again is enough; the bar does not have to be rebuilt
  // for the money to appear.
  top->currencyParent = engine::RectOf(bar);
  TopBar::UpdateTopBar();
  EXPECT_EQ(top->MoneyValue->text(), "1234");
}

}  // namespace

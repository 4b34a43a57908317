/*
 * Holds the game's translations in one constant table and hands it to the localisation as a span,
 * without building anything at run time.
 */
#include "game/foundation/utils/GameTexts.h"

std::span<const engine::TextRow> GameTexts() {
  // Each row is the key, then Russian, English and Ukrainian, in that order. Lookups depend on the
  // key's exact spelling, including case and the slash in "Common/Push". Keep the numbered
  // placeholders alike across a row: "owned" has {0} and {1} in all three languages.
  static constexpr engine::TextRow rows[] = {
      {"player", "Игрок{0}", "Player{0}", "Гравець{0}"},
      {"kmh", "км/ч", "km/h", "км/год"},
      {"day", "День {0}", "Day {0}", "День {0}"},
      {"owned", "{0}/{1}", "{0}/{1}", "{0}/{1}"},
      {"engine", "Двигатель", "Engine", "Двигун"},
      {"nitro", "Нитро", "Nitro", "Нітро"},
      {"control", "Управление", "Control", "Керування"},
      {"durability", "Прочность", "Durability", "Міцність"},
      {"level", "Уровень", "Level", "Рівень"},
      {"reachlevel", "Достигни уровня {0}", "Reach level {0}", "Досягни рівня {0}"},
      {"derby", "Дерби", "Derby", "Дербі"},
      {"mission_trialnum", "Испытание {0}", "Trial {0}", "Випробування {0}"},
      {"mission_yourtime", "Твоё время: {0}", "Your time: {0}", "Твій час: {0}"},
      {"mission_end", "Конец", "End", "Кінець"},
      {"gameover_crashedup", "Разбит!", "Crashed!", "Розбитий!"},
      {"gameover_winner", "Победа!", "Winner!", "Перемога!"},
      {"exitpanel_leavetrial", "Покинуть испытание?", "Leave the trial?", "Залишити випробування?"},
      {"exitpanel_returngarage", "Вернуться в гараж?", "Return to the garage?", "Повернутися в гараж?"},
      {"scores_drift", "ДРИФТ!", "DRIFT!", "ДРИФТ!"},
      {"scores_crash", "УДАР!", "CRASH!", "УДАР!"},
      {"scores_airtime", "ПОЛЁТ!", "AIRTIME!", "ПОЛІТ!"},
      {"scores_launch", "СКОРОСТЬ ВЗЛЁТА", "LAUNCH SPEED", "ШВИДКІСТЬ ЗЛЬОТУ"},
      {"Common/Push", "Твоя машина ждёт тебя!", "Your car is waiting for you!", "Твоя машина чекає на тебе!"},
  };
  // The span only points at the rows, so they must stay static; a local array would leave it
  // dangling.
  return rows;
}

void InstallGameTexts() { engine::Localization::UseBuiltInTexts(GameTexts()); }

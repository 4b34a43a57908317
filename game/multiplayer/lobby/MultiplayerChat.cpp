/*
 * Sends, receives and displays the room's chat lines. Typed and received lines are cleaned to the
 * same length limit and then meet in ShowLine, which builds a row from a prefab, drops the oldest
 * rows above the limit and scrolls down. One's own line is shown directly, because the event goes
 * to the others only.
 */
#include "game/multiplayer/lobby/MultiplayerChat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/locale/Localization.h"
#include "engine/net/Wire.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/online/OnlineEventCode.h"

namespace {

std::string Format(std::string pattern, const std::string* args, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    // Placeholder i is replaced at its first occurrence, and one that the pattern lacks is
    // skipped: "{0}: {1}" with "a" and "b" gives "a: b".
    std::string key = "{" + std::to_string(i) + "}";
    size_t at = pattern.find(key);
    if (at != std::string::npos) pattern.replace(at, key.size(), args[i]);
  }
  return pattern;
}

}  // namespace

void ChatNote::SetMessage(const std::string& nickName, const std::string& msg, bool isMe) {
  // The order must match the numbers in MessageFormat: name colour, name, text colour, text.
  const std::string args[4] = {isMe ? myColor : otherColor, nickName, mainColor, msg};
  if (text) text->SetText(Format(MessageFormat, args, 4));
}

void MultiplayerChat::Awake() {
  _yourName = engine::Localization::CurrentLanguage() == "Russian" ? "Вы" : "Me";
}

void MultiplayerChat::Chat(const std::string& message) {
  if (inputField) inputField->SetTextWithoutNotify("");
  std::string line = engine::net::CleanText(message, kMaxLineLength);
  if (line.empty()) return;
  Client().RaiseEvent(static_cast<uint8_t>(OnlineEventCode::ChatMessage),
                      engine::net::Value(engine::net::Value::Array{engine::net::Value(Client().NickName()), engine::net::Value(line)}),
                      engine::net::ReceiverGroup::Others);
  ShowLine(_yourName, line, true);
}

void MultiplayerChat::OnEvent(uint8_t code, const engine::net::Value& payload, int senderActor) {
  if (code != static_cast<uint8_t>(OnlineEventCode::ChatMessage)) return;
  if (payload.size() != 2 || !payload[0].IsString() || !payload[1].IsString()) {
    engine::Debug::LogWarning("[MultiplayerChat] malformed chat line dropped");
    return;
  }
  // The name is the sender's as the server knows it, not the one the line claims.
  const engine::net::Room* room = Client().CurrentRoom();
  const engine::net::Player* sender = room ? room->GetPlayer(senderActor) : nullptr;
  if (!sender) {
    engine::Debug::LogWarning("[MultiplayerChat] chat line from a player not in the room dropped");
    return;
  }
  // The received text gets the same cleaning and limit as a typed one, whatever the sender did
  // with it.
  std::string line = engine::net::CleanText(payload[1].AsString(), kMaxLineLength);
  if (line.empty()) return;
  ShowLine(sender->nickName, line, false);
}

void MultiplayerChat::ShowLine(const std::string& name, const std::string& message, bool isMe) {
  auto prefab = engine::Resources::Load<engine::Prefab>(chatNotePath);
  if (!prefab || !spawnPosition) {
    engine::Debug::LogError("[MultiplayerChat] no chat line template \"" + chatNotePath + "\"");
    return;
  }
  engine::GameObject* go = engine::Instantiate(prefab, spawnPosition.get());
  if (auto* note = go->GetComponentInChildren<ChatNote>(true)) note->SetMessage(name, message, isMe);
  lines_.push_back(go);
  // With 50 rows present, the 51st is added and the first one goes. A row may already be gone,
  // hence the test, but its entry is removed either way.
  while (lines_.size() > kMaxLines) {
    if (lines_.front()) engine::Destroy(lines_.front().get());
    lines_.pop_front();
  }
  // Rebuilt at once so that the content's size counts the new row by the time the delayed scroll
  // runs.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectOf(spawnPosition->gameObject()));
  StartCoroutine(ScrollToBottom());
}

engine::Routine MultiplayerChat::ScrollToBottom() {
  co_await engine::WaitForSeconds{0.1f};
  // Position 0 is the bottom of the list. The scroll view is tested after the wait, as it may have
  // gone in the meantime.
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0.f);
}

size_t MultiplayerChat::LineCount() const {
  size_t n = 0;
  // Rows destroyed from elsewhere leave empty references in the deque, which are not counted.
  for (auto& l : lines_) n += l ? 1 : 0;
  return n;
}

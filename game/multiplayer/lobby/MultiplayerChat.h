#pragma once
// The room's chat: a submitted line goes to the other players as event 5 and shows here as one's own;
// a received line shows under its sender's name as the server stated it.
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/multiplayer/OnlineCallbacks.h"

class ChatNote : public engine::Component {
 public:
  static constexpr const char* MessageFormat = "<b><color={0}>{1}:</color></b>  <color={2}>{3}</color>";
  engine::Ref<engine::Text> text;
  std::string mainColor = "#DCDCDC";
  std::string myColor = "#87CEFA";
  std::string otherColor = "#FFE4B5";
  void SetMessage(const std::string& nickName, const std::string& msg, bool isMe);
  std::string_view TypeName() const override { return "ChatNote"; }
};

class MultiplayerChat : public OnlineCallbacks {
 public:
  static constexpr size_t kMaxLineLength = 200;  // bytes of one line, after cleaning
  static constexpr size_t kMaxLines = 50;        // older lines go

  std::string chatNotePath = "ChatNote";
  engine::Ref<engine::Transform> spawnPosition;
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::ScrollRect> scrollRect;

  void Chat(const std::string& message);

  void Awake() override;
  void OnEvent(uint8_t code, const engine::net::Value& payload, int senderActor) override;
  std::string_view TypeName() const override { return "MultiplayerChat"; }
  size_t LineCount() const;

 private:
  void ShowLine(const std::string& name, const std::string& message, bool isMe);
  engine::Routine ScrollToBottom();
  std::string _yourName;
  std::deque<engine::Ref<engine::GameObject>> lines_;
};

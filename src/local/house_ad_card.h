#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace local {

// The stand-in network's one ad: a card that covers the game until it is closed.
class HouseAdCard : public engine::Component {
 public:
  static constexpr float kSeconds = 5;

  static void Describe(engine::Type<HouseAdCard>& type);
  // Null when the card cannot be made. The callback hears whether it was watched to its end.
  static HouseAdCard* Open(bool rewarded, std::function<void(bool watched)> closed);

  void Btn_Close();
  void Update() override;

 private:
  void ShowCountdown();

  engine::Ref<engine::Text> m_Seconds;
  engine::Ref<engine::Image> m_Dial;
  engine::Ref<engine::Node> m_Done;
  engine::Ref<engine::Text> m_Status;
  bool rewarded_ = false;
  float left_ = kSeconds;
  std::function<void(bool)> closed_;
};

}  // namespace local

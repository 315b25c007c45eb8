#pragma once

#include <string>
#include <vector>

#include "missions/pop_base.h"

// The view from the bedroom window. Closing it takes the player out to the yard.
class M6FogPop : public PopBase {
 public:
  static void Describe(engine::Type<M6FogPop>& type);

  void Init(const std::vector<std::string>& paramters) override;
  void Open() override;
  void Close() override;

  std::string m_ChatID;  // empty for a view without words
  engine::Ref<engine::Node> m_RoadGoBtn;

 private:
  void GoOutside();
};

// The close-up that shows a lock's number.
class M6PasswordPop : public PopBase {
 public:
  void Open() override;
};

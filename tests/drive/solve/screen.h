#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace solve {

using Target = Driver::Target;

// What a finger can reach at this moment, and the means to touch it. A Tap that finds nothing does nothing and
// returns false, so that choices can be chained with ||.
class Screen {
 public:
  explicit Screen(Driver& driver) : driver(driver), random_(driver.Seed()) {}

  void Look() { targets_ = driver.Targets(); }
  // Back to front.
  const std::vector<Target>& Targets() const { return targets_; }
  std::string Describe() const;

  // The T that the frontmost target inside any T belongs to.
  template <class T>
  T* Inside() const {
    for (auto target = targets_.rbegin(); target != targets_.rend(); ++target) {
      if (T* owner = target->node ? target->node->template GetInParent<T>() : nullptr) return owner;
    }
    return nullptr;
  }

  // The frontmost target at or under that node.
  const Target* Find(const engine::Node* within) const;
  // The frontmost target whose path is `path` or ends with "/" and `path`.
  const Target* FindPath(std::string_view path) const;
  // The frontmost button that makes this call: "Btn_Close", "Toggle_Sel(2)".
  const Target* Find(std::string_view call, const engine::Component* within = nullptr) const;

  bool Tap(const Target* target);
  bool Tap(const engine::Node* within) { return Tap(Find(within)); }
  bool Tap(std::string_view call, const engine::Component* within = nullptr) { return Tap(Find(call, within)); }
  // Taps it, or first drags its scroll view towards it.
  bool Reach(const engine::Node* node);
  // The window's close button, else whatever in it can be tapped.
  bool Leave(const engine::Component* window);
  bool Wait(double seconds);

  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
  std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

  Driver& driver;

 private:
  std::vector<Target> targets_;
  std::mt19937_64 random_;
};

bool IsWithin(const engine::Node* node, const engine::Node* ancestor);
bool Calls(const Target& target, std::string_view call);

}  // namespace solve

/*
 * Places the children of a node along one value, v, and reads each one's position, scale and
 * brightness from curves. Refresh gathers the children and sets the limits. From then on the
 * buttons, clicks and the end of a drag go through AnimToEnd, which stores a distance that Update
 * spends frame by frame. Moves go through Shift, which also picks Current, and then WrapAround,
 * which relies on Items being in rising order of v. MoveEnd is raised when a move is complete, and
 * LateUpdate stacks the larger items in front.
 */
#include "ui/widgets/scroll_flow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/types.h"
#include "platform/log.h"

namespace {

constexpr float kCentre = 0.5F;
constexpr float kTolerance = 0.05F;
constexpr float kLowest = 0.1F;
constexpr float kHighest = 0.9F;
constexpr float kPairReach = 0.2F;
constexpr float kDimmest = 0.2F;

}  // namespace

void UI_Control_ScrollFlow_Item::Describe(engine::Type<UI_Control_ScrollFlow_Item>& type) {
  type.Field("img", &UI_Control_ScrollFlow_Item::img);
  type.Field("imgList", &UI_Control_ScrollFlow_Item::imgList);
  type.Field("txtList", &UI_Control_ScrollFlow_Item::txtList);
}

void UI_Control_ScrollFlow_Item::Init(UI_Control_ScrollFlow* carousel) { parent = carousel; }

void UI_Control_ScrollFlow_Item::Drag(float delta) {
  v += delta;
  Refresh();
}

void UI_Control_ScrollFlow_Item::Refresh() {
  node()->SetLocalPosition({parent->GetPosition(v), node()->LocalPosition().y});
  const float brightness = parent->GetApa(v);
  const float alpha = brightness < kDimmest ? 0 : 1;
  if (img) img->color = {brightness, brightness, brightness, alpha};
  for (const auto& image : imgList) image->color.a = alpha;
  for (const auto& text : txtList) text->color.a = alpha;
  sv = parent->GetScale(v);
  node()->scale = {sv, sv};
}

void UI_Control_ScrollFlow::MoveEndEvent::Add(engine::Object* owner, std::function<void(Item*)> listener) {
  listeners_.emplace_back(owner, std::move(listener));
}

void UI_Control_ScrollFlow::MoveEndEvent::Remove(const engine::Object* owner) {
  std::erase_if(listeners_, [owner](const auto& entry) { return entry.first.get() == owner; });
}

void UI_Control_ScrollFlow::MoveEndEvent::Raise(Item* item) const {
  // A listener may add or remove listeners while it runs, which would upset a loop over listeners_
  // itself. One that is removed during the raise is still called this time if its owner lives.
  const auto snapshot = listeners_;
  for (const auto& [owner, listener] : snapshot) {
    if (owner) listener(item);
  }
}

void UI_Control_ScrollFlow::Describe(engine::Type<UI_Control_ScrollFlow>& type) {
  type.Field("Rect", &UI_Control_ScrollFlow::Rect);
  type.Field("Width", &UI_Control_ScrollFlow::Width);
  type.Field("MaxScale", &UI_Control_ScrollFlow::MaxScale);
  type.Field("StartValue", &UI_Control_ScrollFlow::StartValue);
  type.Field("AddValue", &UI_Control_ScrollFlow::AddValue);
  type.Field("VMin", &UI_Control_ScrollFlow::VMin);
  type.Field("VMax", &UI_Control_ScrollFlow::VMax);
  type.Field("PositionCurve", &UI_Control_ScrollFlow::PositionCurve);
  type.Field("ScaleCurve", &UI_Control_ScrollFlow::ScaleCurve);
  type.Field("ApaCurve", &UI_Control_ScrollFlow::ApaCurve);
  type.Field("Lcount", &UI_Control_ScrollFlow::Lcount);
  type.Field("ItemsOld", &UI_Control_ScrollFlow::ItemsOld);
  type.Field("_anim_speed", &UI_Control_ScrollFlow::_anim_speed);
  type.Handler("ToNext", &UI_Control_ScrollFlow::ToNext);
  type.Handler("ToBefore", &UI_Control_ScrollFlow::ToBefore);
}

void UI_Control_ScrollFlow::AddChild(Item* item) {
  item->node()->SetParent(Rect);
  item->node()->position = {};
}

void UI_Control_ScrollFlow::Clear() {
  ItemsOld.clear();
  for (const auto& item : Items) {
    if (!item) continue;
    // Destruction waits for the end of the frame, and a Refresh before then must not take it in again.
    item->node()->SetActive(false);
    engine::Destroy(item->node());
  }
  Items.clear();
  Current = nullptr;
  _anim = false;
}

// With items at 0.3, 0.5 and 0.7 the limit is 0.55, so Current ends on the one at 0.5. Current
// changes while the items are being moved, so it is settled only after the whole list has been
// shifted.
void UI_Control_ScrollFlow::Shift(Item& item, float delta) {
  item.Drag(delta);
  // Items come in rising order, so the last one not beyond the centre wins.
  if (item.v - kCentre < kTolerance) Current = &item;
}

void UI_Control_ScrollFlow::Refresh() {
  platform::LogInfo("===================Refresh=================");
  for (engine::Node* child : Rect->Children()) {
    auto* item = child->Get<Item>();
    const bool skipped = std::ranges::any_of(ItemsOld, [child](const auto& old) { return old.get() == child; });
    if (!item || skipped || !child->ActiveInHierarchy()) continue;
    item->Init(this);
    // Shift adds to v, so an item that arrives with v at 0 lands on the sum itself: 0.5, 0.7, 0.9
    // with the default fields. This counts on a Clear before another Refresh.
    Shift(*item, StartValue + AddValue * static_cast<float>(Items.size()));
    Items.emplace_back(item);
  }

  const int count = static_cast<int>(Items.size());
  // The range has one slot for each item: seven items with an Lcount of 5 and a gap of 0.2 give
  // 0.9 + 0.2 * 2 = 1.3, and 0.1 to 1.3 holds seven. Four items with that Lcount match neither
  // branch and keep the limits already set.
  if (Wraps() || count == 3) {
    VMin = kLowest;
    VMax = kHighest + AddValue * static_cast<float>(std::max(0, count - Lcount));
  } else if (count == 1 || count == 2) {
    VMin = kCentre - kPairReach;
    VMax = kCentre + kPairReach;
  }
  MoveEnd.Raise(Current);
  // Items were laid out from StartValue upwards, so this fills the side before the centre. Five at
  // 0.5 to 1.3 become 0.1 to 0.9: the one at 1.3 moves to 0.3, then the one at 1.1 to 0.1.
  // Wrapping changes v without redrawing, hence the Refresh of each item afterwards.
  WrapAround(1);
  for (const auto& item : Items) item->Refresh();
  ItemsOld.clear();
}

void UI_Control_ScrollFlow::ToLaster(Item* item) {
  item->v = Items.back()->v + AddValue;
  std::erase_if(Items, [item](const auto& held) { return held.get() == item; });
  Items.emplace_back(item);
}

void UI_Control_ScrollFlow::WrapAround(float step) {
  if (!Wraps()) return;
  // The loops walk a copy because both branches reorder Items. Each moved item goes one gap beyond
  // the opposite end, which keeps the order rising.
  const auto before = Items;
  if (step < 0) {
    for (const auto& item : before) {
      if (item->v < VMin - AddValue / 2) ToLaster(item);
    }
  } else if (step > 0) {
    for (auto i = std::ssize(before) - 1; i > 0; --i) {
      Item* item = before[i];
      if (item->v <= VMax) continue;
      item->v = Items.front()->v - AddValue;
      std::erase_if(Items, [item](const auto& held) { return held.get() == item; });
      Items.emplace(Items.begin(), item);
    }
  }
}

void UI_Control_ScrollFlow::AnimToEnd(float shift) {
  // A shift other than 0 replaces a move in progress. The callers measure it from the present v,
  // so nothing of the old move has to be carried over.
  AddV = shift;
  if (shift == 0) return;
  Vtotal = 0;
  _anim = true;
}

void UI_Control_ScrollFlow::ToNext() {
  if (!Current || (!Wraps() && Items.front()->v - VMin < kTolerance)) return;
  // Sends the current item one gap below the centre, so that the one after it arrives there. From
  // rest at 0.5 the shift is 0.5 - 0.2 - 0.5 = -0.2.
  AnimToEnd(kCentre - AddValue - Current->v);
}

void UI_Control_ScrollFlow::ToBefore() {
  if (!Current || (!Wraps() && Items.back()->v - VMax > -kTolerance)) return;
  AnimToEnd(kCentre + AddValue - Current->v);
}

void UI_Control_ScrollFlow::Update() {
  if (!_anim) return;
  float step = std::copysign(engine::DeltaTime() * _anim_speed, AddV);
  // The last step is cut to what is left, so the total is AddV whatever the frame time. With AddV
  // at -0.2, Vtotal at -0.19 and a step of -0.03, the step becomes -0.01.
  if (std::abs(Vtotal + step) >= std::abs(AddV)) {
    step = AddV - Vtotal;
    _anim = false;
  }
  for (const auto& item : Items) Shift(*item, step);
  WrapAround(step);
  Vtotal += step;
  if (_anim) return;
  for (const auto& item : Items) item->Refresh();  // those that wrapped on the last step
  MoveEnd.Raise(Current);
}

void UI_Control_ScrollFlow::LateUpdate() {
  std::vector<Item*> shown;
  for (const auto& item : Items) {
    if (item->v >= kLowest && item->v <= kHighest) shown.push_back(item);
  }
  // Later siblings are drawn in front, so rising scale puts the largest on top. The stable sort
  // keeps items of equal scale in list order.
  std::ranges::stable_sort(shown, {}, &Item::sv);
  for (int i = 0; i < std::ssize(shown); ++i) shown[i]->node()->SetSiblingIndex(i);
}

void UI_Control_ScrollFlow::OnPointerClick(const engine::PointerEvent& event) {
  platform::LogInfo("============OnPointerClickOK============");
  if (const Item* item = event.hit ? event.hit->GetInParent<Item>() : nullptr) AnimToEnd(kCentre - item->v);
}

void UI_Control_ScrollFlow::OnBeginDrag(const engine::PointerEvent& /*event*/) { _anim = false; }

void UI_Control_ScrollFlow::OnEndDrag(const engine::PointerEvent& /*event*/) {
  if (Items.empty()) return;
  if (!Wraps() && Items.back()->v > VMax) return AnimToEnd(VMax - Items.back()->v);
  if (!Wraps() && Items.front()->v < VMin) return AnimToEnd(VMin - Items.front()->v);
  const auto first = std::ranges::find_if(Items, [this](const auto& item) { return item->v >= VMin; });
  // Rounds up to the next slot, counted in gaps from VMin. With VMin at 0.1 and a gap of 0.2, a
  // first item at 0.15 gives 0.2 - 0.05 = 0.15 and comes to rest at 0.3.
  if (first != Items.end()) AnimToEnd(AddValue - std::fmod((*first)->v - VMin, AddValue));
}

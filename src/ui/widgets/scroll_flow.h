#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/engine.h"

class UI_Control_ScrollFlow;

class UI_Control_ScrollFlow_Item : public engine::Component {
 public:
  static void Describe(engine::Type<UI_Control_ScrollFlow_Item>& type);

  void Init(UI_Control_ScrollFlow* carousel);
  void Drag(float delta);
  void Refresh();

  engine::Ref<UI_Control_ScrollFlow> parent;
  engine::Ref<engine::Image> img;  // darkened away from the centre
  // These only vanish with the item.
  std::vector<engine::Ref<engine::Image>> imgList;
  std::vector<engine::Ref<engine::Text>> txtList;
  int index = 0;  // the owner's to use
  float v = 0;    // its place along the curves; 0.5 is the centre
  float sv = 0;   // its scale
};

// A carousel. Items slide along three curves, and wrap round once there are Lcount of them.
class UI_Control_ScrollFlow : public engine::Component, public engine::ClickHandler, public engine::DragHandler {
 public:
  using Item = UI_Control_ScrollFlow_Item;

  // Tells its listeners which item has come to rest in the centre; null when there is none.
  class MoveEndEvent {
   public:
    // A listener is dropped with its owner.
    void Add(engine::Object* owner, std::function<void(Item*)> listener);
    void Remove(const engine::Object* owner);
    void Raise(Item* item) const;

   private:
    std::vector<std::pair<engine::Ref<engine::Object>, std::function<void(Item*)>>> listeners_;
  };

  static void Describe(engine::Type<UI_Control_ScrollFlow>& type);

  void AddChild(Item* item);
  // Takes in the children added since Clear and lays them out.
  void Refresh();
  void Clear();
  void ToNext();
  void ToBefore();
  void ToLaster(Item* item);
  void AnimToEnd(float shift);

  float GetPosition(float value) const { return PositionCurve.Evaluate(value) * Width; }
  float GetScale(float value) const { return ScaleCurve.Evaluate(value) * MaxScale; }
  float GetApa(float value) const { return ApaCurve.Evaluate(value); }

  void Update() override;
  void LateUpdate() override;
  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  engine::Ref<engine::Node> Rect;
  std::vector<engine::Ref<Item>> Items;  // in order of value
  float Width = 500;
  float MaxScale = 1;
  float StartValue = 0.5F;
  float AddValue = 0.2F;
  float VMin = 0.1F;
  float VMax = 0.9F;
  engine::Curve PositionCurve;
  engine::Curve ScaleCurve;
  engine::Curve ApaCurve;  // brightness; below 0.2 an item is invisible
  MoveEndEvent MoveEnd;
  int Lcount = 5;
  std::vector<engine::Ref<engine::Node>> ItemsOld;  // children that the first Refresh skips
  float _anim_speed = 1;
  engine::Ref<Item> Current;

 private:
  bool Wraps() const { return std::ssize(Items) >= Lcount; }
  void Shift(Item& item, float delta);
  void WrapAround(float step);

  bool _anim = false;
  float AddV = 0;
  float Vtotal = 0;
};

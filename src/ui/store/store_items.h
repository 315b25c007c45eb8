#pragma once

#include <string>

#include "engine/engine.h"
#include "ui/store/store_tab.h"

// One card of the store. Its button is the child "BtnBuy".
class StoreItemBase : public engine::Component {
 public:
  static void Describe(engine::Type<StoreItemBase>& type);

  // Rebuilds the texts.
  virtual void Open() {}
  void Start() override;

  int ID = 0;

 protected:
  virtual void Buy() {}
  // Does nothing when the card has no such child.
  void SetText(std::string_view path, const std::string& text);
  // Plays a video, unless those that count towards this good are used up for now.
  void WatchVideo(StoreTab good, engine::Action watched);
};

// Gives one of a good for every few videos. The count starts again with each run of the game.
class StoreVideoItem : public StoreItemBase {
 public:
  void Open() override;

 protected:
  struct Offer {
    StoreTab good;
    int videos;
    const char* titleId;
    const char* countId;
  };

  explicit StoreVideoItem(Offer offer) : offer_(offer) {}
  virtual void Report() = 0;

 private:
  void Buy() override;
  void CountVideo();
  int lookAdNum() const { return offer_.videos - watched_; }

  Offer offer_;
  int watched_ = 0;
};

// Gold.
class StoreItem : public StoreVideoItem {
 public:
  StoreItem();

 private:
  void Report() override;
};

class StoreTipItem : public StoreVideoItem {
 public:
  StoreTipItem();
  void Open() override;

 private:
  void Report() override;
};

class StoreTicketsItem : public StoreVideoItem {
 public:
  StoreTicketsItem();

 private:
  void Report() override;
};

// HP for gold, or for a video when its ID is -2.
class StoreHpItem : public StoreItemBase {
 public:
  static void Describe(engine::Type<StoreHpItem>& type);

  void Open() override;
  void SetFree(bool free);

  int m_BuyNum = 0;
  int m_Price = 0;

 private:
  void Buy() override;
  void BuyWithGold();
  void Deliver();
  void ShowPrice();

  bool free_ = false;
  int m_TempPrice = 0;  // what it costs when it is not free
};

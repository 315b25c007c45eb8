/*
 * Lets store code read, add to and describe a good by its StoreTab value, through one table of
 * accessors into the game data.
 */
#include "ui/store/goods.h"

#include <array>

#include "game/game_data_manager.h"
#include "game/language_manager.h"

namespace goods {
namespace {

struct Good {
  int (*held)();
  void (*setHeld)(int);
  const char* grantTextId;
};

// StoreTab is the index, so the rows must keep the order of its values; at() throws for one beyond
// the four.
constexpr std::array<Good, 4> kGoods{{
    {&GameDataManager::HP, &GameDataManager::SetHP, "SYS1057"},
    {&GameDataManager::Gold, &GameDataManager::SetGold, "110"},
    {&GameDataManager::TipNum, &GameDataManager::SetTipNum, "SYS1055"},
    {&GameDataManager::Tickets, &GameDataManager::SetTickets, "128"},
}};

}  // namespace

int Held(StoreTab good) { return kGoods.at(good).held(); }

// Adds to the present amount: holding 3 and granting 2 stores 5. No limit is applied here.
void Grant(StoreTab good, int count) { kGoods.at(good).setHeld(Held(good) + count); }

std::string GrantText(StoreTab good, int count) {
  return LanguageManager::Format(kGoods.at(good).grantTextId, {std::to_string(count)});
}

}  // namespace goods

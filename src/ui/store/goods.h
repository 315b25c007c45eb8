#pragma once

#include <string>

#include "ui/store/store_tab.h"

// The four goods, each known by its tab in the store.
namespace goods {

int Held(StoreTab good);
// HP may go above its maximum.
void Grant(StoreTab good, int count);
// "You received 5 gold."
std::string GrantText(StoreTab good, int count);

}  // namespace goods

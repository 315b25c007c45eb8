#include "tables/tables.h"

namespace pack {

void CheckCases(Content&) {}

}  // namespace pack

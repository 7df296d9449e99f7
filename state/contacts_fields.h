#pragma once
// Fields of other ships, hails and space trade.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct ContactsFields {
    // Standing with races 1..7, 0..100.
    Table<int16_t, 0, 7> RaceRelation;
    // The space-trade list with a merchant is open.
    bool TradeOpen = false;
    // The option lines of the hail dialogue on the side panel.
    Table<std::string, 0, 30> PanelLine;
};

}  // namespace qv

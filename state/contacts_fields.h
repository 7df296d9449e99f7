#pragma once
// Fields of other ships, hails and space trade.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct ContactsFields {

};

}  // namespace qv

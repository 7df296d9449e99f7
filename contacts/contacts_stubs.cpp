// Stand-ins until the other ships are built.
#include "contacts/contacts.h"

namespace qv {

void DrawOtherShips(Game&) {}
void DrawHailMessages(Game&) {}
void DrawDiplomacy(Game&) {}
void CheckHailSel(Game&) {}
void CheckTradeSel(Game&) {}

}  // namespace qv

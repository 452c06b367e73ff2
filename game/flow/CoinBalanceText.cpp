/*
 * Reads the stored balance on each update and formats it; setText writes the label only when the
 * text differs.
 */
#include "game/flow/CoinBalanceText.h"

#include "engine/core/FieldCodec.h"
#include "game/common/MenuObjects.h"
#include "game/common/NumberText.h"
#include "game/persistence/Pax_Preferences.h"

LANEWAY_COMPONENT(CoinBalanceText) { t.field("label", &CoinBalanceText::label); }

void CoinBalanceText::onUpdate() { menu::setText(label, menu::grouped(Pax_Preferences::GetCurrency())); }

#pragma once
// A label that shows the stored coin balance, kept current while coins are paid.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class CoinBalanceText : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void onUpdate() override;
};

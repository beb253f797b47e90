/*
 * Routes earned money either to the game screen's burst or straight to the player's in-game coins.
 */
#include "game/runner/interactables/MoneyIncome.h"

#include "game/data/local/PlayerData.h"
#include "game/ui/screens/GameScreen.h"

namespace Tarnel::RunnerGenerator {

namespace {
void CreditInGameCoins(std::int32_t amount, const char* source) {
    // Without player data the amount is dropped silently.
    if (auto* playerData = Data::Local::PlayerData::Instance()) playerData->IncreaseInGameCoin(amount, source);
}
}  // namespace

void CreateMoneyIncome(std::int32_t income, Engine::Transform& constraint) {
    if (auto* screen = UI::GameScreen::Instance())
        screen->CreateMoneyIncome(income, constraint);
    else
        CreditInGameCoins(income, "MoneyIncome");
}

void PayMoneyPickUp(bool useIncomeMoneyUI, std::int32_t money, Engine::Transform& from) {
    // Asking for the burst does not guarantee one: without a game screen the money is credited
    // directly, under the source "MoneyIncome" instead of "MoneyCollectible".
    if (useIncomeMoneyUI)
        CreateMoneyIncome(money, from);
    else
        CreditInGameCoins(money, "MoneyCollectible");
}

}  // namespace Tarnel::RunnerGenerator

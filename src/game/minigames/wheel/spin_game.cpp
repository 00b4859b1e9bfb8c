/*
 * Holds the spin game's state and shows it: balances, busy flags, labels, panels and sound.
 * Payments go to the stored balance first and are read back into the manager, after which a
 * sequence counts the label up. `CurrentSpinning`, `CurrentCollect` and `OpenUI` together make the
 * game busy; the manager's update turns that into the state of the spin button, the ads button and
 * the theme's loudness. Raid and chest wins both go through `Addcoins`, and whoever sets a busy
 * flag relies on some later step to clear it.
 */
#include "game/minigames/wheel/spin_game.h"

#include "engine/platform/device.h"
#include "engine/scene/game.h"
#include "game/career/garage/money_counters.h"
#include "game/common/animation_settings.h"
#include "game/common/balance.h"
#include "game/common/music.h"
#include "game/minigames/wheel/wheel.h"

namespace vesk {
namespace {

// Only a gain needs a sign added: 50 gives +50, -50 already carries its minus, and 0 stays bare.
std::string signedAmount(int amount) { return (amount > 0 ? "+" : "") + std::to_string(amount); }

/// Shows a node again from the beginning of its animations.
void reshow(Node& node) {
    node.setActive(false);
    node.setActive(true);
}

}  // namespace

void UIGlobal::onStart() {
    if (!WM) WM = scene().find<WheelManager>();
}

Ref<Label> UIGlobal::label(int number) const {
    const auto found = Alltext.find(number);
    return found == Alltext.end() ? nullptr : found->second;
}

// A number without a label is ignored, so a scene may leave labels out.
void UIGlobal::setText(int number, std::string text) {
    if (const Ref<Label> found = label(number)) found->setText(std::move(text));
}

void UIGlobal::ApplyEnergyText() { setText(0, std::to_string(balance(prefs(), Currency::RP))); }

void UIGlobal::FloatingText(int id, int amount) {
    // Id 1 is a coin win on label 9, id 0 a change of RP on label 8; other ids show nothing.
    if (id != 0 && id != 1) return;
    const Ref<Node> shown = id == 1 ? FlotingWin : FlotingEnergy;
    const int number = id == 1 ? 9 : 8;
    if (shown) reshow(*shown);
    setText(number, signedAmount(amount));
    const Ref<Label> text = label(number);
    // The text takes the colour of the sector the wheel stopped on, so `_finalSector` must be
    // settled before this call.
    if (WM && text)
        if (const Ref<SectorEntry> entry = WM->Sectors.at(WM->_finalSector).EntrySector)
            text->color = entry->textEntry->color;
}

void UIGlobal::showPanel(int number) {
    if (const auto found = Panels.find(number); found != Panels.end() && found->second)
        reshow(*found->second);
}

void AudioManager::PlaySound(int number) {
    if (const auto found = AllFX.find(number); found != AllFX.end() && SoundFX)
        SoundFX->playOneShot(found->second);
}

// The theme plays on the music player, louder while the wheel stands still.
void AudioManager::PlayMusicTheme() {
    // Set before the early return, so that a game without a theme or a player does not try again
    // in every update.
    isPlaying = true;
    const Ref<MusicPlayer> player = MusicPlayer::find(game());
    if (AllMusics.empty() || !player) return;
    // A theme that is already running only changes loudness; playing it anew would take it back to
    // the start.
    if (player->source().isPlaying() && player->source().clip == AllMusics[0])
        fadeMusic(game(), 3);
    else
        playMusic(game(), AllMusics[0], 3);
}

// The clip is only faded and not stopped, which lets `PlayMusicTheme` pick it up where it is.
void AudioManager::StopMusicTheme() {
    isPlaying = false;
    fadeMusic(game(), 1);
}

void AudioManager::PlayMusicBattle() {
    if (!SoundMusic || AllMusics.size() < 2) return;
    SoundMusic->stop();
    SoundMusic->loop = true;
    SoundMusic->volume = 0.4f;
    SoundMusic->clip = AllMusics[1];
    SoundMusic->play();
}

void AudioManager::EndMusicBattle() {
    if (!SoundMusic) return;
    SoundMusic->stop();
    // The battle music loops but its ending must sound once, so looping goes off before the same
    // source plays again.
    SoundMusic->loop = false;
    SoundMusic->volume = 0.6f;
    if (const auto end = AllFX.find(17); end != AllFX.end()) SoundMusic->clip = end->second;
    SoundMusic->play();
}

// Leaving by a menu button has started the menu's theme already.
void AudioManager::onDestroy() {
    const Ref<MusicPlayer> player = MusicPlayer::find(game());
    // Comparing the clips keeps a menu theme that is already running from starting over.
    if (player && player->source().clip != player->menuclip) playMenuMusic(game(), 0.25f);
}

AudioManager& GameManagerGM5::sounds() const {
    const Ref<AudioManager> found = scene().find<AudioManager>();
    if (!found) throw std::runtime_error("the spin game has no sounds");
    return *found;
}

void GameManagerGM5::readBalances() {
    _currentCoinsAmount = balance(prefs(), Currency::Money);
    energy = static_cast<float>(balance(prefs(), Currency::RP));
}

void GameManagerGM5::onCreate() {
    // The balances have to be read here, because `onStart` writes the coin label from them.
    readBalances();
    _previousCoinsAmount = _currentCoinsAmount;
    ensureAnimationSettings(scene());
    if (portrait) game().shared<Device>().orientation = Device::Orientation::Portrait;
}

void GameManagerGM5::onStart() {
    if (!adsBTN) adsBTN = scene().find<RewardedAdsButtonMG5>();
    if (UI) {
        UI->setText(1, CalculateAbbreviate(_currentCoinsAmount));
        UI->ApplyEnergyText();
    }
    if (betText) betText->setText(std::to_string(Bet));
    CurrentSpinning = CurrentCollect = OpenUI = false;
}

void GameManagerGM5::onDestroy() { game().shared<Device>().orientation = Device::Orientation::Landscape; }

void GameManagerGM5::onUpdate() {
    // Until `Started` is called, the buttons and the theme are left as they are.
    if (!started) return;
    const bool idle = !busy();
    if (UI && UI->BtnSpin) UI->BtnSpin->interactable = idle && energy >= 1;
    if (adsBTN) adsBTN->spinning = !idle;
    AudioManager& audio = sounds();
    // `isPlaying` remembers the last request, so a fade is asked for only when the game turns busy
    // or idle and not in every frame.
    if (idle && !audio.isPlaying)
        audio.PlayMusicTheme();
    else if (!idle && audio.isPlaying)
        audio.StopMusicTheme();
}

void GameManagerGM5::DeductEnergy() {
    pay(prefs(), Currency::RP, -Bet);
    readBalances();
}

void GameManagerGM5::winCoins(int amount) {
    pay(prefs(), Currency::Money, amount);
    UpdateCoins();
}

void GameManagerGM5::UpdateCoins() {
    readBalances();
    // A count still running would write to the same label as the new one, so it is stopped first.
    if (coinCount_) coinCount_->stop();
    coinCount_ = start(countCoins());
}

// The count frees nothing: a coin win leaves the wheel busy until its flight of coins has fallen.
Sequence GameManagerGM5::countCoins() {
    if (const Ref<Label> label = UI ? UI->label(1) : nullptr) {
        Sequence count = countUp(label, _currentCoinsAmount);
        co_await count;
    }
    _previousCoinsAmount = _currentCoinsAmount;
}

void GameManagerGM5::UpdateRP(int amount) {
    pay(prefs(), Currency::RP, amount);
    // The RP are stored before the count starts, so leaving midway loses nothing. The busy flags
    // stay as they are until `countRP` ends; with no label it clears them without waiting.
    readBalances();
    start(countRP());
}

Sequence GameManagerGM5::countRP() {
    if (const Ref<Label> label = UI ? UI->label(0) : nullptr) {
        Sequence count = countUp(label, balance(prefs(), Currency::RP));
        co_await count;
    }
    OfferSpins = CurrentCollect = CurrentSpinning = false;
}

void GameManagerGM5::Addcoins() {
    // The condition picks the field itself, so the exchange empties just the one that is paid. A
    // chest with `CoinsBuying` at 800 pays 800 and leaves `WinCoinsAfterAttack` untouched; after a
    // raid, a second call pays 0.
    const float won = std::exchange(CoinsBuyOrWin ? CoinsBuying : WinCoinsAfterAttack, 0.f);
    winCoins(static_cast<int>(won));
    CurrentSpinning = CurrentCollect = OpenUI = CoinsBuyOrWin = false;
}

void GameManagerGM5::SpinsOffer(int amount) {
    // An offer made while something is being collected is dropped, not queued. The amount and
    // `OfferSpins` are set before the panel shows, because `Spins` reads them as it is enabled.
    if (CurrentCollect) return;
    CurrentCollect = OfferSpins = true;
    AmountSpinsOffer = static_cast<float>(amount);
    if (UI) UI->showPanel(3);
}

}  // namespace vesk

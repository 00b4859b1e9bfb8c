#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/services/ads/rewarded_buttons.h"

namespace vesk {

class WheelManager;

/// The spin game's texts, buttons and panels.
class UIGlobal final : public Component {
public:
    /// Labels by number: 0 RP, 1 coins, 2 spins won, 8 the rising RP, 9 the rising win.
    std::map<int, Ref<Label>> Alltext;
    Ref<Button> BtnSpin, BtnSpinAds;
    Ref<Node> SpriteBetBtn, AllShields, FullShield;  ///< not read
    Ref<Node> PanelChest, FlotingEnergy, FlotingWin;
    /// Panels by number: 3 spins offered, 4 RP won, 5 RP lost, 6 coins won, 7 coins lost.
    std::map<int, Ref<Node>> Panels;
    Ref<Node> UIPanel;
    Ref<Node> MAPPanel;  ///< the village raid
    Ref<WheelManager> WM;

    void ApplyEnergyText();
    void FloatingText(int id, int amount);
    void showPanel(int number);
    Ref<Label> label(int number) const;
    void setText(int number, std::string text);

    COMPONENT(UIGlobal,
              FIELDS(Alltext, SpriteBetBtn, BtnSpin, BtnSpinAds, AllShields, FullShield, PanelChest,
                     FlotingEnergy, FlotingWin, Panels, UIPanel, MAPPanel, WM),
              OPERATIONS(ApplyEnergyText, FloatingText))

private:
    void onStart() override;
};

/// The spin game's sounds: its effects by number, its own battle music, and its theme on the music player.
class AudioManager final : public Component {
public:
    Ref<AudioSource> SoundFX, SoundMusic;
    std::map<int, Asset<AudioClip>> AllFX;
    std::vector<Asset<AudioClip>> AllMusics;  ///< 0 the theme, 1 the battle
    bool isPlaying = false;                   ///< the theme is loud on the music player

    void PlaySound(int number);
    void PlayMusicTheme();
    void StopMusicTheme();
    void PlayMusicBattle();
    void EndMusicBattle();

    COMPONENT(AudioManager, FIELDS(SoundFX, SoundMusic, AllFX, AllMusics, isPlaying),
              OPERATIONS(PlaySound, PlayMusicTheme, StopMusicTheme, PlayMusicBattle, EndMusicBattle))

private:
    void onStart() override { PlayMusicTheme(); }
    void onDestroy() override;
};

/// The spin game: RP are the energy that a spin costs, money the coins that it wins. Every change is stored
/// at once, and the labels only count up to it.
class GameManagerGM5 final : public Component {
public:
    Ref<UIGlobal> UI;
    Ref<RewardedAdsButtonMG5> adsBTN;  ///< the free spin's button, found in the scene when not given
    int _currentCoinsAmount = 0;
    float energy = 0;
    int Bet = 50;  ///< RP a paid spin costs
    Ref<Label> betText;
    bool CurrentSpinning = false, CurrentCollect = false, OpenUI = false;
    int _previousCoinsAmount = 0;
    float maxShields = 5;  ///< not read, nor are the shields' offer and win
    bool OfferSpins = false, OfferShields = false;
    float AmountSpinsOffer = 0, AmountShieldsWin = 0;
    float WinCoinsAfterAttack = 0;  ///< a raid's win, paid once by `Addcoins`
    float CoinsBuying = 0;          ///< paid by `Addcoins` in its place when `CoinsBuyOrWin`
    int ChestIDBuy = 0;             ///< the chest's look
    bool CoinsBuyOrWin = false;
    bool portrait = true;  ///< turns the screen upright while the game is open
    bool started = false;

    bool busy() const { return CurrentSpinning || CurrentCollect || OpenUI; }
    AudioManager& sounds() const;

    void Started() { started = true; }
    void DeductEnergy();
    void UpdateCoins();
    void UpdateRP(int amount);
    void Addcoins();
    void refreshPreviousAmount() { _previousCoinsAmount = _currentCoinsAmount; }
    void SpinsOffer(int amount);
    void winCoins(int amount);                    ///< stored at once; the label counts up
    int CalculateSpinsWin() const { return 10; }  ///< offered when a sector names no number
    int CalculateRPWin() const { return 1; }      ///< not read
    /// Amounts are shown whole, however large.
    std::string CalculateWinCoinsWinning(int amount) const { return std::to_string(amount); }
    std::string CalculateAbbreviate(int amount) const { return std::to_string(amount); }

    COMPONENT(GameManagerGM5,
              FIELDS(UI, adsBTN, _currentCoinsAmount, energy, Bet, betText, CurrentSpinning, CurrentCollect,
                     OpenUI, _previousCoinsAmount, maxShields, OfferSpins, OfferShields, AmountSpinsOffer,
                     AmountShieldsWin, WinCoinsAfterAttack, CoinsBuying, ChestIDBuy, CoinsBuyOrWin, portrait,
                     started),
              OPERATIONS(Started, DeductEnergy, UpdateCoins, UpdateRP, Addcoins, refreshPreviousAmount,
                         SpinsOffer, CalculateSpinsWin, CalculateRPWin, CalculateWinCoinsWinning,
                         CalculateAbbreviate))

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    Sequence countCoins();
    Sequence countRP();
    void readBalances();

    Ref<RunningSequence> coinCount_;
};

}  // namespace vesk

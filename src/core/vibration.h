#pragma once
// The phone's buzz where the game answers a player's moment (a purchase, a win, a coin
// reward), only while the player's vibration setting (isVibration) is on.
enum class Buzz { Purchase, Win, CoinReward };

// True when the device was asked to buzz.
bool Vibrate(Buzz buzz);

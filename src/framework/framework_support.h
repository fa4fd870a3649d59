#pragma once
// Small steps that every framework screen takes in the same way.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/audio/audio.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/widgets/text.h"

namespace framework {

// A screen starts with time running and the sound output on, whatever the last screen left.
void ResumeTimeAndAudio();
// The balance as the screens show it on arrival: "000" for an empty purse.
std::string CoinsText(int coins);
// A switched-off source stays silent, as a disabled source does on the device.
void PlaySound(const engine::Ref<engine::AudioSource>& source);
void SetSourceEnabled(const engine::Ref<engine::AudioSource>& source, bool on);
// A screen's sounds follow the player's settings: music off switches the music source off,
// sound off every button sound; a setting that is on leaves the sources as they are.
void ApplySoundSettings(const engine::Ref<engine::AudioSource>& music,
                        std::initializer_list<const engine::Ref<engine::AudioSource>*> buttonSounds);
// Shows or hides an optional object.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
// The text label carried by the child at `index` of `object` (level numbers, prices).
engine::Text& ChildLabel(const engine::GameObject& object, int index = 0);
// A progress event of the framework, with the event's name as scene name and identifier.
void ReportEvent(const std::string& name, const std::string& value);
// The upper case of a UTF-8 text: Latin, Greek and Cyrillic letters change case, every other
// character (and any byte that is not valid UTF-8) is kept as it is.
std::string UpperCase(std::string_view text);
// Splits a UTF-8 text into whole characters, so that text typed out letter by letter never
// shows half a character.
std::size_t NextCharacterLength(std::string_view text, std::size_t at);

}  // namespace framework

/*
 * Tracks whether a source is playing, logs each play by object path and tells the sink, if one is
 * set. The log and the sink are shared by all sources.
 */
#include "platform/audio/audio.h"

#include "platform/engine/game_object.h"

namespace engine {
namespace {
std::vector<std::string>& played() {
    static std::vector<std::string> list;
    return list;
}
AudioSource::Sink* sink = nullptr;
constexpr std::size_t kMaxPlayed = 10000;

void record(const AudioSource& source) {
    auto& list = played();
    // At 10000 entries the oldest 5000 go, so a long run keeps only its recent plays.
    if (list.size() >= kMaxPlayed) list.erase(list.begin(), list.begin() + kMaxPlayed / 2);
    list.push_back(source.gameObject().path());
}
}  // namespace

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    playing_ = true;
    ++playCount_;
    record(*this);
    if (sink) sink->OnPlay(*this, clip);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip) {
    // playing_ stays as it is, so a source that has only played one-shots makes Stop return early,
    // without word to the sink.
    ++playCount_;
    record(*this);
    if (sink) sink->OnPlay(*this, oneShotClip);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (sink) sink->OnStop(*this);
}

// No position is kept: a Play after this is a new play, counted and recorded.
void AudioSource::Pause() { Stop(); }

const std::vector<std::string>& AudioSource::Played() { return played(); }
void AudioSource::ClearPlayed() { played().clear(); }
void AudioSource::SetSink(Sink* s) { sink = s; }

}  // namespace engine

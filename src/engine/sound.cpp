/*
 * Routes the static calls to the one Sound that registered itself when built; without it they do
 * nothing and loudness is 0. A name gets its voice on first use and keeps it, and a voice without
 * an effect still holds its volume, so loudness needs no device.
 */
#include "engine/sound.h"

#include "engine/platform.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>

namespace vesk::engine {
namespace {

/// Absent in tests that listen to nothing.
Sound* mixer = nullptr;

} // namespace

Sound::Sound(Output output) : output_(output) {
    mixer = this;
}

Sound::~Sound() {
    mixer = nullptr;
}

void Sound::play(const std::string& name) {
    if (mixer && !name.empty())
        mixer->start(name, 1);
}

void Sound::loop(const std::string& name) {
    if (mixer)
        mixer->start(name, QSoundEffect::Infinite);
}

void Sound::stop(const std::string& name) {
    if (mixer && mixer->voice(name).effect)
        mixer->voice(name).effect->stop();
}

void Sound::stopAll() {
    // stop() looks up names that are already in the map, so nothing is inserted while the loop
    // walks it.
    if (mixer)
        for (const auto& [name, voice] : mixer->voices_)
            stop(name);
}

void Sound::setListenerVolume(double volume) {
    if (!mixer)
        return;
    mixer->listenerVolume_ = volume;
    // Each effect holds the product of both volumes and must be set anew: a voice at 0.5 under a
    // listener at 0.4 plays at 0.2.
    for (const auto& [name, voice] : mixer->voices_)
        setVolume(name, voice.volume);
}

void Sound::setVolume(const std::string& name, double volume) {
    if (!mixer)
        return;
    Voice& voice = mixer->voice(name);
    voice.volume = volume;
    if (voice.effect)
        voice.effect->setVolume(static_cast<float>(volume * mixer->listenerVolume_));
}

double Sound::loudness(const std::string& name) {
    return mixer ? mixer->voice(name).volume * mixer->listenerVolume_ : 0;
}

void Sound::start(const std::string& name, int loops) {
    if (const auto& effect = voice(name).effect) {
        effect->setLoopCount(loops);
        effect->play();
    }
    // Sent even without an effect, so silent sounds are reported too.
    emit started(QString::fromStdString(name));
}

Sound::Voice& Sound::voice(const std::string& name) {
    const auto [entry, isNew] = voices_.try_emplace(name);
    Voice& voice = entry->second;
    if (!isNew)
        return voice;

    const QString file = packagedFile(QString("sounds/%1.wav").arg(name.c_str()));
    if (!QFile::exists(file)) {
        qWarning("There is no sound named %s", name.c_str());
    } else if (audible()) {
        voice.effect = std::make_unique<QSoundEffect>();
        voice.effect->setSource(QUrl::fromLocalFile(file));
        voice.effect->setVolume(static_cast<float>(listenerVolume_));
    }
    return voice;
}

bool Sound::audible() {
    // The device is looked up once, when the first existing sound file needs it; finding none
    // turns the output silent for good.
    if (output_ == Output::Device && !std::exchange(deviceChecked_, true) &&
        QMediaDevices::defaultAudioOutput().isNull())
        output_ = Output::Silent;
    return output_ == Output::Device;
}

} // namespace vesk::engine

#include "ui/sound_controller.h"

#include "engine/sound.h"
#include "state/preferences.h"

namespace vesk {

using engine::Sound;
using Globals::preferences;

bool SoundController::musicOn() const {
    return preferences.m_backgroundMusicState;
}

double SoundController::volume() const {
    return preferences.m_bgMusicSliderValue;
}

void SoundController::AudioToggleValueChanged(bool on) {
    preferences.m_backgroundMusicState = on;
    setMusicVolume(musicVolume_);
}

void SoundController::AudioSliderValueChangeCheck(double volume) {
    preferences.m_bgMusicSliderValue = std::clamp(volume, 0.0, 1.0);
    setMusicVolume(preferences.m_bgMusicSliderValue);
}

void SoundController::startMusic() {
    Sound::setListenerVolume(volume());
    setMusicVolume(1);
    Sound::loop("music");
}

void SoundController::play(const QString& name) const {
    if (!name.isEmpty())
        Sound::play(name.toStdString());
}

void SoundController::setMusicVolume(double volume) {
    musicVolume_ = volume;
    Sound::setVolume("music", musicOn() ? volume : 0);
    emit changed();
}

} // namespace vesk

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
    followSettings();
}

void SoundController::AudioSliderValueChangeCheck(double volume) {
    preferences.m_bgMusicSliderValue = std::clamp(volume, 0.0, 1.0);
    followSettings();
}

void SoundController::startMusic() {
    followSettings();
    Sound::loop("music");
}

void SoundController::play(const QString& name) const {
    if (!name.isEmpty())
        Sound::play(name.toStdString());
}

// The slider scales all sound of the screen at once. Were the music scaled by it as well, the two would
// multiply, and a slider moved up from 0 would stay silent until the next screen.
void SoundController::followSettings() {
    Sound::setListenerVolume(volume());
    Sound::setVolume("music", musicOn() ? 1 : 0);
    emit changed();
}

} // namespace vesk

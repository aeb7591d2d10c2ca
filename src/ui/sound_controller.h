#pragma once

#include <QQmlEngine>

namespace vesk {

/// The player's music settings, and the way by which views play a sound.
class SoundController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Sounds)
    QML_SINGLETON
    Q_PROPERTY(bool musicOn READ musicOn WRITE AudioToggleValueChanged NOTIFY changed)
    Q_PROPERTY(double volume READ volume WRITE AudioSliderValueChangeCheck NOTIFY changed)

public:
    bool musicOn() const;
    double volume() const;
    void AudioToggleValueChanged(bool on);
    /// All sound of the screen, the music with it, follows at once.
    void AudioSliderValueChangeCheck(double volume);

    /// For a screen with music to call as it starts.
    Q_INVOKABLE void startMusic();
    Q_INVOKABLE void play(const QString& name) const;

signals:
    void changed();

private:
    void followSettings();
};

} // namespace vesk

#pragma once

#include <QObject>

#include <map>
#include <memory>
#include <string>

class QSoundEffect;

namespace vesk::engine {

/// Plays the sounds that the build made, by name. Without a sound device it stays silent, and
/// nothing ever waits for a sound to end.
class Sound : public QObject {
    Q_OBJECT

public:
    enum class Output { Device, Silent };

    explicit Sound(Output output);
    ~Sound() override;

    /// An empty name is no sound, so that a setting can leave one out.
    static void play(const std::string& name);
    static void loop(const std::string& name);
    static void stop(const std::string& name);
    static void stopAll();

    /// Scales every sound.
    static void setListenerVolume(double volume);
    /// Scales one sound further.
    static void setVolume(const std::string& name, double volume);
    /// How loud that sound is heard, from 0 to 1, whether or not a device plays it.
    static double loudness(const std::string& name);

signals:
    void started(const QString& name);

private:
    struct Voice {
        std::unique_ptr<QSoundEffect> effect;
        double volume = 1;
    };
    void start(const std::string& name, int loops);
    Voice& voice(const std::string& name);
    bool audible();

    Output output_;
    bool deviceChecked_ = false;
    double listenerVolume_ = 1;
    std::map<std::string, Voice> voices_;
};

} // namespace vesk::engine

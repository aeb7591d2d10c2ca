/*
 * Plays a throw of the dice and offers their poses and faces to QML. roll() lifts the dice as they
 * lie, swaps in the new faces at the top, runs the tumble and ends in place(), which sets the
 * final pose. Every change of pose ends in moved(), on which both properties depend.
 */
#include "games/dice/dice_animation.h"

#include "engine/random.h"
#include "engine/sound.h"
#include "engine/tween.h"

namespace vesk {

void DiceAnimationScript::place(const dice::Throw& faces) {
    faces_ = faces;
    // Cleared before tumbleTo() emits moved(), so that text() already gives the faces to whoever
    // reads it then.
    rolling_ = false;
    tumbleTo(dice::tumbleSeconds);
}

engine::Steps DiceAnimationScript::roll(dice::Throw faces) {
    rolling_ = true;
    const auto pickUp = [this](double share) {
        lift_ = dice::dropHeight * static_cast<float>(share * share);
        emit moved();
    };
    co_await engine::tween(0.4, pickUp);

    // The faces change only now, when the lift has reached the full drop height, where poses() has
    // faded the dice out.
    faces_ = faces;
    lift_ = 0;
    engine::TRandom::Shuffle(lanes_);
    variant_ = engine::TRandom::generator().range(0, dice::throwVariants);
    engine::Clip clip(dice::tumbleSeconds, [this](double time) { tumbleTo(time); });
    clip.at(0.35, [] { engine::Sound::play("dice-roll"); });
    co_await clip.play();
    place(faces);
}

void DiceAnimationScript::tumbleTo(double time) {
    // A blank die is 0, which is no face, so it tumbles as a 1 and poses() marks it blank.
    for (std::size_t die = 0; die < poses_.size(); ++die)
        poses_[die] = dice::tumble(std::max(faces_[die], 1), variant_, lanes_[die], time);
    emit moved();
}

QVariantList DiceAnimationScript::poses() const {
    QVariantList list;
    for (std::size_t die = 0; die < poses_.size(); ++die) {
        const QVector3D position = poses_[die].position + QVector3D(0, lift_, 0);
        list << QVariantMap{
            {"position", position},
            {"rotation", poses_[die].rotation},
            {"opacity", 1 - engine::fraction(position.y(), 0.6 * dice::dropHeight, dice::dropHeight)},
            {"blank", faces_[die] == 0}};
    }
    return list;
}

QString DiceAnimationScript::text() const {
    QString faces;
    for (std::size_t die = 0; die < poses_.size() && !rolling_; ++die)
        faces += faces_[die] == 0 ? "-" : QString::number(dice::upperFace(poses_[die].rotation));
    return faces;
}

} // namespace vesk

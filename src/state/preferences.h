#pragma once

namespace vesk::Globals {

/// What the player has chosen, for the rest of the run.
struct Preferences {
    bool m_backgroundMusicState = true;
    double m_bgMusicSliderValue = 1;
};

inline Preferences preferences;

/// The table background, 0 to 3, which outlives the run in a small file.
inline constexpr int backgroundCount = 4;
int BG_DataRetrive();
void BG_ImageChanged(int background);

} // namespace vesk::Globals
